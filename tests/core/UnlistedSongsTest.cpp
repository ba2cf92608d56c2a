#include "library/UnlistedSongs.h"
#include "library/DatabaseLoad.h"
#include "settings/UiText.h"

#include "QtPrinters.h"
#include "TestIPod.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

namespace {

QStringList relativePaths(const std::vector<FoundFile>& files)
{
    QStringList paths;
    for (const FoundFile& file : files)
        paths.append(QString::fromUtf8(file.relative));
    return paths;
}

// An iPod whose database names three of the songs in its music folder.
class Unlisted : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        root = dir.filePath(QStringLiteral("iPod"));
        const QString database = TestIPod::writeWithUnlistedSongs(root);
        ASSERT_FALSE(database.isEmpty());
        uiText.SetLanguage(QStringLiteral("english"));
        ASSERT_TRUE(DatabaseLoad::LoadDatabase(database, library, uiText).isDatabase);
        ASSERT_EQ(library.SongCount, 3);
    }

    QTemporaryDir dir;
    QString root;
    UiText uiText;
    Library library;
};

TEST_F(Unlisted, FindsTheSongFilesNoEntryNamesWhateverTheirCase)
{
    // The database's own files, spelled in another case, are named; the text
    // file and the Mac's companion are no songs.
    EXPECT_EQ(relativePaths(UnlistedSongs::find(root, library)),
              (QStringList{QStringLiteral("iPod_Control/music/F03/Junk.mp3"),
                           QStringLiteral("iPod_Control/music/F03/Lost.MP3"),
                           QStringLiteral("iPod_Control/music/f00/Forgotten.mp3")}));
}

TEST_F(Unlisted, AddedSongsGoToTheMasterAndToAPlaylistOfTheirOwn)
{
    const qsizetype playlists = library.PlaylistCount();
    const UnlistedSongs::Added added = UnlistedSongs::add(UnlistedSongs::find(root, library), library);

    EXPECT_EQ(added.songs, 2);
    ASSERT_EQ(added.leftOut.size(), 1);
    EXPECT_TRUE(added.leftOut[0].path.endsWith(QDir::toNativeSeparators(QStringLiteral("/F03/Junk.mp3"))));
    EXPECT_EQ(added.leftOut[0].reason, TagSongSource::LeftOutReason::NotAudio);

    ASSERT_EQ(library.SongCount, 5);
    ASSERT_EQ(library.SongTable.size(), 5);
    const SongRecord& lost = library.SongTable[3];
    const SongRecord& forgotten = library.SongTable[4];
    EXPECT_EQ(lost.SourcePath, QStringLiteral("\\iPod_Control\\music\\F03\\Lost.MP3"));
    EXPECT_EQ(lost.Title, QStringLiteral("Lost"));
    EXPECT_EQ(forgotten.Title, QStringLiteral("Forgotten"));
    // The database's ids are 10 to 12: the added songs take free ones.
    EXPECT_EQ(lost.TrackId, 1);
    EXPECT_EQ(forgotten.TrackId, 2);

    ASSERT_EQ(library.PlaylistCount(), playlists + 1);
    const DevicePlaylist& own = library.PlaylistTable.last();
    EXPECT_EQ(own.PlayListName, QStringLiteral("Not in the database"));
    ASSERT_EQ(own.Songs.ListCount(), 2);
    EXPECT_EQ(own.Songs.List(0), QStringLiteral("1"));
    EXPECT_EQ(own.Songs.List(1), QStringLiteral("2"));
    const PlaylistEntries& master = library.PlaylistTable.first().Songs;
    ASSERT_EQ(master.ListCount(), 5);
    EXPECT_EQ(master.List(3), QStringLiteral("1"));
    EXPECT_EQ(master.List(4), QStringLiteral("2"));

    // Once added, only the file that is no song is left unlisted.
    EXPECT_EQ(relativePaths(UnlistedSongs::find(root, library)),
              QStringList{QStringLiteral("iPod_Control/music/F03/Junk.mp3")});
}

TEST_F(Unlisted, NoPlaylistIsMadeWhenNoFileIsASong)
{
    QFile::remove(root + QStringLiteral("/iPod_Control/music/f00/Forgotten.mp3"));
    QFile::remove(root + QStringLiteral("/iPod_Control/music/F03/Lost.MP3"));
    const Library before = library;
    const UnlistedSongs::Added added = UnlistedSongs::add(UnlistedSongs::find(root, library), library);
    EXPECT_EQ(added.songs, 0);
    EXPECT_EQ(added.leftOut.size(), 1);
    EXPECT_EQ(library.SongCount, before.SongCount);
    EXPECT_EQ(library.PlaylistCount(), before.PlaylistCount());
}

TEST(UnlistedSpelling, TheExactSpellingClaimsItsFileAndOneEntryNamesOneFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.path() + QStringLiteral("/iPod_Control/Music/F00");
    ASSERT_TRUE(QDir().mkpath(folder));
    for (const char* name : {"A.mp3", "a.mp3", "B.mp3", "b.mp3"}) {
        QFile file(folder + u'/' + QLatin1String(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    if (QDir(folder).entryList(QDir::Files).size() < 4)
        GTEST_SKIP() << "the file system does not keep names that differ only in case";
    Library library;
    SongRecord song;
    song.SourcePath = QStringLiteral("\\iPod_Control\\Music\\F00\\a.mp3");
    library.SongTable.append(song);
    // Spelled neither way: it names one of the two files, the first.
    song.SourcePath = QStringLiteral("\\iPod_Control\\Music\\F00\\b.MP3");
    library.SongTable.append(song);
    library.SongCount = 2;
    EXPECT_EQ(
        relativePaths(UnlistedSongs::find(dir.path(), library)),
        (QStringList{QStringLiteral("iPod_Control/Music/F00/A.mp3"), QStringLiteral("iPod_Control/Music/F00/b.mp3")}));
}

#ifndef Q_OS_WIN
TEST_F(Unlisted, FindingOpensNoFileAndAddingOpensOnlyRegularOnes)
{
    // A pipe would block whoever opened it for reading.
    const QString pipe = root + QStringLiteral("/iPod_Control/music/F03/Pipe.mp3");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const std::vector<FoundFile> found = UnlistedSongs::find(root, library);
    EXPECT_TRUE(relativePaths(found).contains(QStringLiteral("iPod_Control/music/F03/Pipe.mp3")));
    const UnlistedSongs::Added added = UnlistedSongs::add(found, library);
    EXPECT_EQ(added.songs, 2);
    ASSERT_EQ(added.leftOut.size(), 2);
    EXPECT_EQ(added.leftOut[1].reason, TagSongSource::LeftOutReason::NotRegularFile);
}
#endif

} // namespace
