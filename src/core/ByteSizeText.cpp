#include "core/ByteSizeText.h"

#include <QLocale>

#include <limits>

NumberSigns NumberSigns::ofUserLocale()
{
    const QLocale locale;
    NumberSigns signs;
    if (!locale.groupSeparator().isEmpty())
        signs.group = locale.groupSeparator().at(0);
    if (!locale.decimalPoint().isEmpty())
        signs.decimal = locale.decimalPoint().at(0);
    return signs;
}

namespace {

const char* const kUnits[] = {"Bytes", "KB", "MB", "GB", "TB"};

// The general form: QString::number rounds the value's exact binary
// expansion to two decimals, ties away from zero.
QString formatAnySize(double bytes, QChar decimalSign)
{
    double value = bytes;
    int unit = 0;
    while (value > 1023 && unit < 4) {
        value /= 1024;
        ++unit;
    }
    QString number = QString::number(value, 'f', 2);
    number.replace(u'.', decimalSign);
    return number + u' ' + QLatin1String(kUnits[unit]);
}

} // namespace

// A whole byte count, the case of every song in a list of 100,000, is
// written in integers into one allocation: bytes / 1024^unit is exact, so
// rounding its hundredths half up gives the digits the general form gives.
QString FormatByteSize(double bytes, QChar decimalSign)
{
    constexpr double kExactLimit = 9007199254740992.0; // 2^53: every whole number below is exact
    if (!(bytes >= 0 && bytes < kExactLimit) || bytes != double(qint64(bytes)))
        return formatAnySize(bytes, decimalSign);
    const qint64 whole = qint64(bytes);
    int unit = 0;
    while (unit < 4 && whole > (qint64(1023) << (10 * unit)))
        ++unit;
    const int shift = 10 * unit;
    // bytes * 100 would overflow past about 9.2e16 bytes; such sizes take the general form.
    if (whole > std::numeric_limits<qint64>::max() / 200)
        return formatAnySize(bytes, decimalSign);
    const qint64 scaled = whole * 100;
    qint64 hundredths = scaled >> shift;
    const qint64 rest = scaled - (hundredths << shift);
    if (shift > 0 && 2 * rest >= (qint64(1) << shift))
        ++hundredths;

    char16_t text[40];
    int length = 0;
    char16_t digits[24];
    int count = 0;
    qint64 integer = hundredths / 100;
    do {
        digits[count++] = char16_t(u'0' + integer % 10);
        integer /= 10;
    } while (integer > 0);
    while (count > 0)
        text[length++] = digits[--count];
    text[length++] = decimalSign.unicode();
    text[length++] = char16_t(u'0' + (hundredths / 10) % 10);
    text[length++] = char16_t(u'0' + hundredths % 10);
    text[length++] = u' ';
    for (const char* c = kUnits[unit]; *c; ++c)
        text[length++] = char16_t(*c);
    return QString(reinterpret_cast<const QChar*>(text), length);
}
