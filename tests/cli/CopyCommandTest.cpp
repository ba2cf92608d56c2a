#include "core/IPodPath.h"
#include "device/DemoIPod.h"
#include "library/SongIndex.h"
#include "library/artwork/ArtworkLibrary.h"
#include "library/mdliTunesDBLoad.h"
#include "settings/UiText.h"
#include "transfer/OutputPath.h"

#include "QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>

namespace {

struct CopyRun
{
    int exitCode = -1;
    QString out;
    QString errors;
};

// Runs a copy of zopra-cli placed in its own folder, so that debug.txt there
// switches its log on without touching the build folder.
class CopyCommandTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        ASSERT_TRUE(QDir(m_dir.path()).mkdir(QStringLiteral("bin")));
        m_cli = m_dir.filePath(QStringLiteral("bin/zopra-cli"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(ZOPRA_CLI_PATH), m_cli));
        QString error;
        ASSERT_TRUE(DemoIPod::write(root(), &error)) << error.toStdString();
        m_uiText.SetLanguage(QStringLiteral("english"));
        ASSERT_TRUE(mdliTunesDBLoad::LoadDatabase(IPodPath::databaseFile(root()), m_library, m_uiText).readable);
    }

    QString root() const { return m_dir.filePath(QStringLiteral("ipod")); }
    QString out() const { return m_dir.filePath(QStringLiteral("out")); }

    CopyRun copy(QStringList args, const QByteArray& input = {}) const
    {
        args.prepend(root());
        args.prepend(QStringLiteral("copy"));
        QProcess process;
        process.start(m_cli, args);
        process.write(input);
        process.closeWriteChannel();
        CopyRun run;
        if (!process.waitForFinished(60000))
            return run;
        run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        run.out = QString::fromUtf8(process.readAllStandardOutput());
        run.errors = QString::fromUtf8(process.readAllStandardError());
        return run;
    }

    // Starts a copy of the master playlist that the test then interrupts.
    void start(QProcess& process, QStringList args) const
    {
        args.prepend(root());
        args.prepend(QStringLiteral("copy"));
        process.start(m_cli, args);
        process.closeWriteChannel();
        ASSERT_TRUE(process.waitForStarted());
    }

    // Gives the song a large source file without using the space, so that
    // its copy takes long enough to be caught in the middle.
    void makeLarge(const SongRecord& song, int megabytes = 1024) const
    {
        QFile file(IPodPath::resolve(root(), song.SourcePath));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.resize(qint64(megabytes) << 20));
    }

    // True once the process says, with --verbose, that the song's first
    // bytes are written: its copy is under way. Read line by line from
    // standard error, so the test waits on the child, not on a clock.
    static bool waitUntilCopying(QProcess& process, const SongRecord& song)
    {
        const QByteArray line =
            (QStringLiteral("copying: ") + song.Artist + QStringLiteral(" - ") + song.Title).toUtf8();
        process.setReadChannel(QProcess::StandardError);
        for (;;) {
            while (process.canReadLine()) {
                if (process.readLine().trimmed() == line)
                    return true;
            }
            if (!process.waitForReadyRead(60000))
                return false;
        }
    }

    QList<const SongRecord*> playlistSongs(qsizetype playlist) const
    {
        QList<const SongRecord*> songs;
        for (qsizetype index : SongIndex(m_library.SongTable).songsOf(m_library.PlaylistTable[playlist]))
            songs.append(&m_library.SongTable[index]);
        return songs;
    }

    // The destination under the default pattern, built from the record's
    // fields; the demo's names hold nothing that cleaning would change
    // except what ensureValidFileString removes.
    QString destinationOf(const SongRecord& song) const
    {
        QStringList parts = {song.Artist, song.Album, song.Title};
        for (QString& part : parts)
            OutputPath::ensureValidFileString(part, false);
        return out() + u'/' + parts.join(u'/') + OutputPath::sourceExtension(song.SourcePath);
    }

    // The cover.jpg of the song's album folder and the iPod's picture that it
    // must hold; no file when the iPod has no picture for the song.
    QHash<QString, QByteArray> coversOf(const QList<const SongRecord*>& songs) const
    {
        ArtworkLibrary art;
        art.load(root());
        QHash<QString, QByteArray> covers;
        for (const SongRecord* song : songs) {
            const QByteArray jpeg = art.jpegFor(song->ArtworkLink, song->DbId);
            if (!jpeg.isEmpty())
                covers.insert(QFileInfo(destinationOf(*song)).path() + QStringLiteral("/cover.jpg"), jpeg);
        }
        return covers;
    }

    QByteArray read(const QString& path) const
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    QByteArray sourceBytes(const SongRecord& song) const { return read(IPodPath::resolve(root(), song.SourcePath)); }

    QStringList filesBelow(const QString& folder) const
    {
        QStringList files;
        QDir dir(folder);
        for (const QFileInfo& info : dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
            if (info.isDir())
                files += filesBelow(info.filePath());
            else
                files.append(info.filePath());
        }
        return files;
    }

    QTemporaryDir m_dir;
    QString m_cli;
    UiText m_uiText;
    Library m_library;
};

TEST_F(CopyCommandTest, CopiesTheMasterPlaylistFileByFileWithPlaylistAndLog)
{
    QFile log(m_dir.filePath(QStringLiteral("bin/debug.txt")));
    ASSERT_TRUE(log.open(QIODevice::WriteOnly));
    log.close();

    const CopyRun run = copy({QStringLiteral("--out"), out(), QStringLiteral("--m3u")});

    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    const QList<const SongRecord*> songs = playlistSongs(0);
    ASSERT_FALSE(songs.isEmpty());
    EXPECT_EQ(run.out, QStringLiteral("copied %1, skipped 0, failed 0\n").arg(songs.size()));

    const QString playlistFile = out() + u'/' + m_library.PlaylistTable[0].PlayListName + QStringLiteral(".m3u");
    QByteArray expectedPlaylist = "#EXTM3U\r\n";
    QStringList expectedFiles = {playlistFile, out() + QStringLiteral("/library.csv")};
    for (const SongRecord* song : songs) {
        const QString destination = destinationOf(*song);
        EXPECT_EQ(read(destination), sourceBytes(*song)) << destination.toStdString();
        EXPECT_EQ(QFileInfo(destination).lastModified(),
                  QFileInfo(IPodPath::resolve(root(), song->SourcePath)).lastModified());
        expectedFiles.append(destination);
        QString title = song->Title;
        OutputPath::ensureValidFileString(title, false);
        expectedPlaylist +=
            "#EXTINF:0," + title.toUtf8() + "\r\n" + QDir::toNativeSeparators(destination).toUtf8() + "\r\n";
    }
    // Each album folder gets the iPod's cover (the demo's podcast has none).
    const QHash<QString, QByteArray> covers = coversOf(songs);
    ASSERT_FALSE(covers.isEmpty());
    for (auto cover = covers.begin(); cover != covers.end(); ++cover) {
        EXPECT_EQ(read(cover.key()), cover.value()) << cover.key().toStdString();
        expectedFiles.append(cover.key());
    }
    QStringList actualFiles = filesBelow(out());
    actualFiles.sort();
    expectedFiles.sort();
    EXPECT_EQ(actualFiles, expectedFiles);
    EXPECT_EQ(read(playlistFile), expectedPlaylist);

    const QStringList logLines =
        QString::fromUtf8(read(log.fileName())).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(logLines.size(), 8 + 4 * songs.size());
    EXPECT_TRUE(logLines.first().endsWith(QStringLiteral(" - ** Starting Copy Routine ***")));
    EXPECT_TRUE(logLines.last().contains(QStringLiteral(" - 13 Destination folder exists = [")));
}

TEST_F(CopyCommandTest, ExistingFilesAreSkippedWithoutATerminalAndOverwrittenOnRequest)
{
    ASSERT_EQ(copy({QStringLiteral("--out"), out()}).exitCode, 0);
    const QList<const SongRecord*> songs = playlistSongs(0);
    QFile changed(destinationOf(*songs[0]));
    ASSERT_TRUE(changed.open(QIODevice::WriteOnly | QIODevice::Truncate));
    changed.write("old");
    changed.close();

    const CopyRun skipped = copy({QStringLiteral("--out"), out()});
    EXPECT_EQ(skipped.exitCode, 0);
    EXPECT_EQ(skipped.out, QStringLiteral("copied 0, skipped %1, failed 0\n").arg(songs.size()));
    EXPECT_EQ(read(changed.fileName()), QByteArray("old"));

    const CopyRun overwritten = copy({QStringLiteral("--out"), out(), QStringLiteral("--existing=overwrite")});
    EXPECT_EQ(overwritten.exitCode, 0);
    EXPECT_EQ(overwritten.out, QStringLiteral("copied %1, skipped 0, failed 0\n").arg(songs.size()));
    EXPECT_EQ(read(changed.fileName()), sourceBytes(*songs[0]));
}

// With --verbose each song that is copied is named once, in the order of the
// copy, as its first bytes are written; a skipped song is not.
TEST_F(CopyCommandTest, VerboseNamesEachSongAsItsCopyBegins)
{
    const QList<const SongRecord*> songs = playlistSongs(0);
    QStringList expected;
    for (const SongRecord* song : songs)
        expected << QStringLiteral("copying: ") + song->Artist + QStringLiteral(" - ") + song->Title;
    const auto copyingLines = [](const QString& errors) {
        return errors.split(u'\n').filter(QRegularExpression(QStringLiteral("^copying: ")));
    };

    const CopyRun first = copy({QStringLiteral("--out"), out(), QStringLiteral("--verbose")});
    ASSERT_EQ(first.exitCode, 0) << first.errors.toStdString();
    EXPECT_EQ(copyingLines(first.errors), expected);

    const CopyRun skipped = copy({QStringLiteral("--out"), out(), QStringLiteral("--verbose")});
    EXPECT_EQ(skipped.out, QStringLiteral("copied 0, skipped %1, failed 0\n").arg(songs.size()));
    EXPECT_EQ(copyingLines(skipped.errors), QStringList());
}

TEST_F(CopyCommandTest, AskReadsTheFourAnswersFromStandardInput)
{
    const QList<const SongRecord*> songs = playlistSongs(0);
    ASSERT_GE(songs.size(), 4);
    QStringList ids;
    for (int i = 0; i < 4; ++i)
        ids.append(QString::number(songs[i]->TrackId));
    const QStringList args = {QStringLiteral("--out"), out(), QStringLiteral("--only"), ids.join(u',')};
    ASSERT_EQ(copy(args).exitCode, 0);
    for (int i = 0; i < 4; ++i) {
        QFile file(destinationOf(*songs[i]));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("old");
    }

    // "x" is no answer and is asked again; then No, then Yes to All.
    const CopyRun run = copy(args + QStringList{QStringLiteral("--existing"), QStringLiteral("ask")}, "x\nn\na\n");

    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, QStringLiteral("copied 3, skipped 1, failed 0\n"));
    EXPECT_EQ(run.errors.count(QStringLiteral("[a] Yes to All")), 3);
    EXPECT_EQ(read(destinationOf(*songs[0])), QByteArray("old"));
    for (int i = 1; i < 4; ++i)
        EXPECT_EQ(read(destinationOf(*songs[i])), sourceBytes(*songs[i]));
}

TEST_F(CopyCommandTest, PlaylistSearchOnlyAndPatternChooseWhatIsCopiedAndWhere)
{
    const QStringList noCovers = {QStringLiteral("--cover-jpg"), QStringLiteral("no")};
    const QList<const SongRecord*> second = playlistSongs(2);
    const CopyRun byPlaylist = copy(
        {QStringLiteral("--out"), out(), QStringLiteral("--playlist"), QStringLiteral("2"), noCovers[0], noCovers[1]});
    EXPECT_EQ(byPlaylist.exitCode, 0);
    EXPECT_EQ(filesBelow(out()).size(), second.size() + 1); // and library.csv
    for (const SongRecord* song : second)
        EXPECT_TRUE(QFileInfo::exists(destinationOf(*song))) << destinationOf(*song).toStdString();

    const QString patterned = m_dir.filePath(QStringLiteral("patterned"));
    const SongRecord& first = *playlistSongs(0).first();
    const CopyRun byPattern =
        copy({QStringLiteral("--out"), patterned, QStringLiteral("--pattern"), QStringLiteral("%A - %T"),
              QStringLiteral("--only"), QString::number(first.TrackId), noCovers[0], noCovers[1]});
    EXPECT_EQ(byPattern.exitCode, 0);
    QStringList patternedFiles = filesBelow(patterned);
    patternedFiles.sort();
    EXPECT_EQ(patternedFiles, QStringList({patterned + u'/' + first.Artist + QStringLiteral(" - ") + first.Title
                                               + OutputPath::sourceExtension(first.SourcePath),
                                           patterned + QStringLiteral("/library.csv")}));

    const QString searched = m_dir.filePath(QStringLiteral("searched"));
    const QString text = first.Album.left(4).toUpper();
    qsizetype matching = 0;
    for (const SongRecord& song : m_library.SongTable) {
        for (const QString& field : {song.Title, song.Artist, song.Album, song.Genre}) {
            if (field.contains(text, Qt::CaseInsensitive)) {
                ++matching;
                break;
            }
        }
    }
    const CopyRun bySearch =
        copy({QStringLiteral("--out"), searched, QStringLiteral("--search"), text, noCovers[0], noCovers[1]});
    EXPECT_EQ(bySearch.exitCode, 0);
    EXPECT_EQ(filesBelow(searched).size(), matching + 1);
    EXPECT_TRUE(QFileInfo::exists(searched + u'/' + first.Artist + u'/' + first.Album));
}

TEST_F(CopyCommandTest, AFailedCopyGivesExitCodeOneAndItsMessage)
{
    const QList<const SongRecord*> songs = playlistSongs(0);
    ASSERT_TRUE(QFile::remove(IPodPath::resolve(root(), songs[1]->SourcePath)));

    const CopyRun run = copy({QStringLiteral("--out"), out(), QStringLiteral("--m3u")});

    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, QStringLiteral("copied %1, skipped 0, failed 1\n").arg(songs.size() - 1));
    EXPECT_TRUE(
        run.errors.contains(QStringLiteral("No such file or directory in Zopra.frmCopy.Form_Activate at line 394")))
        << run.errors.toStdString();
    EXPECT_FALSE(QFileInfo::exists(destinationOf(*songs[1])));
}

TEST_F(CopyCommandTest, ARepeatedCopyKeepsThePlaylist)
{
    const QStringList args = {QStringLiteral("--out"), out(), QStringLiteral("--m3u")};
    ASSERT_EQ(copy(args).exitCode, 0);
    const QString playlistFile = out() + u'/' + m_library.PlaylistTable[0].PlayListName + QStringLiteral(".m3u");
    const QByteArray first = read(playlistFile);
    ASSERT_EQ(first.count("#EXTINF"), playlistSongs(0).size());

    const CopyRun again = copy(args);

    EXPECT_EQ(again.out, QStringLiteral("copied 0, skipped %1, failed 0\n").arg(playlistSongs(0).size()));
    EXPECT_EQ(read(playlistFile), first);
}

TEST_F(CopyCommandTest, AFailureNamesItsSongInTheSummary)
{
    const QList<const SongRecord*> songs = playlistSongs(0);
    ASSERT_TRUE(QFile::remove(IPodPath::resolve(root(), songs[1]->SourcePath)));

    const CopyRun run = copy({QStringLiteral("--out"), out()});

    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(
        run.errors.contains(songs[1]->Artist + QStringLiteral(" - ") + songs[1]->Title + QStringLiteral(" [")
                            + QDir::toNativeSeparators(root() + QString(songs[1]->SourcePath).replace(u'\\', u'/'))
                            + QStringLiteral("] No such file or directory in Zopra.frmCopy.Form_Activate")))
        << run.errors.toStdString();
}

// A destination on a file system too small for the songs, with room for a
// part of some: the copy reports the platform's reason, not an unknown error.
TEST_F(CopyCommandTest, AFullDiskSaysSo)
{
    const QString unshare = QStandardPaths::findExecutable(QStringLiteral("unshare"));
    QDir().mkpath(out());
    QProcess probe;
    probe.start(unshare, {QStringLiteral("-Urm"), QStringLiteral("mount"), QStringLiteral("-t"),
                          QStringLiteral("tmpfs"), QStringLiteral("none"), out()});
    if (unshare.isEmpty() || !probe.waitForFinished() || probe.exitCode() != 0)
        GTEST_SKIP() << "no private mount of a small file system here (unshare -Urm)";

    QProcess process;
    process.start(unshare,
                  {QStringLiteral("-Urm"), QStringLiteral("sh"), QStringLiteral("-c"),
                   QStringLiteral("mount -t tmpfs -o size=200k none \"$1\" && exec \"$2\" copy \"$3\" --out \"$1\""),
                   QStringLiteral("sh"), out(), m_cli, root()});
    ASSERT_TRUE(process.waitForFinished(60000));
    const QString errors = QString::fromUtf8(process.readAllStandardError());

    EXPECT_EQ(process.exitCode(), 1);
    const SongRecord& last = *playlistSongs(0).last();
    EXPECT_TRUE(errors.contains(last.Artist + QStringLiteral(" - ") + last.Title + QStringLiteral(" [")
                                + QDir::toNativeSeparators(root() + QString(last.SourcePath).replace(u'\\', u'/'))
                                + QStringLiteral("] No space left on device in Zopra.frmCopy.Form_Activate")))
        << errors.toStdString();
    EXPECT_FALSE(errors.contains(QStringLiteral("Unknown error")));
}

// A full disk while the playlists are written again keeps the earlier run's
// playlists whole, names the failure and gives exit code 1.
TEST_F(CopyCommandTest, AFullDiskKeepsTheEarlierPlaylistsAndSaysSo)
{
    const QString unshare = QStandardPaths::findExecutable(QStringLiteral("unshare"));
    QDir().mkpath(out());
    QProcess probe;
    probe.start(unshare, {QStringLiteral("-Urm"), QStringLiteral("mount"), QStringLiteral("-t"),
                          QStringLiteral("tmpfs"), QStringLiteral("none"), out()});
    if (unshare.isEmpty() || !probe.waitForFinished() || probe.exitCode() != 0)
        GTEST_SKIP() << "no private mount of a small file system here (unshare -Urm)";
    const QString kept = m_dir.filePath(QStringLiteral("kept"));
    ASSERT_TRUE(QDir().mkpath(kept + QStringLiteral("/before")) && QDir().mkpath(kept + QStringLiteral("/after")));

    // The first run fills the folder, the filler takes the space left, the
    // second run skips every song and writes the playlists again.
    QProcess process;
    process.start(unshare, {QStringLiteral("-Urm"), QStringLiteral("sh"), QStringLiteral("-c"),
                            QStringLiteral("mount -t tmpfs -o size=4m none \"$1\" || exit 99\n"
                                           "\"$2\" copy \"$3\" --out \"$1\" --m3u --all-playlists >/dev/null 2>&1\n"
                                           "echo first=$?\n"
                                           "cp \"$1\"/*.m3u* \"$4/before\"\n"
                                           "dd if=/dev/zero of=\"$1/filler\" bs=4k >/dev/null 2>&1\n"
                                           "\"$2\" copy \"$3\" --out \"$1\" --m3u --all-playlists --existing skip\n"
                                           "echo second=$?\n"
                                           "cp \"$1\"/*.m3u* \"$4/after\"\n"),
                            QStringLiteral("sh"), out(), m_cli, root(), kept});
    ASSERT_TRUE(process.waitForFinished(60000));
    const QString output = QString::fromUtf8(process.readAllStandardOutput());
    const QString errors = QString::fromUtf8(process.readAllStandardError());

    EXPECT_TRUE(output.contains(QStringLiteral("first=0\n"))) << output.toStdString();
    EXPECT_TRUE(output.contains(QStringLiteral("second=1\n"))) << output.toStdString() << errors.toStdString();
    EXPECT_TRUE(errors.contains(QStringLiteral("No space left on device"))) << errors.toStdString();
    const QStringList before = QDir(kept + QStringLiteral("/before")).entryList(QDir::Files);
    ASSERT_GE(before.size(), 2);
    EXPECT_EQ(QDir(kept + QStringLiteral("/after")).entryList(QDir::Files), before);
    for (const QString& name : before) {
        EXPECT_EQ(read(kept + QStringLiteral("/after/") + name), read(kept + QStringLiteral("/before/") + name))
            << name.toStdString();
        EXPECT_TRUE(errors.contains(name)) << name.toStdString() << errors.toStdString();
    }
}

// A copy that replaces a file is on its disk before it takes the place; a new
// copy has its write-back started and is named at once, and the run flushes
// the output's volume once before it ends, so that a copy reported copied
// survives an unplug right after the run (a flush per file would cost twice
// the time of cp).
TEST_F(CopyCommandTest, ReplacingCopiesAreFlushedFirstAndTheVolumeBeforeTheEnd)
{
    const QString strace = QStandardPaths::findExecutable(QStringLiteral("strace"));
    QProcess probe;
    probe.start(strace, {QStringLiteral("-o"), QStringLiteral("/dev/null"), QStringLiteral("true")});
    if (strace.isEmpty() || !probe.waitForFinished() || probe.exitCode() != 0)
        GTEST_SKIP() << "strace cannot trace here";
    const SongRecord& song = *playlistSongs(0).first();
    const QStringList args = {QStringLiteral("copy"), root(), QStringLiteral("--out"), out(), QStringLiteral("--only"),
                              QString::number(song.TrackId), QStringLiteral("--existing"), QStringLiteral("overwrite"),
                              // library.csv and cover.jpg are written as whole files of their own.
                              QStringLiteral("--library-csv"), QStringLiteral("no"), QStringLiteral("--cover-jpg"),
                              QStringLiteral("no")};
    auto syncsOf = [&](const QString& name) {
        const QString trace = m_dir.filePath(name);
        QProcess process;
        process.start(strace, QStringList{QStringLiteral("-f"), QStringLiteral("-e"),
                                          QStringLiteral("trace=fsync,fdatasync,rename,linkat,sync_file_range,syncfs"),
                                          QStringLiteral("-o"), trace, m_cli}
                                  + args);
        EXPECT_TRUE(process.waitForFinished(60000));
        EXPECT_EQ(process.exitCode(), 0);
        QStringList calls;
        for (const QString& line : QString::fromUtf8(read(trace)).split(u'\n')) {
            for (const char* call : {"fsync(", "fdatasync(", "rename(", "linkat(", "sync_file_range(", "syncfs("}) {
                if (line.contains(QLatin1String(call)) && !line.contains(QStringLiteral("= -1")))
                    calls.append(QLatin1String(call));
            }
        }
        return calls;
    };

    EXPECT_EQ(syncsOf(QStringLiteral("new.trace")),
              QStringList({QStringLiteral("sync_file_range("), QStringLiteral("linkat("), QStringLiteral("syncfs(")}));
    EXPECT_EQ(syncsOf(QStringLiteral("replace.trace")),
              QStringList({QStringLiteral("fsync("), QStringLiteral("linkat("), QStringLiteral("rename("),
                           QStringLiteral("syncfs(")}));
    EXPECT_EQ(read(destinationOf(song)), sourceBytes(song));
}

struct StopCase
{
    const char* name;
    int signal;
    int exitCode;
};

class CopyCommandStop : public CopyCommandTest, public ::testing::WithParamInterface<StopCase>
{};

// The copy in hand stops after its chunk and leaves nothing; what was copied
// before stays and is listed, and the summary is printed.
TEST_P(CopyCommandStop, StopsAfterTheChunkWritesThePlaylistAndReports)
{
    const QList<const SongRecord*> songs = playlistSongs(0);
    makeLarge(*songs[1]);
    QProcess process;
    start(process, {QStringLiteral("--out"), out(), QStringLiteral("--m3u"), QStringLiteral("--verbose")});
    ASSERT_TRUE(waitUntilCopying(process, *songs[1]));

    ::kill(pid_t(process.processId()), GetParam().signal);
    ASSERT_TRUE(process.waitForFinished(60000));

    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), GetParam().exitCode);
    EXPECT_EQ(QString::fromUtf8(process.readAllStandardOutput()), QStringLiteral("copied 1, skipped 0, failed 0\n"));
    const QString playlistFile = out() + u'/' + m_library.PlaylistTable[0].PlayListName + QStringLiteral(".m3u");
    QStringList expected = {destinationOf(*songs[0]), playlistFile, out() + QStringLiteral("/library.csv")};
    expected += coversOf({songs[0]}).keys();
    QStringList files = filesBelow(out());
    expected.sort();
    files.sort();
    EXPECT_EQ(files, expected);
    EXPECT_EQ(QString::fromUtf8(read(playlistFile)).count(QStringLiteral("#EXTINF")), 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, CopyCommandStop,
                         ::testing::Values(StopCase{"Interrupt", SIGINT, 130}, StopCase{"Terminate", SIGTERM, 143}),
                         [](const auto& info) { return std::string(info.param.name); });

// A stop while the existing-file question waits ends the run at once: the
// file asked about stays as it was, and no later answer is read.
TEST_P(CopyCommandStop, AtTheExistingFileQuestionEndsTheRunWithTheFileUnchanged)
{
    const SongRecord& song = *playlistSongs(0).first();
    const QStringList only = {QStringLiteral("--out"), out(), QStringLiteral("--only"), QString::number(song.TrackId)};
    ASSERT_EQ(copy(only).exitCode, 0);
    {
        QFile file(destinationOf(song));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("old");
    }
    QProcess process;
    process.start(
        m_cli, QStringList{QStringLiteral("copy"), root(), QStringLiteral("--existing"), QStringLiteral("ask")} + only);
    ASSERT_TRUE(process.waitForStarted());
    process.setReadChannel(QProcess::StandardError);
    // Standard input stays open: the question waits for an answer.
    QString asked;
    while (!asked.contains(QStringLiteral("[N] No to All")) && process.waitForReadyRead(60000))
        asked += QString::fromUtf8(process.readAllStandardError());
    ASSERT_TRUE(asked.contains(QStringLiteral("[N] No to All"))) << asked.toStdString();

    ::kill(pid_t(process.processId()), GetParam().signal);
    const bool ended = process.waitForFinished(60000);
    process.write("y\n");
    process.closeWriteChannel();
    ASSERT_TRUE(ended || process.waitForFinished(60000));

    EXPECT_TRUE(ended);
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), GetParam().exitCode);
    EXPECT_EQ(QString::fromUtf8(process.readAllStandardOutput()).left(9), QStringLiteral("copied 0,"));
    EXPECT_EQ(read(destinationOf(song)), QByteArray("old"));
}

TEST_F(CopyCommandTest, AKilledCopyLeavesNoFileBehind)
{
    const QList<const SongRecord*> songs = playlistSongs(0);
    makeLarge(*songs[0]);
    QProcess process;
    start(process, {QStringLiteral("--out"), out(), QStringLiteral("--m3u"), QStringLiteral("--verbose")});
    ASSERT_TRUE(waitUntilCopying(process, *songs[0]));

    process.kill();
    ASSERT_TRUE(process.waitForFinished(60000));

    EXPECT_EQ(filesBelow(out()), QStringList());
}

TEST_F(CopyCommandTest, AnIPodPulledDuringTheCopyStopsItWithOneMessage)
{
    const QList<const SongRecord*> songs = playlistSongs(0);
    makeLarge(*songs[0], 128);
    QProcess process;
    start(process, {QStringLiteral("--out"), out(), QStringLiteral("--m3u"), QStringLiteral("--verbose")});
    ASSERT_TRUE(waitUntilCopying(process, *songs[0]));

    ASSERT_TRUE(QDir().rename(root(), root() + QStringLiteral("-pulled")));
    ASSERT_TRUE(process.waitForFinished(60000));

    EXPECT_EQ(process.exitCode(), 1);
    EXPECT_EQ(QString::fromUtf8(process.readAllStandardOutput()), QStringLiteral("copied 1, skipped 0, failed 1\n"));
    EXPECT_EQ(QString::fromUtf8(process.readAllStandardError()),
              QStringLiteral("The iPod was disconnected. Songs copied before that: 1 Songs not copied: %1\n")
                  .arg(songs.size() - 1));
    const QString playlistFile = out() + u'/' + m_library.PlaylistTable[0].PlayListName + QStringLiteral(".m3u");
    EXPECT_EQ(QString::fromUtf8(read(playlistFile)).count(QStringLiteral("#EXTINF")), 1);
}

struct BadArguments
{
    const char* name;
    QStringList args;
};

class CopyCommandArguments : public CopyCommandTest, public ::testing::WithParamInterface<BadArguments>
{};

TEST_P(CopyCommandArguments, AreRefusedWithExitCodeTwoBeforeAnythingIsWritten)
{
    QStringList args = GetParam().args;
    args.replaceInStrings(QStringLiteral("OUT"), out());
    const CopyRun run = copy(args);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.errors.startsWith(QStringLiteral("zopra-cli copy: "))) << run.errors.toStdString();
    EXPECT_TRUE(run.out.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(out()));
}

INSTANTIATE_TEST_SUITE_P(Cases, CopyCommandArguments,
                         ::testing::Values(BadArguments{"NoOut", {}}, BadArguments{"BlankOut", {"--out", "  "}},
                                           BadArguments{"OutWithoutValue", {"--out"}},
                                           BadArguments{"PlaylistOutOfRange", {"--out", "OUT", "--playlist", "99"}},
                                           BadArguments{"PlaylistNotANumber", {"--out", "OUT", "--playlist", "x"}},
                                           BadArguments{"PlaylistAndSearch",
                                                        {"--out", "OUT", "--playlist", "1", "--search", "a"}},
                                           BadArguments{"UnknownExisting", {"--out", "OUT", "--existing", "always"}},
                                           BadArguments{"OnlyNotIds", {"--out", "OUT", "--only", "1,x"}},
                                           BadArguments{"OnlyEmpty", {"--out", "OUT", "--only", ""}},
                                           BadArguments{"OnlyOnlyCommas", {"--out", "OUT", "--only", ",,"}},
                                           BadArguments{"OnlyIdNotListed", {"--out", "OUT", "--only", "999999"}},
                                           BadArguments{"UnknownOption", {"--out", "OUT", "--fast"}},
                                           BadArguments{"UnknownLanguage", {"--out", "OUT", "--lang", "klingon"}},
                                           BadArguments{"ExtraArgument", {"--out", "OUT", "more"}},
                                           BadArguments{"UnknownTags", {"--out", "OUT", "--tags", "all"}},
                                           BadArguments{"LibraryCsvNotYesOrNo", {"--out", "OUT", "--library-csv", "1"}},
                                           BadArguments{"CoverJpgNotYesOrNo", {"--out", "OUT", "--cover-jpg", "on"}},
                                           BadArguments{"EmptyPattern", {"--out", "OUT", "--pattern", ""}},
                                           BadArguments{"BlankPattern", {"--out", "OUT", "--pattern", "  "}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CopyCommandTest, SongDetailsOptionsChooseWhatTheCopiesCarry)
{
    const QList<const SongRecord*> songs = playlistSongs(0);
    ASSERT_FALSE(songs.isEmpty());
    CopyRun run = copy({QStringLiteral("--out"), out(), QStringLiteral("--tags"), QStringLiteral("ipod"),
                        QStringLiteral("--library-csv"), QStringLiteral("no")});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    EXPECT_FALSE(QFileInfo::exists(out() + QStringLiteral("/library.csv")));
    EXPECT_EQ(run.out, QStringLiteral("copied %1, skipped 0, failed 0\n").arg(songs.size()));

    const QString kept = m_dir.filePath(QStringLiteral("kept"));
    run = copy({QStringLiteral("--out"), kept, QStringLiteral("--tags"), QStringLiteral("keep")});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    const QStringList rows = QString::fromUtf8(read(kept + QStringLiteral("/library.csv")))
                                 .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(rows.size(), songs.size() + 1);
    EXPECT_EQ(read(kept + u'/' + destinationOf(*songs[0]).mid(out().size() + 1)), sourceBytes(*songs[0]));
    EXPECT_TRUE(rows[0].startsWith(QStringLiteral("Path,TrackId,Title,"))) << rows[0].toStdString();
    EXPECT_TRUE(rows[0].endsWith(QStringLiteral(",Rating,PlayCount,LastPlayed,SkipCount,Compilation")));
}

TEST_F(CopyCommandTest, AnOutputFolderOnTheIPodIsRefusedAndNothingIsWrittenThere)
{
    const QStringList musicBefore = QDir(root() + QStringLiteral("/iPod_Control/Music/F00")).entryList(QDir::Files);
    for (const QString below : {QString(), QStringLiteral("/"), QStringLiteral("/Backup"),
                                QStringLiteral("/iPod_Control/Music/F00"), QStringLiteral("/x/../iPod_Control")}) {
        const CopyRun run =
            copy({QStringLiteral("--out"), root() + below, QStringLiteral("--existing"), QStringLiteral("overwrite"),
                  QStringLiteral("--m3u"), QStringLiteral("--all-playlists")});
        EXPECT_EQ(run.exitCode, 2) << below.toStdString();
        EXPECT_TRUE(run.errors.startsWith(QStringLiteral("zopra-cli copy: the output folder ")))
            << run.errors.toStdString();
        EXPECT_TRUE(run.errors.contains(QStringLiteral("inside the iPod"))) << run.errors.toStdString();
        EXPECT_TRUE(run.out.isEmpty());
    }
    EXPECT_FALSE(QFileInfo::exists(root() + QStringLiteral("/Backup")));
    EXPECT_EQ(QDir(root()).entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList());
    EXPECT_EQ(QDir(root() + QStringLiteral("/iPod_Control/Music/F00")).entryList(QDir::Files), musicBefore);
}

TEST_F(CopyCommandTest, AllPlaylistsWritesEveryPlaylistOfTheSongsThatLandedWithRelativePaths)
{
    const CopyRun run = copy({QStringLiteral("--out"), out(), QStringLiteral("--playlist"), QStringLiteral("1"),
                              QStringLiteral("--all-playlists"), QStringLiteral("--cover-jpg"), QStringLiteral("no")});

    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    const QList<const SongRecord*> copied = playlistSongs(1);
    QStringList expectedFiles{out() + QStringLiteral("/library.csv")};
    for (const SongRecord* song : copied)
        expectedFiles.append(destinationOf(*song));
    for (qsizetype playlist = 0; playlist < m_library.PlaylistCount(); ++playlist) {
        const QString file = out() + u'/' + m_library.PlaylistTable[playlist].PlayListName + QStringLiteral(".m3u8");
        expectedFiles.append(file);
        QByteArray expected = "#EXTM3U\n";
        for (const SongRecord* song : playlistSongs(playlist)) {
            if (!copied.contains(song))
                continue;
            const QString seconds = song->LengthMs > 0 ? QString::number(song->LengthMs / 1000) : QStringLiteral("-1");
            expected += "#EXTINF:" + seconds.toUtf8() + ','
                        + (song->Artist + QStringLiteral(" - ") + song->Title).toUtf8() + '\n'
                        + destinationOf(*song).mid(out().size() + 1).toUtf8() + '\n';
        }
        EXPECT_EQ(read(file), expected) << file.toStdString();
    }
    QStringList actualFiles = filesBelow(out());
    actualFiles.sort();
    expectedFiles.removeDuplicates();
    expectedFiles.sort();
    EXPECT_EQ(actualFiles, expectedFiles);
}

} // namespace
