#pragma once

#include <QString>
#include <QtGlobal>

// How the reader turns the bytes of a string record into text.
namespace DatabaseText {

enum Encoding { Utf16, Utf8 };

// UTF-16LE (surrogate pairs included) or UTF-8, with every U+0000 removed
// and every unit or sequence that is no character made U+FFFD.
QString decode(const uchar* bytes, qint64 length, Encoding encoding);

// As decode, the right single quotation mark made "'" (song texts are shown
// and used in file names with a plain apostrophe) and blanks at both ends
// taken off.
QString songText(const uchar* bytes, qint64 length, Encoding encoding);

// A text a database gave as text (an SQLite column): what songText makes of
// its bytes, a surrogate without its pair made U+FFFD and every U+0000 removed.
QString songText(QString text);

// A song's path as the database stores it (":iPod_Control:Music:F00:A.mp3"):
// as songText, untrimmed, with ":" made "\", the separator the paths use.
QString songPath(const uchar* bytes, qint64 length, Encoding encoding);

} // namespace DatabaseText
