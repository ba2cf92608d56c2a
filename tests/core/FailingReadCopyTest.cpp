#include "MemorySourceFile.h"
#include "QtPrinters.h"
#include "transfer/FileCopier.h"
#include "transfer/RetryBudget.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// One song copied from a disk that answers in short reads, fails or is slow:
// when Skip and Cancel take effect, and how far the retries of a failing
// song go.
namespace {

QByteArray pattern(qsizetype size)
{
    QByteArray content(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < size; ++i)
        content[i] = char(1 + i % 251);
    return content;
}

class FailingReadCopyTest : public ::testing::Test
{
protected:
    QString destination() const { return m_dir.filePath(QStringLiteral("song.mp3")); }
    QString damaged() const { return m_dir.filePath(QStringLiteral("song (damaged).mp3")); }
    QStringList files() const { return QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden); }
    static QByteArray read(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    QTemporaryDir m_dir;
};

// Each read gives 1000 bytes of a 64 KiB block; the user's request is seen
// once read number `at` returns.
struct InterruptCase
{
    const char* name;
    qsizetype songBytes;
    int at;
    bool skip;
    CopyOutcome::End end;
};

class ReadInterruptTest : public FailingReadCopyTest, public ::testing::WithParamInterface<InterruptCase>
{};

TEST_P(ReadInterruptTest, TakesEffectWhenTheReadInHandReturns)
{
    const InterruptCase& c = GetParam();
    MemorySourceFile source(pattern(c.songBytes));
    source.maxRead = 1000;
    FileCopier copier([&] { return !c.skip && source.reads >= c.at; });
    copier.setSkipCheck([&] { return c.skip && source.reads >= c.at; });
    CopyMode mode;
    mode.salvage = true;

    const CopyOutcome outcome = copier.copy(source, destination(), mode);

    EXPECT_EQ(outcome.end, c.end);
    EXPECT_EQ(source.reads, c.at);
    EXPECT_EQ(files(), QStringList()) << "a partial copy was left";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReadInterruptTest,
    ::testing::Values(InterruptCase{"cancelInsideTheFirstBlock", 200'000, 3, false, CopyOutcome::End::Stopped},
                      InterruptCase{"skipInsideTheFirstBlock", 200'000, 3, true, CopyOutcome::End::Skipped},
                      // The last bytes in hand do not finish a song after Cancel.
                      InterruptCase{"cancelAtTheLastRead", 2500, 3, false, CopyOutcome::End::Stopped},
                      InterruptCase{"cancelAtTheEnd", 2500, 4, false, CopyOutcome::End::Stopped}),
    [](const ::testing::TestParamInfo<InterruptCase>& info) { return std::string(info.param.name); });

// A read error in the second pass is salvaged piece by piece; Skip pressed
// during one of those reads ends the song when that read returns.
TEST_F(FailingReadCopyTest, SkipDuringTheSalvageEndsTheSongAfterThatRead)
{
    MemorySourceFile source(pattern(100'000), {{70'000, 10}});
    FileCopier copier;
    copier.setSkipCheck([&] { return source.reads == 5; });
    CopyMode mode;
    mode.salvage = true;
    mode.damagedDestination = damaged();

    EXPECT_EQ(copier.copy(source, destination(), mode).end, CopyOutcome::End::Skipped);
    EXPECT_EQ(source.reads, 5);
    EXPECT_EQ(files(), QStringList());
}

// A song on a disk where every read takes `readMs`; what is bad stays bad.
struct BudgetCase
{
    const char* name;
    qsizetype songBytes;
    QList<ByteRange> bad;
    qint64 readMs;
    RetryBudget::Reason reason;
    qint64 keptBytes; // of the damaged copy: what was read up to the end of the retries
    int mostReads;    // of the source, in all
};

class RetryBudgetCopyTest : public FailingReadCopyTest, public ::testing::WithParamInterface<BudgetCase>
{};

TEST_P(RetryBudgetCopyTest, GivesUpTheRestAndKeepsWhatWasRead)
{
    const BudgetCase& c = GetParam();
    const QByteArray content = pattern(c.songBytes);
    MemorySourceFile source(content, c.bad);
    RetryBudget budget([&] { return source.reads * c.readMs; });
    budget.songStarted();
    FileCopier copier;
    copier.setRetryBudget(&budget);
    CopyMode mode;
    mode.salvage = true;
    mode.damagedDestination = damaged();

    const CopyOutcome outcome = copier.copy(source, destination(), mode);

    ASSERT_TRUE(outcome.copied()) << outcome.failure.toStdString();
    EXPECT_EQ(outcome.gaveUp, c.reason);
    EXPECT_LE(source.reads, c.mostReads);
    const QByteArray kept = read(damaged());
    EXPECT_EQ(kept.size(), c.keptBytes);
    // What was read is the song's own, the unreadable pieces zeroed, and the
    // rest after the give-up is listed as unreadable.
    qint64 listed = 0;
    QByteArray expected = content.left(c.keptBytes);
    for (const ByteRange& range : outcome.unreadable) {
        listed += range.length;
        if (range.offset < c.keptBytes)
            expected.replace(range.offset, std::min(range.length, c.keptBytes - range.offset),
                             QByteArray(std::min(range.length, c.keptBytes - range.offset), '\0'));
    }
    EXPECT_TRUE(kept == expected);
    EXPECT_EQ(outcome.unreadable.back().end(), c.songBytes);
    EXPECT_GE(listed, c.songBytes - c.keptBytes);
}

QList<ByteRange> everyOtherPiece(qint64 bytes)
{
    QList<ByteRange> bad;
    for (qint64 at = 4096; at < bytes; at += 8192)
        bad.append({at, 1});
    return bad;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RetryBudgetCopyTest,
    ::testing::Values(
        // 4 MiB with no readable byte: 16 pieces of three tries each, not 3,000 reads.
        BudgetCase{
            "nothingReadable", 4 << 20, {{0, 4 << 20}}, 10, RetryBudget::Reason::PiecesInARow, 16 * 4096, 1 + 16 * 3},
        // A second a read, never 16 bad pieces in a row: three minutes of
        // retry reads, whatever is left.
        BudgetCase{"slowDisk", 1 << 20, everyOtherPiece(1 << 20), 1000, RetryBudget::Reason::SongTime, 45 * 8192,
                   180 + 8}),
    [](const ::testing::TestParamInfo<BudgetCase>& info) { return std::string(info.param.name); });

// The run's budget is shared: once half an hour of retries is spent, a song
// gives up at its first retry read, and the waiting line is told so.
TEST(RetryBudgetTest, TheRunsRetriesEndAfterHalfAnHour)
{
    qint64 now = 0;
    QList<qint64> told;
    RetryBudget budget([&] { return now; }, [&](qint64 ms) { told.append(ms); });

    budget.songStarted();
    EXPECT_EQ(told.back(), RetryBudget::kSongMs);
    const qint64 begun = now;
    now += 60'000;
    budget.readReturned(begun);
    EXPECT_EQ(told.back(), RetryBudget::kSongMs - 60'000);
    EXPECT_EQ(budget.spent(), std::nullopt);

    for (int song = 0; song < 10; ++song) {
        budget.songStarted();
        const qint64 start = now;
        now += RetryBudget::kSongMs;
        budget.readReturned(start);
    }
    budget.songStarted();
    EXPECT_EQ(budget.spent(), RetryBudget::Reason::RunTime);
    EXPECT_EQ(told.back(), 0);
}

} // namespace
