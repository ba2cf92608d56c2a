#include "MainWindowFixture.h"
#include "WaitUntil.h"

#include <QFile>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>

#include <chrono>
#include <thread>

namespace {

ITunesDbWriter::Database database(const QString& name, int songs)
{
    ITunesDbWriter::Database db = TestIPod::numberedSongs(name, songs);
    db.playlists.append({QStringLiteral("Short"), {1}, {}});
    return db;
}

class MainWindowDiscoveryTest : public MainWindowFixture
{};

TEST_F(MainWindowDiscoveryTest, WithNoIPodRetryThenQuitEndsWithoutLoading)
{
    m_drives.roots = {drive(QStringLiteral("a")), drive(QStringLiteral("b"))};
    m_prompt.answers = {NoIPodPrompt::Answer::Retry, NoIPodPrompt::Answer::Quit};
    bool saved = false;
    m_hooks.SaveSettings = [&saved] { saved = true; };

    start();

    ASSERT_TRUE(waitUntil([this] { return m_window->isUnloaded(); })) << "the window never quit";
    EXPECT_EQ(m_prompt.asks, 2);
    EXPECT_EQ(m_drives.reads, 2) << "read when the window was made and again on Retry";
    EXPECT_FALSE(m_window->isVisible());
    EXPECT_TRUE(saved);
    EXPECT_EQ(m_state.library.PlaylistCount(), 0);
    EXPECT_EQ(page()->cmbPlaylists()->count(), 0);
    EXPECT_FALSE(m_window->findChild<QMenu*>(QStringLiteral("mnuFile"))->menuAction()->isEnabled());
    EXPECT_EQ(m_window->windowTitle(), m_state.BuildCaption);
}

TEST_F(MainWindowDiscoveryTest, TheEarlierOfTwoDrivesHoldingADatabaseIsLoaded)
{
    const QString empty = drive(QStringLiteral("a"));
    const QString earlier = drive(QStringLiteral("b"));
    const QString later = drive(QStringLiteral("c"));
    ASSERT_FALSE(TestIPod::write(earlier, database(QStringLiteral("Earlier"), 3)).isEmpty());
    ASSERT_FALSE(TestIPod::write(later, database(QStringLiteral("Later"), 5)).isEmpty());
    m_drives.roots = {empty, earlier, later};
    int settingsLoads = 0;
    m_hooks.LoadSettings = [&settingsLoads] { ++settingsLoads; };

    startLoaded();

    EXPECT_EQ(m_prompt.asks, 0);
    EXPECT_EQ(m_state.IPodDrive, earlier);
    EXPECT_EQ(m_window->windowTitle(), m_state.BuildCaption + QStringLiteral(" ~ Earlier"));
    EXPECT_EQ(m_state.BuildCaption, QStringLiteral("Zopra - Build:") + QString::number(ZOPRA_BUILD_NUMBER));
    EXPECT_EQ(panel(1), QStringLiteral("Status: Ok"));
    EXPECT_EQ(panel(2), QStringLiteral("Songs: 3"));
    EXPECT_EQ(panel(3), QStringLiteral("Selected: 0"));
    EXPECT_EQ(panel(4), QStringLiteral("5.00 GB Free"));
    EXPECT_EQ(page()->cmbPlaylists()->currentIndex(), 0);
    EXPECT_EQ(model()->rowCount(), 3);
    EXPECT_EQ(settingsLoads, 1);
    EXPECT_TRUE(timer("Timer1")->isActive());
    EXPECT_TRUE(timer("tmrDiskSize")->isActive());
    for (const char* menu : {"mnuFile", "mnuTools", "mnuLanguage", "mnuHelp"})
        EXPECT_TRUE(m_window->findChild<QMenu*>(QString::fromLatin1(menu))->menuAction()->isEnabled()) << menu;
}

// The database is read as soon as the search finds the iPod, on the worker
// alone: by the time the window's events first run, the songs are there to
// list, and the window does not ask for a read of its own.
TEST_F(MainWindowDiscoveryTest, TheDatabaseIsReadBeforeTheWindowTakesTheIPod)
{
    const QString root = drive(QStringLiteral("a"));
    ASSERT_FALSE(TestIPod::write(root, database(QStringLiteral("Early"), 3)).isEmpty());
    m_drives.roots = {root};

    start();
    // The window's events wait while the worker runs out of work.
    const auto limit = std::chrono::steady_clock::now() + kWaitLimit;
    while (m_window->worker().busy() && std::chrono::steady_clock::now() < limit)
        std::this_thread::yield();
    ASSERT_FALSE(m_window->worker().busy()) << "the worker never became idle";
    QCoreApplication::sendPostedEvents();

    EXPECT_EQ(model()->rowCount(), 3);
    EXPECT_EQ(panel(2), QStringLiteral("Songs: 3"));
    EXPECT_TRUE(page()->XPSearch()->isEnabled());
    EXPECT_FALSE(m_window->progressBar()->isVisible()) << "the bar of a load already done is not shown";
}

class MainWindowUnplugTest : public MainWindowDiscoveryTest
{
protected:
    void SetUp() override
    {
        m_first = drive(QStringLiteral("a"));
        m_second = drive(QStringLiteral("b"));
        m_database = TestIPod::write(m_first, database(QStringLiteral("Bob"), 4));
        ASSERT_FALSE(m_database.isEmpty());
        m_drives.roots = {m_first, m_second};
        m_hooks.clearOutputFolder = [this] { ++m_folderClears; };
        startLoaded();
        page()->selectAllAction()->trigger();
        ASSERT_EQ(panel(3), QStringLiteral("Selected: 4"));
    }

    void unplug()
    {
        ASSERT_TRUE(QFile::rename(m_database, m_database + QStringLiteral(".away")));
        poll();
    }

    QString m_first;
    QString m_second;
    QString m_database;
    int m_folderClears = 0;
};

TEST_F(MainWindowUnplugTest, UnpluggingEmptiesTheWindowBeforeSearchingAgain)
{
    struct Seen
    {
        int rows = -1;
        int playlists = -1;
        QString songs, selected, status, caption;
        bool startCopy = true;
        bool pollOn = true;
    } seen;
    m_prompt.onAsk = [&](int) {
        seen = {model()->rowCount(),
                page()->cmbPlaylists()->count(),
                panel(2),
                panel(3),
                panel(1),
                m_window->windowTitle(),
                page()->copyButton()->isEnabled(),
                timer("Timer1")->isActive()};
    };
    m_prompt.answers = {NoIPodPrompt::Answer::Quit};

    unplug();

    ASSERT_TRUE(waitUntil([this] { return m_window->isUnloaded(); })) << "the window never quit";
    EXPECT_EQ(seen.rows, 0);
    EXPECT_EQ(seen.playlists, 0);
    EXPECT_EQ(seen.songs, QStringLiteral("Songs: 0"));
    EXPECT_EQ(seen.selected, QStringLiteral("Selected: 0"));
    EXPECT_EQ(seen.status, QStringLiteral("Status: iPod Unplugged"));
    EXPECT_EQ(seen.caption, m_state.BuildCaption);
    EXPECT_FALSE(seen.startCopy);
    EXPECT_FALSE(seen.pollOn);
    EXPECT_EQ(m_folderClears, 1);
}

TEST_F(MainWindowUnplugTest, ReattachingUnderAnotherRootReloadsWithNoPlaylistChosen)
{
    m_prompt.answers = {NoIPodPrompt::Answer::Retry};
    m_prompt.onAsk = [this](int) {
        ASSERT_FALSE(TestIPod::write(m_second, database(QStringLiteral("Moved"), 6)).isEmpty());
    };

    unplug();

    ASSERT_TRUE(waitUntilEqual([this] { return panel(1); }, QStringLiteral("Status: Ok")));
    EXPECT_EQ(m_state.IPodDrive, m_second);
    EXPECT_EQ(m_prompt.asks, 1);
    EXPECT_EQ(panel(2), QStringLiteral("Songs: 6"));
    EXPECT_EQ(panel(3), QStringLiteral("Selected: 0"));
    EXPECT_EQ(m_window->windowTitle(), m_state.BuildCaption + QStringLiteral(" ~ Moved"));
    EXPECT_EQ(page()->cmbPlaylists()->count(), 2);
    EXPECT_EQ(page()->cmbPlaylists()->currentIndex(), -1);
    EXPECT_EQ(model()->rowCount(), 0);
    EXPECT_TRUE(timer("Timer1")->isActive());

    page()->choosePlaylist(0);
    EXPECT_EQ(model()->rowCount(), 6);
}

TEST_F(MainWindowUnplugTest, APollWithTheIPodPresentChangesNothing)
{
    for (int tick = 0; tick < 3; ++tick)
        poll();
    EXPECT_FALSE(m_window->isUnloaded());
    EXPECT_TRUE(timer("Timer1")->isActive());
    EXPECT_EQ(model()->rowCount(), 4);
    EXPECT_EQ(panel(3), QStringLiteral("Selected: 4"));
    EXPECT_EQ(m_prompt.asks, 0);
}

} // namespace
