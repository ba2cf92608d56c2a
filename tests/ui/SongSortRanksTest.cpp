#include "ui/SongSortRanks.h"
#include "ui/SongIcons.h"
#include "ui/SongListModel.h"

#include "QtPrinters.h"

#include <QAbstractItemModelTester>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Songs whose texts differ only in case, accents or the numbers in them,
// texts shared by several songs and equal texts held apart.
QList<SongRow> songs()
{
    const QString shared = QStringLiteral("Shared Artist");
    const struct
    {
        const char* title;
        QString artist;
        const char* album;
        const char* genre;
    } made[] = {
        {"Track 10", shared, "Zebra", "Rock"},
        {"track 2", QStringLiteral("beta"), "alpha", "rock"},
        {"Émile", shared, "Alpha", "Jazz"},
        {"emile", QStringLiteral("Beta"), "Zebra", "Pop"},
        {"Zoë", QStringLiteral("Shared Artist"), "Mid", "Jazz"},
        {"Apple", QStringLiteral("ångström"), "mid", "Rock"},
        {"apple", QStringLiteral("Angstrom"), "Alpha", ""},
        {"", shared, "", "Pop"},
        {"Track 1", QStringLiteral("beta"), "Zebra 2", "Rock"},
        {"Track 01", QStringLiteral("Beta"), "Zebra 10", "Blues"},
    };
    QList<SongRow> rows;
    for (const auto& song : made) {
        SongRow row;
        row.Title = QString::fromUtf8(song.title);
        row.Artist = song.artist;
        row.Album = QString::fromUtf8(song.album);
        row.Genre = QString::fromUtf8(song.genre);
        row.SourcePath = QStringLiteral("\\iPod_Control\\Music\\F0%1\\%2.mp3").arg(rows.size() % 3).arg(row.Title);
        row.disc = static_cast<qint32>(rows.size() % 2);
        row.Track = QString::number(10 - rows.size());
        row.songIndex = rows.size();
        rows.append(row);
    }
    return rows;
}

QList<qsizetype> songOrder(const SongListModel& model)
{
    QList<qsizetype> order;
    for (const SongRow& row : model.rows())
        order << row.songIndex;
    return order;
}

struct RankCase
{
    const char* name;
    int column;
    bool descending;
};

void PrintTo(const RankCase& rankCase, std::ostream* out)
{
    *out << rankCase.name;
}

// The list sorted by ranks made ahead over every song gives the order it
// gives when it sorts the texts itself, for any part of the songs listed.
class SongSortRanksTest : public ::testing::TestWithParam<RankCase>
{
protected:
    QList<qsizetype> sorted(const QList<SongRow>& rows, std::shared_ptr<const SongSortRanks> ranks)
    {
        SongListModel model(m_icons);
        model.setSortRanks(std::move(ranks));
        model.setRows(rows);
        model.ColumnClick(GetParam().column);
        if (GetParam().descending)
            model.ColumnClick(GetParam().column);
        return songOrder(model);
    }

    SongIcons m_icons;
};

TEST_P(SongSortRanksTest, RanksMadeAheadGiveTheOrderOfTheTexts)
{
    const QList<SongRow> all = songs();
    const std::shared_ptr<const SongSortRanks> ranks = SongSortRanks::of(all, 1);
    // A search's or a playlist's rows: some of the songs, in another order.
    QList<SongRow> some;
    for (qsizetype i : {9, 3, 0, 7, 5, 2, 8})
        some << all.at(i);

    for (const QList<SongRow>& rows : {all, some}) {
        const QList<qsizetype> bySelf = sorted(rows, nullptr);
        EXPECT_EQ(sorted(rows, ranks), bySelf);
        // The texts alone decide: the rows as given are no sorted order already.
        QList<qsizetype> given;
        for (const SongRow& row : rows)
            given << row.songIndex;
        EXPECT_NE(bySelf, given);
    }
}

INSTANTIATE_TEST_SUITE_P(Columns, SongSortRanksTest,
                         ::testing::Values(RankCase{"Title", SongListModel::Title, false},
                                           RankCase{"TitleDescending", SongListModel::Title, true},
                                           RankCase{"Artist", SongListModel::Artist, false},
                                           RankCase{"ArtistDescending", SongListModel::Artist, true},
                                           RankCase{"Album", SongListModel::Album, false},
                                           RankCase{"AlbumDescending", SongListModel::Album, true},
                                           RankCase{"Genre", SongListModel::Genre, false},
                                           RankCase{"SourcePath", SongListModel::SourcePath, true}),
                         [](const ::testing::TestParamInfo<RankCase>& info) { return std::string(info.param.name); });

// Rows that name songs the ranks were not made for are sorted by their own
// texts, not by the numbers of other songs.
TEST(SongSortRanksFitTest, RowsOfOtherSongsAreSortedByTheirTexts)
{
    const QList<SongRow> all = songs();
    const std::shared_ptr<const SongSortRanks> ranks = SongSortRanks::of(all.mid(0, 3), 1);
    SongIcons icons;
    SongListModel model(icons);
    model.setSortRanks(ranks);
    model.setRows(all);
    model.ColumnClick(SongListModel::Title);
    QStringList titles;
    for (const SongRow& row : model.rows())
        titles << row.Title;
    EXPECT_EQ(titles, QStringList({"", "Apple", "apple", "emile", "Émile", "Track 1", "Track 01", "track 2", "Track 10",
                                   "Zoë"}));
}

// By Artist, the songs without an artist come after the named ones, with
// the ranks made ahead as without them.
TEST(SongSortRanksBlankTest, SongsWithoutAnArtistComeLastByArtist)
{
    QList<SongRow> rows;
    for (const char* artist : {"", "Zed", "  ", "abba"}) {
        SongRow row;
        row.Artist = QString::fromLatin1(artist);
        row.Title = QStringLiteral("Song %1").arg(rows.size());
        row.songIndex = rows.size();
        rows << row;
    }
    SongIcons icons;
    for (const bool ranksAhead : {false, true}) {
        SongListModel model(icons);
        if (ranksAhead)
            model.setSortRanks(SongSortRanks::of(rows, 1));
        model.setRows(rows);
        model.ColumnClick(SongListModel::Artist);
        QStringList artists;
        for (const SongRow& row : model.rows())
            artists << row.Artist.trimmed();
        EXPECT_EQ(artists, QStringList({"abba", "Zed", "", ""})) << ranksAhead;
    }
}

// While the worker makes the ranks, a click on a text column leaves the rows
// as they are (collating 100,000 texts would hold the window); the header
// keeps the choice, and the rows take that order, in either direction, the
// moment the ranks come, as they do for a playlist chosen meanwhile.
TEST(SongSortRanksAwaitedTest, AClickBeforeTheRanksSortsWhenTheyCome)
{
    const QList<SongRow> all = songs();
    SongIcons icons;
    SongListModel byTexts(icons);
    byTexts.setRows(all);
    byTexts.ColumnClick(SongListModel::Title);
    byTexts.ColumnClick(SongListModel::Title);

    SongListModel model(icons);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.setRows(all);
    model.awaitSortRanks();
    model.ColumnClick(SongListModel::Title);
    model.ColumnClick(SongListModel::Title);
    EXPECT_EQ(model.sortColumn(), int(SongListModel::Title));
    EXPECT_EQ(model.sortOrder(), Qt::DescendingOrder);
    QList<qsizetype> given;
    for (const SongRow& row : all)
        given << row.songIndex;
    EXPECT_EQ(songOrder(model), given);
    model.setRows(all.mid(0, 5));
    EXPECT_EQ(songOrder(model), given.mid(0, 5));
    model.setRows(all);

    model.setSortRanks(SongSortRanks::of(all, 1));
    EXPECT_EQ(songOrder(model), songOrder(byTexts));
    EXPECT_NE(songOrder(model), given);
}

} // namespace
