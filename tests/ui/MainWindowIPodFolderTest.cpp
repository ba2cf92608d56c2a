#include "MainWindowFixture.h"

#include "settings/TextId.h"
#include "ui/NoIPodDialog.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QThread>

#include <atomic>

namespace {

// A drive list that also notes whether it was ever read on the window's thread.
class ThreadNotingDriveList : public FakeDriveList
{
public:
    QStringList drives() const override
    {
        if (QThread::currentThread() == qApp->thread())
            readOnWindowThread = true;
        return FakeDriveList::drives();
    }

    mutable std::atomic_bool readOnWindowThread{false};
};

ITunesDbWriter::Database named(const QString& name)
{
    ITunesDbWriter::Database db = TestIPod::threeSongs();
    db.playlists[0].name = name;
    return db;
}

// The window with its own missing-iPod dialog, as the program runs it, and
// a folder browser that answers from the script.
class MainWindowIPodFolderTest : public MainWindowFixture
{
protected:
    void startWithOwnQuestion()
    {
        m_window = std::make_unique<MainWindow>(m_state, MainWindowServices{m_noting, m_settings, m_shell, m_freeSpace,
                                                                          m_links, nullptr, &m_messages, &m_folders});
        m_window->setHooks(m_hooks);
        m_window->Load();
        m_window->show();
    }

    NoIPodDialog* openQuestion() const
    {
        auto* dialog = m_window->findChild<NoIPodDialog*>();
        return dialog && dialog->isVisible() ? dialog : nullptr;
    }

    bool listed(const QString& name) const
    {
        return m_window->windowTitle().endsWith(QStringLiteral(" ~ ") + name) && model()->rowCount() == 3;
    }

    ThreadNotingDriveList m_noting;
};

// The question opens over the live window; Escape and Enter on the focused
// button answer Retry, and the drives are read again on the worker.
TEST_F(MainWindowIPodFolderTest, TheQuestionKeepsTheWindowLiveAndEscapeSearchesAgain)
{
    const QString root = drive(QStringLiteral("ipod"));
    m_noting.roots = {root};
    startWithOwnQuestion();

    ASSERT_TRUE(waitUntil([this] { return openQuestion() != nullptr; }));
    NoIPodDialog* first = openQuestion();
    EXPECT_TRUE(first->isModal());
    bool fired = false;
    QTimer::singleShot(0, m_window.get(), [&fired] { fired = true; });
    ASSERT_TRUE(waitUntil([&fired] { return fired; })) << "the window's events wait on the question";
    ASSERT_EQ(first->focusWidget(), first->findChild<QPushButton*>(QStringLiteral("cmdRetry")));

    const int reads = m_noting.reads;
    QTest::keyClick(first->focusWidget(), Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([&] { return m_noting.reads > reads && openQuestion() != nullptr; }));
    EXPECT_FALSE(m_window->isUnloaded());

    ASSERT_FALSE(TestIPod::write(root, named(QStringLiteral("Found"))).isEmpty());
    QTest::keyClick(openQuestion()->focusWidget(), Qt::Key_Return);
    ASSERT_TRUE(waitUntil([this] { return listed(QStringLiteral("Found")); }));
    EXPECT_FALSE(m_noting.readOnWindowThread);
}

TEST_F(MainWindowIPodFolderTest, TheQuestionsLookRunsOnTheWorkerAndContinuesOnceAnIPodIsThere)
{
    const QString root = drive(QStringLiteral("ipod"));
    m_noting.roots = {root};
    startWithOwnQuestion();
    ASSERT_TRUE(waitUntil([this] { return openQuestion() != nullptr; }));
    auto* look = openQuestion()->findChild<QTimer*>(QStringLiteral("tmrLook"));
    look->stop();

    ASSERT_FALSE(TestIPod::write(root, named(QStringLiteral("Looked"))).isEmpty());
    ASSERT_TRUE(QMetaObject::invokeMethod(look, "timeout"));
    ASSERT_TRUE(waitUntil([this] { return listed(QStringLiteral("Looked")); }));
    EXPECT_FALSE(m_noting.readOnWindowThread);
}

TEST_F(MainWindowIPodFolderTest, TheQuestionOpensAChosenFolder)
{
    m_noting.roots = {drive(QStringLiteral("empty"))};
    const QString copy = drive(QStringLiteral("copy of an ipod"));
    ASSERT_FALSE(TestIPod::write(copy, named(QStringLiteral("Copy"))).isEmpty());
    m_folders.result = copy;
    startWithOwnQuestion();
    ASSERT_TRUE(waitUntil([this] { return openQuestion() != nullptr; }));

    QTest::mouseClick(openQuestion()->findChild<QPushButton*>(QStringLiteral("cmdFolder")), Qt::LeftButton);

    ASSERT_TRUE(waitUntil([this] { return listed(QStringLiteral("Copy")); }));
    EXPECT_EQ(m_state.IPodDrive, copy);
    EXPECT_EQ(m_folders.titles, QStringList{m_state.uiText[Text::OpenIPodFolder]});
}

class OpenIPodFolderMenuTest : public MainWindowFixture
{
protected:
    void SetUp() override
    {
        m_first = drive(QStringLiteral("first"));
        ASSERT_FALSE(TestIPod::write(m_first, named(QStringLiteral("First"))).isEmpty());
        m_drives.roots = {m_first};
        startLoaded();
        m_menuItem = m_window->findChild<QAction*>(QStringLiteral("mnuOpenFolder"));
        ASSERT_NE(m_menuItem, nullptr);
    }

    QString m_first;
    QAction* m_menuItem = nullptr;
};

TEST_F(OpenIPodFolderMenuTest, AFolderHoldingAnIPodIsListedInPlaceOfTheOneThereAndStaysFirst)
{
    const QString copy = drive(QStringLiteral("copy"));
    ASSERT_FALSE(TestIPod::write(copy, named(QStringLiteral("Copy"))).isEmpty());
    m_folders.result = copy;
    EXPECT_EQ(QString(m_menuItem->text()).remove(u'&'), QStringLiteral("Open iPod Folder…"));

    m_menuItem->trigger();

    ASSERT_TRUE(waitUntil([this] { return m_window->windowTitle().endsWith(QStringLiteral(" ~ Copy")); }));
    EXPECT_EQ(m_state.IPodDrive, copy);
    EXPECT_EQ(m_folders.startFolders, QStringList{m_first});
    ASSERT_TRUE(waitUntil([this] { return model()->rowCount() == 3; })) << "its songs are listed";
    EXPECT_EQ(panel(1), QStringLiteral("Status: Ok"));
    EXPECT_EQ(panel(2), QStringLiteral("Songs: 3"));
    EXPECT_TRUE(m_messages.shown.isEmpty());
    EXPECT_EQ(m_prompt.asks, 0);
}

TEST_F(OpenIPodFolderMenuTest, AFolderWithoutAnIPodIsSaidAndChangesNothing)
{
    const QString plain = drive(QStringLiteral("plain"));
    m_folders.result = plain;

    m_menuItem->trigger();

    ASSERT_TRUE(waitUntil([this] { return !m_messages.shown.isEmpty(); }));
    EXPECT_EQ(m_messages.shown[0].text, m_state.uiText[Text::NoIPodInFolder].arg(QDir::toNativeSeparators(plain)));
    EXPECT_EQ(m_state.IPodDrive, m_first);
    EXPECT_EQ(model()->rowCount(), 3);
    EXPECT_TRUE(m_window->windowTitle().endsWith(QStringLiteral(" ~ First")));
}

TEST_F(OpenIPodFolderMenuTest, ItWaitsWhileACopyRuns)
{
    m_window->setCopyRunning(true);
    EXPECT_FALSE(m_menuItem->isEnabled());
    EXPECT_EQ(m_menuItem->toolTip(), m_state.uiText[Text::NotDuringCopy]);
    m_window->setCopyRunning(false);
    EXPECT_TRUE(m_menuItem->isEnabled());
}

} // namespace
