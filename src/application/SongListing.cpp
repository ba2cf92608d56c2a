#include "application/SongListing.h"

#include "library/Library.h"
#include "library/SearchFold.h"
#include "library/SongIndex.h"

namespace SongListing {

QString searchText(const SongRecord& song)
{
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

bool matches(const QString& songSearchText, const QString& text)
{
    return songSearchText.contains(searchFold(text));
}

QList<qsizetype> search(const Library& library, const QString& text)
{
    const QString needle = searchFold(text);
    QList<qsizetype> found;
    for (qsizetype i = 0; i < library.SongCount; ++i) {
        if (searchText(library.SongTable.at(i)).contains(needle))
            found.append(i);
    }
    return found;
}

QList<qsizetype> playlist(const Library& library, qsizetype playlist)
{
    if (playlist < 0 || playlist >= library.PlaylistCount())
        return {};
    return SongIndex(library.SongTable).songsOf(library.PlaylistTable.at(playlist));
}

} // namespace SongListing
