#include "transfer/TransferRateEstimate.h"

#include <cmath>

void TransferRateEstimate::add(qint64 atMs, qint64 copiedBytes)
{
    if (!m_samples.empty()) {
        const qint64 gap = atMs - m_lastAtMs;
        if (gap > kPauseMs)
            m_pausedBytes += copiedBytes - m_lastBytes; // neither its time nor its bytes count
        else if (gap > 0)
            m_activeMs += gap;
    }
    m_lastAtMs = atMs;
    m_lastBytes = copiedBytes;
    m_samples.push_back({m_activeMs, copiedBytes - m_pausedBytes});
    // One sample at or before the window's start stays as its anchor.
    while (m_samples.size() > 2 && m_samples[1].activeMs <= m_activeMs - kWindowMs)
        m_samples.pop_front();
}

std::optional<double> TransferRateEstimate::bytesPerSecond() const
{
    if (m_samples.size() < 2)
        return std::nullopt;
    const Sample& first = m_samples.front();
    const Sample& last = m_samples.back();
    const qint64 span = last.activeMs - first.activeMs;
    if (m_activeMs < kFirstEstimateMs || span <= 0)
        return std::nullopt;
    return double(last.bytes - first.bytes) * 1000.0 / double(span);
}

std::optional<qint64> TransferRateEstimate::secondsLeft(qint64 remainingBytes) const
{
    const std::optional<double> rate = bytesPerSecond();
    if (!rate || *rate <= 0)
        return std::nullopt;
    return qint64(std::ceil(double(std::max<qint64>(remainingBytes, 0)) / *rate));
}

bool TransferRateEstimate::dueToShow(qint64 atMs)
{
    if (m_lastShownMs && atMs - *m_lastShownMs < kShowIntervalMs)
        return false;
    m_lastShownMs = atMs;
    return true;
}
