#include "transfer/DestinationNames.h"
#include "QtPrinters.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

const QString kOut = QStringLiteral("/music/");

struct Song
{
    const char16_t* title;
    const char16_t* file; // below F00; its extension is the song's
    const char16_t* artist = u"Artist";
    const char16_t* album = u"Album";
};

QList<SongRecord> tableOf(const QList<Song>& songs)
{
    QList<SongRecord> table;
    for (const Song& song : songs) {
        SongRecord record;
        record.Title = QString::fromUtf16(song.title);
        record.Artist = QString::fromUtf16(song.artist);
        record.Album = QString::fromUtf16(song.album);
        record.SourcePath = QStringLiteral("\\iPod_Control\\Music\\F00\\") + QString::fromUtf16(song.file);
        table.append(record);
    }
    return table;
}

QStringList destinationsOf(const QList<SongRecord>& table, const QString& pattern)
{
    const DestinationNames names(table, pattern, kOut, QStringLiteral("Unknown"));
    QStringList destinations;
    for (qsizetype i = 0; i < table.size(); ++i)
        destinations.append(names.destination(i).mid(kOut.size()));
    return destinations;
}

struct ClashCase
{
    const char* name;
    const char16_t* pattern;
    QList<Song> songs;
    QStringList expected; // below the output folder, in table order
};

class DestinationNamesTest : public ::testing::TestWithParam<ClashCase>
{};

TEST_P(DestinationNamesTest, EverySongGetsAPathOfItsOwnInTableOrder)
{
    EXPECT_EQ(destinationsOf(tableOf(GetParam().songs), QString::fromUtf16(GetParam().pattern)), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DestinationNamesTest,
    ::testing::Values(
        ClashCase{"DistinctNamesStayAsBuilt",
                  u"%a\\%b\\%t",
                  {{u"One", u"A.mp3"}, {u"Two", u"B.m4a"}},
                  {"Artist\\Album\\One.mp3", "Artist\\Album\\Two.m4a"}},
        ClashCase{"SameTitleOnOneAlbum",
                  u"%a\\%b\\%t",
                  {{u"Intro", u"A.mp3"}, {u"Intro", u"B.mp3"}, {u"Intro", u"C.mp3"}},
                  {"Artist\\Album\\Intro.mp3", "Artist\\Album\\Intro (2).mp3", "Artist\\Album\\Intro (3).mp3"}},
        ClashCase{"TitlesThatDifferOnlyInRemovedCharacters",
                  u"%a\\%b\\%t",
                  {{u"What?", u"A.mp3"}, {u"What", u"B.mp3"}},
                  {"Artist\\Album\\What.mp3", "Artist\\Album\\What (2).mp3"}},
        ClashCase{"LetterCaseOfNamesFoldersAndExtensions",
                  u"%a\\%b\\%t",
                  {{u"Song", u"A.mp3"}, {u"SONG", u"B.MP3", u"ARTIST"}, {u"song", u"C.Mp3"}},
                  {"Artist\\Album\\Song.mp3", "ARTIST\\Album\\SONG (2).MP3", "Artist\\Album\\song (3).Mp3"}},
        ClashCase{"DifferentExtensionsDoNotClash",
                  u"%a\\%b\\%t",
                  {{u"Song", u"A.mp3"}, {u"Song", u"B.m4a"}},
                  {"Artist\\Album\\Song.mp3", "Artist\\Album\\Song.m4a"}},
        ClashCase{"ANumberAnotherSongKeepsIsPassedOver",
                  u"%a\\%b\\%t",
                  {{u"Intro", u"A.mp3"}, {u"Intro", u"B.mp3"}, {u"Intro (2)", u"C.mp3"}, {u"Intro", u"D.mp3"}},
                  {"Artist\\Album\\Intro.mp3", "Artist\\Album\\Intro (3).mp3", "Artist\\Album\\Intro (2).mp3",
                   "Artist\\Album\\Intro (4).mp3"}},
        ClashCase{"PatternWithoutTitle",
                  u"%a - %b",
                  {{u"One", u"A.mp3"}, {u"Two", u"B.mp3"}, {u"Three", u"C.mp3", u"Other"}},
                  {"Artist - Album.mp3", "Artist - Album (2).mp3", "Other - Album.mp3"}},
        ClashCase{"SongsWithoutExtensionHaveNoNameAndTakeNone",
                  u"%a\\%b\\%t",
                  {{u"Intro", u"NODOT"}, {u"Intro", u"A.mp3"}},
                  {"", "Artist\\Album\\Intro.mp3"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DestinationNamesLimitTest, NamesCutToTheSameBytesAreToldApartWithinTheLimit)
{
    const QString shared(300, u'\u00e9'); // two bytes each in UTF-8
    const QList<SongRecord> table = tableOf({{reinterpret_cast<const char16_t*>((shared + u'a').utf16()), u"A.mp3"},
                                             {reinterpret_cast<const char16_t*>((shared + u'b').utf16()), u"B.mp3"}});

    const QStringList destinations = destinationsOf(table, QStringLiteral("%t"));

    ASSERT_EQ(destinations.size(), 2);
    EXPECT_EQ(destinations[0], shared.left(125) + QStringLiteral(".mp3"));
    EXPECT_TRUE(destinations[1].endsWith(QStringLiteral(" (2).mp3"))) << destinations[1].toStdString();
    EXPECT_LE(QFile::encodeName(destinations[1]).size(), 255);
    EXPECT_EQ(destinations[1], shared.left(123) + QStringLiteral(" (2).mp3"));
}

// Every token of the pattern takes part in the name, not only the columns
// the song list shows.
TEST(DestinationNamesLimitTest, SongsThatDifferInADiscNumberDoNotClash)
{
    QList<SongRecord> table = tableOf({{u"Intro", u"A.mp3"}, {u"Intro", u"B.mp3"}});
    table[0].Disc = 1;
    table[1].Disc = 2;
    EXPECT_EQ(destinationsOf(table, QStringLiteral("%d-%t")),
              QStringList({QStringLiteral("1-Intro.mp3"), QStringLiteral("2-Intro.mp3")}));
}

TEST(DestinationNamesLimitTest, IndexOutsideTheTableHasNoDestination)
{
    const DestinationNames names(tableOf({{u"One", u"A.mp3"}}), QStringLiteral("%t"), kOut, QString());
    EXPECT_EQ(names.destination(0), QStringLiteral("/music/One.mp3"));
    EXPECT_EQ(names.filePath(0), QStringLiteral("/music/One"));
    EXPECT_TRUE(names.destination(1).isEmpty());
    EXPECT_TRUE(names.destination(-1).isEmpty());
}

} // namespace

// A song named like another's damaged copy keeps its name; the damaged copy
// takes the next free one, so that writing it never replaces the song.
TEST(DestinationNamesLimitTest, ADamagedCopyNeverTakesAnotherSongsName)
{
    DestinationNames names(tableOf({{u"X", u"A.mp3"}, {u"x (Damaged)", u"B.mp3"}}), QStringLiteral("%t"), kOut,
                           QString());
    EXPECT_EQ(names.destination(1), QStringLiteral("/music/x (Damaged).mp3"));
    EXPECT_EQ(names.damagedDestination(0), QStringLiteral("/music/X (damaged) (2).mp3"));
    EXPECT_EQ(names.damagedDestination(1), QStringLiteral("/music/x (Damaged) (damaged).mp3"));
    EXPECT_EQ(names.reserveFile(QStringLiteral("X (damaged) (2)"), QStringLiteral(".mp3")),
              QStringLiteral("/music/X (damaged) (2) (2).mp3"));
}
