#pragma once

#include <QtGlobal>

#include <deque>
#include <optional>

// How fast a transfer goes and how long it has left, taken over the last few
// seconds of copying, so that one slow song does not make the estimate jump.
// A gap between samples longer than a pause limit (a question to the user, a
// busy disk) does not count as copying time. Times are milliseconds of a
// steady clock; bytes are those the copy has written since the run began.
class TransferRateEstimate
{
public:
    static constexpr qint64 kWindowMs = 5000;
    static constexpr qint64 kPauseMs = 3000;
    // The speed is known once this much copying time has been seen.
    static constexpr qint64 kFirstEstimateMs = 1000;
    // Progress texts are redrawn at most this often.
    static constexpr qint64 kShowIntervalMs = 250;

    void add(qint64 atMs, qint64 copiedBytes);
    std::optional<double> bytesPerSecond() const;
    // Whole seconds, rounded up; nothing while the speed is unknown or zero.
    std::optional<qint64> secondsLeft(qint64 remainingBytes) const;
    // True when a progress text shown at `atMs` would be the first for
    // kShowIntervalMs; it then counts as shown.
    bool dueToShow(qint64 atMs);

private:
    struct Sample
    {
        qint64 activeMs; // copying time up to this sample
        qint64 bytes;
    };

    std::deque<Sample> m_samples;
    qint64 m_lastAtMs = 0;
    qint64 m_lastBytes = 0;
    qint64 m_pausedBytes = 0;
    qint64 m_activeMs = 0;
    std::optional<qint64> m_lastShownMs;
};
