#pragma once

#include "library/SongRecord.h"
#include "library/DevicePlaylist.h"

#include <QHash>
#include <QList>
#include <QString>

// Finds the songs a playlist entry names: every song whose TrackId equals the
// entry's number, in table order, exactly as a scan of the song table would,
// but through an index built once per load.
class SongIndex
{
public:
    SongIndex() = default;
    explicit SongIndex(const QList<SongRecord>& songs);

    // Song table indices of one entry ("  42" is 42); nothing for an entry
    // that names no song or is not a number.
    QList<qsizetype> songsFor(const QString& entry) const;

    // Song table indices of every entry of the playlist, in entry order.
    QList<qsizetype> songsOf(const DevicePlaylist& playlist) const;

private:
    template <typename Visit> void forEachMatch(const QString& entry, Visit visit) const;
    template <typename Visit> void forEachSongOf(qint32 id, Visit visit) const;

    // The first song of each id, and for every song the next one with its id
    // (-1 ends the chain).
    QHash<qint32, qsizetype> m_first;
    QList<qsizetype> m_next;
};
