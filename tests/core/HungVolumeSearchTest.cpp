#include "device/BoundedCalls.h"
#include "device/IPodFinder.h"
#include "device/MountTable.h"

#include "FakeDriveList.h"
#include "QtPrinters.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

namespace {

using namespace std::chrono_literals;

// A volume that does not answer until the test lets it go: a look at it
// hangs as a statfs on a share whose server went away does.
class HungVolume
{
public:
    ~HungVolume() { release(); }

    void hang()
    {
        ++m_entered;
        std::unique_lock lock(m_mutex);
        m_released.wait(lock, [this] { return m_free; });
    }
    void release()
    {
        {
            const std::lock_guard lock(m_mutex);
            m_free = true;
        }
        m_released.notify_all();
    }
    int entered() const { return m_entered.load(); }

private:
    std::mutex m_mutex;
    std::condition_variable m_released;
    bool m_free = false;
    std::atomic<int> m_entered{0};
};

// The limit only bounds the hung look; the other looks answer at once.
constexpr auto kLimit = 200ms;

class HungVolumeSearch : public ::testing::Test
{
protected:
    IPodFinder finder()
    {
        IPodFinder::Options options;
        options.probeLimit = kLimit;
        options.look = [this](const QString& root) -> std::optional<FoundIPod> {
            if (root == u"/mnt/dead-share")
                m_hung.hang();
            if (root == u"/media/ipod")
                return FoundIPod{root, root + QStringLiteral("/iPod_Control/iTunes/iTunesDB")};
            if (root == u"/media/music-only")
                return FoundIPod{root, QString()};
            return std::nullopt;
        };
        options.noAnswer = [this](const QString& root) { m_silent << root; };
        return IPodFinder(m_drives, {}, std::move(options));
    }

    FakeDriveList m_drives;
    HungVolume m_hung;
    QStringList m_silent;
};

TEST_F(HungVolumeSearch, AVolumeThatDoesNotAnswerIsSkippedAndNamed)
{
    m_drives.roots = {QStringLiteral(""), QStringLiteral("/mnt/dead-share"), QStringLiteral("/media/ipod")};
    IPodFinder search = finder();
    search.readDrives();

    const std::optional<FoundIPod> found = search.search();

    ASSERT_TRUE(found);
    EXPECT_EQ(found->root, QStringLiteral("/media/ipod"));
    EXPECT_EQ(m_silent, QStringList{QStringLiteral("/mnt/dead-share")});
}

TEST_F(HungVolumeSearch, AGivenFolderIsFoundWithoutWaitingOnTheHungVolume)
{
    m_drives.roots = {QStringLiteral("/mnt/dead-share")};
    IPodFinder search = finder();
    search.preferRoot(QStringLiteral("/media/ipod"));
    search.readDrives();

    const std::optional<FoundIPod> found = search.search();

    ASSERT_TRUE(found);
    EXPECT_EQ(found->root, QStringLiteral("/media/ipod"));
    EXPECT_EQ(m_hung.entered(), 0);
    EXPECT_TRUE(m_silent.isEmpty());
}

TEST_F(HungVolumeSearch, AStillHangingVolumeIsNotAskedAgainUntilItReturns)
{
    m_drives.roots = {QStringLiteral("/mnt/dead-share"), QStringLiteral("/media/music-only")};
    IPodFinder search = finder();
    search.readDrives();

    for (int pass = 0; pass < 3; ++pass) {
        const std::optional<FoundIPod> found = search.search();
        ASSERT_TRUE(found);
        EXPECT_EQ(found->root, QStringLiteral("/media/music-only"));
    }
    // One thread hangs in the volume; the later passes did not add to it.
    EXPECT_EQ(m_hung.entered(), 1);
    EXPECT_EQ(m_silent.size(), 3);
}

TEST(BoundedCalls, AnAnswerInTimeIsGivenAndALateOneIsNot)
{
    BoundedCalls calls(kLimit);
    HungVolume hung;
    EXPECT_EQ(calls.run<int>(QStringLiteral("a"), [] { return 7; }), 7);
    EXPECT_EQ(calls.run<int>(QStringLiteral("b"),
                             [&hung] {
                                 hung.hang();
                                 return 8;
                             }),
              std::nullopt);
    // Another key is not held up by the hung one.
    EXPECT_EQ(calls.run<int>(QStringLiteral("c"), [] { return 9; }), 9);
}

TEST(BoundedCalls, AKeyIsAskedAgainOnceItsHungCallReturned)
{
    BoundedCalls calls(kLimit);
    HungVolume hung;
    std::atomic<int> started{0};
    auto look = [&] {
        if (++started == 1)
            hung.hang();
        return 1;
    };
    EXPECT_EQ(calls.run<int>(QStringLiteral("k"), look), std::nullopt);
    EXPECT_EQ(calls.run<int>(QStringLiteral("k"), look), std::nullopt);
    EXPECT_EQ(started.load(), 1);

    hung.release();
    // The released thread lets go of the key when the system runs it.
    std::optional<int> answer;
    for (int tries = 0; tries < 5000 && !answer; ++tries) {
        answer = calls.run<int>(QStringLiteral("k"), look);
        if (!answer)
            std::this_thread::sleep_for(1ms);
    }
    EXPECT_EQ(answer, 1);
    EXPECT_EQ(started.load(), 2);
}

struct MountCase
{
    const char* name;
    const char* table;
    QStringList points;
};

class MountTableParse : public ::testing::TestWithParam<MountCase>
{};

TEST_P(MountTableParse, GivesTheMountPointsOfDisks)
{
    EXPECT_EQ(MountTable::parse(GetParam().table), GetParam().points);
}

INSTANTIATE_TEST_SUITE_P(
    Tables, MountTableParse,
    ::testing::Values(
        MountCase{"Disks", "/dev/sda1 / ext4 rw 0 0\n/dev/sdb1 /media/IPOD vfat rw 0 0\n",
                  {QStringLiteral("/"), QStringLiteral("/media/IPOD")}},
        MountCase{"PseudoLeftOut", "proc /proc proc rw 0 0\nsysfs /sys sysfs rw 0 0\ncgroup2 /sys/fs/cgroup cgroup2 rw 0 0\n",
                  {}},
        MountCase{"EscapedSpace", "/dev/sdc1 /media/Anna\\040iPod vfat rw 0 0\n", {QStringLiteral("/media/Anna iPod")}},
        MountCase{"NetworkAndFuseKept",
                  "srv:/music /mnt/share nfs4 rw 0 0\nfusefs /mnt/fat fuse.fusefat rw 0 0\n",
                  {QStringLiteral("/mnt/share"), QStringLiteral("/mnt/fat")}},
        MountCase{"ShortAndRepeatedLines", "garbage\n\n/dev/sda1 /x ext4\n/dev/sda1 /x ext4\n",
                  {QStringLiteral("/x")}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
