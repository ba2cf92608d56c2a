#pragma once

#include "library/YieldFn.h"

#include <QElapsedTimer>

// Passes a hand-over on to the event loop at most once per interval, so that
// work calling it for every record does not spend its time in the event loop.
class RateLimitedYield
{
public:
    explicit RateLimitedYield(YieldFn inner, int intervalMs = 10);

    void operator()();
    YieldFn asFunction();

private:
    YieldFn m_inner;
    int m_intervalMs;
    QElapsedTimer m_clock;
};
