#include "ui/SongCache.h"

#include "library/SearchFold.h"
#include "library/SongRecord.h"

namespace {

QString searchTextOf(const SongRecord& song)
{
    // One text per song so that a keystroke is one substring search; the
    // separator cannot be typed, so no match spans two fields.
    // Folded field by field into one string (folding works character by
    // character, so this is the fold of the joined text).
    const QChar separator(0x1f);
    QString text;
    text.reserve(song.Title.size() + song.Artist.size() + song.Album.size() + song.Genre.size() + 3);
    appendSearchFold(text, song.Title);
    for (const QString* field : {&song.Artist, &song.Album, &song.Genre}) {
        text.append(separator);
        appendSearchFold(text, *field);
    }
    return text;
}

} // namespace

SongCache::SongCache(SongRows rows) : m_rows(std::move(rows.rows)), m_index(std::move(rows.index)), m_rowsId(rows.id) {}

QList<qsizetype> SongCache::matching(const QString& text, const QList<SongRecord>& songs)
{
    if (m_searchTexts.isEmpty()) {
        m_searchTexts.reserve(m_rows.size());
        for (const SongRow& row : std::as_const(m_rows))
            m_searchTexts.append(searchTextOf(songs.at(row.songIndex)));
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
