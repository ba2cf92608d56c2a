#pragma once

#include <QList>
#include <QString>

struct Library;
struct SongRecord;

// The listing rule that the window and zopra-cli share: a playlist lists its
// entries in their order; a search finds the songs whose title, artist, album
// or genre holds its text, without regard to accents or case ("zoe" finds
// "Zoë"), in the song table's order.
namespace SongListing {

// The text a song is searched in: the folded fields joined by a separator
// that cannot be typed, so that no match spans two fields.
QString searchText(const SongRecord& song);

// Whether a song's searchText holds `text`.
bool matches(const QString& songSearchText, const QString& text);

// The indexes in the song table of the songs `text` finds.
QList<qsizetype> search(const Library& library, const QString& text);

// The indexes in the song table of playlist `playlist`'s songs; nothing for
// a playlist the library does not have.
QList<qsizetype> playlist(const Library& library, qsizetype playlist);

} // namespace SongListing
