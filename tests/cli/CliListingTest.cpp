#include "core/IPodPath.h"
#include "library/AudioFileMaker.h"
#include "library/DatabaseLoad.h"
#include "library/ITunesDbWriter.h"
#include "library/MacTime.h"
#include "settings/UiText.h"

#include "CompressedDatabaseWriter.h"
#include "PlayCountsFile.h"
#include "ProgramRun.h"
#include "QtPrinters.h"
#include "SampleDatabase.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

namespace {

struct CliRun
{
    int exitCode = -1;
    QStringList lines; // stdout, split at line ends
    QString errors;
};

CliRun runCli(const QStringList& args)
{
    const ProgramRun program = runProgram(QStringLiteral(ZOPRA_CLI_PATH), args);
    CliRun run{program.exitCode, program.out.split(u'\n'), program.errors};
    if (run.lines.last().isEmpty())
        run.lines.removeLast();
    return run;
}
const QString kSongHeader =
    QStringLiteral("TrackId\tTitle\tArtist\tAlbum\tGenre\tFileSize\tYear\tTrack\tBitRate\tSourcePath\tDescription");

QString songLine(const SongRecord& s)
{
    QStringList cells{QString::number(s.TrackId),
                      s.Title,
                      s.Artist,
                      s.Album,
                      s.Genre,
                      QString::number(s.FileSize),
                      s.Year,
                      s.Track,
                      s.BitRate,
                      s.SourcePath,
                      s.Description};
    for (QString& cell : cells) {
        cell.replace(u'\t', u' ').replace(u'\r', u' ').replace(u'\n', u' ');
        for (QChar& c : cell) {
            if (c.category() == QChar::Other_Control)
                c = u'_';
        }
    }
    return cells.join(u'\t');
}

class Cli : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        database = SampleDatabase::standard();
        // A value holding a tab and a line break, and one with numbers the
        // list shows specially.
        database.tracks[0].texts.append(ITunesDbWriter::text(14, QStringLiteral("Live\tat the\r\nHall")));
        database.tracks[1].fields = {12, 2048, 3, 0, 128};
        // Terminal commands in a value reach the terminal as "_".
        database.tracks[2].texts.append(ITunesDbWriter::text(14, QStringLiteral("Ring\x1b[2J\x07\u009b"
                                                                                "31m")));
        // The iPod's folders as a FAT volume may list them.
        itunes = dir.filePath(QStringLiteral("ipod_control/itunes"));
        ASSERT_TRUE(QDir().mkpath(itunes));
        dbPath = itunes + QStringLiteral("/iTunesDB");
        ASSERT_TRUE(SampleDatabase::writeFile(dbPath, ITunesDbWriter::write(database)));
        uiText.SetLanguage(QStringLiteral("english"));
        ASSERT_TRUE(DatabaseLoad::LoadDatabase(dbPath, library, uiText).readable);
    }

    QTemporaryDir dir;
    ITunesDbWriter::Database database;
    QString itunes;
    QString dbPath;
    UiText uiText;
    Library library;
};

TEST_F(Cli, SongsListsEveryRecordFromARootOrAFile)
{
    for (const QString& root : {dir.path(), dbPath}) {
        const CliRun run = runCli({QStringLiteral("songs"), root});
        ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
        ASSERT_EQ(run.lines.size(), library.SongCount + 1);
        EXPECT_EQ(run.lines[0], kSongHeader);
        for (qsizetype i = 0; i < library.SongCount; ++i)
            EXPECT_EQ(run.lines[i + 1], songLine(library.SongTable[i]));
        EXPECT_EQ(run.lines[1].split(u'\t').last(), QStringLiteral("Live at the  Hall"));
        EXPECT_EQ(run.lines[2], QStringLiteral("12\tSecond Wind\tAnna\tDawn\tPop\t2048\t\t03\t128 Kbps\t"
                                               "\\iPod_Control\\Music\\F01\\BBBB.mp3\t"));
        EXPECT_TRUE(run.lines[3].contains(QStringLiteral("Café Noir\tÉmile")));
    }
}

TEST_F(Cli, AllFieldsAddsTheFieldsTheListDoesNotShow)
{
    database.tracks[2].fields = {13, 4096, 1, 2003, 256, 215733, 2, 3};
    database.tracks[2].fields.rating = 60;
    database.tracks[2].fields.playCount = 7;
    database.tracks[2].fields.skipCount = 1;
    database.tracks[2].fields.compilation = true;
    database.tracks[2].texts.append(ITunesDbWriter::text(12, QStringLiteral(" J. S. Bach ")));
    database.tracks[2].texts.append(ITunesDbWriter::text(22, QStringLiteral("Various\u2019 Artists")));
    ASSERT_TRUE(SampleDatabase::writeFile(dbPath, ITunesDbWriter::write(database)));
    // Played twice more on the device, last on 2021-06-01 12:00 UTC.
    ASSERT_TRUE(PlayCountsFile::writeBeside(
        dbPath, PlayCountsFile::bytes({{}, {}, {2, MacTime::fromUnix(1622548800), 60}}, 0x10)));
    const QString header = kSongHeader
                           + QStringLiteral("\tAlbumArtist\tComposer\tDisc\tDiscs\tLengthMs"
                                            "\tRating\tPlayCount\tLastPlayed\tSkipCount\tCompilation");
    ASSERT_TRUE(DatabaseLoad::LoadDatabase(dbPath, library, uiText).readable);
    const QString usual = songLine(library.SongTable[2]);
    const QString credited =
        usual + QStringLiteral("\tVarious' Artists\tJ. S. Bach\t2\t3\t215733\t3\t9\t2021-06-01T12:00:00Z\t1\t1");

    CliRun run = runCli({QStringLiteral("songs"), dir.path(), QStringLiteral("--all-fields")});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    ASSERT_EQ(run.lines.size(), 5);
    EXPECT_EQ(run.lines[0], header);
    EXPECT_EQ(run.lines[3], credited);
    EXPECT_TRUE(run.lines[2].endsWith(QStringLiteral("\t\t\t0\t0\t0\t0\t0\t\t0\t0"))) << run.lines[2].toStdString();
    EXPECT_EQ(run.errors, QString());

    run = runCli({QStringLiteral("playlist"), dbPath, QStringLiteral("1"), QStringLiteral("--all-fields")});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    ASSERT_EQ(run.lines.size(), 3);
    EXPECT_EQ(run.lines[0], header);
    EXPECT_EQ(run.lines[1], credited);

    // Without the option nothing of them shows.
    run = runCli({QStringLiteral("songs"), dir.path()});
    ASSERT_EQ(run.lines.size(), 5);
    EXPECT_EQ(run.lines[0], kSongHeader);
    EXPECT_EQ(run.lines[3], usual);
}

TEST_F(Cli, ADamagedPlayCountsFileIsNamedAndLeavesTheDatabaseCounts)
{
    database.tracks[0].fields.playCount = 4;
    ASSERT_TRUE(SampleDatabase::writeFile(dbPath, ITunesDbWriter::write(database)));
    ASSERT_TRUE(PlayCountsFile::writeBeside(dbPath, PlayCountsFile::bytes({{5}}).chopped(1)));
    const CliRun run = runCli({QStringLiteral("songs"), dir.path(), QStringLiteral("--all-fields")});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    EXPECT_EQ(run.errors, QStringLiteral("Play Counts ignored: damaged\n"));
    ASSERT_GE(run.lines.size(), 2);
    EXPECT_EQ(run.lines[1].split(u'\t').value(17), QStringLiteral("4"));
}

// The database gone, the songs' files still there.
TEST(CliFromFiles, ListsTheSongsOfTheTagsAndCountsTheFilesLeftOut)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString root = dir.filePath(QStringLiteral("Rescue"));
    const QString folder = root + QStringLiteral("/iPod_Control/Music/F07");
    ASSERT_TRUE(QDir().mkpath(folder));
    AudioFileMaker::Tags tags;
    tags.title = QStringLiteral("Tagged");
    tags.artist = QStringLiteral("Anna");
    tags.composer = QStringLiteral("Bach");
    tags.disc = 2;
    ASSERT_TRUE(AudioFileMaker::writeMpeg(folder + QStringLiteral("/A.mp3"), 40));
    ASSERT_TRUE(AudioFileMaker::setTags(folder + QStringLiteral("/A.mp3"), tags));
    ASSERT_TRUE(AudioFileMaker::writeMpeg(folder + QStringLiteral("/B.mp3"), 10));
    ASSERT_TRUE(SampleDatabase::writeFile(folder + QStringLiteral("/C.mp3"), "not audio"));
    const qint64 sizeA = QFileInfo(folder + QStringLiteral("/A.mp3")).size();

    CliRun run =
        runCli({QStringLiteral("songs"), root, QStringLiteral("--from-files"), QStringLiteral("--all-fields")});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    EXPECT_EQ(run.errors, QStringLiteral("1 files left out: not readable as audio\n"
                                         "2 songs found in \\iPod_Control\\Music\n"));
    ASSERT_EQ(run.lines.size(), 3);
    EXPECT_EQ(run.lines[1], QStringLiteral("1\tTagged\tAnna\t\t\t%1\t\t\t128 Kbps\t"
                                           "\\iPod_Control\\Music\\F07\\A.mp3\t\t\tBach\t2\t0\t1043\t0\t0\t\t0\t0")
                                .arg(sizeA));
    EXPECT_TRUE(run.lines[2].startsWith(QStringLiteral("2\tB\t"))) << run.lines[2].toStdString();

    run = runCli({QStringLiteral("playlists"), root, QStringLiteral("--from-files")});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    EXPECT_EQ(run.lines,
              (QStringList{QStringLiteral("Index\tName\tEntries"), QStringLiteral("0\tRescue [All Songs]\t2")}));

    run = runCli({QStringLiteral("playlist"), root, QStringLiteral("0"), QStringLiteral("--from-files")});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    EXPECT_EQ(run.lines.size(), 3);

    // The copy takes its songs from the same source.
    const QString out = dir.filePath(QStringLiteral("out"));
    run = runCli({QStringLiteral("copy"), root, QStringLiteral("--from-files"), QStringLiteral("--out"), out});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    EXPECT_EQ(run.lines, QStringList{QStringLiteral("copied 2, damaged (kept) 0, skipped 0, failed 0")});
    // An empty album is a folder "_", so no level folds away.
    QFile copied(out + QStringLiteral("/Anna/_/Tagged.mp3"));
    QFile source(folder + QStringLiteral("/A.mp3"));
    ASSERT_TRUE(copied.open(QIODevice::ReadOnly));
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    EXPECT_EQ(copied.readAll(), source.readAll());
    QStringList untagged;
    for (QDirIterator it(out, {QStringLiteral("B.mp3")}, QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
        untagged << it.next();
    EXPECT_EQ(untagged.size(), 1) << untagged.join(u' ').toStdString();

    // Without the option the missing database is an error, as before.
    run = runCli({QStringLiteral("songs"), root});
    EXPECT_EQ(run.exitCode, 2);
}

struct LanguageCase
{
    const char* language;
    const char16_t* master;
};

class CliLanguages : public Cli, public ::testing::WithParamInterface<LanguageCase>
{};

TEST_P(CliLanguages, PlaylistsShowTheMasterLabelOfTheLanguage)
{
    QStringList args{QStringLiteral("playlists"), dir.path()};
    if (GetParam().language)
        args << QStringLiteral("--lang") << QString::fromLatin1(GetParam().language);
    const CliRun run = runCli(args);
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    EXPECT_EQ(run.lines,
              (QStringList{QStringLiteral("Index\tName\tEntries"),
                           QStringLiteral("0\t") + QString::fromUtf16(GetParam().master) + QStringLiteral("\t4"),
                           QStringLiteral("1\tFavourites\t3"), QStringLiteral("2\tTwice\t2")}));
}

INSTANTIATE_TEST_SUITE_P(Table, CliLanguages,
                         ::testing::Values(LanguageCase{nullptr, u"Bob's iPod [All Songs]"},
                                           LanguageCase{"english", u"Bob's iPod [All Songs]"},
                                           LanguageCase{"german", u"Bob's iPod [Alle Lieder]"},
                                           LanguageCase{"spanish", u"Bob's iPod [Todas las Canciones]"}));

TEST_F(Cli, PlaylistListsEntriesInOrderWithEveryMatch)
{
    struct Case
    {
        const char* number;
        QList<qsizetype> songs;
    };
    for (const Case& c : {Case{"1", {2, 0}}, Case{"2", {1, 1}}, Case{"0", {0, 1, 2, 3}}}) {
        const CliRun run = runCli({QStringLiteral("playlist"), dbPath, QString::fromLatin1(c.number)});
        ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
        QStringList expected{kSongHeader};
        for (qsizetype i : c.songs)
            expected.append(songLine(library.SongTable[i]));
        EXPECT_EQ(run.lines, expected) << "playlist " << c.number;
    }
}

TEST_F(Cli, TheCompressedDatabaseIsReadWhenItIsNotEmpty)
{
    ITunesDbWriter::Database other;
    other.tracks = {SampleDatabase::track(501, QStringLiteral("From the compressed file"))};
    other.playlists = {{QStringLiteral("Nano"), {501}, {}}};
    ASSERT_TRUE(
        SampleDatabase::writeFile(itunes + QStringLiteral("/iTunesCDB"), CompressedDatabaseWriter::write(other)));
    ASSERT_TRUE(SampleDatabase::writeFile(dbPath, QByteArray()));
    const CliRun run = runCli({QStringLiteral("songs"), dir.path()});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    ASSERT_EQ(run.lines.size(), 2);
    EXPECT_TRUE(run.lines[1].startsWith(QStringLiteral("501\tFrom the compressed file\t")));
}

struct ErrorCase
{
    const char* name;
    QStringList args;  // "@DB" is the database, "@ROOT" the root, "@DIR" an empty folder
    const char* named; // what the error line must mention
};

class CliErrors : public Cli, public ::testing::WithParamInterface<ErrorCase>
{};

TEST_P(CliErrors, GiveOneLineOnStandardErrorAndExitCode2)
{
    const QString empty = dir.filePath(QStringLiteral("empty"));
    ASSERT_TRUE(QDir().mkpath(empty));
    QStringList args;
    for (QString arg : GetParam().args)
        args.append(arg.replace(QStringLiteral("@DB"), dbPath)
                        .replace(QStringLiteral("@ROOT"), dir.path())
                        .replace(QStringLiteral("@DIR"), empty));
    const CliRun run = runCli(args);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.lines.isEmpty()) << run.lines.join(u'|').toStdString();
    EXPECT_EQ(run.errors.count(u'\n'), 1) << run.errors.toStdString();
    const QString named = QString::fromLatin1(GetParam().named)
                              .replace(QStringLiteral("@DB"), dbPath)
                              .replace(QStringLiteral("@DIR"), empty)
                              .replace(QStringLiteral("@ROOT"), dir.path());
    EXPECT_TRUE(run.errors.contains(named)) << run.errors.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Table, CliErrors,
    ::testing::Values(ErrorCase{"MissingPath", {"songs", "@ROOT/nothing-here"}, "@ROOT/nothing-here"},
                      ErrorCase{"FolderWithoutDatabase", {"playlists", "@DIR"}, "@DIR"},
                      ErrorCase{"PlaylistOutOfRange", {"playlist", "@DB", "3"}, "@DB"},
                      ErrorCase{"PlaylistNotANumber", {"playlist", "@ROOT", "first"}, "first"},
                      ErrorCase{"UnknownLanguage", {"songs", "@DB", "--lang", "latin"}, "latin"},
                      ErrorCase{"LanguageMissing", {"songs", "@DB", "--lang"}, "--lang"},
                      ErrorCase{"TooManyArguments", {"songs", "@DB", "extra"}, "argument"},
                      ErrorCase{"NoRoot", {"playlists"}, "argument"},
                      ErrorCase{"UnknownCommand", {"dance", "@DB"}, "dance"}, ErrorCase{"NoCommand", {}, "usage"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CliDemo, MakeDemoWritesAnIPodThatSongsLists)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString root = dir.filePath(QStringLiteral("demo"));
    CliRun run = runCli({QStringLiteral("make-demo"), root});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();

    run = runCli({QStringLiteral("songs"), root});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    ASSERT_GE(run.lines.size(), 36);
    QSet<QString> artists, albums, genres;
    bool nonAscii = false;
    for (qsizetype i = 1; i < run.lines.size(); ++i) {
        const QStringList cells = run.lines[i].split(u'\t');
        ASSERT_EQ(cells.size(), 11) << run.lines[i].toStdString();
        artists.insert(cells[2]);
        albums.insert(cells[3]);
        genres.insert(cells[4]);
        for (QChar c : run.lines[i])
            nonAscii = nonAscii || c.unicode() > 0x7F;
        // Every song's file is where the database says, with its size, and
        // starts as a playable WAV file.
        const QString file = IPodPath::resolve(root, cells[9]);
        ASSERT_TRUE(IPodPath::fileExists(file)) << cells[9].toStdString();
        EXPECT_EQ(QFileInfo(file).size(), cells[5].toLongLong());
        QFile wav(file);
        ASSERT_TRUE(wav.open(QIODevice::ReadOnly));
        const QByteArray head = wav.read(12);
        EXPECT_TRUE(head.startsWith("RIFF") && head.endsWith("WAVE"));
    }
    EXPECT_GE(artists.size(), 3);
    EXPECT_GE(albums.size(), 3);
    EXPECT_GE(genres.size(), 3);
    EXPECT_TRUE(nonAscii);

    run = runCli({QStringLiteral("playlists"), root});
    ASSERT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.lines.size(), 1 + 4);

    // The podcast list is there too, in a dataset of type 3.
    QFile db(IPodPath::databaseFile(root));
    ASSERT_TRUE(db.open(QIODevice::ReadOnly));
    const QByteArray bytes = db.readAll();
    bool podcasts = false;
    for (qsizetype at = bytes.indexOf("mhsd"); at >= 0 && !podcasts; at = bytes.indexOf("mhsd", at + 4))
        podcasts = qFromLittleEndian<qint32>(bytes.constData() + at + 12) == 3;
    EXPECT_TRUE(podcasts);
}

// The iPod's covers reach the copy: a cover.jpg in the album folders, and
// none when it is not wanted.
TEST(CliDemo, ACopyOfTheDemoPutsTheIPodsCoverIntoEachAlbumFolder)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString root = dir.filePath(QStringLiteral("demo"));
    ASSERT_EQ(runCli({QStringLiteral("make-demo"), root}).exitCode, 0);

    const QString out = dir.filePath(QStringLiteral("out"));
    CliRun run = runCli({QStringLiteral("copy"), root, QStringLiteral("--out"), out});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    // Every album of the demo has a cover but the podcast's.
    int covered = 0;
    for (QDirIterator it(out, {QStringLiteral("cover.jpg")}, QDir::Files, QDirIterator::Subdirectories);
         it.hasNext();) {
        QFile cover(it.next());
        ASSERT_TRUE(cover.open(QIODevice::ReadOnly));
        EXPECT_TRUE(cover.read(3) == QByteArray("\xFF\xD8\xFF", 3)) << cover.fileName().toStdString();
        ++covered;
    }
    EXPECT_GE(covered, 3);

    const QString bare = dir.filePath(QStringLiteral("bare"));
    run = runCli({QStringLiteral("copy"), root, QStringLiteral("--out"), bare, QStringLiteral("--cover-jpg"),
                  QStringLiteral("no")});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    QStringList covers;
    for (QDirIterator it(bare, {QStringLiteral("cover.jpg")}, QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
        covers.append(it.next());
    EXPECT_EQ(covers, QStringList());
}

} // namespace
