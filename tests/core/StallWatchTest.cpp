#include "transfer/StallWatch.h"

#include "settings/UiText.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

// One step of a run as the host sees it: the clock moves on, then something
// happens.
enum class Event { Nothing, Song, Bytes, Pause, RetryLimit };

struct Step
{
    qint64 afterMs;
    Event event;
};

struct StallCase
{
    const char* name;
    std::vector<Step> steps;
    std::optional<const char*> line; // what the status says at the end
};

void PrintTo(const StallCase& stall, std::ostream* out)
{
    *out << stall.name;
}

class StallWatchTest : public ::testing::TestWithParam<StallCase>
{};

TEST_P(StallWatchTest, TheWaitingLineAppearsAfterTwoQuietSecondsAndCounts)
{
    qint64 now = 1'000'000;
    StallWatch watch([&now] { return now; });
    UiText text;
    text.SetLanguage(QStringLiteral("english"));
    int songs = 0;
    for (const Step& step : GetParam().steps) {
        now += step.afterMs;
        switch (step.event) {
        case Event::Song:
            watch.songStarted(QStringLiteral("Song %1").arg(++songs));
            break;
        case Event::Bytes:
            watch.progressed();
            break;
        case Event::Pause:
            watch.pause();
            break;
        case Event::RetryLimit:
            watch.retryLimit(60'000);
            break;
        case Event::Nothing:
            break;
        }
    }
    const std::optional<QString> line = watch.line(text);
    ASSERT_EQ(line.has_value(), GetParam().line.has_value()) << line.value_or(QString()).toStdString();
    if (line)
        EXPECT_EQ(*line, QString::fromUtf8(*GetParam().line));
    EXPECT_EQ(watch.waiting(), line.has_value());
}

INSTANTIATE_TEST_SUITE_P(
    Table, StallWatchTest,
    ::testing::Values(
        StallCase{"nothing started", {{60'000, Event::Nothing}}, std::nullopt},
        StallCase{"two seconds are not yet a stall", {{0, Event::Song}, {2000, Event::Nothing}}, std::nullopt},
        StallCase{
            "just past two seconds", {{0, Event::Song}, {2001, Event::Nothing}}, "Waiting for the iPod: 2 s on Song 1"},
        StallCase{"the time keeps counting",
                  {{0, Event::Song}, {12'400, Event::Nothing}},
                  "Waiting for the iPod: 12 s on Song 1"},
        StallCase{"bytes restart the count",
                  {{0, Event::Song}, {1500, Event::Bytes}, {1500, Event::Bytes}, {1900, Event::Nothing}},
                  std::nullopt},
        StallCase{"the stall is named after the song in hand",
                  {{0, Event::Song}, {100, Event::Song}, {3000, Event::Nothing}},
                  "Waiting for the iPod: 3 s on Song 2"},
        StallCase{"a question or the run's end is no stall",
                  {{0, Event::Song}, {100, Event::Pause}, {30'000, Event::Nothing}},
                  std::nullopt},
        StallCase{"the retries' limit counts down",
                  {{0, Event::Song}, {0, Event::RetryLimit}, {5000, Event::Nothing}},
                  "Waiting for the iPod: 5 s on Song 1 (gives up on it in about 55 s)"},
        StallCase{"a limit passed says 0 s",
                  {{0, Event::Song}, {0, Event::RetryLimit}, {90'000, Event::Nothing}},
                  "Waiting for the iPod: 90 s on Song 1 (gives up on it in about 0 s)"},
        StallCase{"the next song has no limit until it is told one",
                  {{0, Event::Song}, {0, Event::RetryLimit}, {100, Event::Song}, {3000, Event::Nothing}},
                  "Waiting for the iPod: 3 s on Song 2"},
        StallCase{"the bytes after a question start a new count",
                  {{0, Event::Song}, {100, Event::Pause}, {30'000, Event::Bytes}, {5000, Event::Nothing}},
                  "Waiting for the iPod: 5 s on Song 1"}),
    [](const ::testing::TestParamInfo<StallCase>& info) {
        return QString::fromLatin1(info.param.name).replace(u' ', u'_').replace(u'\'', u'_').toStdString();
    });

} // namespace
