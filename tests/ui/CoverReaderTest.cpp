#include "ui/worker/CoverReader.h"
#include "application/IPodWorker.h"

#include "library/artwork/ArtworkDbWriter.h"

#include "TestCovers.h"
#include "WaitUntil.h"

#include <QSemaphore>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Three pictures of different shapes, one per song id 1..3.
class CoverReaderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ArtworkDbWriter art;
        art.addPicture(101, 1, TestCovers::quarters(200, 100), {1028, 1029});
        art.addPicture(102, 2, TestCovers::quarters(100, 200), {1028, 1029});
        art.addPicture(103, 3, TestCovers::quarters(150, 150), {1028, 1029});
        ASSERT_TRUE(art.writeTo(m_dir.path()));
    }

    ~CoverReaderTest() override
    {
        m_gate->release(1000);
        EXPECT_TRUE(waitUntil([this] { return !m_worker.busy(); }));
    }

    // Holds the worker until the test lets it go, as a stalled disk does.
    void holdWorker()
    {
        auto gate = m_gate;
        m_worker.post([gate] { gate->acquire(); });
    }

    void settle()
    {
        ASSERT_TRUE(waitUntil([this] { return !m_worker.busy(); }));
        QCoreApplication::sendPostedEvents();
    }

    QTemporaryDir m_dir;
    IPodWorker m_worker;
    std::shared_ptr<QSemaphore> m_gate = std::make_shared<QSemaphore>();
    CoverReader m_reader{m_worker};
};

// While the worker is held nothing of the window waits; once it is free,
// only the newest of the songs asked for meanwhile is read and shown.
TEST_F(CoverReaderTest, AStalledWorkerAnswersOnlyTheNewestWish)
{
    holdWorker();
    bool hasArt = false;
    m_reader.load(m_dir.path(), [&hasArt](bool art) { hasArt = art; });
    QList<QSize> shown;
    for (quint64 song : {1, 2, 3})
        m_reader.picture(0, song, QSize(80, 80), [&shown](const QImage& image) { shown.append(image.size()); });
    EXPECT_TRUE(shown.isEmpty());

    m_gate->release();
    ASSERT_TRUE(waitUntil([&shown] { return !shown.isEmpty(); }));
    settle();

    EXPECT_TRUE(hasArt);
    // The first wish was already out when the others came; its answer is
    // dropped for the newest, the square one.
    EXPECT_EQ(shown, QList<QSize>{QSize(80, 80)});
}

TEST_F(CoverReaderTest, ForgettingTheIPodDropsTheAnswersStillOut)
{
    m_reader.load(m_dir.path(), [](bool) {});
    settle();
    holdWorker();
    int answers = 0;
    m_reader.picture(0, 1, QSize(80, 80), [&answers](const QImage&) { ++answers; });
    m_reader.forget();
    m_gate->release();
    settle();
    EXPECT_EQ(answers, 0);

    // A song of the forgotten iPod has no picture until its art is read again.
    QImage image;
    m_reader.picture(0, 1, QSize(80, 80), [&image](const QImage& shownImage) { image = shownImage; });
    settle();
    EXPECT_TRUE(image.isNull());
    bool hasArt = false;
    m_reader.load(m_dir.path(), [&hasArt](bool art) { hasArt = art; });
    m_reader.picture(0, 1, QSize(80, 80), [&image](const QImage& shownImage) { image = shownImage; });
    settle();
    EXPECT_TRUE(hasArt);
    EXPECT_EQ(image.size(), QSize(80, 40));
}

// Only other work makes a picture wait: the reader's own wish in hand does
// not, so a cursor moving down the list keeps the last cover until the next
// one is there instead of blinking.
TEST_F(CoverReaderTest, OnlyOtherWorkCountsAsBeingBehind)
{
    m_reader.load(m_dir.path(), [](bool) {});
    settle();
    EXPECT_FALSE(m_reader.behindOtherWork());
    m_reader.picture(0, 1, QSize(80, 80), [](const QImage&) {});
    EXPECT_FALSE(m_reader.behindOtherWork());
    settle();

    holdWorker();
    EXPECT_TRUE(m_reader.behindOtherWork());
    m_reader.picture(0, 2, QSize(80, 80), [](const QImage&) {});
    EXPECT_TRUE(m_reader.behindOtherWork());
    m_gate->release();
    settle();
    EXPECT_FALSE(m_reader.behindOtherWork());
}

} // namespace
