#include "ui/worker/LibraryLoader.h"
#include "settings/AppState.h"
#include "ui/StatusPanels.h"
#include "application/IPodWorker.h"

#include "QtPrinters.h"
#include "RecordingProgress.h"
#include "TestIPod.h"
#include "WaitUntil.h"

#include <QDir>
#include <QSemaphore>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A read begun ahead on the worker, as the iPod search begins it, and the
// window's later ask for a database.
class LibraryLoaderReadAhead : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_first = iPod(QStringLiteral("first"), 3);
        m_second = iPod(QStringLiteral("second"), 5);
        ASSERT_FALSE(m_first.isEmpty());
        ASSERT_FALSE(m_second.isEmpty());
    }

    ~LibraryLoaderReadAhead() override
    {
        m_gate.release();
        EXPECT_TRUE(waitUntil([this] { return !m_worker.busy(); }));
    }

    QString iPod(const QString& name, int songs)
    {
        const QString root = m_dir.path() + u'/' + name;
        QDir().mkpath(root);
        return TestIPod::write(root, TestIPod::numberedSongs(name, songs));
    }

    // Begins the read of `databaseFile` on the worker as a search does; with
    // `held`, the read itself waits for the gate.
    void readAhead(const QString& databaseFile, bool held)
    {
        m_worker.post([this, step = m_loader.readAhead(), databaseFile, held] {
            step(databaseFile);
            if (held)
                m_gate.acquire();
        });
    }

    // Asks for `databaseFile`; what the window got, once it got it.
    void ask(const QString& databaseFile)
    {
        m_loader.loadDatabase(databaseFile, [this](const DatabaseReport&, SongRows& rows) {
            ++m_deliveries;
            m_rows = rows.rows.size();
        });
    }

    // Lets the worker finish and the window take every answer sent.
    void settle()
    {
        m_gate.release();
        ASSERT_TRUE(waitUntil([this] { return !m_worker.busy(); }));
        QCoreApplication::processEvents();
    }

    QTemporaryDir m_dir;
    QString m_first;
    QString m_second;
    AppState m_state;
    IPodWorker m_worker;
    RecordingProgress m_bar;
    StatusPanels m_panels{m_state.uiText};
    LibraryLoader m_loader{m_state, m_worker, m_bar, m_panels};
    QSemaphore m_gate; // holds a read begun with `held`
    int m_deliveries = 0;
    qsizetype m_rows = -1;
};

TEST_F(LibraryLoaderReadAhead, AReadDoneBeforeTheAskIsTakenAtOnce)
{
    readAhead(m_first, false);
    settle();
    EXPECT_FALSE(m_loader.loading());
    const qsizetype reported = m_bar.values.size();
    ASSERT_GT(reported, 0) << "the read reported its progress";

    ask(m_first);

    EXPECT_EQ(m_deliveries, 1) << "taken without a turn of the worker";
    EXPECT_EQ(m_rows, 3);
    EXPECT_EQ(m_state.library.SongCount, 3);
    EXPECT_FALSE(m_loader.loading());
    settle();
    EXPECT_EQ(m_bar.values.size(), reported) << "nothing is read again";
}

TEST_F(LibraryLoaderReadAhead, AnAskDuringTheReadIsAnsweredWhenItEnds)
{
    readAhead(m_first, true);
    ASSERT_TRUE(waitUntil([this] { return m_loader.loading(); })) << "the window never heard of the read";

    ask(m_first);
    EXPECT_EQ(m_deliveries, 0);
    EXPECT_TRUE(m_loader.loading());
    settle();

    EXPECT_EQ(m_deliveries, 1);
    EXPECT_EQ(m_rows, 3);
    EXPECT_EQ(m_state.library.SongCount, 3);
    EXPECT_FALSE(m_loader.loading());
}

TEST_F(LibraryLoaderReadAhead, AnAskForAnotherDatabaseReadsThatOneAndDropsTheReadAhead)
{
    readAhead(m_first, true);
    ASSERT_TRUE(waitUntil([this] { return m_loader.loading(); })) << "the window never heard of the read";

    ask(m_second);
    settle();

    EXPECT_EQ(m_deliveries, 1);
    EXPECT_EQ(m_rows, 5);
    EXPECT_EQ(m_state.library.SongCount, 5) << "the read ahead, done first, did not replace the songs asked for";
    EXPECT_FALSE(m_loader.loading());
}

TEST_F(LibraryLoaderReadAhead, NoDatabaseFileBeginsNothing)
{
    readAhead(QString(), false);
    settle();

    EXPECT_FALSE(m_loader.loading());
    EXPECT_EQ(m_bar.maximum, -1) << "no read reported progress";
}

} // namespace
