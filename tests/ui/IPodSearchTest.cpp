#include "application/IPodSearch.h"
#include "application/IPodWorker.h"

#include "FakeDriveList.h"
#include "QtPrinters.h"
#include "ScriptedNoIPodPrompt.h"
#include "WaitUntil.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>

namespace {

// The search between the window's thread and the worker, with the question
// answered from a script.
class IPodSearchTest : public ::testing::Test
{
protected:
    // The search goes before the worker: no job may be left to answer it.
    ~IPodSearchTest() override
    {
        EXPECT_TRUE(waitUntil([this] { return !m_worker.busy(); }));
    }

    QString drive(const QString& name)
    {
        const QString root = m_dir.path() + u'/' + name;
        QDir().mkpath(root);
        return root;
    }

    static void attach(const QString& root)
    {
        QDir().mkpath(root + QStringLiteral("/iPod_Control/iTunes"));
        QFile file(root + QStringLiteral("/iPod_Control/iTunes/iTunesDB"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("mhbd");
    }

    // Runs a search to its end; the answer as the window gets it.
    std::optional<FoundIPod> find(IPodSearch::WhenFound whenFound = {})
    {
        bool done = false;
        std::optional<FoundIPod> result;
        m_search.find(
            [&](const std::optional<FoundIPod>& found) {
                EXPECT_EQ(QThread::currentThread(), qApp->thread());
                done = true;
                result = found;
            },
            std::move(whenFound));
        EXPECT_TRUE(waitUntil([&] { return done; })) << "the search never answered";
        return result;
    }

    QTemporaryDir m_dir;
    FakeDriveList m_drives;
    ScriptedNoIPodPrompt m_prompt;
    IPodWorker m_worker;
    IPodSearch m_search{m_worker, m_drives, m_prompt};
};

TEST_F(IPodSearchTest, RetryReadsTheDriveListAgainAndSearchesFromTheFirstDrive)
{
    const QString first = drive(QStringLiteral("a"));
    const QString attachedLater = drive(QStringLiteral("b"));
    m_drives.roots = {first};
    m_prompt.answers = {NoIPodPrompt::Answer::Retry, NoIPodPrompt::Answer::Retry};
    m_prompt.onAsk = [&](int ask) {
        // The question is asked on the window's thread while the worker is idle.
        EXPECT_EQ(QThread::currentThread(), qApp->thread());
        if (ask == 2) {
            attach(attachedLater);
            m_drives.roots = {first, attachedLater};
        }
    };

    const std::optional<FoundIPod> found = find();

    ASSERT_TRUE(found);
    EXPECT_EQ(found->root, attachedLater);
    EXPECT_EQ(m_prompt.asks, 2);
    EXPECT_EQ(m_drives.reads, 3) << "read when the search was made and on each Retry";
}

// What the worker does for a found iPod begins there, before the window
// hears of it, and only for the pass that found it.
TEST_F(IPodSearchTest, TheWorkerHearsOfTheFoundIPodBeforeTheWindow)
{
    const QString attachedLater = drive(QStringLiteral("b"));
    m_drives.roots = {drive(QStringLiteral("a"))};
    m_prompt.answers = {NoIPodPrompt::Answer::Retry};
    m_prompt.onAsk = [&](int) {
        attach(attachedLater);
        m_drives.roots = {attachedLater};
    };
    std::atomic<int> heard{0};
    std::atomic<bool> onWorker{false};
    QString heardRoot;

    const std::optional<FoundIPod> found = find([&](const FoundIPod& iPod) {
        onWorker = QThread::currentThread() != qApp->thread();
        heardRoot = iPod.root;
        ++heard;
    });

    ASSERT_TRUE(found);
    EXPECT_EQ(heard.load(), 1);
    EXPECT_TRUE(onWorker.load());
    EXPECT_EQ(heardRoot, attachedLater);
}

TEST_F(IPodSearchTest, QuitEndsTheSearchWithoutAResult)
{
    m_drives.roots = {drive(QStringLiteral("a")), drive(QStringLiteral("b"))};
    m_prompt.answers = {NoIPodPrompt::Answer::Retry, NoIPodPrompt::Answer::Quit};

    EXPECT_FALSE(find());
    EXPECT_EQ(m_prompt.asks, 2);
    EXPECT_FALSE(m_search.searching());
}

TEST_F(IPodSearchTest, AnEmptyDriveListAsksInsteadOfGivingUp)
{
    EXPECT_FALSE(find());
    EXPECT_EQ(m_prompt.asks, 1);
}

TEST_F(IPodSearchTest, AFolderChosenInTheQuestionIsSearchedFirstAndStaysFirst)
{
    const QString mounted = drive(QStringLiteral("a"));
    const QString copy = drive(QStringLiteral("copy"));
    attach(copy);
    m_drives.roots = {mounted};
    m_prompt.answers = {NoIPodPrompt::Answer::Retry};
    m_prompt.folder = copy + u'/';
    QSignalSpy refused(&m_search, &IPodSearch::folderWithoutIPod);

    std::optional<FoundIPod> found = find();
    ASSERT_TRUE(found);
    EXPECT_EQ(found->root, copy);
    EXPECT_EQ(refused.count(), 0);

    // A later search (after an unplug) looks there before the mounted drives.
    attach(mounted);
    found = find();
    ASSERT_TRUE(found);
    EXPECT_EQ(found->root, copy);
    EXPECT_EQ(m_prompt.asks, 1);
}

TEST_F(IPodSearchTest, AChosenFolderWithoutAnIPodIsSaidAndTheQuestionComesAgain)
{
    const QString empty = drive(QStringLiteral("empty"));
    m_drives.roots = {drive(QStringLiteral("a"))};
    m_prompt.answers = {NoIPodPrompt::Answer::Retry, NoIPodPrompt::Answer::Quit};
    m_prompt.folder = empty;
    QStringList said;
    QObject::connect(&m_search, &IPodSearch::folderWithoutIPod, [&](const QString& folder) {
        said << folder;
        EXPECT_EQ(m_prompt.asks, 1) << "said before the question comes again";
    });

    EXPECT_FALSE(find());
    EXPECT_EQ(said, QStringList{empty});
    EXPECT_EQ(m_prompt.asks, 2);
}

TEST_F(IPodSearchTest, OpeningAFolderSaysWhatIsThere)
{
    const QString empty = drive(QStringLiteral("empty"));
    const QString copy = drive(QStringLiteral("copy"));
    attach(copy);
    const auto open = [this](const QString& folder) {
        bool done = false;
        std::optional<FoundIPod> result;
        m_search.openFolder(folder, [&](const std::optional<FoundIPod>& found) {
            done = true;
            result = found;
        });
        EXPECT_TRUE(waitUntil([&] { return done; }));
        return result;
    };

    EXPECT_FALSE(open(empty));
    const std::optional<FoundIPod> found = open(copy);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->root, copy);
    EXPECT_FALSE(found->databaseFile.isEmpty());
    EXPECT_EQ(m_prompt.asks, 0);
}

// The window has gone while the worker searched: nothing is answered and
// nothing asked.
TEST_F(IPodSearchTest, AStoppedSearchNeitherAnswersNorAsks)
{
    m_drives.roots = {drive(QStringLiteral("a"))};
    bool answered = false;
    m_search.find([&](const std::optional<FoundIPod>&) { answered = true; });
    m_search.stop();
    ASSERT_TRUE(waitUntil([&] { return !m_worker.busy(); }));
    QCoreApplication::sendPostedEvents();

    EXPECT_FALSE(answered);
    EXPECT_EQ(m_prompt.asks, 0);
}

} // namespace
