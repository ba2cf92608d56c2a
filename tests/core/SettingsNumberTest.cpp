#include "settings/SettingsNumber.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

namespace {

struct NumberCase
{
    const char* text;
    std::optional<double> expected;
};

class SettingsNumberTest : public ::testing::TestWithParam<NumberCase>
{};

TEST_P(SettingsNumberTest, ReadsStoredTextAsNumber)
{
    EXPECT_EQ(SettingsNumber::parse(QString::fromLatin1(GetParam().text)), GetParam().expected) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(Table, SettingsNumberTest,
                         ::testing::Values(NumberCase{"1", 1.0}, NumberCase{" 01", 1.0}, NumberCase{"002 ", 2.0},
                                           NumberCase{"\t0", 0.0}, NumberCase{"-1", -1.0}, NumberCase{"2.5", 2.5},
                                           NumberCase{"", std::nullopt}, NumberCase{"   ", std::nullopt},
                                           NumberCase{"yes", std::nullopt}, NumberCase{"1a", std::nullopt},
                                           NumberCase{"2,5", std::nullopt}, NumberCase{"inf", std::nullopt},
                                           NumberCase{"nan", std::nullopt}));

} // namespace
