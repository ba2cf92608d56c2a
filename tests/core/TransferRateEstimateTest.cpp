#include "transfer/TransferRateEstimate.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

constexpr qint64 kMB = qint64(1) << 20;

// A stretch of copying: after a pause, one sample every `stepMs` for
// `durationMs`, each `bytesPerStep` further on.
struct Phase
{
    qint64 pauseBeforeMs;
    qint64 durationMs;
    qint64 stepMs;
    qint64 bytesPerStep;
};

struct RateCase
{
    const char* name;
    std::vector<Phase> phases;
    std::optional<double> bytesPerSecond;
    qint64 remainingBytes;
    std::optional<qint64> secondsLeft;
};

class TransferRateEstimateTest : public ::testing::TestWithParam<RateCase>
{};

TEST_P(TransferRateEstimateTest, SpeedAndTimeLeftOverTheLastSeconds)
{
    TransferRateEstimate estimate;
    qint64 at = 0;
    qint64 bytes = 0;
    estimate.add(at, bytes);
    for (const Phase& phase : GetParam().phases) {
        at += phase.pauseBeforeMs;
        for (qint64 elapsed = phase.stepMs; elapsed <= phase.durationMs; elapsed += phase.stepMs) {
            at += phase.stepMs;
            bytes += phase.bytesPerStep;
            estimate.add(at, bytes);
        }
    }
    const std::optional<double> rate = estimate.bytesPerSecond();
    ASSERT_EQ(rate.has_value(), GetParam().bytesPerSecond.has_value());
    if (rate)
        EXPECT_NEAR(*rate, *GetParam().bytesPerSecond, 1.0);
    EXPECT_EQ(estimate.secondsLeft(GetParam().remainingBytes), GetParam().secondsLeft);
}

INSTANTIATE_TEST_SUITE_P(
    Runs, TransferRateEstimateTest,
    ::testing::Values(
        RateCase{"Steady", {{0, 3000, 250, kMB}}, 4.0 * kMB, 40 * kMB, 10},
        RateCase{"NothingBeforeASecondOfCopying", {{0, 750, 250, kMB}}, std::nullopt, 40 * kMB, std::nullopt},
        // 4 MB/s for 10 s, then a song at 1 MB/s for 1 s: the last 5 s give 3.4 MB/s.
        RateCase{"ASlowSongIsSmoothed", {{0, 10000, 250, kMB}, {0, 1000, 250, kMB / 4}}, 3.4 * kMB, 34 * kMB, 10},
        // Half a minute waiting for an answer neither slows nor speeds the estimate.
        RateCase{"APauseDoesNotCount", {{0, 2000, 250, kMB}, {30000, 1000, 250, kMB}}, 4.0 * kMB, 8 * kMB, 2},
        RateCase{"AStalledCopyHasNoTimeLeft", {{0, 2000, 250, kMB}, {0, 5000, 250, 0}}, 0.0, kMB, std::nullopt},
        RateCase{"RoundsUp", {{0, 2000, 500, kMB}}, 2.0 * kMB, 3 * kMB, 2},
        RateCase{"NothingLeft", {{0, 2000, 500, kMB}}, 2.0 * kMB, 0, 0}),
    [](const ::testing::TestParamInfo<RateCase>& info) { return std::string(info.param.name); });

TEST(TransferRateEstimate, TextsAreDueAtMostFourTimesASecond)
{
    TransferRateEstimate estimate;
    std::vector<bool> due;
    for (qint64 at : {0, 100, 249, 250, 499, 500, 2000})
        due.push_back(estimate.dueToShow(at));
    EXPECT_EQ(due, (std::vector<bool>{true, false, false, true, false, true, true}));
}

} // namespace
