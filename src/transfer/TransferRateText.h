#pragma once

#include "transfer/TransferProgress.h"

#include <QChar>
#include <QString>

#include <optional>

class UiText;

// The texts of a transfer's progress in the interface language:
// "12.50 MB of 4.50 GB, 8.20 MB/s, about 1 h 20 min left".
namespace TransferRateText {

// "1 h 20 min", "2 h", "12 min", "45 s": hours and minutes rounded to the
// minute, under a minute rounded up to five seconds.
QString duration(qint64 seconds);

// The bytes done against the total, then the speed and the time left when known.
QString progressLine(const UiText& uiText, const TransferBytes& bytes, std::optional<double> bytesPerSecond,
                     std::optional<qint64> secondsLeft, QChar decimalSign = u'.');

} // namespace TransferRateText
