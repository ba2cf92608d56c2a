#include "library/TagSongSource.h"
#include "library/AudioFileMaker.h"
#include "settings/UiText.h"

#include "QtPrinters.h"
#include "RecordingProgress.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#ifndef Q_OS_WIN
#include <QProcess>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#endif

namespace {

// An iPod folder without a database: the music folder spelled as a FAT
// volume may list it, tagged and untagged files, a song whose tag claims
// more bytes than the file has, bytes of nothing named .mp3, a file that is
// not audio, and a song in the volume's trash.
class TagSource : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        root = dir.filePath(QStringLiteral("Bob\u2019s iPod"));
        music = root + QStringLiteral("/IPOD_CONTROL/music");
        for (const char* folder : {"F00", "F01", "F02", "F03"})
            ASSERT_TRUE(QDir().mkpath(music + u'/' + QLatin1String(folder)));
        ASSERT_TRUE(QDir().mkpath(root + QStringLiteral("/.Trashes/501")));

        AudioFileMaker::Tags full;
        full.title = QStringLiteral("  Don\u2019t Stop ");
        full.artist = QStringLiteral("Anna");
        full.album = QStringLiteral(" Dawn");
        full.genre = QStringLiteral("Pop");
        full.albumArtist = QStringLiteral("Various Artists ");
        full.composer = QStringLiteral("J. S. Bach");
        full.year = 2001;
        full.track = 3;
        full.disc = 1;
        full.discs = 2;
        makeMpeg(QStringLiteral("F00/ABCD.mp3"), 40, &full);
        makeMpeg(QStringLiteral("F01/NoTitle.v2.mp3"), 10, nullptr);
        AudioFileMaker::Tags artistOnly;
        artistOnly.artist = QStringLiteral("Émile");
        artistOnly.track = 12;
        makeMpeg(QStringLiteral("F01/b.MP3"), 10, &artistOnly);
        makeDamaged(QStringLiteral("F02/Damaged.mp3"), 10);
        makeDamaged(QStringLiteral("F02/Junk.mp3"), 0);
        ASSERT_TRUE(writeBytes(music + QStringLiteral("/F02/notes.txt"), "not a song"));
        ASSERT_TRUE(AudioFileMaker::writeWave(music + QStringLiteral("/F03/Wave.WAV"), 500));
        AudioFileMaker::Tags wave;
        wave.title = QStringLiteral("Wave Song");
        ASSERT_TRUE(AudioFileMaker::setTags(music + QStringLiteral("/F03/Wave.WAV"), wave));
        ASSERT_TRUE(AudioFileMaker::writeMpeg(root + QStringLiteral("/.Trashes/501/thrown.mp3"), 10));
        uiText.SetLanguage(QStringLiteral("english"));
    }

    void makeMpeg(const QString& relative, int frames, const AudioFileMaker::Tags* tags)
    {
        const QString path = music + u'/' + relative;
        ASSERT_TRUE(AudioFileMaker::writeMpeg(path, frames));
        if (tags)
            ASSERT_TRUE(AudioFileMaker::setTags(path, *tags));
    }

    // An ID3v2 header whose size (synchsafe) reaches past the end of the
    // file, before `frames` frames of audio or a few bytes of nothing.
    void makeDamaged(const QString& relative, int frames)
    {
        const QString path = music + u'/' + relative;
        ASSERT_TRUE(frames > 0 ? AudioFileMaker::writeMpeg(path, frames) : writeBytes(path, QByteArray(600, '\x01')));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        QByteArray bytes = file.readAll();
        bytes.prepend(QByteArray("ID3\x03\x00\x00\x7f\x7f\x7f\x7f", 10));
        file.seek(0);
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    static bool writeBytes(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    }

    QTemporaryDir dir;
    QString root;
    QString music;
    UiText uiText;
    Library library;
};

TEST_F(TagSource, EveryAudioFileBecomesASongInPathOrder)
{
    RecordingProgress progress;
    // Left out: the damaged tag, the junk named .mp3 and the text file.
    const QList<TagSongSource::LeftOutFile> leftOut = TagSongSource::load(root, library, uiText, &progress);
    ASSERT_EQ(leftOut.size(), 3);
    for (const TagSongSource::LeftOutFile& file : leftOut)
        EXPECT_EQ(file.reason, TagSongSource::LeftOutReason::NotAudio) << file.path.toStdString();
    EXPECT_EQ(leftOut[0].path, QDir::toNativeSeparators(music + QStringLiteral("/F02/Damaged.mp3")));
    ASSERT_EQ(library.SongCount, 4);
    ASSERT_EQ(library.SongTable.size(), 4);

    const SongRecord& full = library.SongTable[0];
    EXPECT_EQ(full.TrackId, 1);
    EXPECT_EQ(full.Title, QStringLiteral("Don't Stop"));
    EXPECT_EQ(full.Artist, QStringLiteral("Anna"));
    EXPECT_EQ(full.Album, QStringLiteral("Dawn"));
    EXPECT_EQ(full.Genre, QStringLiteral("Pop"));
    EXPECT_EQ(full.Year, QStringLiteral("2001"));
    EXPECT_EQ(full.Track, QStringLiteral("03"));
    EXPECT_EQ(full.BitRate, QStringLiteral("128 Kbps"));
    EXPECT_EQ(full.SourcePath, QStringLiteral("\\IPOD_CONTROL\\music\\F00\\ABCD.mp3"));
    EXPECT_EQ(full.FileSize, QFileInfo(music + QStringLiteral("/F00/ABCD.mp3")).size());
    EXPECT_TRUE(full.Description.isEmpty());
    EXPECT_EQ(full.AlbumArtist, QStringLiteral("Various Artists"));
    EXPECT_EQ(full.Composer, QStringLiteral("J. S. Bach"));
    EXPECT_EQ(full.Disc, 1);
    EXPECT_EQ(full.Discs, 2);
    // 40 frames of 1152 samples at 44.1 kHz.
    EXPECT_NEAR(full.LengthMs, 1045, 2);

    // Paths compare as UTF-8 bytes: capitals before small letters.
    const SongRecord& untagged = library.SongTable[1];
    EXPECT_EQ(untagged.TrackId, 2);
    EXPECT_EQ(untagged.Title, QStringLiteral("NoTitle.v2"));
    EXPECT_TRUE(untagged.Artist.isEmpty());
    EXPECT_TRUE(untagged.Year.isEmpty());
    EXPECT_TRUE(untagged.Track.isEmpty());
    EXPECT_EQ(untagged.Disc, 0);

    const SongRecord& artistOnly = library.SongTable[2];
    EXPECT_EQ(artistOnly.Title, QStringLiteral("b"));
    EXPECT_EQ(artistOnly.Artist, QStringLiteral("Émile"));
    EXPECT_EQ(artistOnly.Track, QStringLiteral("12"));
    EXPECT_EQ(artistOnly.SourcePath, QStringLiteral("\\IPOD_CONTROL\\music\\F01\\b.MP3"));

    const SongRecord& wave = library.SongTable[3];
    EXPECT_EQ(wave.TrackId, 4);
    EXPECT_EQ(wave.Title, QStringLiteral("Wave Song"));
    EXPECT_EQ(wave.BitRate, QStringLiteral("128 Kbps"));
    EXPECT_NEAR(wave.LengthMs, 500, 2);

    // Seven files under the music folder, counted one by one.
    EXPECT_EQ(progress.maximum, 7);
    EXPECT_EQ(progress.values.mid(0, 7), (QList<qint64>{1, 2, 3, 4, 5, 6, 7}));
}

TEST_F(TagSource, TheMasterPlaylistListsEverySongUnderTheIPodsName)
{
    for (const auto& [language, label] : {std::pair{"english", "All Songs"}, std::pair{"german", "Alle Lieder"}}) {
        uiText.SetLanguage(QLatin1String(language));
        TagSongSource::load(root, library, uiText);
        ASSERT_EQ(library.PlaylistCount(), 1);
        EXPECT_EQ(library.IPodName, QStringLiteral("Bob\u2019s iPod"));
        EXPECT_EQ(library.PlaylistTable[0].PlayListName,
                  QStringLiteral("Bob\u2019s iPod [") + QLatin1String(label) + u']');
        const PlaylistEntries& songs = library.PlaylistTable[0].Songs;
        ASSERT_EQ(songs.ListCount(), 4);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(songs.List(i), QString::number(i + 1));
    }
}

TEST_F(TagSource, ASecondLoadReplacesAndAFolderWithoutMusicListsNothing)
{
    TagSongSource::load(root, library, uiText);
    EXPECT_TRUE(TagSongSource::hasMusicFolder(root));
    const QString empty = dir.filePath(QStringLiteral("empty"));
    ASSERT_TRUE(QDir().mkpath(empty));
    EXPECT_FALSE(TagSongSource::hasMusicFolder(empty));
    EXPECT_TRUE(TagSongSource::load(empty, library, uiText).isEmpty());
    EXPECT_EQ(library.SongCount, 0);
    EXPECT_TRUE(library.SongTable.isEmpty());
    ASSERT_EQ(library.PlaylistCount(), 1);
    EXPECT_EQ(library.PlaylistTable[0].Songs.ListCount(), 0);
}

// Music kept outside the music folder (other firmware, scripts) is read
// too, audio files only, and the lines say where the songs were found.
TEST_F(TagSource, MusicElsewhereOnTheVolumeIsReadAndItsPlaceSaid)
{
    AudioFileMaker::Tags tags;
    tags.title = QStringLiteral("Elsewhere");
    ASSERT_TRUE(QDir().mkpath(root + QStringLiteral("/Music/Artist")));
    ASSERT_TRUE(AudioFileMaker::writeMpeg(root + QStringLiteral("/Music/Artist/Song.mp3"), 10));
    ASSERT_TRUE(AudioFileMaker::setTags(root + QStringLiteral("/Music/Artist/Song.mp3"), tags));
    ASSERT_TRUE(AudioFileMaker::writeMpeg(root + QStringLiteral("/Loose.mp3"), 10));
    ASSERT_TRUE(writeBytes(root + QStringLiteral("/Music/Artist/cover.jpg"), "not audio by its name"));
    ASSERT_TRUE(QDir().mkpath(root + QStringLiteral("/IPOD_CONTROL/iTunes")));
    ASSERT_TRUE(AudioFileMaker::writeMpeg(root + QStringLiteral("/IPOD_CONTROL/iTunes/Voice.mp3"), 10));

    const QList<TagSongSource::LeftOutFile> leftOut = TagSongSource::load(root, library, uiText);
    EXPECT_EQ(leftOut.size(), 3);
    ASSERT_EQ(library.SongCount, 6);
    EXPECT_EQ(library.SongTable[4].SourcePath, QStringLiteral("\\Loose.mp3"));
    EXPECT_EQ(library.SongTable[5].Title, QStringLiteral("Elsewhere"));
    EXPECT_EQ(library.SongTable[5].SourcePath, QStringLiteral("\\Music\\Artist\\Song.mp3"));
    EXPECT_EQ(library.PlaylistTable[0].Songs.ListCount(), 6);
    EXPECT_EQ(TagSongSource::foundLines(library),
              (QStringList{QStringLiteral("4 songs found in \\IPOD_CONTROL\\music"),
                           QStringLiteral("1 songs found in \\"), QStringLiteral("1 songs found in \\Music")}));
}

// A tree deeper than any music is kept (a damaged volume may list a folder
// inside itself for ever) ends, and the folder where it ended is said.
TEST_F(TagSource, ATreeTooDeepEndsAndIsSaid)
{
    QString deep = root + QStringLiteral("/Deep");
    for (int i = 0; i < 40; ++i)
        deep += QStringLiteral("/d");
    ASSERT_TRUE(QDir().mkpath(deep));
    ASSERT_TRUE(AudioFileMaker::writeMpeg(deep + QStringLiteral("/Lost.mp3"), 10));

    const QList<TagSongSource::LeftOutFile> leftOut = TagSongSource::load(root, library, uiText);
    EXPECT_EQ(library.SongCount, 4);
    const QStringList lines = TagSongSource::leftOutLines(leftOut, true);
    EXPECT_TRUE(lines.contains(QStringLiteral("1 files left out: folder not searched")))
        << lines.join(u'\n').toStdString();
    const auto notWalked = std::find_if(leftOut.cbegin(), leftOut.cend(), [](const TagSongSource::LeftOutFile& file) {
        return file.reason == TagSongSource::LeftOutReason::NotWalked;
    });
    ASSERT_NE(notWalked, leftOut.cend());
    EXPECT_EQ(notWalked->detail, QStringLiteral("a folder deeper than 32 folders, not looked into"));
}

#ifndef Q_OS_WIN
// Every file under the music folder is a song or left out with its reason:
// a pipe is never opened (it would block the read), a name that does not
// come through as UTF-8 is named, and a file whose name holds a backslash is
// read from its own path.
TEST_F(TagSource, EveryFileIsASongOrLeftOutWithItsReason)
{
    ASSERT_EQ(::mkfifo(QFile::encodeName(music + QStringLiteral("/F03/pipe.mp3")).constData(), 0600), 0);
    const QByteArray badName = QFile::encodeName(music + QStringLiteral("/F03/")) + "bad\xff\xfe.mp3";
    ASSERT_TRUE(AudioFileMaker::writeMpeg(music + QStringLiteral("/F03/tmp.mp3"), 10));
    ASSERT_EQ(::rename(QFile::encodeName(music + QStringLiteral("/F03/tmp.mp3")).constData(), badName.constData()), 0);
    AudioFileMaker::Tags slashed;
    slashed.title = QStringLiteral("Back\\Slash");
    makeMpeg(QStringLiteral("F03/a\\b.mp3"), 10, &slashed);

    const QList<TagSongSource::LeftOutFile> leftOut = TagSongSource::load(root, library, uiText);

    QMap<TagSongSource::LeftOutReason, QStringList> byReason;
    for (const TagSongSource::LeftOutFile& file : leftOut)
        byReason[file.reason].append(QFileInfo(file.path).fileName());
    EXPECT_EQ(byReason.value(TagSongSource::LeftOutReason::NotRegularFile), QStringList({QStringLiteral("pipe.mp3")}));
    EXPECT_EQ(byReason.value(TagSongSource::LeftOutReason::NameNotUtf8).size(), 1);
    EXPECT_EQ(byReason.value(TagSongSource::LeftOutReason::NotAudio).size(), 3);
    EXPECT_EQ(leftOut.size(), 5);

    const auto slashedSong = std::find_if(library.SongTable.cbegin(), library.SongTable.cend(),
                                          [](const SongRecord& song) { return song.Title == u"Back\\Slash"; });
    ASSERT_NE(slashedSong, library.SongTable.cend());
    EXPECT_EQ(slashedSong->SourcePath, QStringLiteral("\\IPOD_CONTROL\\music\\F03\\a\\b.mp3"));
    EXPECT_EQ(slashedSong->SourceFile, music + QStringLiteral("/F03/a\\b.mp3"));
    EXPECT_TRUE(QFileInfo(slashedSong->SourceFile).isFile());
}

// Paths longer than the system takes cannot be opened (a file) or listed (a
// folder); each file is left out with its reason rather than lost without a
// word, those inside a folder too long to list (at any depth) too.
TEST_F(TagSource, PathsLongerThanTheSystemTakesAreLeftOutWithTheirReason)
{
    constexpr int kLongestPath = 4095;
    const QByteArray folderName(250, 'd');
    const QByteArray fileName = QByteArray(200, 'f') + ".mp3";
    // Folders one in another, each made by its name in the last, until the
    // next one would be too long.
    QByteArray path = QFile::encodeName(music + QStringLiteral("/F03"));
    int folder = ::open(path.constData(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(folder, 0);
    while (path.size() + 1 + folderName.size() <= kLongestPath) {
        ASSERT_EQ(::mkdirat(folder, folderName.constData(), 0700), 0);
        const int inner = ::openat(folder, folderName.constData(), O_RDONLY | O_DIRECTORY);
        ::close(folder);
        ASSERT_GE(inner, 0);
        folder = inner;
        path += '/' + folderName;
    }
    const QByteArray audio = [] {
        QTemporaryDir scratch;
        const QString song = scratch.filePath(QStringLiteral("song.mp3"));
        QFile file(song);
        return AudioFileMaker::writeMpeg(song, 10) && file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    ASSERT_FALSE(audio.isEmpty());
    const auto writeIn = [&audio](int at, const QByteArray& name) {
        const int fd = ::openat(at, name.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
        const bool written = fd >= 0 && ::write(fd, audio.constData(), size_t(audio.size())) == audio.size();
        return fd >= 0 && ::close(fd) == 0 && written;
    };
    ASSERT_TRUE(writeIn(folder, fileName));
    ASSERT_EQ(::mkdirat(folder, folderName.constData(), 0700), 0);
    const int deepest = ::openat(folder, folderName.constData(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(deepest, 0);
    ASSERT_TRUE(writeIn(deepest, QByteArrayLiteral("inside.mp3")));
    ASSERT_EQ(::mkdirat(deepest, "sub", 0700), 0);
    const int sub = ::openat(deepest, "sub", O_RDONLY | O_DIRECTORY);
    ASSERT_GE(sub, 0);
    ASSERT_TRUE(writeIn(sub, QByteArrayLiteral("deeper.mp3")));
    ::close(sub);
    ::close(deepest);
    ::close(folder);
    const QString deepestPath = QFile::decodeName(path + '/' + folderName);

    const QList<TagSongSource::LeftOutFile> leftOut = TagSongSource::load(root, library, uiText);
    // A tree this deep is more than QDir removes.
    QProcess::execute(QStringLiteral("rm"), {QStringLiteral("-rf"), music + QStringLiteral("/F03")});

    QMap<TagSongSource::LeftOutReason, QStringList> byReason;
    for (const TagSongSource::LeftOutFile& file : leftOut)
        byReason[file.reason].append(file.path);
    EXPECT_EQ(byReason.value(TagSongSource::LeftOutReason::PathTooLong),
              QStringList({deepestPath + QStringLiteral("/inside.mp3"), deepestPath + QStringLiteral("/sub/deeper.mp3"),
                           QFile::decodeName(path + '/' + fileName)}));
    EXPECT_TRUE(byReason.value(TagSongSource::LeftOutReason::NotRegularFile).isEmpty());
    EXPECT_TRUE(
        TagSongSource::leftOutLines(leftOut, false).contains(QStringLiteral("3 files left out: path too long")));
}
#endif

// A tag in UTF-16 whose title holds a surrogate without its pair: the title
// reads with U+FFFD in its place, the pair beside it stays whole.
TEST_F(TagSource, AnUnpairedSurrogateInATagBecomesTheReplacementCharacter)
{
    const QString path = music + QStringLiteral("/F00/ABCD.mp3");
    ASSERT_TRUE(AudioFileMaker::writeMpeg(path, 10));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    const QByteArray audio = file.readAll();
    // "A", a lone high surrogate, "B", then a whole pair (U+1F3B5), UTF-16LE after a BOM.
    const QByteArray text = QByteArray("\x01\xff\xfe"
                                       "A\x00"
                                       "\x00\xd8"
                                       "B\x00"
                                       "\x3c\xd8\xb5\xdf",
                                       13);
    QByteArray frame = "TIT2" + QByteArray(4, '\0') + QByteArray(2, '\0') + text;
    frame[7] = char(text.size());
    QByteArray tag = QByteArray("ID3\x03\x00\x00\x00\x00\x00", 9) + char(frame.size()) + frame;
    file.seek(0);
    ASSERT_EQ(file.write(tag + audio), tag.size() + audio.size());
    file.close();

    TagSongSource::load(root, library, uiText);

    ASSERT_FALSE(library.SongTable.isEmpty());
    EXPECT_EQ(library.SongTable[0].Title, QStringLiteral("A\uFFFDB\U0001F3B5"));
}

} // namespace
