#include "MainWindowFixture.h"

#include "library/artwork/ArtworkDbWriter.h"
#include "ui/CoverPane.h"
#include "application/IPodWorker.h"

#include "TestCovers.h"

#include <QApplication>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QSemaphore>
#include <QSignalSpy>

#include <cstdlib>
#include <memory>

namespace {

constexpr quint32 kPicture = 100;

// Rockaway (id 10) owns the picture; Blue (11) shares it through its link,
// as the songs of an album do; Green (12) has none.
ITunesDbWriter::Database songsWithArt()
{
    ITunesDbWriter::Database db = TestIPod::threeSongs();
    db.tracks[1].fields.artworkLink = kPicture;
    return db;
}

class CoverPaneTest : public MainWindowFixture
{
protected:
    void startOn(bool withArt)
    {
        const QString root = drive(QStringLiteral("ipod"));
        ASSERT_FALSE(TestIPod::write(root, songsWithArt(), true).isEmpty());
        if (withArt) {
            ArtworkDbWriter art;
            art.addPicture(kPicture, 10, TestCovers::quarters(200, 100), {1028, 1029});
            ASSERT_TRUE(art.writeTo(root));
        }
        m_drives.roots = {root};
        startLoaded();
        ASSERT_EQ(model()->rowCount(), 3);
        // The art is read on the worker after the songs; its answer shows or hides the pane.
        ASSERT_TRUE(waitUntil([this] { return !m_window->worker().busy(); }));
        QCoreApplication::sendPostedEvents();
    }

    CoverPane* pane() const { return m_window->coverPane(); }

    // Clicks the song's row.
    void pressSong(const QString& title)
    {
        for (int row = 0; row < model()->rowCount(); ++row) {
            if (model()->row(row).Title == title) {
                const QRect rect = list()->visualRect(model()->index(row, SongListModel::Artist));
                QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, rect.center());
                return;
            }
        }
        ADD_FAILURE() << "no row " << title.toStdString();
    }

    // Clicks the song's row and waits until the pane shows what the worker sent for it.
    void clickSong(const QString& title)
    {
        QSignalSpy shown(pane(), &CoverPane::pictureShown);
        pressSong(title);
        ASSERT_TRUE(shown.count() > 0 || shown.wait()) << "no picture came for " << title.toStdString();
    }

    // The colour shown at a fraction of the picture's width and height.
    QColor shownAt(double fx, double fy) const
    {
        const QImage image = pane()->picCover()->pixmap().toImage();
        return image.pixelColor(int(image.width() * fx), int(image.height() * fy));
    }
};

TEST_F(CoverPaneTest, ShowsTheCoverOfTheSongUnderTheCursorBesideTheList)
{
    startOn(true);
    ASSERT_TRUE(pane()->isVisible());
    EXPECT_GT(pane()->x(), list()->geometry().right());
    EXPECT_EQ(pane()->y(), list()->y());
    // The row above the list keeps its places: Start Copy stays clear of the search box.
    EXPECT_GT(page()->copyButton()->x(), page()->XPSearch()->geometry().right());

    clickSong(QStringLiteral("Blue"));
    QPixmap shown = pane()->picCover()->pixmap();
    ASSERT_FALSE(shown.isNull());
    // A 2:1 cover stays 2:1: its padding was removed.
    EXPECT_NEAR(double(shown.width()) / shown.height(), 2.0, 0.05);
    const QColor topLeft = shownAt(0.25, 0.25);
    const QColor bottomRight = shownAt(0.75, 0.75);
    EXPECT_LE(std::abs(topLeft.red() - 200) + std::abs(topLeft.green() - 30) + std::abs(topLeft.blue() - 90), 24);
    EXPECT_GE(bottomRight.lightness(), 235);

    clickSong(QStringLiteral("Green"));
    EXPECT_TRUE(pane()->picCover()->pixmap().isNull());
    EXPECT_FALSE(pane()->picCover()->text().isEmpty()) << "a song without a cover shows the placeholder";
    clickSong(QStringLiteral("Rockaway"));
    EXPECT_FALSE(pane()->picCover()->pixmap().isNull());
    EXPECT_TRUE(pane()->picCover()->text().isEmpty());
}

// The square grows with a larger window, beside the list and no taller than it.
TEST_F(CoverPaneTest, GrowsWithTheWindow)
{
    startOn(true);
    const int side = pane()->width();
    EXPECT_EQ(pane()->height(), side);
    m_window->resize(m_window->size() + QSize(800, 400));
    QApplication::processEvents();
    EXPECT_GT(pane()->width(), side);
    EXPECT_EQ(pane()->height(), pane()->width());
    EXPECT_LE(pane()->height(), list()->height());
    EXPECT_GT(pane()->x(), list()->geometry().right());
    EXPECT_LE(pane()->geometry().right(), page()->width());
}

TEST_F(CoverPaneTest, IsHiddenAndTheListKeepsItsWidthWithoutArt)
{
    startOn(false);
    EXPECT_FALSE(pane()->isVisible());
    const int listWidth = list()->width();
    clickSong(QStringLiteral("Blue"));
    EXPECT_TRUE(pane()->picCover()->pixmap().isNull());
    EXPECT_EQ(list()->width(), listWidth);
    EXPECT_GT(list()->geometry().right(), m_window->songListPage()->width() - 40);
}

// While the worker copies (here: holds), a cover asked for waits behind that
// work; the pane does not go on showing the previous song's cover meanwhile,
// and shows the new one once the worker is free.
TEST_F(CoverPaneTest, AnotherSongsCoverIsNotShownWhileTheWorkerIsBusy)
{
    startOn(true);
    clickSong(QStringLiteral("Rockaway"));
    ASSERT_FALSE(pane()->picCover()->pixmap().isNull());

    auto gate = std::make_shared<QSemaphore>();
    m_window->worker().post([gate] { gate->acquire(); });
    QSignalSpy shown(pane(), &CoverPane::pictureShown);
    pressSong(QStringLiteral("Green"));
    EXPECT_TRUE(pane()->picCover()->pixmap().isNull());
    pressSong(QStringLiteral("Blue"));
    EXPECT_TRUE(pane()->picCover()->pixmap().isNull());
    EXPECT_EQ(shown.count(), 0);
    gate->release();
    ASSERT_TRUE(shown.wait());
    EXPECT_FALSE(pane()->picCover()->pixmap().isNull());
}

} // namespace
