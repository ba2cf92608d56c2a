#pragma once

#include "MainWindowFixture.h"

// Titles, artists, albums and genres chosen so that each search case below
// matches through one field only.
inline ITunesDbWriter::Database library()
{
    ITunesDbWriter::Database db;
    db.tracks = {
        TestIPod::song(10, QStringLiteral("Rockaway"), QStringLiteral("Ann"), QStringLiteral("One"),
                       QStringLiteral("Pop"), QStringLiteral(":iPod_Control:Music:F00:A.mp3"), 3000, 1999),
        TestIPod::song(11, QStringLiteral("Blue"), QStringLiteral("The ROCKets"), QStringLiteral("Two"),
                       QStringLiteral("Jazz"), QStringLiteral(":iPod_Control:Music:F01:B.m4a"), 1000, 2005),
        TestIPod::song(12, QStringLiteral("Green"), QStringLiteral("Cy"), QStringLiteral("Bedrock"),
                       QStringLiteral("Folk"), QStringLiteral(":iPod_Control:Music:F02:C.wav"), 0, 1987),
        TestIPod::song(13, QStringLiteral("Red"), QStringLiteral("Dee"), QStringLiteral("Four"),
                       QStringLiteral("Hard Rock"), QStringLiteral(":iPod_Control:Music:F03:D.mp3"), 2000, 2010),
        TestIPod::song(14, QStringLiteral("Quiet"), QStringLiteral("Eve"), QStringLiteral("Five"),
                       QStringLiteral("Ambient"), QStringLiteral(":iPod_Control:Music:ROCK:E.mp3"), 500, 2020),
    };
    db.playlists = {{QStringLiteral("Bob"), {10, 11, 12, 13, 14}, {}},
                    {QStringLiteral("Mix"), {13, 10}, {}},
                    {QStringLiteral("Empty"), {}, {}}};
    return db;
}

class MainWindowListTest : public MainWindowFixture
{
protected:
    void SetUp() override
    {
        m_root = drive(QStringLiteral("ipod"));
        ASSERT_FALSE(TestIPod::write(m_root, library(), true).isEmpty());
        m_drives.roots = {m_root};
        startLoaded();
        ASSERT_EQ(model()->rowCount(), 5);
    }

    QRect rowRect(int row, int column = SongListModel::Artist) const
    {
        return list()->visualRect(model()->index(row, column));
    }

    void clickRow(int row, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseClick(list()->viewport(), button, {}, rowRect(row).center());
    }

    QList<bool> ticks() const
    {
        QList<bool> result;
        for (const SongRow& row : model()->rows())
            result << row.ticked;
        return result;
    }

    void expectBoldEqualsTick() const
    {
        for (int r = 0; r < model()->rowCount(); ++r) {
            const bool ticked = model()->row(r).ticked;
            for (int c = 0; c < SongListModel::ColumnCount; ++c)
                EXPECT_EQ(model()->index(r, c).data(Qt::FontRole).value<QFont>().bold(), ticked) << r << "," << c;
        }
    }

    QAction* startCopyItem() const { return m_window->findChild<QAction*>(QStringLiteral("mnuStartCopy")); }

    QString m_root;
};
