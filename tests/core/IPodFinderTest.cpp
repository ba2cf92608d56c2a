#include "device/IPodFinder.h"
#include "device/QtDriveList.h"

#include "FakeDriveList.h"
#include "QtPrinters.h"
#include "ScriptedNoIPodPrompt.h"

#include <QDir>
#include <QFile>
#include <QStorageInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class IPodFinderTest : public ::testing::Test
{
protected:
    QString drive(const QString& name)
    {
        const QString root = m_dir.path() + u'/' + name;
        QDir().mkpath(root);
        return root;
    }

    static QString attach(const QString& root, const QString& spelling = QStringLiteral("iPod_Control/iTunes"))
    {
        QDir().mkpath(root + u'/' + spelling);
        const QString path = root + u'/' + spelling + QStringLiteral("/iTunesDB");
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write("mhbd");
        return path;
    }

    QTemporaryDir m_dir;
    FakeDriveList m_drives;
    ScriptedNoIPodPrompt m_prompt;
};

TEST_F(IPodFinderTest, TheFirstDriveInListOrderHoldingADatabaseWins)
{
    const QString empty = drive(QStringLiteral("a"));
    const QString later = drive(QStringLiteral("b"));
    const QString earlier = drive(QStringLiteral("c"));
    attach(later);
    const QString database = attach(earlier, QStringLiteral("IPOD_CONTROL/itunes"));
    m_drives.roots = {empty, earlier, later};

    IPodFinder finder(m_drives, m_prompt);
    const std::optional<FoundIPod> found = finder.FindIPod();

    ASSERT_TRUE(found);
    EXPECT_EQ(found->root, earlier);
    EXPECT_EQ(found->databaseFile, database);
    EXPECT_EQ(m_prompt.asks, 0);
}

TEST_F(IPodFinderTest, WithoutADatabaseAnywhereTheFirstDriveWithAMusicFolderIsFoundWithoutOne)
{
    const QString empty = drive(QStringLiteral("a"));
    const QString musicOnly = drive(QStringLiteral("b"));
    QDir().mkpath(musicOnly + QStringLiteral("/IPOD_CONTROL/music/F00"));
    m_drives.roots = {empty, musicOnly};

    IPodFinder finder(m_drives, m_prompt);
    std::optional<FoundIPod> found = finder.FindIPod();
    ASSERT_TRUE(found);
    EXPECT_EQ(found->root, musicOnly);
    EXPECT_TRUE(found->databaseFile.isEmpty());
    EXPECT_TRUE(finder.iPodAttached());
    EXPECT_EQ(m_prompt.asks, 0);

    // A database on a later drive still wins over the music folder alone.
    const QString withDatabase = drive(QStringLiteral("c"));
    const QString database = attach(withDatabase);
    m_drives.roots = {empty, musicOnly, withDatabase};
    found = IPodFinder(m_drives, m_prompt).FindIPod();
    ASSERT_TRUE(found);
    EXPECT_EQ(found->root, withDatabase);
    EXPECT_EQ(found->databaseFile, database);
}

TEST_F(IPodFinderTest, ALookWhileTheQuestionIsOpenReadsTheDriveListAfresh)
{
    const QString later = drive(QStringLiteral("later"));
    IPodFinder finder(m_drives, m_prompt);
    EXPECT_FALSE(finder.iPodAttached());
    m_drives.roots = {later};
    EXPECT_FALSE(finder.iPodAttached());
    attach(later);
    const int reads = m_drives.reads;
    EXPECT_TRUE(finder.iPodAttached());
    EXPECT_EQ(m_drives.reads, reads + 1);
}

TEST_F(IPodFinderTest, RetryReadsTheDriveListAgainAndSearchesFromTheFirstDrive)
{
    const QString first = drive(QStringLiteral("a"));
    const QString attachedLater = drive(QStringLiteral("b"));
    m_drives.roots = {first};
    IPodFinder finder(m_drives, m_prompt);
    m_prompt.answers = {NoIPodPrompt::Answer::Retry, NoIPodPrompt::Answer::Retry};
    m_prompt.onAsk = [&](int ask) {
        if (ask == 2) {
            attach(attachedLater);
            m_drives.roots = {first, attachedLater};
        }
    };

    const std::optional<FoundIPod> found = finder.FindIPod();

    ASSERT_TRUE(found);
    EXPECT_EQ(found->root, attachedLater);
    EXPECT_EQ(m_prompt.asks, 2);
    EXPECT_EQ(m_drives.reads, 3);
}

TEST_F(IPodFinderTest, QuitEndsTheSearchWithoutAResult)
{
    m_drives.roots = {drive(QStringLiteral("a")), drive(QStringLiteral("b"))};
    m_prompt.answers = {NoIPodPrompt::Answer::Retry, NoIPodPrompt::Answer::Quit};
    IPodFinder finder(m_drives, m_prompt);

    EXPECT_FALSE(finder.FindIPod());
    EXPECT_EQ(m_prompt.asks, 2);
}

TEST_F(IPodFinderTest, AnEmptyDriveListAsksInsteadOfGivingUp)
{
    IPodFinder finder(m_drives, m_prompt);
    EXPECT_FALSE(finder.FindIPod());
    EXPECT_EQ(m_prompt.asks, 1);
}

TEST_F(IPodFinderTest, TheEventLoopGetsTwoTurnsPerDriveTried)
{
    const QString empty = drive(QStringLiteral("a"));
    const QString ipod = drive(QStringLiteral("b"));
    attach(ipod);
    m_drives.roots = {empty, ipod};
    int turns = 0;
    IPodFinder finder(m_drives, m_prompt, [&turns] { ++turns; });

    ASSERT_TRUE(finder.FindIPod());
    EXPECT_EQ(turns, 4);
}

// The window that started the search has gone while the search handed over:
// the search ends there, without looking at another drive or asking again.
TEST_F(IPodFinderTest, AStopAskedForDuringAHandOverEndsTheSearchThere)
{
    const QString empty = drive(QStringLiteral("a"));
    const QString ipod = drive(QStringLiteral("b"));
    m_drives.roots = {empty, ipod};
    m_prompt.answers = QList<NoIPodPrompt::Answer>(5, NoIPodPrompt::Answer::Retry);
    m_prompt.onAsk = [&](int) { attach(ipod); };
    int turns = 0;
    bool stop = false;
    IPodFinder finder(
        m_drives, m_prompt,
        [&] {
            if (++turns == 5)
                stop = true;
        },
        [&stop] { return stop; });

    EXPECT_FALSE(finder.FindIPod());
    EXPECT_EQ(turns, 5) << "four turns for the two drives, one after the Retry";
    EXPECT_EQ(m_prompt.asks, 1);
}

struct RootCase
{
    const char* given;
    const char* root;
};

class DriveRootTest : public ::testing::TestWithParam<RootCase>
{};

TEST_P(DriveRootTest, RootsLoseTheirTrailingSeparator)
{
    EXPECT_EQ(QtDriveList::driveRoot(QString::fromUtf8(GetParam().given)), QString::fromUtf8(GetParam().root));
}

INSTANTIATE_TEST_SUITE_P(Roots, DriveRootTest,
                         ::testing::Values(RootCase{"/", ""}, RootCase{"/media/ipod/", "/media/ipod"},
                                           RootCase{"/media/ipod", "/media/ipod"},
                                           RootCase{"/media//ipod/./", "/media/ipod"}));

TEST(QtDriveListTest, GivenRootsComeFirstThenTheMountedVolumesSortedThenTheFallback)
{
    QTemporaryDir dir;
    const QString second = dir.path() + QStringLiteral("/zz/");
    const QString first = dir.path() + QStringLiteral("/aa");
    const QString demo = dir.path() + QStringLiteral("/demo");
    const QtDriveList list({second, first}, {demo});

    const QStringList drives = list.drives();

    ASSERT_GE(drives.size(), 3);
    EXPECT_EQ(drives[0], dir.path() + QStringLiteral("/zz"));
    EXPECT_EQ(drives[1], first);
    EXPECT_EQ(drives.last(), demo);
    const QStringList mounted = drives.mid(2, drives.size() - 3);
    QStringList sorted = mounted;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(mounted, sorted);
}

// The volumes come from the system's mount table, which a chroot or a bare
// container may lack.
TEST(QtDriveListTest, TheFileSystemRootIsListedAsTheEmptyRoot)
{
    const QStorageInfo root = QStorageInfo::root();
    if (!root.isValid() || !root.isReady())
        GTEST_SKIP() << "the mount table names no volume for the file-system root here (a chroot or a bare container)";

    EXPECT_TRUE(QtDriveList(QStringList()).drives().contains(QString()));
}

} // namespace
