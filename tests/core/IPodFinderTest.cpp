#include "device/IPodFinder.h"
#include "device/QtDriveList.h"

#include "FakeDriveList.h"
#include "QtPrinters.h"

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
};

TEST_F(IPodFinderTest, TheFirstDriveInListOrderHoldingADatabaseWins)
{
    const QString empty = drive(QStringLiteral("a"));
    const QString later = drive(QStringLiteral("b"));
    const QString earlier = drive(QStringLiteral("c"));
    attach(later);
    const QString database = attach(earlier, QStringLiteral("IPOD_CONTROL/itunes"));
    m_drives.roots = {empty, earlier, later};

    IPodFinder finder(m_drives);
    finder.readDrives();
    const std::optional<FoundIPod> found = finder.search();

    ASSERT_TRUE(found);
    EXPECT_EQ(found->root, earlier);
    EXPECT_EQ(found->databaseFile, database);
}

TEST_F(IPodFinderTest, WithoutADatabaseAnywhereTheFirstDriveWithAMusicFolderIsFoundWithoutOne)
{
    const QString empty = drive(QStringLiteral("a"));
    const QString musicOnly = drive(QStringLiteral("b"));
    QDir().mkpath(musicOnly + QStringLiteral("/IPOD_CONTROL/music/F00"));
    m_drives.roots = {empty, musicOnly};

    IPodFinder finder(m_drives);
    finder.readDrives();
    std::optional<FoundIPod> found = finder.search();
    ASSERT_TRUE(found);
    EXPECT_EQ(found->root, musicOnly);
    EXPECT_TRUE(found->databaseFile.isEmpty());
    EXPECT_TRUE(finder.iPodAttached());

    // A database on a later drive still wins over the music folder alone.
    const QString withDatabase = drive(QStringLiteral("c"));
    const QString database = attach(withDatabase);
    m_drives.roots = {empty, musicOnly, withDatabase};
    finder.readDrives();
    found = finder.search();
    ASSERT_TRUE(found);
    EXPECT_EQ(found->root, withDatabase);
    EXPECT_EQ(found->databaseFile, database);
}

TEST_F(IPodFinderTest, ALookWhileTheQuestionIsOpenReadsTheDriveListAfresh)
{
    const QString later = drive(QStringLiteral("later"));
    IPodFinder finder(m_drives);
    EXPECT_FALSE(finder.iPodAttached());
    m_drives.roots = {later};
    EXPECT_FALSE(finder.iPodAttached());
    attach(later);
    const int reads = m_drives.reads;
    EXPECT_TRUE(finder.iPodAttached());
    EXPECT_EQ(m_drives.reads, reads + 1);
}

// The list is read only when asked (the window's start and Retry): an iPod
// attached since is found once the list is read again.
TEST_F(IPodFinderTest, ASearchUsesTheDriveListAsLastRead)
{
    const QString first = drive(QStringLiteral("a"));
    const QString attachedLater = drive(QStringLiteral("b"));
    m_drives.roots = {first};
    IPodFinder finder(m_drives);
    finder.readDrives();
    EXPECT_FALSE(finder.search());

    attach(attachedLater);
    m_drives.roots = {first, attachedLater};
    EXPECT_FALSE(finder.search());
    EXPECT_EQ(m_drives.reads, 1);

    finder.readDrives();
    const std::optional<FoundIPod> found = finder.search();
    ASSERT_TRUE(found);
    EXPECT_EQ(found->root, attachedLater);
    EXPECT_EQ(m_drives.reads, 2);
}

TEST_F(IPodFinderTest, AnEmptyDriveListFindsNothing)
{
    IPodFinder finder(m_drives);
    finder.readDrives();
    EXPECT_FALSE(finder.search());
    EXPECT_FALSE(finder.iPodAttached());
}

// A folder the user opened is searched before every drive, also after the
// list is read again, and counts for the open question's looks.
TEST_F(IPodFinderTest, APreferredRootComesBeforeEveryDrive)
{
    const QString mounted = drive(QStringLiteral("a"));
    const QString copy = drive(QStringLiteral("copy"));
    attach(mounted);
    const QString copyDatabase = attach(copy);
    m_drives.roots = {mounted};
    IPodFinder finder(m_drives);
    finder.readDrives();
    ASSERT_TRUE(finder.search());
    EXPECT_EQ(finder.search()->root, mounted);

    finder.preferRoot(copy);
    finder.readDrives();
    EXPECT_EQ(finder.drives(), (QStringList{copy, mounted}));
    ASSERT_TRUE(finder.search());
    EXPECT_EQ(finder.search()->databaseFile, copyDatabase);

    m_drives.roots.clear();
    EXPECT_TRUE(finder.iPodAttached());
}

TEST_F(IPodFinderTest, LookingInOneFolderFindsItsDatabaseOrItsMusicFolder)
{
    const QString nothing = drive(QStringLiteral("nothing"));
    const QString musicOnly = drive(QStringLiteral("music"));
    QDir().mkpath(musicOnly + QStringLiteral("/iPod_Control/Music"));
    const QString whole = drive(QStringLiteral("whole"));
    const QString database = attach(whole);

    EXPECT_FALSE(IPodFinder::lookIn(nothing));
    ASSERT_TRUE(IPodFinder::lookIn(musicOnly));
    EXPECT_TRUE(IPodFinder::lookIn(musicOnly)->databaseFile.isEmpty());
    ASSERT_TRUE(IPodFinder::lookIn(whole));
    EXPECT_EQ(IPodFinder::lookIn(whole)->databaseFile, database);
}

// The window that started the search has gone: the search ends before the
// next drive, without looking at another.
TEST_F(IPodFinderTest, AStopAskedForEndsTheSearchBeforeTheNextDrive)
{
    const QString empty = drive(QStringLiteral("a"));
    const QString ipod = drive(QStringLiteral("b"));
    attach(ipod);
    m_drives.roots = {empty, ipod};
    int checks = 0;
    IPodFinder finder(m_drives, [&checks] { return ++checks > 1; });
    finder.readDrives();

    EXPECT_FALSE(finder.search());
    EXPECT_EQ(checks, 2) << "asked before each drive";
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
