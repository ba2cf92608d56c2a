#include "ui/SongListModel.h"
#include "ui/SongIcons.h"

#include "QtPrinters.h"

#include <QAbstractItemModelTester>
#include <QFont>
#include <QIcon>
#include <QPixmap>

#include <gtest/gtest.h>

namespace {

SongRow row(const QString& title, const QString& artist, const QString& year = {})
{
    SongRow r;
    r.Title = title;
    r.Artist = artist;
    r.Year = year;
    r.SourcePath = QStringLiteral("\\iPod_Control\\Music\\F00\\") + title + QStringLiteral(".mp3");
    return r;
}

QStringList column(const SongListModel& model, int column)
{
    QStringList texts;
    for (int r = 0; r < model.rowCount(); ++r)
        texts << model.index(r, column).data().toString();
    return texts;
}

class SongListModelTest : public ::testing::Test
{
protected:
    SongIcons m_icons;
    SongListModel m_model{m_icons};
    QAbstractItemModelTester m_tester{&m_model, QAbstractItemModelTester::FailureReportingMode::Fatal};
};

// The iPod writes its paths with "\\"; the list shows them as this platform writes paths.
TEST_F(SongListModelTest, TheSourcePathIsShownWithThePlatformsSeparator)
{
    m_model.setRows({row(QStringLiteral("t1"), QStringLiteral("beta"))});
#ifdef Q_OS_WIN
    const QString shown = QStringLiteral("\\iPod_Control\\Music\\F00\\t1.mp3");
#else
    const QString shown = QStringLiteral("/iPod_Control/Music/F00/t1.mp3");
#endif
    EXPECT_EQ(column(m_model, SongListModel::SourcePath), QStringList{shown});
    EXPECT_EQ(SongListModel::text(m_model.row(0), SongListModel::SourcePath),
              QStringLiteral("\\iPod_Control\\Music\\F00\\t1.mp3"));
}

TEST_F(SongListModelTest, ClickingAColumnSortsByItsTextAndTheSameColumnAgainInvertsTheOrder)
{
    m_model.setRows({row(QStringLiteral("t1"), QStringLiteral("beta")),
                     row(QStringLiteral("t2"), QStringLiteral("Alpha")),
                     row(QStringLiteral("t3"), QStringLiteral("gamma"))});

    m_model.ColumnClick(SongListModel::Artist);
    EXPECT_EQ(column(m_model, SongListModel::Artist), (QStringList{"Alpha", "beta", "gamma"}));
    m_model.ColumnClick(SongListModel::Artist);
    EXPECT_EQ(column(m_model, SongListModel::Artist), (QStringList{"gamma", "beta", "Alpha"}));
    m_model.ColumnClick(SongListModel::Artist);
    EXPECT_EQ(column(m_model, SongListModel::Artist), (QStringList{"Alpha", "beta", "gamma"}));
    m_model.ColumnClick(SongListModel::Title);
    EXPECT_EQ(m_model.sortOrder(), Qt::AscendingOrder);
    EXPECT_EQ(column(m_model, SongListModel::Title), (QStringList{"t1", "t2", "t3"}));
}

// A column sorts by what it means: numbers as numbers with an empty value
// first, sizes by their byte count, texts by the collation without regard
// to case and with the numbers in them compared as numbers.
struct SortCase
{
    const char* name;
    int column;
    QStringList values;
    QStringList expected;
};

class SongListSortTest : public ::testing::TestWithParam<SortCase>
{
protected:
    SongIcons m_icons;
    SongListModel m_model{m_icons};
};

TEST_P(SongListSortTest, AscendingByMeaning)
{
    const SortCase& c = GetParam();
    QList<SongRow> rows;
    for (const QString& value : c.values) {
        SongRow r = row(QStringLiteral("t") + QString::number(rows.size()), {});
        if (c.column == SongListModel::FileSize) {
            r.bytes = value.toLongLong();
        } else {
            r.Year = r.Track = r.BitRate = r.Title = value;
        }
        rows.append(r);
    }
    m_model.setRows(rows);
    m_model.ColumnClick(c.column);
    QStringList sorted = column(m_model, c.column);
    if (c.column == SongListModel::FileSize)
        sorted = column(m_model, SongListModel::Bytes);
    EXPECT_EQ(sorted, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Columns, SongListSortTest,
    ::testing::Values(
        SortCase{"YearAsNumber", SongListModel::Year, {"999", "1000", "", "20"}, {"", "20", "999", "1000"}},
        SortCase{"TrackAsNumber", SongListModel::Track, {"10", "2", "1", ""}, {"", "1", "2", "10"}},
        SortCase{"BitRateAsNumber",
                 SongListModel::BitRate,
                 {"320 Kbps", "96 Kbps", "128 Kbps"},
                 {"96 Kbps", "128 Kbps", "320 Kbps"}},
        SortCase{"FileSizeByBytes",
                 SongListModel::FileSize,
                 {"2000000", "999", "1048576", "0"},
                 {"0", "999", "1048576", "2000000"}},
        SortCase{"TitleWithNumbers",
                 SongListModel::Title,
                 {"Track 10", "track 2", "Track 1"},
                 {"Track 1", "track 2", "Track 10"}},
        SortCase{"TitleWithAccents",
                 SongListModel::Title,
                 {"Zebra", "Åker", "Aker", "Bach"},
                 {"Aker", "Åker", "Bach", "Zebra"}},
        SortCase{"TitleIgnoresCase", SongListModel::Title, {"beta", "Alpha", "ALPHA"}, {"Alpha", "ALPHA", "beta"}}),
    [](const ::testing::TestParamInfo<SortCase>& info) { return std::string(info.param.name); });

SongRow albumRow(const char* title, const char* artist, const char* album, qint32 disc, const char* track)
{
    SongRow r = row(QString::fromLatin1(title), QString::fromLatin1(artist));
    r.Album = QString::fromLatin1(album);
    r.disc = disc;
    r.Track = QString::fromLatin1(track);
    return r;
}

// Songs of one artist or album come in the order they are played: album,
// then disc, then track (as numbers), whichever way the column runs.
struct AlbumOrderCase
{
    const char* name;
    int column;
    int clicks;
    QStringList titles;
};

class SongListAlbumOrderTest : public ::testing::TestWithParam<AlbumOrderCase>
{
protected:
    SongIcons m_icons;
    SongListModel m_model{m_icons};
};

TEST_P(SongListAlbumOrderTest, SongsOfOneArtistOrAlbumKeepTheirAlbumDiscAndTrackOrder)
{
    m_model.setRows({albumRow("b10", "Bee", "Later", 1, "10"), albumRow("a2", "Ann", "Zeta", 1, "2"),
                     albumRow("b2", "Bee", "Later", 1, "2"), albumRow("a1", "Ann", "Zeta", 1, "1"),
                     albumRow("bd2", "Bee", "Later", 2, "1"), albumRow("e1", "Bee", "Early", 0, "1"),
                     albumRow("c1", "Cy", "Early", 0, "3")});
    for (int i = 0; i < GetParam().clicks; ++i)
        m_model.ColumnClick(GetParam().column);
    EXPECT_EQ(column(m_model, SongListModel::Title), GetParam().titles);
}

INSTANTIATE_TEST_SUITE_P(
    Columns, SongListAlbumOrderTest,
    ::testing::Values(
        AlbumOrderCase{"Artist", SongListModel::Artist, 1, {"a1", "a2", "e1", "b2", "b10", "bd2", "c1"}},
        AlbumOrderCase{"ArtistDown", SongListModel::Artist, 2, {"c1", "e1", "b2", "b10", "bd2", "a1", "a2"}},
        AlbumOrderCase{"Album", SongListModel::Album, 1, {"e1", "c1", "b2", "b10", "bd2", "a1", "a2"}},
        AlbumOrderCase{"AlbumDown", SongListModel::Album, 2, {"a1", "a2", "b2", "b10", "bd2", "e1", "c1"}}),
    [](const ::testing::TestParamInfo<AlbumOrderCase>& info) { return std::string(info.param.name); });

TEST_F(SongListModelTest, DescendingNumbersPutTheEmptyValueLastAndEqualValuesKeepTheirOrder)
{
    m_model.setRows({row(QStringLiteral("a"), {}, QStringLiteral("5")), row(QStringLiteral("b"), {}, {}),
                     row(QStringLiteral("c"), {}, QStringLiteral("10")),
                     row(QStringLiteral("d"), {}, QStringLiteral("5"))});
    m_model.ColumnClick(SongListModel::Year);
    m_model.ColumnClick(SongListModel::Year);
    EXPECT_EQ(column(m_model, SongListModel::Title), (QStringList{"c", "a", "d", "b"}));
}

TEST_F(SongListModelTest, RefilledRowsAppearInTheKeptSortOrder)
{
    m_model.setRows({row(QStringLiteral("x"), QStringLiteral("b"))});
    m_model.ColumnClick(SongListModel::Artist);
    m_model.ColumnClick(SongListModel::Artist);

    m_model.setRows({row(QStringLiteral("1"), QStringLiteral("m")), row(QStringLiteral("2"), QStringLiteral("z")),
                     row(QStringLiteral("3"), QStringLiteral("a"))});

    EXPECT_EQ(column(m_model, SongListModel::Artist), (QStringList{"z", "m", "a"}));
}

TEST_F(SongListModelTest, EqualTextsKeepTheirOrderInBothDirections)
{
    m_model.setRows({row(QStringLiteral("1"), QStringLiteral("same")), row(QStringLiteral("2"), QStringLiteral("SAME")),
                     row(QStringLiteral("3"), QStringLiteral("same"))});
    m_model.ColumnClick(SongListModel::Artist);
    EXPECT_EQ(column(m_model, SongListModel::Title), (QStringList{"1", "2", "3"}));
    m_model.ColumnClick(SongListModel::Artist);
    EXPECT_EQ(column(m_model, SongListModel::Title), (QStringList{"1", "2", "3"}));
}

TEST_F(SongListModelTest, ATickedRowIsBoldInEveryColumnAndUntickingClearsIt)
{
    QFont bold;
    bold.setBold(true);
    m_model.setBoldFont(bold);
    m_model.setRows({row(QStringLiteral("a"), {}), row(QStringLiteral("b"), {}), row(QStringLiteral("c"), {})});

    m_model.setTicked({0, 2}, true);
    m_model.setTicked(2, false);

    for (int r = 0; r < m_model.rowCount(); ++r) {
        const bool ticked = r == 0;
        EXPECT_EQ(m_model.index(r, 0).data(Qt::CheckStateRole).value<Qt::CheckState>(),
                  ticked ? Qt::Checked : Qt::Unchecked);
        for (int c = 0; c < SongListModel::ColumnCount; ++c)
            EXPECT_EQ(m_model.index(r, c).data(Qt::FontRole).value<QFont>().bold(), ticked) << r << "," << c;
    }
}

TEST_F(SongListModelTest, SortingKeepsTicksWithTheirRows)
{
    m_model.setRows({row(QStringLiteral("b"), {}), row(QStringLiteral("a"), {})});
    m_model.setTicked(0, true);
    m_model.ColumnClick(SongListModel::Title);
    EXPECT_TRUE(m_model.row(1).ticked);
    EXPECT_FALSE(m_model.row(0).ticked);
}

TEST_F(SongListModelTest, ColumnsAreAlignedByTheirContent)
{
    m_model.setRows({row(QStringLiteral("a"), {})});
    const Qt::Alignment expected[] = {Qt::AlignLeft,    Qt::AlignLeft,    Qt::AlignLeft,  Qt::AlignLeft, Qt::AlignRight,
                                      Qt::AlignHCenter, Qt::AlignHCenter, Qt::AlignRight, Qt::AlignLeft, Qt::AlignLeft};
    for (int c = 0; c < SongListModel::ColumnCount; ++c) {
        const auto alignment = m_model.index(0, c).data(Qt::TextAlignmentRole).value<Qt::Alignment>();
        EXPECT_EQ(alignment & Qt::AlignHorizontal_Mask, expected[c]) << c;
    }
}

TEST_F(SongListModelTest, TheTooltipIsTheDescriptionWhenThereIsOne)
{
    SongRow described = row(QStringLiteral("a"), {});
    described.Description = QStringLiteral("Live at the hall");
    m_model.setRows({described, row(QStringLiteral("b"), {})});
    EXPECT_EQ(m_model.index(0, SongListModel::Artist).data(Qt::ToolTipRole).toString(), described.Description);
    EXPECT_FALSE(m_model.index(1, SongListModel::Title).data(Qt::ToolTipRole).isValid());
}

struct TypeTipCase
{
    const char* name;
    const char* path;
    const char* description;
    const char* titleTip; // nullptr: none
};

class SongTypeTipTest : public SongListModelTest, public ::testing::WithParamInterface<TypeTipCase>
{};

// The picture's colour stands for the file's type, which the title's tooltip
// names; the other columns keep the description alone.
TEST_P(SongTypeTipTest, TheTitleNamesTheFileType)
{
    m_model.setFileTypeText(QStringLiteral("%1 file"));
    SongRow song = row(QStringLiteral("a"), {});
    song.SourcePath = QString::fromUtf8(GetParam().path);
    song.Description = QString::fromUtf8(GetParam().description);
    m_model.setRows({song});

    const QVariant tip = m_model.index(0, SongListModel::Title).data(Qt::ToolTipRole);
    if (GetParam().titleTip)
        EXPECT_EQ(tip.toString(), QString::fromUtf8(GetParam().titleTip));
    else
        EXPECT_FALSE(tip.isValid()) << tip.toString().toStdString();
    const QVariant otherTip = m_model.index(0, SongListModel::Artist).data(Qt::ToolTipRole);
    EXPECT_EQ(otherTip.toString(), song.Description);
}

INSTANTIATE_TEST_SUITE_P(Types, SongTypeTipTest,
                         ::testing::Values(TypeTipCase{"Mp3", "\\a\\b.mp3", "", "MP3 file"},
                                           TypeTipCase{"Wav", "\\a\\b.WAV", "", "WAV file"},
                                           TypeTipCase{"Aac", "\\a\\b.aac", "", "AAC file"},
                                           TypeTipCase{"Mpeg4", "\\a\\b.m4a", "", "MPEG-4 file"},
                                           TypeTipCase{"QuickTime", "\\a\\b.mov", "", "QuickTime file"},
                                           TypeTipCase{"WithDescription", "\\a\\b.mp3", "Live", "MP3 file\nLive"},
                                           TypeTipCase{"UnknownTypeWithDescription", "\\a\\b.ogg", "Live", "Live"},
                                           TypeTipCase{"UnknownTypeAlone", "\\a\\b.ogg", "", nullptr}),
                         [](const auto& info) { return std::string(info.param.name); });

struct IconCase
{
    const char* path;
    int icon;
};

class SongIconIndexTest : public ::testing::TestWithParam<IconCase>
{};

TEST_P(SongIconIndexTest, TheLastThreeCharactersChooseThePicture)
{
    EXPECT_EQ(SongListModel::iconIndex(QString::fromUtf8(GetParam().path)), GetParam().icon);
}

INSTANTIATE_TEST_SUITE_P(
    Extensions, SongIconIndexTest,
    ::testing::Values(IconCase{"\\a\\b.Mp3", SongIcons::Mp3}, IconCase{"\\a\\b.wav", SongIcons::Wav},
                      IconCase{"\\a\\b.acc", SongIcons::Aac}, IconCase{"\\a\\b.aac", SongIcons::Aac},
                      IconCase{"\\a\\b.AAC", SongIcons::Aac}, IconCase{"\\a\\b.m4p", SongIcons::Mp4},
                      IconCase{"\\a\\b.M4A", SongIcons::Mp4}, IconCase{"\\a\\b.mp4", SongIcons::Mp4},
                      IconCase{"\\a\\b.mov", SongIcons::Mov}, IconCase{"\\a\\b.ogg", SongIcons::Note},
                      IconCase{"", SongIcons::Note}));

TEST(SongIconsTest, EveryIndexHasAPictureAndUnknownOnesGetTheNote)
{
    const SongIcons icons;
    for (int index : {SongIcons::Note, SongIcons::Aac, SongIcons::Mp3, SongIcons::Wav, SongIcons::Mp4, SongIcons::Mov})
        EXPECT_FALSE(icons.icon(index).isNull()) << index;
    EXPECT_EQ(icons.icon(7).cacheKey(), icons.icon(SongIcons::Note).cacheKey());
    EXPECT_NE(icons.icon(SongIcons::Mp3).cacheKey(), icons.icon(SongIcons::Note).cacheKey());
}

// Each picture is drawn at 16, 32 and 64 pixels, so a screen at scale 2
// gets one drawn for it rather than a 16-pixel one blown up.
TEST(SongIconsTest, EveryPictureIsDrawnForLargerScales)
{
    const SongIcons icons;
    for (int index :
         {SongIcons::Note, SongIcons::Aac, SongIcons::Mp3, SongIcons::Wav, SongIcons::Mp4, SongIcons::Mov}) {
        const QIcon icon = icons.icon(index);
        EXPECT_EQ(icon.availableSizes(), (QList<QSize>{{16, 16}, {32, 32}, {64, 64}})) << index;
        const QPixmap sharp = icon.pixmap(QSize(16, 16), 2.0);
        EXPECT_EQ(sharp.size(), QSize(32, 32)) << index;
    }
}

} // namespace
