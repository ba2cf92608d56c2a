#include "WaitUntil.h"

#include <QCoreApplication>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using namespace std::chrono_literals;

namespace {

// The waits of the window tests must be able to fail them.
TEST(WaitUntil, AConditionThatNeverHoldsFailsTheTest)
{
    EXPECT_NONFATAL_FAILURE(EXPECT_TRUE(waitUntil([] { return false; }, 1ms)), "did not hold within 1 ms");
    EXPECT_FATAL_FAILURE(ASSERT_TRUE(waitUntil([] { return false; }, 1ms)), "did not hold within 1 ms");
}

TEST(WaitUntil, AValueThatNeverArrivesFailsTheTestShowingTheLastOne)
{
    EXPECT_NONFATAL_FAILURE(EXPECT_TRUE(waitUntilEqual([] { return QStringList{QStringLiteral("Blue")}; },
                                                       QStringList{QStringLiteral("Red")}, 1ms)),
                            R"(still ["Blue"] after 1 ms, not ["Red"])");
}

TEST(WaitUntil, HoldsOnceAQueuedEventOrAnotherThreadHasDoneItsWork)
{
    bool queued = false;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [&queued] { queued = true; }, Qt::QueuedConnection);
    EXPECT_FALSE(queued);
    EXPECT_TRUE(waitUntil([&queued] { return queued; }));

    std::atomic<int> value = 0;
    std::thread worker([&value] { value = 3; });
    EXPECT_TRUE(waitUntilEqual([&value] { return value.load(); }, 3));
    worker.join();
}

} // namespace
