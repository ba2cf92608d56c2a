#include "transfer/TransferRateText.h"

#include "core/ByteSizeText.h"
#include "settings/TextId.h"
#include "settings/UiText.h"

namespace TransferRateText {

QString duration(qint64 seconds)
{
    if (seconds < 55) {
        const qint64 rounded = std::max<qint64>(5, (seconds + 4) / 5 * 5);
        return QStringLiteral("%1 s").arg(rounded);
    }
    const qint64 minutes = (seconds + 30) / 60;
    if (minutes < 60)
        return QStringLiteral("%1 min").arg(minutes);
    if (minutes % 60 == 0)
        return QStringLiteral("%1 h").arg(minutes / 60);
    return QStringLiteral("%1 h %2 min").arg(minutes / 60).arg(minutes % 60);
}

QString progressLine(const UiText& uiText, const TransferBytes& bytes, std::optional<double> bytesPerSecond,
                     std::optional<qint64> secondsLeft, QChar decimalSign)
{
    QString line = uiText[Text::NOfM].arg(FormatByteSize(double(bytes.done()), decimalSign),
                                          FormatByteSize(double(bytes.total), decimalSign));
    if (bytesPerSecond)
        line += QStringLiteral(", ") + FormatByteSize(*bytesPerSecond, decimalSign) + QStringLiteral("/s");
    if (secondsLeft)
        line += QStringLiteral(", ") + uiText[Text::TimeLeft].arg(duration(*secondsLeft));
    return line;
}

} // namespace TransferRateText
