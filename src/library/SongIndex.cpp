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
    const auto it = m_first.constFind(static_cast<qint32>(value));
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

QList<qsizetype> SongIndex::songsOf(const clsPlayList& playlist) const
{
    QList<qsizetype> rows;
    rows.reserve(playlist.Songs.ListCount());
    for (qsizetype e = 0; e < playlist.Songs.ListCount(); ++e)
        forEachMatch(playlist.Songs.List(e), [&rows](qsizetype i) { rows.append(i); });
    return rows;
}
