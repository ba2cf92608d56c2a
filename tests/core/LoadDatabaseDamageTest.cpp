#include "library/DatabaseBytes.h"
#include "library/ITunesDbRecords.h"
#include "library/ITunesDbWriter.h"
#include "library/DatabaseLoad.h"
#include "settings/UiText.h"

#include "LargeDatabase.h"
#include "QtPrinters.h"
#include "SampleDatabase.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include <limits>

using DatabaseLoad::LoadDatabase;
using DatabaseLoad::LoadDatabaseFromBytes;
using namespace ITunesDbRecords;

namespace {

// Where each record of a written database starts and what it is.
struct RecordPlace
{
    qsizetype offset;
    QByteArray tag;
    qint32 headerLength;
};

class Damage : public ::testing::Test
{
protected:
    Damage()
    {
        uiText.SetLanguage(QStringLiteral("english"));
        ITunesDbWriter::Database db = SampleDatabase::standard();
        db.tracks[1].extras = {urlMhod(15, "http://example.org/a.xml"), blobMhod(17, QByteArray(20, '\x05'))};
        QList<qsizetype> offsets;
        bytes = ITunesDbWriter::write(db, &offsets);
        for (qsizetype offset : offsets) {
            places.append({offset, bytes.mid(offset, 4), qFromLittleEndian<qint32>(bytes.constData() + offset + 4)});
        }
        LoadDatabaseFromBytes(bytes, whole, uiText);
    }

    // The place of the n-th record with this tag.
    RecordPlace nth(const char* tag, int n) const
    {
        for (const RecordPlace& place : places) {
            if (place.tag == tag && n-- == 0)
                return place;
        }
        ADD_FAILURE() << "no record " << tag;
        return {};
    }

    Library loadBytes(const QByteArray& damaged, DatabaseReport* report = nullptr)
    {
        Library library;
        const DatabaseReport got = LoadDatabaseFromBytes(damaged, library, uiText);
        if (report)
            *report = got;
        return library;
    }

    // After damage the first playlist holds the entries read before it, then
    // every song read that those do not name, in table order; when no
    // playlist was read it is made for those songs and named as the master.
    void expectFirstPlaylistNamesEverySongRead(const Library& got, qsizetype entriesRead) const
    {
        if (got.SongTable.isEmpty()) {
            EXPECT_EQ(got.PlaylistCount(), 0);
            return;
        }
        ASSERT_GE(got.PlaylistCount(), 1);
        QStringList want;
        for (qsizetype e = 0; e < entriesRead; ++e)
            want.append(whole.PlaylistTable[0].Songs.List(e));
        for (const SongRecord& song : got.SongTable) {
            if (!want.contains(QString::number(song.TrackId)))
                want.append(QString::number(song.TrackId));
        }
        QStringList have;
        const PlaylistEntries& first = got.PlaylistTable[0].Songs;
        for (qsizetype e = 0; e < first.ListCount(); ++e)
            have.append(first.List(e));
        EXPECT_EQ(have, want);
        const QString name = got.PlaylistTable[0].PlayListName;
        if (name != whole.PlaylistTable[0].PlayListName)
            EXPECT_EQ(name, QStringLiteral("iPod [All Songs]"));
    }

    static QByteArray patched(QByteArray bytes, qsizetype offset, qint32 value)
    {
        qToLittleEndian(value, bytes.data() + offset);
        return bytes;
    }

    UiText uiText;
    QByteArray bytes;
    QList<RecordPlace> places;
    Library whole;
};

void expectSameSong(const SongRecord& got, const SongRecord& want)
{
    EXPECT_EQ(got.TrackId, want.TrackId);
    EXPECT_EQ(got.FileSize, want.FileSize);
    EXPECT_EQ(got.Title, want.Title);
    EXPECT_EQ(got.Artist, want.Artist);
    EXPECT_EQ(got.Album, want.Album);
    EXPECT_EQ(got.Genre, want.Genre);
    EXPECT_EQ(got.SourcePath, want.SourcePath);
}

TEST_F(Damage, ACutAnywhereKeepsExactlyTheRecordsBeforeIt)
{
    for (qsizetype cut = 0; cut <= bytes.size(); ++cut) {
        SCOPED_TRACE(cut);
        DatabaseReport report;
        const Library got = loadBytes(bytes.left(cut), &report);
        // A record is read when its header (a string record: all of it)
        // lies before the cut; the first one that does not is where the
        // damage is reported.
        qsizetype songs = 0;
        qsizetype playlists = 0;
        qsizetype entriesOfFirst = 0;
        qint32 dataset = 0;
        qint64 firstUnread = -1;
        for (const RecordPlace& place : places) {
            const qsizetype length = place.tag == "mhod"
                                         ? qFromLittleEndian<qint32>(bytes.constData() + place.offset + 8)
                                         : place.headerLength;
            if (place.offset + length > cut) {
                firstUnread = place.offset;
                break;
            }
            if (place.tag == "mhsd")
                dataset = qFromLittleEndian<qint32>(bytes.constData() + place.offset + 12);
            songs += place.tag == "mhit" ? 1 : 0;
            playlists += place.tag == "mhyp" && dataset != 3 ? 1 : 0;
            entriesOfFirst += place.tag == "mhip" && dataset != 3 && playlists == 1 ? 1 : 0;
        }
        ASSERT_EQ(report.isDatabase, cut >= 4);
        ASSERT_EQ(report.damagedAt, cut >= 4 ? firstUnread : -1);
        ASSERT_EQ(got.SongCount, songs);
        if (report.damaged()) {
            ASSERT_EQ(got.PlaylistCount(), std::max<qsizetype>(playlists, songs > 0 ? 1 : 0));
            expectFirstPlaylistNamesEverySongRead(got, entriesOfFirst);
        } else {
            ASSERT_EQ(got.PlaylistCount(), playlists);
        }
        // Every song but the last one read is whole; the last has the texts
        // read before the cut, each whole or missing.
        for (qsizetype i = 0; i < songs; ++i) {
            const SongRecord& want = whole.SongTable[i];
            const SongRecord& have = got.SongTable[i];
            if (i + 1 < songs) {
                expectSameSong(have, want);
                continue;
            }
            EXPECT_EQ(have.TrackId, want.TrackId);
            for (const auto& [a, b] : {std::pair{have.Title, want.Title}, std::pair{have.Artist, want.Artist},
                                       std::pair{have.Album, want.Album}, std::pair{have.Genre, want.Genre},
                                       std::pair{have.SourcePath, want.SourcePath}})
                EXPECT_TRUE(a.isEmpty() || a == b) << a.toStdString();
        }
        for (qsizetype p = report.damaged() ? 1 : 0; p < playlists; ++p) {
            const PlaylistEntries& have = got.PlaylistTable[p].Songs;
            const PlaylistEntries& want = whole.PlaylistTable[p].Songs;
            ASSERT_LE(have.ListCount(), want.ListCount());
            for (qsizetype e = 0; e < have.ListCount(); ++e)
                EXPECT_EQ(have.List(e), want.List(e));
            if (p + 1 < playlists)
                EXPECT_EQ(got.PlaylistTable[p].PlayListName, whole.PlaylistTable[p].PlayListName);
        }
    }
}

struct LengthCase
{
    const char* name;
    const char* tag;
    int nth;
    int fieldOffset; // 4: header length, 8: total length
    qint32 value;
    bool stopsThere;
};

class DamagedLengths : public Damage, public ::testing::WithParamInterface<LengthCase>
{};

TEST_P(DamagedLengths, EndTheWalkAtTheRecordOrChangeNothing)
{
    const LengthCase& c = GetParam();
    const RecordPlace place = nth(c.tag, c.nth);
    DatabaseReport report;
    const Library got = loadBytes(patched(bytes, place.offset + c.fieldOffset, c.value), &report);
    EXPECT_EQ(report.damagedAt, c.stopsThere ? place.offset : -1);
    qsizetype songsBefore = 0;
    qsizetype playlistsBefore = 0;
    qsizetype entriesOfFirst = 0;
    qint32 dataset = 0;
    for (const RecordPlace& other : places) {
        if (other.offset >= place.offset)
            break;
        if (other.tag == "mhsd")
            dataset = qFromLittleEndian<qint32>(bytes.constData() + other.offset + 12);
        songsBefore += other.tag == "mhit" ? 1 : 0;
        playlistsBefore += other.tag == "mhyp" && dataset != 3 ? 1 : 0;
        entriesOfFirst += other.tag == "mhip" && dataset != 3 && playlistsBefore == 1 ? 1 : 0;
    }
    if (!c.stopsThere) {
        EXPECT_EQ(got.SongCount, whole.SongCount);
        EXPECT_EQ(got.PlaylistCount(), whole.PlaylistCount());
        for (qsizetype i = 0; i < whole.SongCount; ++i)
            expectSameSong(got.SongTable[i], whole.SongTable[i]);
        return;
    }
    EXPECT_EQ(got.SongCount, songsBefore);
    EXPECT_EQ(got.PlaylistCount(), std::max<qsizetype>(playlistsBefore, songsBefore > 0 ? 1 : 0));
    expectFirstPlaylistNamesEverySongRead(got, entriesOfFirst);
    for (qsizetype i = 0; i + 1 < songsBefore; ++i)
        expectSameSong(got.SongTable[i], whole.SongTable[i]);
}

constexpr qint32 kHuge = std::numeric_limits<qint32>::max();

INSTANTIATE_TEST_SUITE_P(Table, DamagedLengths,
                         ::testing::Values(LengthCase{"DatabaseHeaderZero", "mhbd", 0, 4, 0, true},
                                           LengthCase{"DatasetHeaderNegative", "mhsd", 0, 4, -96, true},
                                           LengthCase{"TrackHeaderZero", "mhit", 2, 4, 0, true},
                                           LengthCase{"TrackHeaderNegative", "mhit", 1, 4, -1, true},
                                           LengthCase{"TrackHeaderHuge", "mhit", 3, 4, kHuge, true},
                                           LengthCase{"TrackTotalIsNotUsed", "mhit", 1, 8, -5, false},
                                           LengthCase{"StringTotalZero", "mhod", 4, 8, 0, true},
                                           LengthCase{"StringTotalNegative", "mhod", 7, 8, -40, true},
                                           LengthCase{"StringTotalHuge", "mhod", 9, 8, kHuge, true},
                                           LengthCase{"StringHeaderIsNotUsed", "mhod", 3, 4, 0, false},
                                           LengthCase{"ListCountIsNotUsed", "mhlt", 0, 8, -1, false},
                                           LengthCase{"PlaylistHeaderZero", "mhyp", 1, 4, 0, true},
                                           LengthCase{"ItemHeaderHuge", "mhip", 2, 4, kHuge - 3, true}),
                         [](const auto& info) { return std::string(info.param.name); });

struct TextLengthCase
{
    const char* name;
    qint32 textLength;
};

class DamagedTextLengths : public Damage, public ::testing::WithParamInterface<TextLengthCase>
{};

TEST_P(DamagedTextLengths, LoseOnlyThatText)
{
    // The first string record is the first track's title.
    const RecordPlace title = nth("mhod", 0);
    ASSERT_EQ(qFromLittleEndian<qint32>(bytes.constData() + title.offset + 12), 1);
    const Library got = loadBytes(patched(bytes, title.offset + 28, GetParam().textLength));
    ASSERT_EQ(got.SongCount, whole.SongCount);
    EXPECT_TRUE(got.SongTable[0].Title.isEmpty());
    EXPECT_EQ(got.SongTable[0].Artist, whole.SongTable[0].Artist);
    for (qsizetype i = 1; i < whole.SongCount; ++i)
        expectSameSong(got.SongTable[i], whole.SongTable[i]);
    EXPECT_EQ(got.PlaylistCount(), whole.PlaylistCount());
}

INSTANTIATE_TEST_SUITE_P(Table, DamagedTextLengths,
                         ::testing::Values(TextLengthCase{"Negative", -2}, TextLengthCase{"PastItsRecord", 1000},
                                           TextLengthCase{"OneTooMany", 2 * 11 + 1}, TextLengthCase{"Huge", kHuge}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Damage, OddTextLengthDropsTheHalfCodeUnit)
{
    const RecordPlace title = nth("mhod", 0);
    const Library got = loadBytes(patched(bytes, title.offset + 28, 2 * 11 - 1));
    ASSERT_EQ(got.SongCount, whole.SongCount);
    EXPECT_EQ(got.SongTable[0].Title, whole.SongTable[0].Title.left(10));
}

struct TinyCase
{
    const char* name;
    QByteArray bytes;
};

class NotADatabase : public ::testing::TestWithParam<TinyCase>
{};

TEST_P(NotADatabase, ListsNothingFromBytesOrFile)
{
    UiText uiText;
    uiText.SetLanguage(QStringLiteral("english"));
    Library library;
    const DatabaseReport fromBytes = LoadDatabaseFromBytes(GetParam().bytes, library, uiText);
    EXPECT_EQ(library.SongCount, 0);
    EXPECT_EQ(library.PlaylistCount(), 0);
    EXPECT_EQ(fromBytes.isDatabase, GetParam().bytes.startsWith("mhbd"));

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("iTunesDB"));
    ASSERT_TRUE(SampleDatabase::writeFile(path, GetParam().bytes));
    const DatabaseReport fromFile = LoadDatabase(path, library, uiText);
    EXPECT_TRUE(fromFile.readable);
    EXPECT_EQ(fromFile.isDatabase, fromBytes.isDatabase);
    // A database header alone is a database cut short.
    EXPECT_EQ(fromFile.damaged(), fromBytes.isDatabase);
    EXPECT_EQ(library.SongCount, 0);
    EXPECT_EQ(library.PlaylistCount(), 0);
}

QByteArray capitalTag()
{
    QByteArray bytes = ITunesDbWriter::write(SampleDatabase::standard());
    bytes.replace(0, 4, "MHBD");
    return bytes;
}

INSTANTIATE_TEST_SUITE_P(Table, NotADatabase,
                         ::testing::Values(TinyCase{"Empty", QByteArray()}, TinyCase{"ThreeBytes", QByteArray("mhb")},
                                           TinyCase{"TagOnly", QByteArray("mhbd")},
                                           TinyCase{"ShortHeader", QByteArray("mhbd\x0c\0\0", 7)},
                                           TinyCase{"CapitalTag", capitalTag()},
                                           TinyCase{"OtherFile", QByteArray("ID3\x04\0\0\0\0\0\0 music", 16)}),
                         [](const auto& info) { return std::string(info.param.name); });

// A record too short to hold the fields the walk reads from it is damage:
// the walk stops there and keeps what it read before. One byte more and it
// reads on.
struct ShortRecordCase
{
    const char* name;
    const char* tag;
    qint32 length; // header length; for a string record its total length
    bool inPlaylists;
    bool stops;
};

class ShortRecords : public ::testing::TestWithParam<ShortRecordCase>
{
protected:
    static DbRecord shortRecord(const ShortRecordCase& c)
    {
        DbRecord record = DbRecord::header("mhzz", c.length);
        record.bytes.replace(0, 4, c.tag);
        record.set32(12, 1).set32(16, 99).set32(24, 99);
        if (QByteArray(c.tag) == "mhod")
            record.set32(24, 1).set32(28, 0);
        return record;
    }

    static QByteArray database(const ShortRecordCase& c, qint64* shortAt = nullptr)
    {
        const DbRecord extra = shortRecord(c);
        QList<DbRecord> tracks{mhit({1, 10, 1, 2001, 128}, 0x9C, {}), mhit({2, 20, 2, 2002, 128}, 0x9C, {})};
        QList<DbRecord> items{mhip(1, {}), mhip(2, {})};
        (c.inPlaylists ? items : tracks).insert(1, extra);
        QList<qsizetype> offsets;
        const QByteArray bytes =
            mhbd(0x68, {mhsd(1, {mhlt(tracks)}), mhsd(2, {mhlp({mhyp(true, 2, items)})})}).serialize(&offsets);
        for (qsizetype offset : offsets) {
            if (shortAt && bytes.mid(offset, 4) == c.tag
                && qFromLittleEndian<qint32>(bytes.constData() + offset + 4) == c.length)
                *shortAt = offset;
        }
        return bytes;
    }
};

TEST_P(ShortRecords, StopTheWalkThereOrReadOn)
{
    const ShortRecordCase& c = GetParam();
    UiText uiText;
    uiText.SetLanguage(QStringLiteral("english"));
    Library library;
    qint64 shortAt = -1;
    const DatabaseReport report = LoadDatabaseFromBytes(database(c, &shortAt), library, uiText);
    ASSERT_GT(shortAt, 0);
    EXPECT_EQ(report.damagedAt, c.stops ? shortAt : -1);
    if (!c.stops) {
        ASSERT_GE(library.SongCount, 2);
        EXPECT_EQ(library.SongTable.last().TrackId, 2);
        ASSERT_GE(library.PlaylistCount(), 1);
        const PlaylistEntries& last = library.PlaylistTable.last().Songs;
        ASSERT_GE(last.ListCount(), 1);
        EXPECT_EQ(last.List(last.ListCount() - 1), QStringLiteral("2"));
        return;
    }
    // The songs read stay listed: in a playlist made for them, or added to
    // the first playlist after the entries read before the damage.
    if (!c.inPlaylists) {
        EXPECT_EQ(library.SongCount, 1);
        ASSERT_EQ(library.PlaylistCount(), 1);
        EXPECT_EQ(library.PlaylistTable[0].Songs.ListCount(), 1);
        EXPECT_EQ(library.PlaylistTable[0].Songs.List(0), QStringLiteral("1"));
        return;
    }
    EXPECT_EQ(library.SongCount, 2);
    ASSERT_EQ(library.PlaylistCount(), 1);
    const PlaylistEntries& first = library.PlaylistTable[0].Songs;
    ASSERT_EQ(first.ListCount(), 2);
    EXPECT_EQ(first.List(0), QStringLiteral("1"));
    EXPECT_EQ(first.List(1), QStringLiteral("2"));
}

INSTANTIATE_TEST_SUITE_P(Table, ShortRecords,
                         ::testing::Values(ShortRecordCase{"Track59", "mhit", 59, false, true},
                                           ShortRecordCase{"Track8", "mhit", 8, false, true},
                                           ShortRecordCase{"Track60", "mhit", 60, false, false},
                                           ShortRecordCase{"Dataset15", "mhsd", 15, false, true},
                                           ShortRecordCase{"Dataset16", "mhsd", 16, false, false},
                                           ShortRecordCase{"TitleString39", "mhod", 39, false, true},
                                           ShortRecordCase{"TitleString40", "mhod", 40, false, false},
                                           ShortRecordCase{"Unknown11", "mhzz", 11, false, true},
                                           ShortRecordCase{"Unknown12", "mhzz", 12, false, false},
                                           ShortRecordCase{"Playlist19", "mhyp", 19, true, true},
                                           ShortRecordCase{"Playlist20", "mhyp", 20, true, false},
                                           ShortRecordCase{"Item27", "mhip", 27, true, true},
                                           ShortRecordCase{"Item28", "mhip", 28, true, false},
                                           ShortRecordCase{"NameString39", "mhod", 39, true, true},
                                           ShortRecordCase{"NameString40", "mhod", 40, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

namespace {

// The iPod pulled during a load: the file shrinks under the reader. The load
// must not crash, must say it failed when it could not read on, and keeps what
// it read before: the songs of the windows read before the cut.
struct ShrinkCase
{
    int tracks;
    bool tracksInFirstWindow;
};

class ShrinkingFile : public ::testing::TestWithParam<ShrinkCase>
{};

TEST_P(ShrinkingFile, KeepsWhatWasReadAndNeverCrashes)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("iTunesDB"));
    const int tracks = GetParam().tracks;
    ASSERT_TRUE(LargeDatabase::ensure(path, tracks));
    ASSERT_GT(QFileInfo(path).size(), DatabaseBytes::kWindowSize);

    UiText uiText;
    uiText.SetLanguage(QStringLiteral("english"));
    Library library;
    bool cut = false;
    // The file is cut while the first record is read, through the question
    // the walk asks before every record.
    const bool ok = LoadDatabase(path, library, uiText, nullptr, [&] {
                        if (!cut)
                            cut = QFile::resize(path, 4096);
                        return false;
                    }).readable;

    ASSERT_TRUE(cut);
    EXPECT_FALSE(ok);
    qsizetype songsRead = 0;
    for (const SongRecord& song : library.SongTable)
        songsRead += song.TrackId != 0;
    if (GetParam().tracksInFirstWindow) {
        EXPECT_EQ(songsRead, tracks);
    } else {
        EXPECT_GT(songsRead, 0);
        EXPECT_LT(songsRead, tracks);
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, ShrinkingFile, ::testing::Values(ShrinkCase{200, true}, ShrinkCase{20'000, false}));

} // namespace
