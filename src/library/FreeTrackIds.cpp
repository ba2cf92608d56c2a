#include "library/FreeTrackIds.h"

FreeTrackIds::FreeTrackIds(const Library& library)
{
    for (const SongRecord& song : library.SongTable)
        m_used.insert(song.TrackId);
    for (const DevicePlaylist& playlist : library.PlaylistTable) {
        for (qsizetype i = 0; i < playlist.Songs.ListCount(); ++i)
            m_used.insert(playlist.Songs.List(i).toInt());
    }
}

qint32 FreeTrackIds::next()
{
    do
        ++m_last;
    while (m_used.contains(m_last));
    return m_last;
}
