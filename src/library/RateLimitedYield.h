#pragma once

#include "library/YieldFn.h"

#include <QElapsedTimer>

// Passes a hand-over on to the event loop at most once per interval, so that
// work calling it for every record does not spend its time in the event loop.
// The clock is read only every few calls: a database walk calls this about a
// million times, and reading the clock each time would cost more than the walk.
class RateLimitedYield
{
public:
    explicit RateLimitedYield(YieldFn inner, int intervalMs = 10);

    void operator()();
    YieldFn asFunction();

private:
    static constexpr unsigned kCallsPerClockRead = 64;

    YieldFn m_inner;
    int m_intervalMs;
    unsigned m_calls = 0;
    QElapsedTimer m_clock;
};
