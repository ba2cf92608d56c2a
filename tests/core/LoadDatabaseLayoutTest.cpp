#include "library/ITunesDbRecords.h"
#include "library/ITunesDbWriter.h"
#include "library/DatabaseLoad.h"
#include "settings/UiText.h"

#include "CompressedDatabaseWriter.h"
#include "QtPrinters.h"
#include "SampleDatabase.h"
#include "settings/TextId.h"

#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

using DatabaseLoad::LoadDatabase;
using DatabaseLoad::LoadDatabaseFromBytes;
using namespace ITunesDbRecords;

namespace {

// What the tables must hold for a database whose texts need no trimming.
struct Expected
{
    QList<SongRecord> songs;
    QList<QStringList> entries;
    QStringList names;
};

Expected expectedFor(const ITunesDbWriter::Database& db, const UiText& uiText)
{
    Expected expected;
    for (const ITunesDbWriter::Track& track : db.tracks) {
        SongRecord song;
        song.TrackId = track.fields.id;
        song.FileSize = track.fields.fileSize;
        if (track.fields.trackNumber > 0)
            song.Track = QStringLiteral("%1").arg(track.fields.trackNumber, 2, 10, QLatin1Char('0'));
        if (track.fields.year > 0)
            song.Year = QString::number(track.fields.year);
        song.BitRate = QString::number(track.fields.bitRate) + QStringLiteral(" Kbps");
        for (const ITunesDbWriter::Text& text : track.texts) {
            QString* field = text.type == 1    ? &song.Title
                             : text.type == 3  ? &song.Album
                             : text.type == 4  ? &song.Artist
                             : text.type == 5  ? &song.Genre
                             : text.type == 14 ? &song.Description
                                               : nullptr;
            if (field)
                *field = text.text;
            if (text.type == 2)
                song.SourcePath = QString(text.text).replace(u':', u'\\');
        }
        expected.songs.append(song);
    }
    for (qsizetype i = 0; i < db.playlists.size(); ++i) {
        QStringList ids;
        for (qint32 id : db.playlists[i].trackIds)
            ids.append(QString::number(id));
        expected.entries.append(ids);
        expected.names.append(i == 0 ? db.playlists[i].name + QStringLiteral(" [") + uiText[Text::AllSongs] + u']'
                                     : db.playlists[i].name);
    }
    return expected;
}

void expectTables(const Library& library, const Expected& expected)
{
    ASSERT_EQ(library.SongCount, expected.songs.size());
    for (qsizetype i = 0; i < expected.songs.size(); ++i) {
        const SongRecord& got = library.SongTable[i];
        const SongRecord& want = expected.songs[i];
        EXPECT_EQ(got.TrackId, want.TrackId) << "song " << i;
        EXPECT_EQ(got.FileSize, want.FileSize) << "song " << i;
        EXPECT_EQ(got.Track, want.Track) << "song " << i;
        EXPECT_EQ(got.Year, want.Year) << "song " << i;
        EXPECT_EQ(got.BitRate, want.BitRate) << "song " << i;
        EXPECT_EQ(got.Title, want.Title) << "song " << i;
        EXPECT_EQ(got.Artist, want.Artist) << "song " << i;
        EXPECT_EQ(got.Album, want.Album) << "song " << i;
        EXPECT_EQ(got.Genre, want.Genre) << "song " << i;
        EXPECT_EQ(got.SourcePath, want.SourcePath) << "song " << i;
        EXPECT_EQ(got.Description, want.Description) << "song " << i;
    }
    ASSERT_EQ(library.PlaylistCount(), expected.names.size());
    for (qsizetype i = 0; i < expected.names.size(); ++i) {
        const DevicePlaylist& playlist = library.PlaylistTable[i];
        EXPECT_EQ(playlist.PlayListName, expected.names[i]);
        QStringList entries;
        for (qsizetype e = 0; e < playlist.Songs.ListCount(); ++e)
            entries.append(playlist.Songs.List(e));
        EXPECT_EQ(entries, expected.entries[i]) << "playlist " << i;
    }
}

// Tracks carrying the records real devices put beside the texts: podcast
// addresses, chapter data, UTF-8 texts, sort texts and file kinds.
ITunesDbWriter::Database deviceLike()
{
    ITunesDbWriter::Database db = SampleDatabase::standard();
    db.tracks[0].texts.append({6, QStringLiteral("MPEG audio file"), TextEncoding::Utf16});
    db.tracks[0].texts.append({14, QStringLiteral("Recorded live"), TextEncoding::Utf16});
    db.tracks[1].texts.append({27, QStringLiteral("Second Wind, The"), TextEncoding::Utf16});
    db.tracks[2].texts[0].encoding = TextEncoding::Utf8;
    db.tracks[3].extras = {urlMhod(15, "http://example.org/show.xml"), urlMhod(16, "http://example.org/ep1.mp3"),
                           blobMhod(17, QByteArray(60, '\x07'))};
    db.tracks[3].texts.append({14, QStringLiteral("The first episode"), TextEncoding::Utf16});
    db.playlists[2].extras = {blobMhod(50, QByteArray(136, '\x01')), blobMhod(51, QByteArray(300, '\x02'))};
    return db;
}

struct LayoutCase
{
    const char* name;
    qint32 mhbdHeader;
    qint32 mhitHeader;
    QList<qint32> datasets;
};

class Layouts : public ::testing::TestWithParam<LayoutCase>
{
protected:
    Layouts() { uiText.SetLanguage(QStringLiteral("english")); }
    UiText uiText;
    Library library;
};

TEST_P(Layouts, ReadTheSameTables)
{
    ITunesDbWriter::Database db = deviceLike();
    db.mhbdHeaderLength = GetParam().mhbdHeader;
    db.mhitHeaderLength = GetParam().mhitHeader;
    db.datasetOrder = GetParam().datasets;
    const DatabaseReport report = LoadDatabaseFromBytes(ITunesDbWriter::write(db), library, uiText);
    EXPECT_TRUE(report.isDatabase);
    EXPECT_FALSE(report.damaged());
    expectTables(library, expectedFor(db, uiText));
}

TEST_P(Layouts, ReadTheSameFromTheCompressedForm)
{
    ITunesDbWriter::Database db = deviceLike();
    db.mhbdHeaderLength = GetParam().mhbdHeader;
    db.mhitHeaderLength = GetParam().mhitHeader;
    db.datasetOrder = GetParam().datasets;
    const QByteArray compressed = CompressedDatabaseWriter::write(db);
    ASSERT_NE(compressed.mid(db.mhbdHeaderLength, 2), QByteArray("mh"));
    const DatabaseReport report = LoadDatabaseFromBytes(compressed, library, uiText);
    EXPECT_TRUE(report.isDatabase);
    EXPECT_FALSE(report.damaged());
    expectTables(library, expectedFor(db, uiText));
}

INSTANTIATE_TEST_SUITE_P(Table, Layouts,
                         ::testing::Values(LayoutCase{"Classic", 0xF4, 0x248, {1, 3, 2, 4, 8, 6, 10, 5}},
                                           LayoutCase{"OldHeaders", 0x68, 0x9C, {1, 2}},
                                           LayoutCase{"MidHeaders", 0xBC, 0xF4, {1, 3, 2, 4, 5}},
                                           LayoutCase{"WideTrackHeader", 0xF4, 0x270, {1, 2, 3}},
                                           LayoutCase{"WiderStill", 0xF4, 0x328, {1, 4, 8, 2}},
                                           LayoutCase{"UnknownDatasets", 0xF4, 0x184, {9, 1, 11, 3, 2, 50}},
                                           LayoutCase{"PlaylistsTwice", 0xF4, 0x248, {1, 2, 5}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CompressedFile, IsReadFromDiskWithTheHeaderHoldingTheStoredSize)
{
    UiText uiText;
    uiText.SetLanguage(QStringLiteral("english"));
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const ITunesDbWriter::Database db = deviceLike();
    const QByteArray compressed = CompressedDatabaseWriter::write(db);
    EXPECT_EQ(qFromLittleEndian<qint32>(compressed.constData() + 8), compressed.size());
    EXPECT_LT(compressed.size(), ITunesDbWriter::write(db).size());
    const QString path = dir.filePath(QStringLiteral("iTunesCDB"));
    ASSERT_TRUE(SampleDatabase::writeFile(path, compressed));
    Library library;
    EXPECT_TRUE(LoadDatabase(path, library, uiText).readable);
    expectTables(library, expectedFor(db, uiText));
}

TEST(CompressedFile, CutShortKeepsTheSongsBeforeTheCut)
{
    UiText uiText;
    uiText.SetLanguage(QStringLiteral("english"));
    ITunesDbWriter::Database db;
    for (qint32 id = 1; id <= 400; ++id)
        db.tracks.append(SampleDatabase::track(id, QStringLiteral("Song %1").arg(id), QStringLiteral("Artist")));
    db.playlists = {{QStringLiteral("Dev"), {1, 2}, {}}};
    const QByteArray compressed = CompressedDatabaseWriter::write(db);
    Library library;
    const DatabaseReport report = LoadDatabaseFromBytes(compressed.left(compressed.size() / 2), library, uiText);
    // The stream ends early: what followed is lost even where the walk
    // found whole records up to the end of what was inflated.
    EXPECT_TRUE(report.damaged());
    EXPECT_GT(library.SongCount, 0);
    EXPECT_LT(library.SongCount, 400);
    for (qsizetype i = 0; i < library.SongCount; ++i)
        EXPECT_EQ(library.SongTable[i].TrackId, i + 1);
    // No playlist was reached: one is made that lists the songs read.
    ASSERT_EQ(library.PlaylistCount(), 1);
    EXPECT_EQ(library.PlaylistTable[0].Songs.ListCount(), library.SongCount);
}

} // namespace
