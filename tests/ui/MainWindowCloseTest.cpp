#include "MainWindowFixture.h"

#include "application/IPodWorker.h"

#include <QMenu>
#include <QProgressBar>

namespace {

constexpr int kSongs = 300;

ITunesDbWriter::Database manySongs()
{
    return TestIPod::numberedSongs(QStringLiteral("Many"), kSongs);
}

// Closing the main window while the start-up hands over to the event loop.
class MainWindowCloseTest : public MainWindowFixture
{
protected:
    void SetUp() override
    {
        m_hooks.SaveSettings = [this] { ++m_saves; };
        m_hooks.LoadSettings = [this] { ++m_settingsLoads; };
    }

    void closeLater()
    {
        QTimer::singleShot(0, m_window.get(), [this] { m_window->close(); });
    }

    // The start-up has returned once the window is closed: the outer wait
    // sees the close only after the call that made it has ended.
    void expectEndedClosed()
    {
        EXPECT_TRUE(QTest::qWaitFor([&] { return m_window->isUnloaded(); }));
        EXPECT_FALSE(m_window->isVisible());
        EXPECT_EQ(m_saves, 1);
        EXPECT_FALSE(m_window->findChild<QMenu*>(QStringLiteral("mnuFile"))->menuAction()->isEnabled());
    }

    int m_saves = 0;
    int m_settingsLoads = 0;
};

// The missing-iPod question answers Retry at once after the window has
// gone, as a modal dialog does once the program is quitting: the search must
// not ask again.
TEST_F(MainWindowCloseTest, ClosingDuringTheSearchEndsTheSearch)
{
    m_drives.roots = {drive(QStringLiteral("a"))};
    m_prompt.answers = QList<NoIPodPrompt::Answer>(20, NoIPodPrompt::Answer::Retry);
    m_prompt.onAsk = [this](int ask) {
        if (ask == 1)
            m_window->close();
    };

    start();

    expectEndedClosed();
    EXPECT_EQ(m_prompt.asks, 1);
    EXPECT_EQ(m_settingsLoads, 0);
}

TEST_F(MainWindowCloseTest, ClosingDuringTheLoadEndsTheLoad)
{
    const QString root = drive(QStringLiteral("ipod"));
    ASSERT_FALSE(TestIPod::write(root, manySongs()).isEmpty());
    m_drives.roots = {root};
    // The load runs on the worker; the window closes as soon as its progress
    // shows songs being read. The tables it read are never taken.
    start();
    QObject::connect(m_window->progressBar(), &QProgressBar::valueChanged, m_window.get(), [this](int value) {
        if (value > 0 && !m_window->isUnloaded())
            m_window->close();
    });

    expectEndedClosed();
    EXPECT_EQ(m_settingsLoads, 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !m_window->worker().busy(); }));
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(m_state.library.SongTable.size(), 0);
    EXPECT_EQ(model()->rowCount(), 0);
}

TEST_F(MainWindowCloseTest, ClosingDuringTheFirstFillEndsTheStart)
{
    const QString root = drive(QStringLiteral("ipod"));
    ASSERT_FALSE(TestIPod::write(root, manySongs()).isEmpty());
    m_drives.roots = {root};
    start();
    // The fill is one step on the window's thread; the close comes right
    // after the songs arrive, before anything else the start would do.
    QObject::connect(model(), &QAbstractItemModel::modelReset, m_window.get(), [this] {
        if (m_state.library.SongCount == kSongs)
            closeLater();
    });

    EXPECT_TRUE(QTest::qWaitFor([&] { return m_window->isUnloaded(); }));
    EXPECT_FALSE(m_window->isVisible());
    EXPECT_EQ(m_saves, 1);
    EXPECT_TRUE(m_messages.asked.isEmpty());
}

} // namespace
