#include "library/SongIndex.h"

#include "library/DatabaseText.h"
#include "library/TrimBlanks.h"

SongIndex::SongIndex(const QList<SongRecord>& songs) : m_next(songs.size(), -1)
{
    m_first.reserve(songs.size());
    // Walking backwards leaves every chain in table order.
    for (qsizetype i = songs.size() - 1; i >= 0; --i) {
        auto it = m_first.find(songs[i].TrackId);
        if (it == m_first.end()) {
            m_first.insert(songs[i].TrackId, i);
        } else {
            m_next[i] = it.value();
            it.value() = i;
        }
    }
}

template <typename Visit> void SongIndex::forEachMatch(const QString& entry, Visit visit) const
{
    bool ok = false;
    const qint64 value = trimBlanks(entry).toLongLong(&ok);
    if (!ok || value != static_cast<qint32>(value))
        return;
    forEachSongOf(static_cast<qint32>(value), visit);
}

template <typename Visit> void SongIndex::forEachSongOf(qint32 id, Visit visit) const
{
    const auto it = m_first.constFind(id);
    if (it == m_first.constEnd())
        return;
    for (qsizetype i = it.value(); i >= 0; i = m_next[i])
        visit(i);
}

QList<qsizetype> SongIndex::songsFor(const QString& entry) const
{
    QList<qsizetype> rows;
    forEachMatch(entry, [&rows](qsizetype i) { rows.append(i); });
    return rows;
}

QList<qsizetype> SongIndex::songsOf(const DevicePlaylist& playlist) const
{
    QList<qsizetype> rows;
    rows.reserve(playlist.Songs.ListCount());
    const auto add = [&rows](qsizetype i) { rows.append(i); };
    for (qsizetype e = 0; e < playlist.Songs.ListCount(); ++e) {
        // An entry kept as a number names its id without a text to read.
        if (const std::optional<qint32> id = playlist.Songs.Number(e))
            forEachSongOf(*id, add);
        else
            forEachMatch(playlist.Songs.List(e), add);
    }
    return rows;
}
