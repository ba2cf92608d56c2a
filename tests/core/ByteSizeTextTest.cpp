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
                                           ByteSizeCase{1099511627776.0 * 2000, "2000.00 TB"},
                                           // Exact ties round up, as QString::number does.
                                           ByteSizeCase{1152, "1.13 KB"}, ByteSizeCase{1044480, "1020.00 KB"},
                                           ByteSizeCase{1047552, "1023.00 KB"}, ByteSizeCase{1.5, "1.50 Bytes"},
                                           ByteSizeCase{1e17, "90949.47 TB"}));

// Whole byte counts, the songs' sizes, are written without QString::number;
// they give the same text as the general form for sizes of every unit.
TEST(FormatByteSize, WholeCountsGiveTheTextsOfTheGeneralForm)
{
    const auto general = [](double bytes) {
        double value = bytes;
        int unit = 0;
        while (value > 1023 && unit < 4) {
            value /= 1024;
            ++unit;
        }
        static const char* const units[] = {"Bytes", "KB", "MB", "GB", "TB"};
        return QString::number(value, 'f', 2) + u' ' + QLatin1String(units[unit]);
    };
    quint64 state = 88172645463325252ULL;
    for (int i = 0; i < 200000; ++i) {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        // Sizes spread over every unit: a random number of bits, then random bits.
        const int bits = int(state % 52);
        const double bytes = double((state >> 12) & ((quint64(1) << bits) - 1));
        ASSERT_EQ(FormatByteSize(bytes), general(bytes)) << qint64(bytes);
    }
    for (qint64 ties : {qint64(1152), qint64(1024 + 5 * 1024 / 1000), qint64(3) << 28, qint64(1048064)})
        EXPECT_EQ(FormatByteSize(double(ties)), general(double(ties))) << ties;
}

TEST(FormatByteSize, UsesTheGivenDecimalSign)
{
    EXPECT_EQ(FormatByteSize(1536, u','), QStringLiteral("1,50 KB"));
}

} // namespace
