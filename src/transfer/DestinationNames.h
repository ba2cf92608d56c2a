#pragma once

#include "library/SongRecord.h"
#include "transfer/NameReservations.h"

#include <QList>
#include <QString>

// The destination of every song of the song table under one pattern and
// output folder, each song with a file of its own. Songs whose paths come out
// the same (compared without regard to letter case, as finally cut to the
// file system's name limit) are told apart in table order: the first keeps
// the path, each later one gets " (2)", " (3)", ... before its extension,
// the next number that no other song's path already takes. So a song lands
// at the same name whichever songs a run copies, run after run. The names of
// the damaged copies are reserved after every song's own, and numbered the
// same way where a song holds one.
class DestinationNames
{
public:
    // `pattern` is used as given (the transfer lowers it first);
    // `outputFolder` is the prepared one, ending in a separator;
    // `unknownText` names the folder of songs without artist and album.
    DestinationNames(const QList<SongRecord>& songTable, const QString& pattern, const QString& outputFolder,
                     const QString& unknownText);

    // The destination of table entry `index` ("\" separated, extension
    // included); empty when the song has no destination or the index is
    // outside the table.
    QString destination(qsizetype index) const;

    // Where a copy with unreadable parts goes: " (damaged)" before the
    // extension, so that nobody takes it for a sound copy.
    QString damagedDestination(qsizetype index) const;

    // The same without the extension: the file path the log shows.
    QString filePath(qsizetype index) const;

    // A file of the run that is no song (a playlist) directly in the output
    // folder: `name` + `extension`, or its first numbered form that no song
    // and no file reserved before takes; the full path.
    QString reserveFile(const QString& name, const QString& extension);

    NameReservations& reservations() { return m_reservations; }

private:
    struct Name
    {
        QString relative; // below the output folder, without the extension
        QString damaged;  // the same for the damaged copy
        QString extension;
    };

    QString m_outputFolder;
    QList<Name> m_names;
    NameReservations m_reservations;
};
