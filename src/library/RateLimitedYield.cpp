#include "library/RateLimitedYield.h"

RateLimitedYield::RateLimitedYield(YieldFn inner, int intervalMs) : m_inner(std::move(inner)), m_intervalMs(intervalMs)
{
    m_clock.start();
}

void RateLimitedYield::operator()()
{
    if (!m_inner || ++m_calls % kCallsPerClockRead != 0 || m_clock.elapsed() < m_intervalMs)
        return;
    m_inner();
    m_clock.restart();
}

YieldFn RateLimitedYield::asFunction()
{
    return [this] { (*this)(); };
}
