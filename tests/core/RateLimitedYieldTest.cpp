#include "library/RateLimitedYield.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

namespace {

TEST(RateLimitedYield, PassesNothingOnWithinTheInterval)
{
    int passed = 0;
    RateLimitedYield yield([&passed] { ++passed; }, 60'000);
    for (int i = 0; i < 100'000; ++i)
        yield();
    EXPECT_EQ(passed, 0);
}

TEST(RateLimitedYield, PassesOneOnOncePerElapsedInterval)
{
    int passed = 0;
    RateLimitedYield yield([&passed] { ++passed; }, 5);
    QElapsedTimer clock;
    clock.start();
    while (passed == 0 && clock.elapsed() < 5'000)
        yield();
    ASSERT_EQ(passed, 1);
    // Right after a hand-over the interval starts again.
    for (int i = 0; i < 1'000; ++i)
        yield();
    EXPECT_LE(passed, 2);
}

} // namespace
