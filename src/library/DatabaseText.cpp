#include "library/DatabaseText.h"

#include "library/ValidText.h"

#include <QtEndian>

namespace DatabaseText {

namespace {

char16_t unitAt(const uchar* bytes, qsizetype index)
{
    return qFromLittleEndian<char16_t>(bytes + 2 * index);
}

// UTF-16LE in one pass and one allocation, since a large database has
// hundreds of thousands of texts: a surrogate out of a pair becomes U+FFFD,
// U+0000 goes, and every other unit is passed through `map`.
template <typename Map> QString fromUtf16(const uchar* bytes, qint64 length, Map map)
{
    // An odd last byte is half a code unit and carries no character.
    const qsizetype units = length / 2;
    QString text(units, Qt::Uninitialized);
    char16_t* const begin = reinterpret_cast<char16_t*>(text.data());
    char16_t* out = begin;
    for (qsizetype at = 0; at < units; ++at) {
        const char16_t unit = unitAt(bytes, at);
        if (unit == 0)
            continue;
        if (QChar::isSurrogate(unit)) {
            if (QChar::isHighSurrogate(unit) && at + 1 < units && QChar::isLowSurrogate(unitAt(bytes, at + 1))) {
                *out++ = unit;
                *out++ = unitAt(bytes, ++at);
            } else {
                *out++ = QChar::ReplacementCharacter;
            }
            continue;
        }
        *out++ = map(unit);
    }
    text.truncate(out - begin);
    return text;
}

QString fromUtf8(const uchar* bytes, qint64 length)
{
    QString text = QString::fromUtf8(reinterpret_cast<const char*>(bytes), length);
    if (text.contains(QChar(0)))
        text.remove(QChar(0));
    return text;
}

char16_t plainApostrophe(char16_t unit)
{
    return unit == 0x2019 ? u'\'' : unit;
}

// Takes the blanks off both ends without a new allocation.
void trimInPlace(QString& text)
{
    qsizetype first = 0;
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1) == u' ')
        --end;
    while (first < end && text.at(first) == u' ')
        ++first;
    text.truncate(end);
    if (first > 0)
        text.remove(0, first);
}

} // namespace

QString decode(const uchar* bytes, qint64 length, Encoding encoding)
{
    if (encoding == Utf8)
        return fromUtf8(bytes, length);
    return fromUtf16(bytes, length, [](char16_t unit) { return unit; });
}

QString songText(const uchar* bytes, qint64 length, Encoding encoding)
{
    QString text = encoding == Utf8 ? fromUtf8(bytes, length).replace(QChar(0x2019), u'\'')
                                    : fromUtf16(bytes, length, plainApostrophe);
    trimInPlace(text);
    return text;
}

QString songText(QString text)
{
    ValidText::mendSurrogates(text);
    text.remove(QChar(0)).replace(QChar(0x2019), u'\'');
    trimInPlace(text);
    return text;
}

QString songPath(const uchar* bytes, qint64 length, Encoding encoding)
{
    if (encoding == Utf8)
        return fromUtf8(bytes, length).replace(QChar(0x2019), u'\'').replace(u':', u'\\');
    return fromUtf16(bytes, length, [](char16_t unit) { return unit == u':' ? u'\\' : plainApostrophe(unit); });
}

} // namespace DatabaseText
