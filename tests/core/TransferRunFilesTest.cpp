#include "QtPrinters.h"
#include "TransferRunFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

const QString kMusic = QStringLiteral("\\iPod_Control\\Music\\F00\\");

// The files of a run: the names of the songs and playlists it writes, and
// the iPod's files it reads.
class TransferRunFilesTest : public TransferRunFixture
{
protected:
    // A ticked song of the table and of the one playlist the test writes.
    void song(const QString& file, const QString& title, const QString& artist = QStringLiteral("Artist"))
    {
        append(m_box.addSong(kMusic + file, title, artist, QStringLiteral("Album"), file.toUtf8() + " new"));
        m_request.songTable.last().TrackId = qint32(m_request.songTable.size());
    }

    void playlist(const QString& name)
    {
        DevicePlaylist list;
        list.PlayListName = name;
        for (const SongRecord& song : std::as_const(m_request.songTable))
            list.Songs.AddNumber(song.TrackId);
        m_request.playlistTable.append(list);
    }

    // The playlist's path lines (those that are not "#" lines).
    QStringList pathLines(const QString& playlistFile) const
    {
        QStringList lines;
        for (const QString& line : QString::fromUtf8(m_box.readOutput(playlistFile)).split(u'\n')) {
            const QString path = line.trimmed();
            if (!path.isEmpty() && !path.startsWith(QStringLiteral("#EXT")))
                lines.append(path);
        }
        return lines;
    }
};

// A hostile database names songs like the playlists: the songs keep their
// files and each playlist takes the next free name.
TEST_F(TransferRunFilesTest, SongsAndPlaylistsOfOneRunNeverReplaceEachOther)
{
    m_request.pattern = QStringLiteral("%t");
    m_request.exportPlaylist = true;
    m_request.exportAllPlaylists = true;
    m_request.playlistBoxText = QStringLiteral("Mix");
    song(QStringLiteral("AAAA.m3u8"), QStringLiteral("Mix"));
    song(QStringLiteral("BBBB.m3u"), QStringLiteral("MIX"));
    song(QStringLiteral("CCCC.m3u8"), QStringLiteral("Mix (2)"));
    playlist(QStringLiteral("Mix"));
    playlist(QStringLiteral("mix"));

    const TransferResult result = run();

    EXPECT_EQ(result.copied, 3);
    EXPECT_TRUE(m_messages.failures.isEmpty()) << m_messages.failures.join(u'\n').toStdString();
    EXPECT_EQ(m_box.outputFiles(), QStringList({QStringLiteral("MIX.m3u"), QStringLiteral("Mix (2).m3u"),
                                                QStringLiteral("Mix (2).m3u8"), QStringLiteral("Mix (3).m3u8"),
                                                QStringLiteral("Mix.m3u8"), QStringLiteral("mix (4).m3u8")}));
    EXPECT_EQ(m_box.readOutput(QStringLiteral("Mix.m3u8")), QByteArray("AAAA.m3u8 new"));
    EXPECT_EQ(m_box.readOutput(QStringLiteral("MIX.m3u")), QByteArray("BBBB.m3u new"));
    EXPECT_EQ(m_box.readOutput(QStringLiteral("Mix (2).m3u8")), QByteArray("CCCC.m3u8 new"));
    EXPECT_EQ(pathLines(QStringLiteral("Mix (3).m3u8")),
              QStringList({QStringLiteral("Mix.m3u8"), QStringLiteral("MIX.m3u"), QStringLiteral("Mix (2).m3u8")}));
    EXPECT_EQ(pathLines(QStringLiteral("mix (4).m3u8")), pathLines(QStringLiteral("Mix (3).m3u8")));
    EXPECT_EQ(pathLines(QStringLiteral("Mix (2).m3u")).size(), 3);
}

// Empty folder names would fold away and put the song at the root, where the
// playlist of its name would replace it: each is "_", and the song's file is
// where its reserved name says.
TEST_F(TransferRunFilesTest, EmptyFolderNamesDoNotFoldAPlaylistOntoASong)
{
    m_request.exportAllPlaylists = true;
    m_request.details.libraryCsv = true;
    append(m_box.addSong(kMusic + QStringLiteral("X.m3u8"), QStringLiteral("Mix"), QStringLiteral("\\"),
                         QStringLiteral("\\"), "the song"));
    m_request.songTable.last().TrackId = 1;
    playlist(QStringLiteral("Mix"));

    const TransferResult result = run();

    ASSERT_EQ(result.copied, 1);
    EXPECT_EQ(m_box.outputFiles(), QStringList({QStringLiteral("Mix.m3u8"), QStringLiteral("_/_/_/_/Mix.m3u8"),
                                                QStringLiteral("library.csv")}));
    EXPECT_EQ(m_box.readOutput(QStringLiteral("_/_/_/_/Mix.m3u8")), QByteArray("the song"));
    EXPECT_EQ(pathLines(QStringLiteral("Mix.m3u8")), QStringList{QStringLiteral("_/_/_/_/Mix.m3u8")});
    EXPECT_TRUE(m_box.readOutput(QStringLiteral("library.csv")).contains("\r\n_/_/_/_/Mix.m3u8,"));
}

// Every path line of both playlists names a file that is there: the names
// are cleaned by one rule, and a line that would read as a comment is not.
TEST_F(TransferRunFilesTest, EveryPlaylistLinePointsToTheFileAsWritten)
{
    m_request.exportPlaylist = true;
    m_request.exportAllPlaylists = true;
    m_request.playlistBoxText = QStringLiteral("All");
    song(QStringLiteral("AAAA.mp3"), QStringLiteral("One"), QStringLiteral("#1 Band"));
    song(QStringLiteral("BBBB.mp3"), QStringLiteral("C1\u0085Control\u009f"), QStringLiteral("Del\u007f"));
    song(QStringLiteral("CCCC.mp3"), QStringLiteral("e") + QString(200, QChar(0x0301)), QStringLiteral("Long"));
    playlist(QStringLiteral("All"));
    playlist(QString(200, QChar(0x0301)));

    const TransferResult result = run();

    ASSERT_EQ(result.copied, 3);
    EXPECT_EQ(m_box.outputFiles(),
              QStringList({QStringLiteral("#1 Band/Album/One.mp3"), QStringLiteral("All.m3u"),
                           QStringLiteral("All.m3u8"), QStringLiteral("Del_/Album/C1_Control_.mp3"),
                           QStringLiteral("Long/Album/_.mp3"), QStringLiteral("_.m3u8")}));
    EXPECT_EQ(pathLines(QStringLiteral("All.m3u8")),
              QStringList({QStringLiteral("./#1 Band/Album/One.mp3"), QStringLiteral("Del_/Album/C1_Control_.mp3"),
                           QStringLiteral("Long/Album/_.mp3")}));
    for (const QString& line : pathLines(QStringLiteral("All.m3u8")))
        EXPECT_TRUE(QFileInfo(QDir(m_box.outputFolder()).filePath(line)).isFile()) << line.toStdString();
    for (const QString& line : pathLines(QStringLiteral("All.m3u")))
        EXPECT_TRUE(QFileInfo(line).isFile()) << line.toStdString();
}

// Names Windows keeps for devices are made safe in the songs' folders and
// files and in both playlists' names, and the playlists point to the files
// as written.
TEST_F(TransferRunFilesTest, DeviceNamesAreMadeSafeInEveryFileOfTheRun)
{
    m_request.exportPlaylist = true;
    m_request.exportAllPlaylists = true;
    m_request.playlistBoxText = QStringLiteral("com1");
    song(QStringLiteral("AAAA.mp3"), QStringLiteral("CON"));
    song(QStringLiteral("BBBB.mp3"), QStringLiteral("aux"), QStringLiteral("NUL"));
    playlist(QStringLiteral("Prn"));

    const TransferResult result = run();

    ASSERT_EQ(result.copied, 2);
    EXPECT_EQ(m_box.outputFiles(),
              QStringList({QStringLiteral("Artist/Album/CON_.mp3"), QStringLiteral("NUL_/Album/aux_.mp3"),
                           QStringLiteral("Prn_.m3u8"), QStringLiteral("com1_.m3u")}));
    EXPECT_EQ(pathLines(QStringLiteral("Prn_.m3u8")),
              QStringList({QStringLiteral("Artist/Album/CON_.mp3"), QStringLiteral("NUL_/Album/aux_.mp3")}));
    EXPECT_EQ(pathLines(QStringLiteral("com1_.m3u")).size(), 2);
    for (const QString& line : pathLines(QStringLiteral("com1_.m3u")))
        EXPECT_TRUE(QFileInfo(line).isFile()) << line.toStdString();
}

// Songs read from their files: each is copied from its own file (a name may
// hold a "\"), and with no database on the iPod a failed copy is that song's
// failure, not a pulled iPod.
TEST_F(TransferRunFilesTest, SongsReadFromFilesAreCopiedFromTheirOwnFiles)
{
    song(QStringLiteral("AAAA.mp3"), QStringLiteral("Gone"));
    song(QStringLiteral("BBBB.mp3"), QStringLiteral("Slashed"));
    song(QStringLiteral("CCCC.mp3"), QStringLiteral("After"));
    const QString music = m_box.ipodRoot() + QStringLiteral("/iPod_Control/Music/F00/");
    ASSERT_TRUE(QFile::rename(music + QStringLiteral("BBBB.mp3"), music + QStringLiteral("a\\b.mp3")));
    for (SongRow& row : m_request.rows)
        row.SourceFile = music + QString(row.SourcePath).section(u'\\', -1);
    m_request.rows[1].SourcePath = QStringLiteral("\\iPod_Control\\Music\\F00\\a\\b.mp3");
    m_request.rows[1].SourceFile = music + QStringLiteral("a\\b.mp3");
    ASSERT_TRUE(QFile::remove(music + QStringLiteral("AAAA.mp3")));
    const QDir control(m_box.ipodRoot() + QStringLiteral("/iPod_Control/iTunes"));
    for (const QString& database : control.entryList(QDir::Files))
        ASSERT_TRUE(QFile::remove(control.filePath(database)));

    const TransferResult result = run();

    EXPECT_EQ(result.end, TransferResult::End::Done);
    EXPECT_EQ(result.copied, 2);
    EXPECT_EQ(result.failed, 1);
    ASSERT_EQ(m_messages.failures.size(), 1);
    EXPECT_TRUE(m_messages.failures[0].startsWith(QStringLiteral("Artist - Gone [")));
    EXPECT_EQ(m_box.readOutput(QStringLiteral("Artist/Album/Slashed.mp3")), QByteArray("BBBB.mp3 new"));
    EXPECT_EQ(m_box.readOutput(QStringLiteral("Artist/Album/After.mp3")), QByteArray("CCCC.mp3 new"));
}

// A message names the song's file in the platform's form, never with the
// database's "\" between the folders.
TEST_F(TransferRunFilesTest, AFailureNamesTheSourceInThePlatformsForm)
{
    song(QStringLiteral("GONE.mp3"), QStringLiteral("Gone"));
    ASSERT_TRUE(QFile::remove(m_box.ipodRoot() + QStringLiteral("/iPod_Control/Music/F00/GONE.mp3")));

    run();

    ASSERT_EQ(m_messages.failures.size(), 1);
    const QString expected =
        QDir::toNativeSeparators(m_box.ipodRoot() + QStringLiteral("/iPod_Control/Music/F00/GONE.mp3"));
    EXPECT_TRUE(m_messages.failures[0].startsWith(QStringLiteral("Artist - Gone [") + expected + u']'))
        << m_messages.failures[0].toStdString();
}

} // namespace
