#pragma once

#include "settings/TextId.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>

// The tokens of the file-name pattern: one table from which the path
// builder, the options page's legend and live example and the command
// line's help are made. Adding a token is a row here, its value in the path
// builder, its legend text and its line in the manual pages.
namespace PatternTokens {

enum class Field { Artist, Album, Title, Genre, Track, Year, AlbumArtist, Composer, Disc };

struct Token
{
    char16_t letter; // "%a" is written with 'a', in either letter case
    Field field;
    int legendText;   // the text table's name of the field (Text::...)
    const char* name; // the field in the command line's help and the README
    const char* note; // said after the name in the help; may be empty
};

inline constexpr auto kTokens = std::to_array<Token>({
    {u'a', Field::Artist, Text::Artist, "artist", ""},
    {u'b', Field::Album, Text::Album, "album", ""},
    {u't', Field::Title, Text::Title, "title", ""},
    {u'g', Field::Genre, Text::Genre, "genre", ""},
    {u'n', Field::Track, Text::TrackNr, "track number", ""},
    {u'y', Field::Year, Text::Year, "year", ""},
    {u'r', Field::AlbumArtist, Text::AlbumArtist, "album artist", "the artist when a song has none"},
    {u'c', Field::Composer, Text::Composer, "composer", ""},
    {u'd', Field::Disc, Text::Disc, "disc number", "empty when a song has none"},
});

// The pattern with every token replaced by its value, in one pass over the
// pattern, so that a value holding "%" is never read for tokens. A "/"
// typed in the pattern separates folders as "\" does. Text that is no
// token is kept as written. The transfer lowers the pattern before; the
// live example takes the letters in either case.
QString expand(const QString& pattern, const std::function<QString(const Token&)>& valueOf,
               Qt::CaseSensitivity letterCase = Qt::CaseSensitive);

// The tokens written in the pattern that the table lacks: "%" with a letter
// or digit after it, in the order written, each once as first written (the
// transfer lowers the pattern, so "%Q" and "%q" are one). A "%" before
// anything else is text.
QStringList unknownTokens(const QString& pattern);

// "%a artist, %b album, ...": the tokens for the command line's help.
QString helpList();

} // namespace PatternTokens
