#include "library/ITunesDbRecords.h"
#include "library/ITunesDbWriter.h"
#include "library/DatabaseLoad.h"
#include "settings/UiText.h"
#include "transfer/DestinationNames.h"

#include "QtPrinters.h"
#include "RecordingProgress.h"
#include "SampleDatabase.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string_view>

using ITunesDbRecords::TextEncoding;
using DatabaseLoad::LoadDatabase;
using DatabaseLoad::LoadDatabaseFromBytes;

using namespace std::string_view_literals;

namespace {

class Reader : public ::testing::Test
{
protected:
    Reader() { uiText.SetLanguage(QStringLiteral("english")); }

    void load(const ITunesDbWriter::Database& db) { LoadDatabaseFromBytes(ITunesDbWriter::write(db), library, uiText); }

    // A database of one track carrying the given texts and no playlists.
    static ITunesDbWriter::Database oneTrack(QList<ITunesDbWriter::Text> texts,
                                             ITunesDbRecords::TrackFields fields = {5, 300, 1, 2000, 128})
    {
        ITunesDbWriter::Database db;
        db.tracks = {ITunesDbWriter::Track{fields, std::move(texts), {}}};
        return db;
    }

    UiText uiText;
    Library library;
};

struct NumberCase
{
    ITunesDbRecords::TrackFields fields;
    const char* track;
    const char* year;
    const char* bitRate;
};

class TrackNumbers : public Reader, public ::testing::WithParamInterface<NumberCase>
{};

TEST_P(TrackNumbers, BecomeTheListTexts)
{
    const NumberCase& c = GetParam();
    load(oneTrack({}, c.fields));
    ASSERT_EQ(library.SongTable.size(), 1);
    const SongRecord& song = library.SongTable[0];
    EXPECT_EQ(song.TrackId, c.fields.id);
    EXPECT_EQ(song.FileSize, c.fields.fileSize);
    EXPECT_EQ(song.Track, QString::fromLatin1(c.track));
    EXPECT_EQ(song.Year, QString::fromLatin1(c.year));
    EXPECT_EQ(song.BitRate, QString::fromLatin1(c.bitRate));
}

INSTANTIATE_TEST_SUITE_P(Table, TrackNumbers,
                         ::testing::Values(NumberCase{{1, 4000000, 3, 0, 128}, "03", "", "128 Kbps"},
                                           NumberCase{{-7, 1, 7, 1999, 0}, "07", "1999", "0 Kbps"},
                                           NumberCase{
                                               {2147483647, 2147483647, 12, 2024, 320}, "12", "2024", "320 Kbps"},
                                           NumberCase{{0, -5, 0, -1, -64}, "", "", "-64 Kbps"},
                                           NumberCase{{9, 0, -3, 10000, 1411}, "", "10000", "1411 Kbps"}));

QString fieldOf(const SongRecord& song, qint32 type)
{
    switch (type) {
    case 1:
        return song.Title;
    case 2:
        return song.SourcePath;
    case 3:
        return song.Album;
    case 4:
        return song.Artist;
    case 5:
        return song.Genre;
    case 12:
        return song.Composer;
    case 14:
        return song.Description;
    case 22:
        return song.AlbumArtist;
    default:
        return {};
    }
}

struct TextCase
{
    const char* name;
    qint32 type;
    std::u16string_view stored; // may hold U+0000
    TextEncoding encoding;
    const char16_t* expected;
};

class SongTexts : public Reader, public ::testing::WithParamInterface<TextCase>
{};

TEST_P(SongTexts, AreDecodedIntoTheirField)
{
    const TextCase& c = GetParam();
    load(oneTrack({{c.type, QString::fromUtf16(c.stored.data(), c.stored.size()), c.encoding}}));
    ASSERT_EQ(library.SongTable.size(), 1);
    const SongRecord& song = library.SongTable[0];
    EXPECT_EQ(fieldOf(song, c.type), QString::fromUtf16(c.expected));
    for (qint32 other : {1, 2, 3, 4, 5, 12, 14, 22}) {
        if (other != c.type)
            EXPECT_TRUE(fieldOf(song, other).isEmpty()) << "type " << other;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, SongTexts,
    ::testing::Values(
        TextCase{"TitleTrimmed", 1, u"  Blue Sky  ", TextEncoding::Utf16, u"Blue Sky"},
        TextCase{"OnlyBlanksTrimmed", 1, u"\tTab\t", TextEncoding::Utf16, u"\tTab\t"},
        TextCase{"Accents", 3, u"Caf\u00e9 \u00c9t\u00e9", TextEncoding::Utf16, u"Caf\u00e9 \u00c9t\u00e9"},
        TextCase{"BeyondLatin1", 4, u"\u0411\u0435\u0441 \u6771\u4eac", TextEncoding::Utf16,
                 u"\u0411\u0435\u0441 \u6771\u4eac"},
        TextCase{"SurrogatePair", 1, u"Note \U0001F3B5", TextEncoding::Utf16, u"Note \U0001F3B5"},
        TextCase{"Utf8Form", 5, u"M\u00fasica \U0001F3B8", TextEncoding::Utf8, u"M\u00fasica \U0001F3B8"},
        TextCase{"NulRemoved", 1, u"A\u0000B\u0000"sv, TextEncoding::Utf16, u"AB"},
        TextCase{"ApostropheInTitle", 1, u"Don\u2019t Stop", TextEncoding::Utf16, u"Don't Stop"},
        TextCase{"ApostropheInArtist", 4, u"Guns N\u2019 Roses", TextEncoding::Utf16, u"Guns N' Roses"},
        TextCase{"ApostropheUtf8", 3, u"Rock \u2019n\u2019 Roll", TextEncoding::Utf8, u"Rock 'n' Roll"},
        TextCase{"Composer", 12, u" J. S. Bach ", TextEncoding::Utf16, u"J. S. Bach"},
        TextCase{"AlbumArtist", 22, u"  Guns N\u2019 Roses", TextEncoding::Utf16, u"Guns N' Roses"},
        TextCase{"AlbumArtistUtf8", 22, u"Various \u2019Artists\u2019 ", TextEncoding::Utf8, u"Various 'Artists'"},
        TextCase{"Description", 14, u" Live at the Hall ", TextEncoding::Utf16, u"Live at the Hall"},
        TextCase{"LocationColons", 2, u":iPod_Control:Music:F07:AB\u2019C.mp3 ", TextEncoding::Utf16,
                 u"\\iPod_Control\\Music\\F07\\AB'C.mp3 "},
        TextCase{"LoneHighSurrogate", 1,
                 u"A\xD800"
                 u"B",
                 TextEncoding::Utf16, u"A\uFFFDB"},
        TextCase{"LoneLowSurrogateAlone", 4, u"\xDC00", TextEncoding::Utf16, u"\uFFFD"},
        TextCase{"PairReversed", 3, u"\xDE00\xD83C", TextEncoding::Utf16, u"\uFFFD\uFFFD"},
        TextCase{"HighBeforePairAtEnd", 12, u"Z\xD83C\xD83C\xDFB5\xD800", TextEncoding::Utf16,
                 u"Z\uFFFD\U0001F3B5\uFFFD"},
        TextCase{"LoneInLocation", 2, u":Music:\xDBFF.mp3", TextEncoding::Utf16, u"\\Music\\\uFFFD.mp3"},
        // A U+0000 between the halves of a pair splits it: both are lone.
        TextCase{"NulInsidePair", 1, u"A\xD83C\u0000\xDFB5"sv, TextEncoding::Utf16, u"A\uFFFD\uFFFD"},
        TextCase{"BlanksBehindNulTrimmed", 4, u"\u0000 Band \u0000"sv, TextEncoding::Utf16, u"Band"},
        TextCase{"Utf8LocationColons", 2, u":Music:F01:Caf\u00e9.mp3", TextEncoding::Utf8,
                 u"\\Music\\F01\\Caf\u00e9.mp3"},
        TextCase{"UnknownTypeIgnored", 6, u"MPEG audio file", TextEncoding::Utf16, u""}),
    [](const auto& info) { return std::string(info.param.name); });

struct TrackLengthCase
{
    const char* name;
    qint32 headerLength;
    qint32 lengthMs;
    qint32 disc;
    qint32 discs;
};

class TrackLengthAndDiscs : public Reader, public ::testing::WithParamInterface<TrackLengthCase>
{};

// A header too short for a field leaves it 0: the bytes after the header are
// the track's first string record.
TEST_P(TrackLengthAndDiscs, AreReadOnlyFromTheTrackHeader)
{
    const TrackLengthCase& c = GetParam();
    ITunesDbWriter::Database db =
        oneTrack({ITunesDbWriter::text(1, QStringLiteral("Song"))}, {5, 300, 1, 2000, 128, 215733, 2, 3});
    db.mhitHeaderLength = c.headerLength;
    load(db);
    ASSERT_EQ(library.SongTable.size(), 1);
    const SongRecord& song = library.SongTable[0];
    EXPECT_EQ(song.LengthMs, c.lengthMs);
    EXPECT_EQ(song.Disc, c.disc);
    EXPECT_EQ(song.Discs, c.discs);
    EXPECT_EQ(song.Title, QStringLiteral("Song"));
    EXPECT_EQ(song.BitRate, QStringLiteral("128 Kbps"));
}

INSTANTIATE_TEST_SUITE_P(Table, TrackLengthAndDiscs,
                         ::testing::Values(TrackLengthCase{"DeviceHeader", 0x248, 215733, 2, 3},
                                           TrackLengthCase{"OldestHeader", 0x9C, 215733, 2, 3},
                                           TrackLengthCase{"EndsBeforeDiscCount", 96, 215733, 2, 0},
                                           TrackLengthCase{"EndsBeforeDisc", 92, 215733, 0, 0},
                                           TrackLengthCase{"ShortestWithBitRate", 60, 215733, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Reader, PlaylistsKeepTheirEntriesAndTheMasterIsDecorated)
{
    load(SampleDatabase::standard());
    ASSERT_EQ(library.PlaylistCount(), 3);
    EXPECT_EQ(library.PlaylistTable[0].PlayListName, QStringLiteral("Bob's iPod [All Songs]"));
    EXPECT_EQ(library.IPodName, QStringLiteral("Bob's iPod"));
    EXPECT_EQ(library.PlaylistTable[1].PlayListName, QStringLiteral("Favourites"));
    EXPECT_EQ(library.PlaylistTable[2].PlayListName, QStringLiteral("Twice"));
    const PlaylistEntries& favourites = library.PlaylistTable[1].Songs;
    ASSERT_EQ(favourites.ListCount(), 3);
    EXPECT_EQ(favourites.List(0), QStringLiteral("13"));
    EXPECT_EQ(favourites.List(1), QStringLiteral("99"));
    EXPECT_EQ(favourites.List(2), QStringLiteral("11"));
    EXPECT_EQ(library.PlaylistTable[0].Songs.ListCount(), 4);
    EXPECT_EQ(library.PlaylistTable[2].Songs.ListCount(), 2);
    EXPECT_EQ(library.SongCount, 4);
}

struct LanguageCase
{
    const char* language;
    const char16_t* expected;
};

class MasterName : public Reader, public ::testing::WithParamInterface<LanguageCase>
{};

TEST_P(MasterName, CarriesTheLabelOfTheLanguageAndIPodNameStaysRaw)
{
    uiText.SetLanguage(QString::fromLatin1(GetParam().language));
    ITunesDbWriter::Database db = SampleDatabase::standard();
    db.playlists[0].name = QStringLiteral(" Bob\u2019s iPod  ");
    load(db);
    ASSERT_GE(library.PlaylistCount(), 1);
    EXPECT_EQ(library.PlaylistTable[0].PlayListName, QString::fromUtf16(GetParam().expected));
    EXPECT_EQ(library.IPodName, QStringLiteral(" Bob\u2019s iPod  "));
}

INSTANTIATE_TEST_SUITE_P(Table, MasterName,
                         ::testing::Values(LanguageCase{"english", u"Bob\u2019s iPod [All Songs]"},
                                           LanguageCase{"german", u"Bob\u2019s iPod [Alle Lieder]"},
                                           LanguageCase{"spanish", u"Bob\u2019s iPod [Todas las Canciones]"}));

TEST_F(Reader, PlaylistNamesKeepTheQuotationMarkAndLoseNul)
{
    ITunesDbWriter::Database db = SampleDatabase::standard();
    db.playlists[1].name = QStringView(u"  Rock \u2019n\u2019 Roll\u0000 "sv).toString();
    load(db);
    ASSERT_EQ(library.PlaylistCount(), 3);
    EXPECT_EQ(library.PlaylistTable[1].PlayListName, QStringLiteral("Rock \u2019n\u2019 Roll"));
}

TEST_F(Reader, PodcastDatasetGivesNoPlaylistsButEndsTheTrackSection)
{
    ITunesDbWriter::Database db = SampleDatabase::standard();
    // Only the podcast dataset holds playlists here; its strings must not
    // reach the songs either.
    db.datasetOrder = {1, 3, 6};
    load(db);
    EXPECT_EQ(library.PlaylistCount(), 0);
    EXPECT_TRUE(library.IPodName.isEmpty());
    ASSERT_EQ(library.SongCount, 4);
    EXPECT_EQ(library.SongTable[3].Title, QStringLiteral("Episode 1"));

    // Tracks after a podcast dataset keep their numbers but take no texts:
    // the reader is in the playlist section by then.
    db.datasetOrder = {3, 1, 2};
    load(db);
    ASSERT_EQ(library.SongCount, 4);
    EXPECT_EQ(library.SongTable[0].TrackId, 11);
    EXPECT_TRUE(library.SongTable[0].Title.isEmpty());
    ASSERT_EQ(library.PlaylistCount(), 3);
    EXPECT_EQ(library.PlaylistTable[0].PlayListName, QStringLiteral("Bob's iPod [All Songs]"));
}

TEST_F(Reader, SecondLoadReplacesTheTables)
{
    load(SampleDatabase::standard());
    ITunesDbWriter::Database other;
    other.tracks = {SampleDatabase::track(77, QStringLiteral("Only One"))};
    other.playlists = {{QStringLiteral("Small"), {77}, {}}};
    load(other);
    ASSERT_EQ(library.SongCount, 1);
    ASSERT_EQ(library.SongTable.size(), 1);
    EXPECT_EQ(library.SongTable[0].Title, QStringLiteral("Only One"));
    ASSERT_EQ(library.PlaylistCount(), 1);
    EXPECT_EQ(library.PlaylistTable[0].PlayListName, QStringLiteral("Small [All Songs]"));
    EXPECT_EQ(library.IPodName, QStringLiteral("Small"));

    Library again;
    LoadDatabaseFromBytes(ITunesDbWriter::write(other), again, uiText);
    EXPECT_EQ(library.PlaylistTable[0].Songs.ListCount(), again.PlaylistTable[0].Songs.ListCount());
}

TEST_F(Reader, NegativeIdsKeepTheirSignInEntries)
{
    ITunesDbWriter::Database db;
    db.tracks = {SampleDatabase::track(-42, QStringLiteral("Minus"))};
    db.playlists = {{QStringLiteral("Dev"), {-42, 0}, {}}};
    load(db);
    ASSERT_EQ(library.PlaylistCount(), 1);
    ASSERT_EQ(library.PlaylistTable[0].Songs.ListCount(), 2);
    EXPECT_EQ(library.PlaylistTable[0].Songs.List(0), QStringLiteral("-42"));
    EXPECT_EQ(library.PlaylistTable[0].Songs.List(1), QStringLiteral("0"));
}

TEST_F(Reader, ProgressRunsFromRecordToRecordAndEndsFull)
{
    QList<qsizetype> offsets;
    const QByteArray bytes = ITunesDbWriter::write(SampleDatabase::standard(), &offsets);
    RecordingProgress progress;
    int stopAsks = 0;
    LoadDatabaseFromBytes(bytes, library, uiText, &progress, [&stopAsks] {
        ++stopAsks;
        return false;
    });

    EXPECT_EQ(progress.minimum, 0);
    EXPECT_EQ(progress.maximum, bytes.size());
    EXPECT_EQ(stopAsks, offsets.size());
    // One value per record (the next record's 1-based position), then full.
    ASSERT_EQ(progress.values.size(), offsets.size() + 1);
    for (qsizetype i = 0; i + 1 < offsets.size(); ++i)
        EXPECT_EQ(progress.values[i], offsets[i + 1] + 1) << "record " << i;
    EXPECT_EQ(progress.values[offsets.size() - 1], bytes.size() + 1);
    EXPECT_EQ(progress.values.last(), bytes.size());
}

TEST_F(Reader, AStopEndsTheWalkAtTheNextRecordKeepingWhatWasRead)
{
    const QByteArray bytes = ITunesDbWriter::write(SampleDatabase::standard());
    int records = 0;
    LoadDatabaseFromBytes(bytes, library, uiText, nullptr, [&] {
        ++records;
        return library.SongTable.size() == 2;
    });

    ASSERT_EQ(library.SongTable.size(), 2);
    EXPECT_EQ(library.SongTable[0].Title, QStringLiteral("First Light"));
    EXPECT_EQ(library.SongCount, 2);
    EXPECT_EQ(library.PlaylistCount(), 0);

    int recordsRead = 0;
    LoadDatabaseFromBytes(bytes, library, uiText, nullptr, [&recordsRead] {
        ++recordsRead;
        return false;
    });
    EXPECT_EQ(library.SongCount, 4);
    EXPECT_LT(records, recordsRead);
}

TEST_F(Reader, AFileThatIsNoDatabaseListsNothingAndSetsNoMaximum)
{
    load(SampleDatabase::standard());
    QByteArray bytes = ITunesDbWriter::write(SampleDatabase::standard());
    bytes[0] = 'M';
    RecordingProgress progress;
    LoadDatabaseFromBytes(bytes, library, uiText, &progress);
    EXPECT_EQ(library.SongCount, 0);
    EXPECT_TRUE(library.SongTable.isEmpty());
    EXPECT_EQ(library.PlaylistCount(), 0);
    EXPECT_EQ(progress.minimum, 0);
    EXPECT_EQ(progress.maximum, -1);
}

TEST_F(Reader, LoadsFromAFileAndReportsWhatCannotBeOpened)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("iTunesDB"));
    ASSERT_TRUE(SampleDatabase::writeFile(path, ITunesDbWriter::write(SampleDatabase::standard())));
    EXPECT_TRUE(LoadDatabase(path, library, uiText).readable);
    EXPECT_EQ(library.SongCount, 4);
    EXPECT_EQ(library.PlaylistCount(), 3);

    EXPECT_FALSE(LoadDatabase(dir.filePath(QStringLiteral("missing")), library, uiText).readable);
    EXPECT_EQ(library.SongCount, 0);
    EXPECT_EQ(library.PlaylistCount(), 0);

    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder")));
    EXPECT_FALSE(LoadDatabase(dir.filePath(QStringLiteral("folder")), library, uiText).readable);
    EXPECT_EQ(library.SongCount, 0);
}

TEST_F(Reader, StringsAndItemsWithNothingToBelongToAreIgnored)
{
    using namespace ITunesDbRecords;
    const DbRecord db = mhbd(
        0x68, {
                  mhsd(1, {stringMhod(1, QStringLiteral("Orphan title")),
                           mhlt({mhit({3, 10, 1, 2001, 96}, 0x9C, {stringMhod(4, QStringLiteral("Artist"))})})}),
                  mhsd(2, {mhlp({}), stringMhod(1, QStringLiteral("Orphan name")), mhip(3, {}),
                           mhyp(true, 1, {mhip(3, {positionMhod(0)}), stringMhod(1, QStringLiteral("Late name"))})}),
              });
    LoadDatabaseFromBytes(db.serialize(), library, uiText);
    ASSERT_EQ(library.SongCount, 1);
    EXPECT_TRUE(library.SongTable[0].Title.isEmpty());
    EXPECT_EQ(library.SongTable[0].Artist, QStringLiteral("Artist"));
    ASSERT_EQ(library.PlaylistCount(), 1);
    EXPECT_EQ(library.PlaylistTable[0].PlayListName, QStringLiteral("Late name [All Songs]"));
    EXPECT_EQ(library.IPodName, QStringLiteral("Late name"));
    ASSERT_EQ(library.PlaylistTable[0].Songs.ListCount(), 1);
}

// Two titles that differ only in a unit that is no character are one title
// once read, so their songs clash and are told apart like any other clash.
TEST_F(Reader, TitlesThatDifferOnlyInALoneSurrogateGetNumberedNames)
{
    ITunesDbWriter::Database db;
    for (const QString& title : {QStringLiteral("Tide") + QChar(0xD800), QStringLiteral("Tide") + QChar(0xDC01)}) {
        db.tracks.append(ITunesDbWriter::Track{
            {qint32(db.tracks.size() + 1), 300, 1, 2000, 128},
            {ITunesDbWriter::text(1, title), ITunesDbWriter::text(4, QStringLiteral("Band")),
             ITunesDbWriter::text(2, QStringLiteral(":iPod_Control:Music:F00:A%1.mp3").arg(db.tracks.size()))},
            {}});
    }
    load(db);
    ASSERT_EQ(library.SongTable.size(), 2);
    const DestinationNames names(library.SongTable, QStringLiteral("%a\\%t"), QStringLiteral("/out/"),
                                 QStringLiteral("Unknown"));
    EXPECT_EQ(names.destination(0), QStringLiteral("/out/Band\\Tide\uFFFD.mp3"));
    EXPECT_EQ(names.destination(1), QStringLiteral("/out/Band\\Tide\uFFFD (2).mp3"));
}

} // namespace
