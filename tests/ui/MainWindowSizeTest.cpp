#include "MainWindowFixture.h"

#include "ui/Twips.h"

#include <QDir>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTreeView>

namespace {

class MainWindowSizeTest : public MainWindowFixture
{
protected:
    void SetUp() override
    {
        m_drives.roots = {m_root};
        ASSERT_FALSE(TestIPod::write(m_root, ITunesDbWriter::Database{}, true).isEmpty());
    }

    void restart()
    {
        m_window->close();
        m_window.reset();
        start();
    }

    QString m_root = drive(QStringLiteral("ipod"));
};

TEST_F(MainWindowSizeTest, TheDesignSizeIsTheDefaultAndTheSmallest)
{
    start();
    const QSize design = m_window->size();
    EXPECT_EQ(m_window->minimumSize(), design);
    EXPECT_GT(m_window->maximumWidth(), design.width());
    EXPECT_TRUE(m_window->windowFlags() & Qt::WindowMaximizeButtonHint);
    m_window->resize(design - QSize(100, 100));
    EXPECT_EQ(m_window->size(), design);
}

TEST_F(MainWindowSizeTest, TheContentFollowsALargerWindow)
{
    start();
    QWidget* list = page()->LV();
    QPushButton* copy = page()->copyButton();
    const QSize listBefore = list->size();
    const QSize tabBefore = m_window->tabs()->size();

    m_window->resize(m_window->size() + QSize(200, 120));
    QApplication::processEvents();

    EXPECT_EQ(list->width(), listBefore.width() + 200);
    EXPECT_EQ(list->height(), listBefore.height() + 120);
    EXPECT_EQ(m_window->tabs()->size(), tabBefore + QSize(200, 120));
    EXPECT_EQ(copy->geometry().right(), list->geometry().right());
    // The bar is placed on the next turn of its timer; the test gives it.
    ASSERT_TRUE(QMetaObject::invokeMethod(timer("tmrProgBarRedraw"), "timeout"));
    EXPECT_EQ(m_window->progressBar()->geometry(), m_window->statusPanels()->panelRect(5));
}

// A larger window gives its room to the list's last column, not to an
// empty strip beside it.
TEST_F(MainWindowSizeTest, TheLastColumnTakesTheRoomOfALargerWindow)
{
    startLoaded();
    QTreeView* list = page()->LV();
    m_window->resize(m_window->size() + QSize(600, 0));
    QApplication::processEvents();

    const QHeaderView* header = list->header();
    EXPECT_TRUE(header->stretchLastSection());
    EXPECT_EQ(header->sectionPosition(header->count() - 1) + header->sectionSize(header->count() - 1),
              list->viewport()->width());
}

// The load bar stands over its panel while songs are read and goes once the
// list is there; the free-space panel says which disk it measures.
TEST_F(MainWindowSizeTest, TheLoadBarGoesWhenTheLoadIsDone)
{
    m_state.OutputFolder = drive(QStringLiteral("music"));
    startLoaded();

    EXPECT_FALSE(m_window->progressBar()->isVisible());
    const QLabel* freeSpace = m_window->statusPanels()->findChild<QLabel*>(QStringLiteral("sBarPanel4"));
    ASSERT_NE(freeSpace, nullptr);
    EXPECT_EQ(freeSpace->toolTip(), QStringLiteral("Free space on the disk of the output folder ")
                                        + QDir::toNativeSeparators(m_state.OutputFolder));
}

TEST_F(MainWindowSizeTest, SizeAndPlaceComeBackAtTheNextStart)
{
    start();
    // As large as the screen allows with room for a title bar above.
    const QRect available = m_window->screen()->availableGeometry();
    const QSize larger = available.size() - QSize(2, 42);
    ASSERT_GT(larger.width(), m_window->width());
    ASSERT_GT(larger.height(), m_window->height());
    m_window->resize(larger);
    m_window->move(available.topLeft() + QPoint(1, 40));
    QApplication::processEvents();
    const QPoint place = m_window->pos();

    restart();

    EXPECT_EQ(m_window->size(), larger);
    EXPECT_EQ(m_window->pos(), place);
}

TEST_F(MainWindowSizeTest, AMaximisedWindowComesBackMaximised)
{
    start();
    m_window->showMaximized();
    ASSERT_TRUE(m_window->isMaximized());

    restart();

    EXPECT_TRUE(m_window->isMaximized());
}

TEST_F(MainWindowSizeTest, APlaceOnAScreenThatIsGoneComesBackOnAScreenThatIsThere)
{
    start();
    m_window->move(20000, 20000);
    QApplication::processEvents();

    restart();

    const QRect screens = QGuiApplication::primaryScreen()->virtualGeometry();
    EXPECT_TRUE(screens.intersects(m_window->frameGeometry()));
}

TEST_F(MainWindowSizeTest, DamagedStoredPlaceLeavesTheDesignSize)
{
    start();
    const QSize design = m_window->size();
    m_window->close();
    m_window.reset();
    m_settings.setValue(QStringLiteral("Window"), QStringLiteral("Placement"), QStringLiteral("not a placement"));

    start();

    EXPECT_EQ(m_window->size(), design);
}

} // namespace
