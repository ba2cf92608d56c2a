#include "transfer/TransferRateText.h"

#include "settings/UiText.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

namespace {

struct DurationCase
{
    qint64 seconds;
    const char* text;
};

class TransferDurationTest : public ::testing::TestWithParam<DurationCase>
{};

TEST_P(TransferDurationTest, RoundedToWhatAPersonReads)
{
    EXPECT_EQ(TransferRateText::duration(GetParam().seconds), QString::fromLatin1(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(Durations, TransferDurationTest,
                         ::testing::Values(DurationCase{0, "5 s"}, DurationCase{41, "45 s"}, DurationCase{54, "55 s"},
                                           DurationCase{55, "1 min"}, DurationCase{89, "1 min"},
                                           DurationCase{90, "2 min"}, DurationCase{3569, "59 min"},
                                           DurationCase{3570, "1 h"}, DurationCase{4800, "1 h 20 min"},
                                           DurationCase{7200, "2 h"}, DurationCase{36000 + 61, "10 h 1 min"}));

struct LineCase
{
    const char* language;
    const char16_t* expected;
};

class TransferLineTest : public ::testing::TestWithParam<LineCase>
{};

TEST_P(TransferLineTest, BytesSpeedAndTimeLeftInTheLanguage)
{
    UiText text;
    text.SetLanguage(QString::fromLatin1(GetParam().language));
    TransferBytes bytes;
    bytes.copied = 10 * 1024 * 1024;
    bytes.passed = 2 * 1024 * 1024 + 512 * 1024;
    bytes.total = qint64(4) * 1024 * 1024 * 1024 + qint64(512) * 1024 * 1024;
    EXPECT_EQ(TransferRateText::progressLine(text, bytes, 8.2 * 1024 * 1024, 4800, u','),
              QString::fromUtf16(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(
    Languages, TransferLineTest,
    ::testing::Values(LineCase{"english", u"12,50 MB of 4,50 GB, 8,20 MB/s, about 1 h 20 min left"},
                      LineCase{"german", u"12,50 MB von 4,50 GB, 8,20 MB/s, noch etwa 1 h 20 min"},
                      LineCase{"spanish", u"12,50 MB de 4,50 GB, 8,20 MB/s, quedan unos 1 h 20 min"}));

TEST(TransferLine, UnknownSpeedAndTimeAreLeftOut)
{
    UiText text;
    text.SetLanguage(QStringLiteral("english"));
    TransferBytes bytes;
    bytes.total = 2048;
    EXPECT_EQ(TransferRateText::progressLine(text, bytes, std::nullopt, std::nullopt),
              QStringLiteral("0.00 Bytes of 2.00 KB"));
}

} // namespace
