#include "library/SongNumberText.h"

namespace SongNumberText {

QString track(qint64 number)
{
    if (number <= 0)
        return {};
    // Two digits at least, so that the tracks of an album sort as numbers.
    return number < 10 ? QStringLiteral("0") + QString::number(number) : QString::number(number);
}

QString year(qint64 year)
{
    return year > 0 ? QString::number(year) : QString();
}

QString bitRate(qint64 kbps)
{
    return QString::number(kbps) + QStringLiteral(" Kbps");
}

} // namespace SongNumberText
