#pragma once

#include <QHash>
#include <QSet>
#include <QString>

class DestinationNames;

// What is in the output folder as a run ends, song by song: the one answer
// that the run's playlist, every playlist of the iPod and library.csv all
// list, so that they agree. A song is there when a file is at its
// destination (copied now or by an earlier run), unless this run failed to
// copy it; else when its damaged copy is there.
class PlacedSongs
{
public:
    struct Place
    {
        QString path; // the file, as DestinationNames gives it; empty when the song is not there
        bool damaged = false;
    };

    // `failed`: the songs whose copy failed in this run and that were not
    // placed after all; a file left at their destination from before is not
    // theirs to list.
    PlacedSongs(const DestinationNames& names, QString outputFolder, QSet<qsizetype> failed);

    // Asks the file system once per song.
    Place placeOf(qsizetype index) const;

private:
    bool isThere(const QString& destination) const;

    const DestinationNames& m_names;
    QString m_outputFolder;
    QSet<qsizetype> m_failed;
    mutable QHash<qsizetype, Place> m_known;
};
