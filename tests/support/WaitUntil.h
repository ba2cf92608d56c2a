#pragma once

#include "QtPrinters.h"

#include <QTest>

#include <gtest/gtest.h>

#include <chrono>

// Waiting for work that another thread or a queued event finishes: the event
// loop runs until the condition holds, and the answer is a value for the test
// to check, `ASSERT_TRUE(waitUntil(...)) << what`. (Qt's QTRY_ macros report to
// QtTest, which a GoogleTest run never reads, so they cannot fail a test.)
// The limit only ends a wait that would never end: a passing test takes as
// long as its work, and a slow machine does not make it fail.
inline constexpr std::chrono::milliseconds kWaitLimit{10000};

template <typename Condition>
::testing::AssertionResult waitUntil(Condition condition, std::chrono::milliseconds limit = kWaitLimit)
{
    if (QTest::qWaitFor(condition, int(limit.count())))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the condition did not hold within " << limit.count() << " ms";
}

// Waits until `actual()` equals `expected`; a failure shows the last value.
template <typename Actual, typename Expected>
::testing::AssertionResult waitUntilEqual(Actual actual, const Expected& expected,
                                          std::chrono::milliseconds limit = kWaitLimit)
{
    if (QTest::qWaitFor([&] { return actual() == expected; }, int(limit.count())))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "still " << ::testing::PrintToString(actual()) << " after " << limit.count()
                                         << " ms, not " << ::testing::PrintToString(expected);
}
