#include "device/SizeText.h"

#include "device/FreeSpaceService.h"
#include "settings/TextId.h"
#include "settings/UiText.h"

#include <QLocale>

#include <cmath>

namespace {

constexpr double kGigabyte = 1073741824.0;
constexpr double kMegabyte = 1048576.0;

// Digits of a whole number with the group sign every three places; a zero
// prints no digit at all, as a "#" pattern does.
QString groupedDigits(qint64 whole, QChar groupSign)
{
    if (whole == 0)
        return {};
    const QString digits = QString::number(whole);
    QString out;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            out += groupSign;
        out += digits[i];
    }
    return out;
}

} // namespace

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

QString FormatByteSize(double bytes, QChar decimalSign)
{
    static const char* const units[] = {"Bytes", "KB", "MB", "GB", "TB"};
    double value = bytes;
    int unit = 0;
    while (value > 1023 && unit < 4) {
        value /= 1024;
        ++unit;
    }
    QString number = QString::number(value, 'f', 2);
    number.replace(u'.', decimalSign);
    return number + u' ' + QLatin1String(units[unit]);
}

QString DriveFreeSpaceText(const QString& path, const FreeSpaceService& service, const UiText& uiText,
                           NumberSigns signs)
{
    const std::optional<qint64> free = service.bytesFree(path);
    if (!free)
        return {};
    const double bytes = static_cast<double>(*free);
    QString text;
    if (bytes / kGigabyte >= 1) {
        const qint64 hundredths = std::llround(bytes / kGigabyte * 100);
        const QString cents = QString::number(hundredths % 100).rightJustified(2, u'0');
        text = groupedDigits(hundredths / 100, signs.group) + signs.decimal + cents + QLatin1String(" GB ");
    } else {
        text = groupedDigits(std::llround(bytes / kMegabyte), signs.group) + QLatin1String(" MB ");
    }
    return text + uiText[Text::Free];
}
