#pragma once

#include <QString>
#include <QtGlobal>

// How the reader turns the bytes of a string record into text.
namespace DatabaseText {

enum Encoding { Utf16, Utf8 };

// UTF-16LE (surrogate pairs included) or UTF-8, with every U+0000 removed
// and every unit or sequence that is no character made U+FFFD.
QString decode(const uchar* bytes, qint64 length, Encoding encoding);

// As decode, and the right single quotation mark becomes "'": song texts
// are shown and used in file names with a plain apostrophe.
QString songText(const uchar* bytes, qint64 length, Encoding encoding);

} // namespace DatabaseText
