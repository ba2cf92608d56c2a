#include "QtPrinters.h"
#include "ScriptedSourceFiles.h"
#include "TransferRunFixture.h"
#include "settings/TextId.h"
#include "settings/UiText.h"
#include "transfer/CsvRecords.h"
#include "transfer/BlockSalvage.h"
#include "transfer/OutputPath.h"
#include "transfer/RetryBudget.h"
#include "transfer/TransferRun.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

// Runs over an iPod whose disk fails, stalls or goes away, scripted per song
// file through ScriptedSourceFiles: what is copied, under which name, what
// each file holds byte for byte, the failures and the counts.
namespace {

const QString kMusic = QStringLiteral("\\iPod_Control\\Music\\F00\\");
constexpr qint64 kSongBytes = 150 * 1024; // three 64 KiB blocks, the last short

QByteArray songBytes(int seed)
{
    QByteArray content(kSongBytes, Qt::Uninitialized);
    for (qsizetype i = 0; i < content.size(); ++i)
        content[i] = char((i * 7 + seed) % 251);
    return content;
}

QByteArray zeroed(QByteArray content, const QList<ByteRange>& ranges)
{
    for (const ByteRange& range : ranges)
        content.replace(range.offset, range.length, QByteArray(range.length, '\0'));
    return content;
}

class FailingIPodRunTest : public TransferRunFixture
{
protected:
    FailingIPodRunTest()
        : m_sources([this] { QDir().rename(m_box.ipodRoot(), m_box.ipodRoot() + QStringLiteral("-away")); })
    {
        m_hooks.sources = &m_sources;
        m_hooks.cancelRequested = [this] { return m_cancel.load(); };
        m_hooks.skipRequested = [this] { return m_skip.exchange(false); };
        add(QStringLiteral("AAAA.mp3"), QStringLiteral("One"), 1);
        add(QStringLiteral("BBBB.mp3"), QStringLiteral("Two"), 2);
        add(QStringLiteral("CCCC.mp3"), QStringLiteral("Three"), 3);
    }

    void add(const QString& file, const QString& title, int seed)
    {
        append(m_box.addSong(kMusic + file, title, QStringLiteral("Artist"), QStringLiteral("Album"), songBytes(seed)));
    }

    void comeBack() const { QDir().rename(m_box.ipodRoot() + QStringLiteral("-away"), m_box.ipodRoot()); }

    static QString song(const char* title) { return QStringLiteral("Artist/Album/") + QLatin1String(title); }

    ScriptedSourceFiles m_sources;
    std::atomic<bool> m_cancel = false;
    std::atomic<bool> m_skip = false;
};

// What song Two's file does, and what the run makes of it; One and Three
// are healthy and always copied, before Two is tried again.
struct FailingSongCase
{
    const char* name;
    SourceScript two;
    bool keepDamaged;
    const char* twoCopiedAs;    // null: no copy of Two
    QList<ByteRange> twoZeroed; // of Two's copy
    const char* failure;        // the one failure's description; null: none
    bool triedAgain;
};

class FailingSongTest : public FailingIPodRunTest, public ::testing::WithParamInterface<FailingSongCase>
{};

TEST_P(FailingSongTest, FailsOrSalvagesThatSongOnlyAfterTheHealthyOnes)
{
    const FailingSongCase& c = GetParam();
    m_request.keepDamaged = c.keepDamaged;
    m_sources.script(QStringLiteral("BBBB.mp3"), c.two);
    m_box.enableLog();

    const TransferResult result = run();

    EXPECT_EQ(result.end, TransferResult::End::Done);
    // A damaged copy kept is named like a failure but counted on its own.
    const bool damaged = c.twoCopiedAs && QLatin1String(c.twoCopiedAs).contains(QLatin1String("(damaged)"));
    EXPECT_EQ(result.copied, c.failure ? 2 : 3);
    EXPECT_EQ(result.failed, c.failure && !damaged ? 1 : 0);
    EXPECT_EQ(result.damaged, damaged ? 1 : 0);
    QStringList files{song("One.mp3"), song("Three.mp3")};
    if (c.twoCopiedAs)
        files.append(song(c.twoCopiedAs));
    files.sort();
    EXPECT_EQ(m_box.outputFiles(), files);
    EXPECT_EQ(m_box.readOutput(song("One.mp3")), songBytes(1));
    EXPECT_EQ(m_box.readOutput(song("Three.mp3")), songBytes(3));
    if (c.twoCopiedAs)
        EXPECT_TRUE(m_box.readOutput(song(c.twoCopiedAs)) == zeroed(songBytes(2), c.twoZeroed));

    if (c.failure) {
        const QString label = QStringLiteral("Artist - Two [")
                              + OutputPath::toFileSystemPath(m_box.ipodRoot() + kMusic + QStringLiteral("BBBB.mp3"))
                              + u']';
        ASSERT_EQ(m_messages.failures.size(), 1);
        EXPECT_TRUE(m_messages.failures[0].startsWith(label + QStringLiteral("\r\n") + QLatin1String(c.failure)
                                                      + QStringLiteral("\r\n")))
            << m_messages.failures[0].toStdString();
        const QString logged = damaged ? QStringLiteral("Kept damaged = ") : QStringLiteral("Failed = ");
        EXPECT_EQ(m_box.logLines().filter(logged),
                  QStringList({logged + label + QStringLiteral(" : ") + QLatin1String(c.failure)}));
    } else {
        EXPECT_EQ(m_messages.failures, QStringList());
    }
    QStringList stages{QStringLiteral("Copying 1 of 3"), QStringLiteral("Copying 2 of 3"),
                       QStringLiteral("Copying 3 of 3")};
    if (c.triedAgain)
        stages.append(QStringLiteral("Trying again: song 1 of 1"));
    stages.append(QStringLiteral("Writing to the disk..."));
    stages.append(m_uiText[c.failure ? Text::ErrorsOccurred : Text::TransferSucceeded]);
    EXPECT_EQ(m_progress.stages, stages);
    EXPECT_EQ(m_progress.bytes.back().done(), 3 * kSongBytes);
}

const QList<ByteRange> kTwoBadBlocks{{70000, 10}, {73728, 5000}, {140000, 1}};

INSTANTIATE_TEST_SUITE_P(
    Cases, FailingSongTest,
    ::testing::Values(
        FailingSongCase{"healthy", {}, true, "Two.mp3", {}, nullptr, false},
        FailingSongCase{"readErrorOnce", {.failRead = 2}, true, "Two.mp3", {}, nullptr, true},
        FailingSongCase{
            "clearsOnSecondTry", {.badRanges = {{70000, 10}}, .badTries = 1}, true, "Two.mp3", {}, nullptr, true},
        FailingSongCase{
            "clearsOnLastPieceTry", {.badRanges = {{70000, 10}}, .badTries = 4}, true, "Two.mp3", {}, nullptr, true},
        FailingSongCase{"pieceFailsThreeTimes",
                        {.badRanges = {{70000, 10}}, .badTries = 5},
                        true,
                        "Two (damaged).mp3",
                        {{69632, 4096}},
                        "copied with 4 KB unreadable at 69632",
                        true},
        FailingSongCase{"unreadableBlocksZeroed",
                        {.badRanges = kTwoBadBlocks},
                        true,
                        "Two (damaged).mp3",
                        {{69632, 12288}, {139264, 4096}},
                        "copied with 16 KB unreadable at 69632, 139264",
                        true},
        FailingSongCase{"damagedNotKept", {.badRanges = kTwoBadBlocks}, false, nullptr, {}, "Input/output error", true},
        FailingSongCase{"openError", {.failOpen = true}, true, nullptr, {}, "Permission denied", true},
        FailingSongCase{"throwingStep", {.throwOpen = true}, true, nullptr, {}, "invalid string position", false}),
    [](const ::testing::TestParamInfo<FailingSongCase>& info) { return std::string(info.param.name); });

// The run's playlist and library.csv list the same files in list order: a
// song copied in the second pass keeps its place, and a damaged copy is
// listed in both, marked in library.csv.
TEST_F(FailingIPodRunTest, ThePlaylistAndLibraryCsvListTheSameFilesInListOrder)
{
    m_request.exportPlaylist = true;
    m_request.playlistBoxText = QStringLiteral("Mix");
    m_request.details.libraryCsv = true;
    const struct
    {
        SourceScript two;
        const char* twoFile;
        const char* twoDamaged;
    } cases[] = {{{.failRead = 2}, "Two.mp3", "0"}, {{.badRanges = kTwoBadBlocks}, "Two (damaged).mp3", "1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.twoFile);
        for (const QString& file : m_box.outputFiles())
            QFile::remove(m_box.outputFolder() + u'/' + file);
        m_sources.script(QStringLiteral("BBBB.mp3"), c.two);

        const TransferResult result = run();

        const QStringList files{song("One.mp3"), song(c.twoFile), song("Three.mp3")};
        QStringList playlistFiles;
        for (const QString& line : QString::fromUtf8(m_box.readOutput(QStringLiteral("Mix.m3u"))).split(u'\n')) {
            if (!line.isEmpty() && !line.startsWith(u'#'))
                playlistFiles.append(QDir(m_box.outputFolder()).relativeFilePath(line.trimmed()));
        }
        EXPECT_EQ(playlistFiles, files);
        const QList<QStringList> csv =
            CsvRecords::parse(QString::fromUtf8(m_box.readOutput(QStringLiteral("library.csv"))));
        ASSERT_EQ(csv.size(), 4);
        EXPECT_EQ(csv[0].last(), QStringLiteral("Damaged"));
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(csv[i + 1].first(), files[i]);
            EXPECT_EQ(csv[i + 1].last(), QLatin1String(i == 1 ? c.twoDamaged : "0"));
        }
        EXPECT_EQ(result.copied + result.failed + result.damaged, 3);
    }
}

TEST_F(FailingIPodRunTest, APulledIPodStopsOnceAndTheNextRunCopiesExactlyWhatIsMissing)
{
    m_sources.script(QStringLiteral("BBBB.mp3"), {.vanishRead = 2});

    const TransferResult first = run();

    EXPECT_EQ(first.end, TransferResult::End::Disconnected);
    EXPECT_EQ(first.copied, 1);
    EXPECT_EQ(
        m_messages.notices,
        QStringList({QStringLiteral("The iPod was disconnected. Songs copied before that: 1 Songs not copied: 2")}));
    EXPECT_EQ(m_messages.failures, QStringList());
    EXPECT_EQ(m_box.outputFiles(), QStringList({song("One.mp3")}));

    comeBack();
    m_sources.script(QStringLiteral("BBBB.mp3"), {});
    m_hooks.unattendedOptions = [] { return UnattendedOptions{true, ConflictPolicy::Skip}; };
    const TransferResult second = run();

    EXPECT_EQ(second.end, TransferResult::End::Done);
    EXPECT_EQ(second.copied, 2);
    EXPECT_EQ(second.skipped, 1);
    EXPECT_EQ(m_box.readOutput(song("Two.mp3")), songBytes(2));
    EXPECT_EQ(m_box.readOutput(song("Three.mp3")), songBytes(3));
}

// The run's thread stalls in Two's second read until the test releases it.
TEST_F(FailingIPodRunTest, SkipDuringAStallFailsThatSongAndTheRunGoesOn)
{
    m_sources.script(QStringLiteral("BBBB.mp3"), {.blockRead = 2});
    TransferResult result;
    std::thread worker([&] { result = run(); });
    m_sources.waitUntilBlocked();
    m_skip = true;
    m_sources.release();
    worker.join();

    EXPECT_EQ(result.end, TransferResult::End::Done);
    EXPECT_EQ(result.copied, 2);
    EXPECT_EQ(result.failed, 1);
    EXPECT_EQ(m_sources.reads(QStringLiteral("BBBB.mp3")), 2); // not tried again
    ASSERT_EQ(m_messages.failures.size(), 1);
    EXPECT_TRUE(m_messages.failures[0].contains(QStringLiteral("]\r\nskipped while the iPod did not answer\r\n")));
    EXPECT_EQ(m_box.outputFiles(), QStringList({song("One.mp3"), song("Three.mp3")}));
    // The bytes shown grew inside Two before the stall: One and Two's first block.
    EXPECT_TRUE(std::any_of(m_progress.bytes.cbegin(), m_progress.bytes.cend(),
                            [](const TransferBytes& shown) { return shown.copied == kSongBytes + 65536; }));
}

TEST_F(FailingIPodRunTest, CancelDuringAStallEndsTheRunLeavingNoPartialFile)
{
    m_sources.script(QStringLiteral("BBBB.mp3"), {.blockRead = 2});
    TransferResult result;
    std::thread worker([&] { result = run(); });
    m_sources.waitUntilBlocked();
    m_cancel = true;
    m_sources.release();
    worker.join();

    EXPECT_EQ(result.end, TransferResult::End::Cancelled);
    EXPECT_EQ(m_box.outputFiles(), QStringList({song("One.mp3")}));
    EXPECT_EQ(QDir(m_box.outputFolder() + QStringLiteral("/Artist/Album")).entryList(QDir::Files | QDir::Hidden),
              QStringList({QStringLiteral("One.mp3")}));
}

// Cancel is seen when the read in hand returns, also the last read of a
// song: the song is not finished, counted or listed.
TEST_F(FailingIPodRunTest, CancelDuringTheLastReadOfASongLeavesThatSongUncopied)
{
    m_sources.script(QStringLiteral("BBBB.mp3"), {.blockRead = 3});
    TransferResult result;
    std::thread worker([&] { result = run(); });
    m_sources.waitUntilBlocked();
    m_cancel = true;
    m_sources.release();
    worker.join();

    EXPECT_EQ(result.end, TransferResult::End::Cancelled);
    EXPECT_EQ(result.copied, 1);
    EXPECT_EQ(m_sources.reads(QStringLiteral("BBBB.mp3")), 3);
    EXPECT_EQ(m_box.outputFiles(), QStringList({song("One.mp3")}));
}

// A song with no readable byte costs sixteen pieces of retries, not one
// for every 4 KiB of it, and the message says that the rest was given up.
TEST_F(FailingIPodRunTest, TheRetriesOfAnUnreadableSongAreBoundedAndSaidSo)
{
    m_hooks.clock = [] { return qint64(0); };
    m_sources.script(QStringLiteral("BBBB.mp3"), {.badRanges = {{0, kSongBytes}}});

    const TransferResult result = run();

    EXPECT_EQ(result.end, TransferResult::End::Done);
    EXPECT_EQ(m_sources.reads(QStringLiteral("BBBB.mp3")), 2 + RetryBudget::kPiecesInARow * BlockSalvage::kTries);
    EXPECT_EQ(m_box.readOutput(song("Two (damaged).mp3")), QByteArray(16 * 4096, '\0'));
    ASSERT_EQ(m_messages.failures.size(), 1);
    EXPECT_TRUE(m_messages.failures[0].contains(
        QStringLiteral("]\r\ncopied with 150 KB unreadable at 0; gave up on the rest after 16 unreadable pieces in a "
                       "row\r\n")))
        << m_messages.failures[0].toStdString();
    // The waiting line is told how long the song's retries may take.
    ASSERT_FALSE(m_progress.retryLimits.isEmpty());
    EXPECT_EQ(m_progress.retryLimits.front(), RetryBudget::kSongMs);
}

// A file that appears at Two's destination while Two is copied is replaced
// only under the overwrite choice.
struct AppearingFileCase
{
    const char* name;
    std::optional<ConflictPolicy> unattended;
    const char* twoHolds;
    int copied;
    int skipped;
};

class AppearingFileTest : public FailingIPodRunTest, public ::testing::WithParamInterface<AppearingFileCase>
{};

TEST_P(AppearingFileTest, IsReplacedOnlyWhenOverwriting)
{
    if (GetParam().unattended)
        m_hooks.unattendedOptions = [policy = *GetParam().unattended] { return UnattendedOptions{true, policy}; };
    m_box.writeOutput(song("One.mp3"), "first"); // settles the policy before Two
    m_sources.script(QStringLiteral("BBBB.mp3"), {.blockRead = 2});
    TransferResult result;
    std::thread worker([&] { result = run(); });
    m_sources.waitUntilBlocked();
    m_box.writeOutput(song("Two.mp3"), "theirs");
    m_sources.release();
    worker.join();

    EXPECT_EQ(result.copied, GetParam().copied);
    EXPECT_EQ(result.skipped, GetParam().skipped);
    const QByteArray two = m_box.readOutput(song("Two.mp3"));
    EXPECT_EQ(two, GetParam().twoHolds ? QByteArray(GetParam().twoHolds) : songBytes(2));
}

INSTANTIATE_TEST_SUITE_P(Cases, AppearingFileTest,
                         ::testing::Values(AppearingFileCase{"skip", ConflictPolicy::Skip, "theirs", 1, 2},
                                           AppearingFileCase{"askedNo", std::nullopt, "theirs", 1, 2},
                                           AppearingFileCase{"overwrite", ConflictPolicy::Overwrite, nullptr, 3, 0}),
                         [](const ::testing::TestParamInfo<AppearingFileCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace

// Without a database (songs read from their files) a failure is still only
// that song's: the iPod is there while its iPod_Control folder can be listed.
TEST_F(FailingIPodRunTest, WithoutADatabaseAReadOrWriteFailureFailsOnlyThatSong)
{
    ASSERT_TRUE(QFile::remove(m_box.ipodRoot() + QStringLiteral("/iPod_Control/iTunes/iTunesDB")));
    m_sources.script(QStringLiteral("AAAA.mp3"), {.failOpen = true});
    ASSERT_TRUE(QDir().mkpath(m_box.outputFolder() + QStringLiteral("/Artist/Album/Two.mp3/inside")));

    const TransferResult result = run();

    EXPECT_EQ(result.end, TransferResult::End::Done);
    EXPECT_EQ(result.copied, 1);
    EXPECT_EQ(result.failed, 2);
    EXPECT_EQ(m_messages.notices, QStringList());
    ASSERT_EQ(m_messages.failures.size(), 2);
    EXPECT_TRUE(m_messages.failures[0].startsWith(QStringLiteral("Artist - Two [")));
    EXPECT_TRUE(m_messages.failures[0].contains(QStringLiteral("]\r\nIs a directory\r\n")));
    EXPECT_TRUE(m_messages.failures[1].startsWith(QStringLiteral("Artist - One [")));
    EXPECT_TRUE(m_messages.failures[1].contains(QStringLiteral("]\r\nPermission denied\r\n")));
    EXPECT_EQ(m_box.readOutput(song("Three.mp3")), songBytes(3));
}

// A folder that cannot be made fails each of its songs once, with the reason
// of the level that failed.
TEST_F(FailingIPodRunTest, AnOutputFolderThatCannotBeWrittenGivesOneFailurePerSong)
{
    m_box.writeOutput(QStringLiteral("Artist"), "a file where the folder goes");

    const TransferResult result = run();

    EXPECT_EQ(result.failed, 3);
    ASSERT_EQ(m_messages.failures.size(), 3);
    for (const QString& failure : std::as_const(m_messages.failures)) {
        EXPECT_TRUE(failure.contains(QStringLiteral("File exists"))) << failure.toStdString();
        EXPECT_FALSE(failure.contains(QStringLiteral("No such file or directory"))) << failure.toStdString();
    }
}
