#include "transfer/BlockSalvage.h"
#include "MemorySourceFile.h"

#include <gtest/gtest.h>

namespace {

QByteArray pattern(qsizetype size)
{
    QByteArray content(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < size; ++i)
        content[i] = char(1 + i % 250);
    return content;
}

// A block of `length` bytes at 4096 read again in 4 KiB pieces.
struct SalvageCase
{
    const char* name;
    qint64 length;
    QList<ByteRange> bad;
    int badTries;
    qint64 maxRead;
    qint64 contentShort; // bytes the file lacks at its end
    QList<ByteRange> unreadable;
    int reads;
};

class BlockSalvageTest : public ::testing::TestWithParam<SalvageCase>
{};

TEST_P(BlockSalvageTest, ZeroesAndListsOnlyThePiecesThatStayUnreadable)
{
    const SalvageCase& c = GetParam();
    const qint64 offset = 4096;
    const QByteArray whole = pattern(offset + c.length);
    MemorySourceFile source(whole.left(whole.size() - c.contentShort), c.bad, c.badTries);
    source.claimedSize = whole.size();
    source.maxRead = c.maxRead;
    QByteArray block(c.length, '\x7f');

    BlockSalvage salvage(source);
    ASSERT_EQ(salvage.read(offset, block.data(), c.length), c.length);

    QByteArray expected = whole.mid(offset);
    qint64 unreadableBytes = 0;
    for (const ByteRange& range : c.unreadable) {
        expected.replace(range.offset - offset, range.length, QByteArray(range.length, '\0'));
        unreadableBytes += range.length;
    }
    EXPECT_TRUE(block == expected);
    EXPECT_EQ(salvage.unreadable(), c.unreadable);
    EXPECT_EQ(salvage.unreadableBytes(), unreadableBytes);
    EXPECT_EQ(source.reads, c.reads);
}

constexpr qint64 kLarge = qint64(1) << 30;

INSTANTIATE_TEST_SUITE_P(
    Cases, BlockSalvageTest,
    ::testing::Values(
        SalvageCase{"allReadable", 16384, {}, -1, kLarge, 0, {}, 4},
        SalvageCase{"onePieceBad", 16384, {{9000, 1}}, -1, kLarge, 0, {{8192, 4096}}, 6},
        SalvageCase{"clearsOnThirdTry", 16384, {{9000, 1}}, 2, kLarge, 0, {}, 6},
        SalvageCase{"failsAllThreeTries", 16384, {{9000, 1}}, 3, kLarge, 0, {{8192, 4096}}, 6},
        SalvageCase{"neighboursMerge", 16384, {{8192, 5000}}, -1, kLarge, 0, {{8192, 8192}}, 8},
        SalvageCase{"twoStretches", 16384, {{4096, 1}, {16383, 1}}, -1, kLarge, 0, {{4096, 4096}, {12288, 4096}}, 8},
        SalvageCase{"shortLastPiece", 10000, {{12300, 1}}, -1, kLarge, 0, {{12288, 1808}}, 5},
        SalvageCase{"shortReadsStillFill", 8192, {}, -1, 1000, 0, {}, 10},
        SalvageCase{"fileEndsEarly", 8192, {}, -1, kLarge, 100, {{8192, 4096}}, 7}),
    [](const ::testing::TestParamInfo<SalvageCase>& info) { return std::string(info.param.name); });

TEST(BlockSalvageStopTest, AnInterruptionAfterAReadEndsTheSalvage)
{
    MemorySourceFile source(pattern(20000), {{5000, 1}});
    int asked = 0;
    BlockSalvage salvage(source, [&] { return ++asked == 2; });
    QByteArray block(16384, '\0');

    EXPECT_EQ(salvage.read(0, block.data(), block.size()), -1);
    EXPECT_EQ(source.reads, 2);
}

} // namespace
