#include "device/SizeText.h"

#include "device/FreeSpaceService.h"
#include "settings/TextId.h"
#include "settings/UiText.h"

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
