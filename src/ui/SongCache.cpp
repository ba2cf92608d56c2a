#include "ui/SongCache.h"

#include "application/SongListing.h"
#include "library/SearchFold.h"
#include "library/SongRecord.h"


SongCache::SongCache(SongRows rows) : m_rows(std::move(rows.rows)), m_index(std::move(rows.index)), m_rowsId(rows.id) {}

QList<qsizetype> SongCache::matching(const QString& text, const QList<SongRecord>& songs)
{
    if (m_searchTexts.isEmpty()) {
        m_searchTexts.reserve(m_rows.size());
        for (const SongRow& row : std::as_const(m_rows))
            m_searchTexts.append(SongListing::searchText(songs.at(row.songIndex)));
    }
    const QString needle = searchFold(text);
    QList<qsizetype> matches;
    matches.reserve(m_searchTexts.size());
    for (qsizetype i = 0; i < m_searchTexts.size(); ++i) {
        if (m_searchTexts.at(i).contains(needle))
            matches.append(i);
    }
    return matches;
}
