#pragma once

#include "library/SongIndex.h"
#include "library/SongRecord.h"
#include "library/DevicePlaylist.h"
#include "transfer/DestinationNames.h"
#include "transfer/TransferFailure.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

// Every playlist of the database as an extended M3U file in the output
// folder, "<playlist name>.m3u8", written when a run ends. Each lists, in
// entry order, the songs whose files are at their destinations by then (or
// their damaged copies, when only those are there),
// with paths relative to the output folder and "/" separators, so that the
// folder still plays when it is moved (a path that starts with "#" is
// written "./#...", as players take such a line for a comment). UTF-8 without BOM, LF line ends; each
// file is written to a temporary name and renamed into place.
class AllPlaylistsExport
{
public:
    // `outputFolder` is the run's prepared folder (ending in a separator);
    // `names` gives every song's destination under it; `failed` holds the
    // songs whose copy failed in this run: a file left at their destination
    // from before is not listed, as the run's own playlist does not list it.
    // The playlists' names are reserved beside the songs' in `names`.
    AllPlaylistsExport(const QList<SongRecord>& songTable, DestinationNames& names, QString outputFolder,
                       QSet<qsizetype> failed = {});

    // The file names (extension included) of the playlists, in table order:
    // each name cleaned as a destination name is, and a name that another
    // file of the run holds (a song, an earlier playlist, compared without
    // regard to letter case) told apart by " (2)", " (3)".
    static QStringList fileNames(const QList<DevicePlaylist>& playlists, NameReservations& reserved);

    // The contents of one playlist file.
    QByteArray content(const DevicePlaylist& playlist) const;

    // Writes the file of every playlist, creating the output folder when it
    // is missing.
    QList<TransferFailure> write(const QList<DevicePlaylist>& playlists) const;

private:
    // The song's file in the output folder; empty when there is none.
    QString placedPath(qsizetype index) const;

    const QList<SongRecord>& m_songTable;
    DestinationNames& m_names;
    SongIndex m_index;
    QString m_outputFolder;
    QSet<qsizetype> m_failed;
    mutable QHash<qsizetype, QString> m_placed; // destination checked once per song
};
