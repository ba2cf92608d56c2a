#include "transfer/TransferRateLine.h"

#include "core/ByteSizeText.h"
#include "transfer/TransferRateText.h"

std::optional<QString> TransferRateLine::update(const UiText& uiText, const TransferBytes& bytes)
{
    if (!m_clock.isValid())
        m_clock.start();
    const qint64 now = m_clock.elapsed();
    m_rate.add(now, bytes.copied);
    if (!m_rate.dueToShow(now) && bytes.done() < bytes.total)
        return std::nullopt;
    return TransferRateText::progressLine(uiText, bytes, m_rate.bytesPerSecond(),
                                          m_rate.secondsLeft(bytes.total - bytes.done()),
                                          NumberSigns::ofUserLocale().decimal);
}
