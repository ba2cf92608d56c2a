#include "library/AudioFileMaker.h"
#include "library/DeviceDatabaseLoad.h"
#include "library/ShuffleSd.h"
#include "library/ShuffleSdWriter.h"
#include "library/ShuffleStats.h"
#include "settings/UiText.h"

#include "QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

namespace {

using ShuffleSd::Generation;

// 2024-03-01 12:00 UTC.
constexpr qint64 kPlayed = 1709294400;

class Shuffle : public ::testing::TestWithParam<Generation>
{
protected:
    Shuffle()
    {
        uiText.SetLanguage(QStringLiteral("english"));
        root = dir.filePath(QStringLiteral("Shuffle"));
        QDir(root).mkpath(QStringLiteral("iPod_Control/iTunes"));
        database = root + QStringLiteral("/iPod_Control/iTunes/iTunesSD");
    }

    // A tagged file at `path` below the root.
    void song(const QString& path, const QString& title)
    {
        const QString file = root + path;
        QDir().mkpath(QFileInfo(file).path());
        AudioFileMaker::Tags tags;
        tags.title = title;
        tags.artist = QStringLiteral("Anna");
        ASSERT_TRUE(AudioFileMaker::writeMpeg(file, 10) && AudioFileMaker::setTags(file, tags));
    }

    void writeFile(const QString& name, const QByteArray& bytes)
    {
        QFile file(root + QStringLiteral("/iPod_Control/iTunes/") + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QList<ShuffleSdWriter::Track> threeTracks()
    {
        QList<ShuffleSdWriter::Track> tracks(3);
        tracks[0].path = QStringLiteral("/Music/Dawn/One.mp3");
        tracks[1].path = QStringLiteral("/iPod_Control/Music/F01/TWO.mp3");
        tracks[2].path = QStringLiteral("/Books/Chapter.mp3");
        tracks[0].track = 4;
        tracks[0].disc = 2;
        tracks[1].playCount = 9;
        tracks[1].skipCount = 2;
        tracks[1].lastPlayed = kPlayed;
        tracks[2].remembersPosition = true;
        tracks[2].bookmarkMs = 5120;
        song(tracks[0].path, QStringLiteral("One"));
        song(tracks[1].path, QStringLiteral("Two"));
        song(tracks[2].path, QStringLiteral("Chapter One"));
        return tracks;
    }

    QTemporaryDir dir;
    QString root;
    QString database;
    UiText uiText;
    Library library;
};

TEST_P(Shuffle, ListsTheSongsInOrderNamedByTheirTagsWithTheirCounts)
{
    const QList<ShuffleSdWriter::Track> tracks = threeTracks();
    const QList<ShuffleSd::Playlist> playlists = {{1, {0, 1, 2}}, {2, {1, 0}}, {4, {2}}, {2, {2, 7}}, {3, {}}};
    writeFile(QStringLiteral("iTunesSD"), ShuffleSdWriter::database(GetParam(), tracks, playlists));
    writeFile(QStringLiteral("itunesstats"), ShuffleSdWriter::stats(GetParam(), tracks));

    const DatabaseReport report = DeviceDatabaseLoad::load(database, library, uiText);
    ASSERT_TRUE(report.readable && report.isDatabase) << report.notes.join(u'\n').toStdString();
    EXPECT_EQ(report.notes, QStringList());
    ASSERT_EQ(library.SongCount, 3);
    EXPECT_EQ(library.SongTable[0].Title, QStringLiteral("One"));
    EXPECT_EQ(library.SongTable[0].Artist, QStringLiteral("Anna"));
    EXPECT_EQ(library.SongTable[0].SourcePath, QStringLiteral("\\Music\\Dawn\\One.mp3"));
    EXPECT_EQ(library.SongTable[1].Title, QStringLiteral("Two"));
    EXPECT_EQ(library.SongTable[1].PlayCount, 9);
    EXPECT_EQ(library.SongTable[1].SkipCount, 2);
    EXPECT_EQ(library.SongTable[2].Title, QStringLiteral("Chapter One"));
    EXPECT_EQ(library.SongTable[2].BookmarkMs, 5120);
    EXPECT_EQ(library.SongTable[0].BookmarkMs, 0);

    const bool third = GetParam() == Generation::Third;
    // Only the 3rd generation keeps numbers, times and playlists.
    EXPECT_EQ(library.SongTable[0].Track, third ? QStringLiteral("04") : QString());
    EXPECT_EQ(library.SongTable[0].Disc, third ? 2 : 0);
    EXPECT_EQ(library.SongTable[1].LastPlayed, third ? kPlayed : 0);
    QStringList names;
    for (const DevicePlaylist& playlist : library.PlaylistTable)
        names.append(playlist.PlayListName);
    EXPECT_EQ(names, third ? (QStringList{QStringLiteral("Shuffle [All Songs]"), QStringLiteral("Playlist 1"),
                                          QStringLiteral("Audiobooks"), QStringLiteral("Playlist 2"),
                                          QStringLiteral("Podcasts")})
                           : QStringList{QStringLiteral("Shuffle [All Songs]")});
    if (third) {
        EXPECT_EQ(library.PlaylistTable[1].Songs.List(0), QStringLiteral("2"));
        EXPECT_EQ(library.PlaylistTable[1].Songs.List(1), QStringLiteral("1"));
        // A position past the songs names none.
        EXPECT_EQ(library.PlaylistTable[3].Songs.ListCount(), 1);
    }
}

TEST_P(Shuffle, LeavesOutPathsThatLeaveTheVolumeAndSaysWhatItCouldNotMerge)
{
    QList<ShuffleSdWriter::Track> tracks = threeTracks();
    tracks[0].path = QStringLiteral("/Music/../../etc/passwd");
    tracks[2].path = QStringLiteral("/Music/Gone.mp3");
    writeFile(QStringLiteral("iTunesSD"), ShuffleSdWriter::database(GetParam(), tracks));
    writeFile(QStringLiteral("iTunesStats"), ShuffleSdWriter::stats(GetParam(), tracks.mid(0, 2)));

    const DatabaseReport report = DeviceDatabaseLoad::load(database, library, uiText);
    ASSERT_TRUE(report.isDatabase);
    ASSERT_EQ(library.SongCount, 2);
    EXPECT_EQ(library.SongTable[0].Title, QStringLiteral("Two"));
    EXPECT_EQ(library.SongTable[0].PlayCount, 0);
    EXPECT_EQ(library.SongTable[1].Title, QStringLiteral("Gone"));
    EXPECT_EQ(report.notes,
              (QStringList{QStringLiteral("iTunesStats lists 2 songs, iTunesSD 3: its counts were not merged"),
                           QStringLiteral("songs whose path leaves the iPod, not listed: 1"),
                           QStringLiteral("songs whose file could not be read, named by their file: 1")}));
}

TEST_P(Shuffle, CutShortKeepsTheSongsBeforeTheCutAndSaysSo)
{
    const QByteArray whole = ShuffleSdWriter::database(GetParam(), threeTracks());
    writeFile(QStringLiteral("iTunesSD"), whole.first(whole.size() - 400));
    const DatabaseReport report = DeviceDatabaseLoad::load(database, library, uiText);
    EXPECT_LE(library.SongCount, 2);
    ASSERT_FALSE(report.notes.isEmpty());
    EXPECT_TRUE(report.notes[0].contains(QStringLiteral(" is damaged: "))) << report.notes[0].toStdString();
}

INSTANTIATE_TEST_SUITE_P(Generations, Shuffle, ::testing::Values(Generation::First, Generation::Third),
                         [](const ::testing::TestParamInfo<Generation>& info) {
                             return info.param == Generation::First ? std::string("First") : std::string("Third");
                         });

// Counts past the end, offsets that loop back: bounded and said.
TEST(ShuffleSdBytes, HostileCountsAreBounded)
{
    QByteArray old(18 + 558, '\0');
    old[0] = char(0xFF); // 16 million songs in a file of one
    old[8] = 18;
    ShuffleSd::Parsed parsed = ShuffleSd::parse(old);
    EXPECT_EQ(parsed.tracks.size(), 1);
    EXPECT_FALSE(parsed.damage.isEmpty());

    ShuffleSdWriter::Track track;
    track.path = QStringLiteral("/a.mp3");
    QByteArray third = ShuffleSdWriter::database(Generation::Third, {track});
    // The song list says a million songs.
    qToLittleEndian<quint32>(1000000, third.data() + 64 + 8);
    parsed = ShuffleSd::parse(third);
    EXPECT_TRUE(parsed.tracks.isEmpty());
    EXPECT_FALSE(parsed.damage.isEmpty());

    QByteArray stats = ShuffleSdWriter::stats(Generation::Third, {track, track});
    qToLittleEndian<quint32>(0, stats.data() + 8); // an entry of length 0 would never move on
    EXPECT_FALSE(ShuffleStats::parse(stats, Generation::Third).damage.isEmpty());
    EXPECT_TRUE(ShuffleStats::parse(stats, Generation::Third).entries.isEmpty());
}

} // namespace
