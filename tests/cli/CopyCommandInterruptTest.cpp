#include "CopyCommandTest.h"
#include "QtPrinters.h"

namespace {

// The unshare program, when this machine lets a test mount a small file
// system of its own over `folder` (made here); empty otherwise.
QString privateMounter(const QString& folder)
{
    const QString unshare = QStandardPaths::findExecutable(QStringLiteral("unshare"));
    QDir().mkpath(folder);
    if (unshare.isEmpty())
        return {};
    QProcess probe;
    probe.start(unshare, {QStringLiteral("-Urm"), QStringLiteral("mount"), QStringLiteral("-t"),
                          QStringLiteral("tmpfs"), QStringLiteral("none"), folder});
    return probe.waitForFinished() && probe.exitCode() == 0 ? unshare : QString();
}

// A destination on a file system too small for the songs, with room for a
// part of some: the copy reports the platform's reason, not an unknown error.
TEST_F(CopyCommandTest, AFullDiskSaysSo)
{
    const QString unshare = privateMounter(out());
    if (unshare.isEmpty())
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
    const QString unshare = privateMounter(out());
    if (unshare.isEmpty())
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
    EXPECT_EQ(QString::fromUtf8(process.readAllStandardOutput()),
              QStringLiteral("copied 1, damaged (kept) 0, skipped 0, failed 0\n"));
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
    EXPECT_EQ(QString::fromUtf8(process.readAllStandardOutput()),
              QStringLiteral("copied 1, damaged (kept) 0, skipped 0, failed 1\n"));
    EXPECT_EQ(QString::fromUtf8(process.readAllStandardError()),
              QStringLiteral("The iPod was disconnected. Songs copied before that: 1 Songs not copied: %1\n")
                  .arg(songs.size() - 1));
    const QString playlistFile = out() + u'/' + m_library.PlaylistTable[0].PlayListName + QStringLiteral(".m3u");
    EXPECT_EQ(QString::fromUtf8(read(playlistFile)).count(QStringLiteral("#EXTINF")), 1);
}

} // namespace
