#include "core/ByteSizeText.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

namespace {

struct ByteSizeCase
{
    double bytes;
    const char* expected;
};

class FormatByteSizeCases : public ::testing::TestWithParam<ByteSizeCase>
{};

TEST_P(FormatByteSizeCases, GivesTheUnitText)
{
    EXPECT_EQ(FormatByteSize(GetParam().bytes), QString::fromLatin1(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(Table, FormatByteSizeCases,
                         ::testing::Values(ByteSizeCase{0, "0.00 Bytes"}, ByteSizeCase{1023, "1023.00 Bytes"},
                                           ByteSizeCase{1024, "1.00 KB"}, ByteSizeCase{1536, "1.50 KB"},
                                           ByteSizeCase{5000000, "4.77 MB"}, ByteSizeCase{1047553, "1.00 MB"},
                                           ByteSizeCase{2147483647, "2.00 GB"},
                                           ByteSizeCase{1099511627776.0 * 2000, "2000.00 TB"}));

TEST(FormatByteSize, UsesTheGivenDecimalSign)
{
    EXPECT_EQ(FormatByteSize(1536, u','), QStringLiteral("1,50 KB"));
}

} // namespace
