#include "library/VolumeWalk.h"

#include "QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QStringList relativePaths(const std::vector<FoundFile>& files)
{
    QStringList paths;
    for (const FoundFile& file : files)
        paths.append(QString::fromUtf8(file.relative));
    return paths;
}

class Walk : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    void touch(const QString& relative)
    {
        const QString path = dir.path() + u'/' + relative;
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }

    QTemporaryDir dir;
};

TEST_F(Walk, FindsAudioAnywhereAndEveryFileOfTheMusicFolderSkippingTheSystemsFolders)
{
    for (const char* file :
         {"iPod_Control/Music/F00/A.mp3", "iPod_Control/Music/F00/notes.txt", "iPod_Control/iTunes/Voice.m4a",
          "iPod_Control/Device/Sound.wav", "Music/Artist/Album/01.flac", "Music/Artist/cover.jpg", "Loose.OGG",
          "._Loose.OGG", ".Trashes/501/Gone.mp3", ".Trash-1000/files/Gone.mp3", ".Spotlight-V100/Store.mp3",
          "System Volume Information/x.mp3", ".fseventsd/y.mp3", "Notes/readme.txt"})
        touch(QString::fromLatin1(file));
    EXPECT_EQ(relativePaths(VolumeWalk::files(dir.path(), VolumeWalk::Scope::WholeVolume)),
              (QStringList{QStringLiteral("Loose.OGG"), QStringLiteral("Music/Artist/Album/01.flac"),
                           QStringLiteral("iPod_Control/Music/F00/A.mp3"),
                           QStringLiteral("iPod_Control/Music/F00/notes.txt")}));
    EXPECT_EQ(relativePaths(VolumeWalk::files(dir.path(), VolumeWalk::Scope::MusicFolder)),
              (QStringList{QStringLiteral("iPod_Control/Music/F00/A.mp3"),
                           QStringLiteral("iPod_Control/Music/F00/notes.txt")}));
}

TEST_F(Walk, LinksAreNotFollowedSoALoopEnds)
{
    touch(QStringLiteral("Music/A.mp3"));
    touch(QStringLiteral("Outside/B.mp3"));
    const QString root = dir.filePath(QStringLiteral("iPod"));
    ASSERT_TRUE(QDir().mkpath(root + QStringLiteral("/iPod_Control/Music")));
    if (!QFile::link(dir.filePath(QStringLiteral("Music")), root + QStringLiteral("/Music"))
        || !QFile::link(dir.filePath(QStringLiteral("Outside/B.mp3")), root + QStringLiteral("/B.mp3"))
        || !QFile::link(root, root + QStringLiteral("/iPod_Control/Music/Loop")))
        GTEST_SKIP() << "links cannot be made here";
    EXPECT_TRUE(VolumeWalk::files(root, VolumeWalk::Scope::WholeVolume).empty());
}

TEST_F(Walk, AFolderTooDeepStandsForItsFiles)
{
    touch(QStringLiteral("a/b/Shallow.mp3"));
    touch(QStringLiteral("a/b/c/d/Deep.mp3"));
    VolumeWalk::Limits limits;
    limits.depth = 3;
    const std::vector<FoundFile> files = VolumeWalk::files(dir.path(), VolumeWalk::Scope::WholeVolume, limits);
    EXPECT_EQ(relativePaths(files), (QStringList{QStringLiteral("a/b/Shallow.mp3"), QStringLiteral("a/b/c/d")}));
    ASSERT_EQ(files.size(), 2u);
    EXPECT_TRUE(files[0].notWalkedBecause.isEmpty());
    EXPECT_EQ(files[1].notWalkedBecause, QStringLiteral("a folder deeper than 3 folders, not looked into"));
}

TEST_F(Walk, TheWalkEndsAfterTheFolderLimit)
{
    for (int i = 0; i < 6; ++i)
        touch(QStringLiteral("F%1/S.mp3").arg(i));
    VolumeWalk::Limits limits;
    limits.folders = 4;
    const std::vector<FoundFile> files = VolumeWalk::files(dir.path(), VolumeWalk::Scope::WholeVolume, limits);
    const auto ended = std::count_if(files.cbegin(), files.cend(),
                                     [](const FoundFile& file) { return !file.notWalkedBecause.isEmpty(); });
    EXPECT_EQ(ended, 1);
    // Four folders are walked; the fifth is where the walk ended.
    EXPECT_EQ(files.size(), 5u);
}

TEST_F(Walk, AStopRequestEndsTheWalk)
{
    touch(QStringLiteral("Music/A.mp3"));
    EXPECT_TRUE(VolumeWalk::files(dir.path(), VolumeWalk::Scope::WholeVolume, [] { return true; }).empty());
}

} // namespace
