#include "library/DatabaseText.h"

#include "library/ValidText.h"

#include <QtEndian>

namespace DatabaseText {

QString decode(const uchar* bytes, qint64 length, Encoding encoding)
{
    QString text;
    if (encoding == Utf8) {
        text = QString::fromUtf8(reinterpret_cast<const char*>(bytes), length);
    } else {
        // An odd last byte is half a code unit and carries no character.
        const qint64 units = length / 2;
        text.resize(units);
        qFromLittleEndian<char16_t>(bytes, units, text.data());
        ValidText::mendSurrogates(text);
    }
    if (text.contains(QChar(0)))
        text.remove(QChar(0));
    return text;
}

QString songText(const uchar* bytes, qint64 length, Encoding encoding)
{
    QString text = decode(bytes, length, encoding);
    return text.replace(QChar(0x2019), u'\'');
}

} // namespace DatabaseText
