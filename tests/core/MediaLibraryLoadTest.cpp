#include "core/DeviceDatabase.h"
#include "library/AudioFileMaker.h"
#include "library/DeviceDatabaseLoad.h"
#include "library/MediaLibraryWriter.h"
#include "settings/UiText.h"

#include "QtPrinters.h"
#include "SqliteFixture.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// 2024-03-01 12:00 UTC: in the device's seconds since 2001 and in Unix time.
constexpr qint64 kPlayedDevice = 730987200;
constexpr qint64 kPlayedUnix = 1709294400;

MediaLibraryWriter::Song song(qint64 pid, const QString& title, const QString& file)
{
    MediaLibraryWriter::Song song;
    song.pid = pid;
    song.title = title;
    song.artist = QStringLiteral("Anna");
    song.album = QStringLiteral("Dawn");
    song.albumArtist = QStringLiteral("Various");
    song.genre = QStringLiteral("Pop");
    song.composer = QStringLiteral("Bach");
    song.year = 1999;
    song.track = 7;
    song.disc = 2;
    song.lengthMs = 61000;
    song.fileSize = 4096;
    song.folder = QStringLiteral("iTunes_Control/Music/F01");
    song.file = file;
    return song;
}

// Three songs on the device (ids far past 32 bits, as a device's are), one
// item bought but not downloaded, and two playlists.
MediaLibraryWriter::Database threeSongs(MediaLibraryWriter::EntryLayout layout)
{
    MediaLibraryWriter::Database db;
    db.layout = layout;
    db.songs = {song(900000000001, QStringLiteral("First \u2019Light "), QStringLiteral("AAAA.mp3")),
                song(900000000002, QStringLiteral("Second"), QStringLiteral("BBBB.m4a")),
                song(900000000003, QStringLiteral("Third"), QStringLiteral("CCCC.mp3")),
                song(900000000004, QStringLiteral("In the Cloud"), QString())};
    db.songs[1].rating = 80;
    db.songs[1].playCount = 12;
    db.songs[1].lastPlayed = kPlayedDevice;
    db.songs[1].skipCount = 3;
    db.playlists = {{QStringLiteral("Road"), {900000000003, 900000000004, 900000000001}},
                    {QStringLiteral("Empty"), {}}};
    return db;
}

class MediaLibrary : public ::testing::Test
{
protected:
    MediaLibrary()
    {
        uiText.SetLanguage(QStringLiteral("english"));
        root = dir.filePath(QStringLiteral("Phone"));
        QDir(root).mkpath(QStringLiteral("iTunes_Control/iTunes"));
        QDir(root).mkpath(QStringLiteral("iTunes_Control/Music/F01"));
        database = root + QStringLiteral("/iTunes_Control/iTunes/MediaLibrary.sqlitedb");
    }

    void write(const MediaLibraryWriter::Database& db)
    {
        QString error;
        ASSERT_TRUE(MediaLibraryWriter::write(database, db, &error)) << error.toStdString();
    }

    DatabaseReport load() { return DeviceDatabaseLoad::load(database, library, uiText); }

    QStringList titles() const
    {
        QStringList titles;
        for (const SongRecord& song : library.SongTable)
            titles.append(song.Title);
        return titles;
    }

    // The titles of a playlist's entries, in order.
    QStringList playlistTitles(qsizetype index) const
    {
        QStringList titles;
        const PlaylistEntries& entries = library.PlaylistTable.at(index).Songs;
        for (qsizetype i = 0; i < entries.ListCount(); ++i)
            titles.append(library.SongTable.at(entries.List(i).toInt() - 1).Title);
        return titles;
    }

    QTemporaryDir dir;
    QString root;
    QString database;
    UiText uiText;
    Library library;
};

class MediaLibraryLayouts : public MediaLibrary, public ::testing::WithParamInterface<MediaLibraryWriter::EntryLayout>
{};

TEST_P(MediaLibraryLayouts, GivesTheSongsOnTheDeviceAndThePlaylistsInOrder)
{
    write(threeSongs(GetParam()));
    const DatabaseReport report = load();
    ASSERT_TRUE(report.readable && report.isDatabase);
    EXPECT_EQ(report.notes, QStringList{QStringLiteral("items with no file on the device, not listed: 1")});

    ASSERT_EQ(library.SongCount, 3);
    EXPECT_EQ(titles(),
              (QStringList{QStringLiteral("First 'Light"), QStringLiteral("Second"), QStringLiteral("Third")}));
    const SongRecord& second = library.SongTable[1];
    EXPECT_EQ(second.Artist, QStringLiteral("Anna"));
    EXPECT_EQ(second.Album, QStringLiteral("Dawn"));
    EXPECT_EQ(second.AlbumArtist, QStringLiteral("Various"));
    EXPECT_EQ(second.Genre, QStringLiteral("Pop"));
    EXPECT_EQ(second.Composer, QStringLiteral("Bach"));
    EXPECT_EQ(second.Year, QStringLiteral("1999"));
    EXPECT_EQ(second.Track, QStringLiteral("07"));
    EXPECT_EQ(second.Disc, 2);
    EXPECT_EQ(second.LengthMs, 61000);
    EXPECT_EQ(second.FileSize, 4096);
    EXPECT_EQ(second.SourcePath, QStringLiteral("\\iTunes_Control\\Music\\F01\\BBBB.m4a"));
    EXPECT_EQ(second.Rating, 80);
    EXPECT_EQ(second.PlayCount, 12);
    EXPECT_EQ(second.LastPlayed, kPlayedUnix);
    EXPECT_EQ(second.SkipCount, 3);
    EXPECT_EQ(second.DbId, 900000000002u);
    EXPECT_EQ(library.SongTable[0].PlayCount, 0);
    EXPECT_EQ(library.SongTable[0].LastPlayed, 0);

    // The master lists every song; the item not on the device is left out
    // of the playlist that names it.
    ASSERT_EQ(library.PlaylistCount(), 3);
    EXPECT_EQ(library.PlaylistTable[0].PlayListName, QStringLiteral("Phone [All Songs]"));
    EXPECT_EQ(playlistTitles(0).size(), 3);
    EXPECT_EQ(library.PlaylistTable[1].PlayListName, QStringLiteral("Road"));
    EXPECT_EQ(playlistTitles(1), (QStringList{QStringLiteral("Third"), QStringLiteral("First 'Light")}));
    EXPECT_EQ(library.PlaylistTable[2].Songs.ListCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(EntriesTableAndPackedIds, MediaLibraryLayouts,
                         ::testing::Values(MediaLibraryWriter::EntryLayout::EntriesTable,
                                           MediaLibraryWriter::EntryLayout::PackedIds));

TEST_F(MediaLibrary, IsNeitherChangedNorLocked)
{
    write(threeSongs(MediaLibraryWriter::EntryLayout::EntriesTable));
    const auto digest = [this] {
        QFile file(database);
        return file.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256)
                                              : QByteArray();
    };
    const QByteArray before = digest();
    const QStringList filesBefore = QDir(root + QStringLiteral("/iTunes_Control/iTunes")).entryList(QDir::Files);
    QFile(database).setPermissions(QFileDevice::ReadOwner);
    ASSERT_TRUE(load().isDatabase);
    EXPECT_EQ(library.SongCount, 3);
    EXPECT_EQ(digest(), before);
    EXPECT_EQ(QDir(root + QStringLiteral("/iTunes_Control/iTunes")).entryList(QDir::Files), filesBefore);
}

TEST_F(MediaLibrary, SaysOnceWhatIsNotInTheDatabase)
{
    MediaLibraryWriter::Database db = threeSongs(MediaLibraryWriter::EntryLayout::EntriesTable);
    db.withStats = false;
    write(db);
    SqliteFixture(database).run(QStringLiteral("DROP TABLE composer"));
    const DatabaseReport report = load();
    ASSERT_TRUE(report.isDatabase);
    EXPECT_EQ(library.SongCount, 3);
    for (const char* note : {"ratings are not in this database", "play counts are not in this database",
                             "last played dates are not in this database", "composers are not in this database"})
        EXPECT_EQ(report.notes.count(QString::fromLatin1(note)), 1) << note << '\n'
                                                                    << report.notes.join(u'\n').toStdString();
    EXPECT_EQ(library.SongTable[0].Composer, QString());
    EXPECT_EQ(library.SongTable[0].Artist, QStringLiteral("Anna"));
}

// A device's database holds tables this SQLite cannot open (modules and
// collations of the device's own): the rest is read.
TEST_F(MediaLibrary, ReadsWhatOpensBesideTablesThatDoNot)
{
    MediaLibraryWriter::Database db = threeSongs(MediaLibraryWriter::EntryLayout::EntriesTable);
    db.withStats = false;
    write(db);
    {
        SqliteFixture fixture(database);
        ASSERT_TRUE(fixture.run(QStringLiteral("ALTER TABLE composer RENAME TO composer_names; CREATE VIEW composer "
                                               "AS SELECT composer_pid, device_function(composer) AS composer FROM "
                                               "composer_names")));
        ASSERT_TRUE(fixture.addSchemaRow(QStringLiteral("table"), QStringLiteral("item_stats"),
                                         QStringLiteral("item_stats"),
                                         QStringLiteral("CREATE VIRTUAL TABLE item_stats USING device_only(item_pid, "
                                                        "user_rating)")));
        ASSERT_TRUE(fixture.addSchemaRow(QStringLiteral("index"), QStringLiteral("genre_by_name"),
                                         QStringLiteral("genre"),
                                         QStringLiteral("CREATE INDEX genre_by_name ON genre (genre COLLATE "
                                                        "device_sort)")));
    }
    const DatabaseReport report = load();
    ASSERT_TRUE(report.isDatabase) << report.notes.join(u'\n').toStdString();
    ASSERT_EQ(library.SongCount, 3) << report.notes.join(u'\n').toStdString();
    EXPECT_EQ(library.SongTable[1].Title, QStringLiteral("Second"));
    EXPECT_EQ(library.SongTable[1].Rating, 0);
    EXPECT_EQ(library.SongTable[1].Genre, QStringLiteral("Pop"));
    EXPECT_EQ(library.SongTable[1].Composer, QString());
    EXPECT_TRUE(report.notes.contains(QStringLiteral("ratings are not in this database")))
        << report.notes.join(u'\n').toStdString();
    EXPECT_TRUE(report.notes.contains(QStringLiteral("composers are not in this database")))
        << report.notes.join(u'\n').toStdString();
}

// A view that never ends, a title of megabytes: the statement fails, the
// load ends and says so.
TEST_F(MediaLibrary, BoundsTheWorkOfAHostileSchema)
{
    write(threeSongs(MediaLibraryWriter::EntryLayout::EntriesTable));
    {
        SqliteFixture fixture(database);
        ASSERT_TRUE(fixture.run(QStringLiteral(
            "ALTER TABLE genre RENAME TO genre_names; CREATE VIEW genre AS WITH RECURSIVE n(x) AS (SELECT 1 UNION "
            "ALL SELECT x + 1 FROM n) SELECT x AS genre_id, 'Pop' AS genre FROM n")));
        ASSERT_TRUE(fixture.run(QStringLiteral("UPDATE item_extra SET title = zeroblob(3000000) WHERE item_pid = "
                                               "900000000002")));
    }
    const DatabaseReport report = load();
    ASSERT_TRUE(report.isDatabase);
    EXPECT_EQ(report.notes.filter(QStringLiteral("table genre could not be read: ")).size(), 1)
        << report.notes.join(u'\n').toStdString();
    ASSERT_EQ(library.SongCount, 3);
    EXPECT_EQ(library.SongTable[1].Title, QString());
    EXPECT_EQ(library.SongTable[2].Title, QStringLiteral("Third"));
}

// The log beside a database in use holds its latest changes: they are read
// from a copy, and the device's files stay as they were.
TEST_F(MediaLibrary, ReadsTheChangesInTheWriteAheadLog)
{
    write(threeSongs(MediaLibraryWriter::EntryLayout::EntriesTable));
    SqliteFixture inUse(database);
    ASSERT_TRUE(inUse.run(QStringLiteral("PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0; "
                                         "UPDATE item_extra SET title = 'Renamed' WHERE item_pid = 900000000003")));
    const qint64 logSize = QFileInfo(database + QStringLiteral("-wal")).size();
    ASSERT_GT(logSize, 0);
    const DatabaseReport report = load();
    ASSERT_TRUE(report.isDatabase);
    EXPECT_EQ(library.SongTable.value(2).Title, QStringLiteral("Renamed"));
    EXPECT_TRUE(
        report.notes.contains(QStringLiteral("the database was read from a copy, with the changes in its log")));
    EXPECT_EQ(QFileInfo(database + QStringLiteral("-wal")).size(), logSize);
}

TEST_F(MediaLibrary, ThatCannotBeReadGivesWayToTheFilesTags)
{
    const QString song = root + QStringLiteral("/iTunes_Control/Music/F01/AAAA.mp3");
    AudioFileMaker::Tags tags;
    tags.title = QStringLiteral("Tagged Title");
    ASSERT_TRUE(AudioFileMaker::writeMpeg(song, 20) && AudioFileMaker::setTags(song, tags));
    QFile garbage(database);
    ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
    garbage.write(QByteArray(4096, 'x'));
    garbage.close();

    const DatabaseReport report = load();
    ASSERT_TRUE(report.readable && report.isDatabase);
    ASSERT_GE(report.notes.size(), 2);
    EXPECT_TRUE(report.notes[0].startsWith(QDir::toNativeSeparators(database) + QStringLiteral(" could not be read: ")))
        << report.notes[0].toStdString();
    EXPECT_EQ(report.notes[1], QStringLiteral("the songs were read from the tags of the files instead"));
    ASSERT_EQ(library.SongCount, 1);
    EXPECT_EQ(library.SongTable[0].Title, QStringLiteral("Tagged Title"));
}

struct FoundCase
{
    const char* name;
    QStringList files;
    DeviceDatabase::Kind kind;
    const char* file; // below the root
};

class DeviceDatabaseFind : public ::testing::TestWithParam<FoundCase>
{};

TEST_P(DeviceDatabaseFind, PicksTheDatabaseTheDeviceReadsFrom)
{
    QTemporaryDir dir;
    for (const QString& file : GetParam().files) {
        QDir(dir.path()).mkpath(QFileInfo(file).path());
        QFile made(dir.filePath(file));
        ASSERT_TRUE(made.open(QIODevice::WriteOnly));
        made.write("x");
    }
    const DeviceDatabase::Found found = DeviceDatabase::find(dir.path());
    EXPECT_EQ(found.kind, GetParam().kind);
    EXPECT_EQ(found.file, *GetParam().file ? dir.filePath(QString::fromLatin1(GetParam().file)) : QString());
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, DeviceDatabaseFind,
    ::testing::Values(
        FoundCase{"touch",
                  {QStringLiteral("iTunes_Control/iTunes/MediaLibrary.sqlitedb")},
                  DeviceDatabase::Kind::MediaLibrary,
                  "iTunes_Control/iTunes/MediaLibrary.sqlitedb"},
        FoundCase{"anyCase",
                  {QStringLiteral("itunes_control/ITUNES/medialibrary.SQLITEDB")},
                  DeviceDatabase::Kind::MediaLibrary,
                  "itunes_control/ITUNES/medialibrary.SQLITEDB"},
        FoundCase{"oldTouch",
                  {QStringLiteral("iTunes_Control/iTunes/iTunesCDB"),
                   QStringLiteral("iTunes_Control/iTunes/MediaLibrary.sqlitedb")},
                  DeviceDatabase::Kind::ITunesDb,
                  "iTunes_Control/iTunes/iTunesCDB"},
        FoundCase{"iPodFirst",
                  {QStringLiteral("iPod_Control/iTunes/iTunesDB"), QStringLiteral("iTunes_Control/iTunes/iTunesDB")},
                  DeviceDatabase::Kind::ITunesDb,
                  "iPod_Control/iTunes/iTunesDB"},
        FoundCase{"shuffle",
                  {QStringLiteral("iPod_Control/iTunes/iTunesSD")},
                  DeviceDatabase::Kind::ShuffleSd,
                  "iPod_Control/iTunes/iTunesSD"},
        FoundCase{"shuffleWithDatabase",
                  {QStringLiteral("iPod_Control/iTunes/iTunesSD"), QStringLiteral("iPod_Control/iTunes/iTunesDB")},
                  DeviceDatabase::Kind::ITunesDb,
                  "iPod_Control/iTunes/iTunesDB"},
        FoundCase{"nothing", {QStringLiteral("iTunes_Control/Music/F00/A.mp3")}, DeviceDatabase::Kind::None, ""}),
    [](const ::testing::TestParamInfo<FoundCase>& info) { return std::string(info.param.name); });

} // namespace
