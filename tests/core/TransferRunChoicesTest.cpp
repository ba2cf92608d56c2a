#include "QtPrinters.h"
#include "TransferRunTest.h"
#include "settings/TextId.h"
#include "settings/UiText.h"
#include "transfer/FileCopier.h"
#include "transfer/TransferRun.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

// Several conflicts in one run, under each answer and policy.
struct ConflictCase
{
    const char* name;
    QList<ExistingFileAnswer> answers;
    QList<UnattendedOptions> unattended; // one per existing file; the last repeats
    std::vector<bool> overwritten;       // per conflicting song, in order
    int asked;
    QStringList numberedLines; // the numbers of the log lines 01 to 10 in order
};

class ConflictTest : public TransferRunTest, public ::testing::WithParamInterface<ConflictCase>
{};

TEST_P(ConflictTest, EachSongFollowsItsAnswerOrThePolicy)
{
    const ConflictCase& c = GetParam();
    m_box.enableLog();
    m_request.exportPlaylist = true;
    const QStringList titles = {QStringLiteral("One"), QStringLiteral("Two"), QStringLiteral("Three")};
    add(QStringLiteral("FREE.mp3"), QStringLiteral("Free"));
    for (const QString& title : titles) {
        add(title + QStringLiteral(".mp3"), title);
        m_box.writeOutput(QStringLiteral("Artist/Album/") + title + QStringLiteral(".mp3"), "old");
    }
    m_prompt = ScriptedExistingFilePrompt(c.answers);
    QList<UnattendedOptions> options = c.unattended;
    m_hooks.unattendedOptions = [options]() mutable {
        return options.size() > 1 ? options.takeFirst() : options.value(0);
    };

    const TransferResult result = run();

    QByteArray expectedPlaylist =
        "#EXTM3U\r\n#EXTINF:0,Free\r\n"
        + QDir::toNativeSeparators(m_box.outputFolder() + QStringLiteral("/Artist/Album/Free.mp3")).toUtf8() + "\r\n";
    int overwrittenCount = 0;
    for (int i = 0; i < titles.size(); ++i) {
        const QString file = QStringLiteral("Artist/Album/") + titles[i] + QStringLiteral(".mp3");
        EXPECT_EQ(m_box.readOutput(file), c.overwritten[i] ? titles[i].toUtf8() + ".mp3 new" : QByteArray("old"))
            << titles[i].toStdString();
        overwrittenCount += c.overwritten[i] ? 1 : 0;
        // Overwritten or kept, the song's file is there: the playlist lists it.
        expectedPlaylist += "#EXTINF:0," + titles[i].toUtf8() + "\r\n"
                            + QDir::toNativeSeparators(m_box.outputFolder() + u'/' + file).toUtf8() + "\r\n";
    }
    EXPECT_EQ(m_box.readOutput(QStringLiteral("Artist/Album/Free.mp3")), QByteArray("FREE.mp3 new"));
    EXPECT_EQ(m_prompt.asked.size(), c.asked);
    EXPECT_EQ(m_box.readOutput(QStringLiteral("ExportPlaylist.m3u")), expectedPlaylist);
    EXPECT_EQ(result.copied, 1 + overwrittenCount);
    EXPECT_EQ(result.skipped, 3 - overwrittenCount);

    QStringList numbers;
    for (const QString& line : m_box.logLines()) {
        const QString number = line.left(2);
        if (line.size() > 2 && line[2] == u' ' && number.toInt() >= 1 && number.toInt() <= 10)
            numbers.append(number);
    }
    EXPECT_EQ(numbers, c.numberedLines);
}

const UnattendedOptions kAttended{false, ConflictPolicy::Overwrite};
const UnattendedOptions kOverwrite{true, ConflictPolicy::Overwrite};
const UnattendedOptions kSkip{true, ConflictPolicy::Skip};
const UnattendedOptions kNeither{true, ConflictPolicy::Ask};
using A = ExistingFileAnswer;

INSTANTIATE_TEST_SUITE_P(
    Cases, ConflictTest,
    ::testing::Values(
        ConflictCase{
            "YesNoYes", {A::Yes, A::No, A::Yes}, {kAttended}, {true, false, true}, 3, {"03", "05", "03", "05"}},
        ConflictCase{"YesToAllFirst", {A::YesAll}, {kAttended}, {true, true, true}, 1, {"07", "09", "01", "01"}},
        ConflictCase{"NoThenNoToAll", {A::No, A::NoAll}, {kAttended}, {false, false, false}, 2, {}},
        ConflictCase{
            "YesThenYesToAll", {A::Yes, A::YesAll}, {kAttended}, {true, true, true}, 2, {"03", "05", "07", "09", "01"}},
        ConflictCase{"UnattendedOverwrite", {}, {kOverwrite}, {true, true, true}, 0, {"01", "01", "01"}},
        ConflictCase{"UnattendedSkip", {}, {kSkip}, {false, false, false}, 0, {}},
        ConflictCase{
            "UnattendedWithoutChoiceAsks", {A::Yes, A::No, A::No}, {kNeither}, {true, false, false}, 3, {"03", "05"}},
        ConflictCase{"UnattendedOverridesAnEarlierYesToAll",
                     {A::YesAll},
                     {kAttended, kSkip},
                     {true, false, false},
                     1,
                     {"07", "09"}},
        ConflictCase{"UnattendedOverridesAnEarlierNoToAll",
                     {A::NoAll},
                     {kAttended, kOverwrite},
                     {false, true, true},
                     1,
                     {"01", "01"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Cancel is seen before each song that has an extension and after every
// read of a song: the song in hand is dropped when its read returns, also
// the last one.
struct CancelCase
{
    const char* name;
    const char* cancelAtStage; // nullptr: before the run starts
    int copied;
    bool completionShown;
};

class CancelTest : public TransferRunTest, public ::testing::WithParamInterface<CancelCase>
{};

TEST_P(CancelTest, StopsAtTheNextSong)
{
    bool cancelled = GetParam().cancelAtStage == nullptr;
    m_hooks.cancelRequested = [&cancelled] { return cancelled; };
    m_progress.onStage = [&](const QString& text) {
        if (GetParam().cancelAtStage && text == QLatin1String(GetParam().cancelAtStage))
            cancelled = true;
    };
    add(QStringLiteral("AAAA.mp3"), QStringLiteral("One"));
    add(QStringLiteral("BBBB.mp3"), QStringLiteral("Two"));
    add(QStringLiteral("CCCC.mp3"), QStringLiteral("Three"));
    m_request.exportPlaylist = true;

    const TransferResult result = run();

    EXPECT_EQ(result.copied, GetParam().copied);
    EXPECT_EQ(m_box.outputFiles().size(), GetParam().copied + 1);
    // The playlist is written also when the run stops, with the songs copied so far.
    EXPECT_EQ(m_box.readOutput(QStringLiteral("ExportPlaylist.m3u")).count("#EXTINF"), GetParam().copied);
    EXPECT_EQ(result.end, GetParam().completionShown ? TransferResult::End::Done : TransferResult::End::Cancelled);
    EXPECT_EQ(m_progress.stages.contains(m_uiText[Text::TransferSucceeded]), GetParam().completionShown);
}

INSTANTIATE_TEST_SUITE_P(Cases, CancelTest,
                         ::testing::Values(CancelCase{"BeforeTheFirstSong", nullptr, 0, false},
                                           CancelCase{"MidRun", "Copying 2 of 3", 1, false},
                                           CancelCase{"DuringTheLastSong", "Copying 3 of 3", 2, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A song of several chunks is not finished: its copy ends at the next chunk,
// leaving no file behind, and the run ends with it.
TEST_F(TransferRunTest, CancelDuringALongCopyEndsItAtTheNextChunkAndTheRun)
{
    m_request.exportPlaylist = true;
    m_request.playlistBoxText = QStringLiteral("Mix");
    add(QStringLiteral("AAAA.mp3"), QStringLiteral("One"));
    SongRow& longSong = add(QStringLiteral("BBBB.mp3"), QStringLiteral("Two"));
    m_box.addSong(longSong.SourcePath, longSong.Title, longSong.Artist, longSong.Album,
                  QByteArray(3 * FileCopier::kDefaultChunkBytes + 5, 'x'));
    add(QStringLiteral("CCCC.mp3"), QStringLiteral("Three"));
    // Cancel is pressed once the song is shown; the copy asks after its
    // first chunk and stops there.
    bool shown = false;
    int asksSinceShown = 0;
    m_progress.onStage = [&](const QString& text) { shown = shown || text == QLatin1String("Copying 2 of 3"); };
    m_hooks.cancelRequested = [&] {
        asksSinceShown += shown;
        return shown;
    };

    const TransferResult result = run();

    EXPECT_EQ(asksSinceShown, 1);
    EXPECT_EQ(result.end, TransferResult::End::Cancelled);
    EXPECT_EQ(result.copied, 1);
    EXPECT_EQ(result.failed, 0);
    EXPECT_TRUE(m_messages.failures.isEmpty());
    EXPECT_EQ(m_box.outputFiles(), QStringList({QStringLiteral("Artist/Album/One.mp3"), QStringLiteral("Mix.m3u")}));
    EXPECT_EQ(QDir(m_box.outputFolder() + QStringLiteral("/Artist/Album")).entryList(QDir::Files | QDir::Hidden),
              QStringList({QStringLiteral("One.mp3")}));
}

class AllPlaylistsTest : public TransferRunTest
{
protected:
    // A song of the table with its id and length; only `ticked` ones are copied.
    void song(const QString& file, const QString& title, const QString& artist, qint32 lengthMs, bool ticked)
    {
        SongRow& row = add(file, title, artist);
        row.ticked = ticked;
        SongRecord& record = m_request.songTable.back();
        record.TrackId = qint32(m_request.songTable.size());
        record.LengthMs = lengthMs;
    }

    void playlist(const QString& name, const QStringList& entries)
    {
        DevicePlaylist list;
        list.PlayListName = name;
        for (const QString& entry : entries)
            list.Songs.AddItem(entry);
        m_request.playlistTable.append(list);
    }
};

TEST_F(AllPlaylistsTest, EveryPlaylistListsTheSongsAtTheirPlacesRelativeToTheOutputFolder)
{
    m_request.exportAllPlaylists = true;
    m_hooks.unattendedOptions = [] { return UnattendedOptions{true, ConflictPolicy::Overwrite}; };
    song(QStringLiteral("AAAA.mp3"), QStringLiteral("One"), QStringLiteral("Artist"), 61500, true);
    song(QStringLiteral("BBBB.mp3"), QStringLiteral("Two\x1b"), QString(), 0, true);
    song(QStringLiteral("CCCC.mp3"), QStringLiteral("Three"), QStringLiteral("Artist"), 5000, true);
    song(QStringLiteral("DDDD.mp3"), QStringLiteral("Four"), QStringLiteral("Artist"), 999, false);
    song(QStringLiteral("EEEE.mp3"), QStringLiteral("Five\x1b"), QStringLiteral("Artist"), 7000, false);
    // Three fails (its source is gone) over a file of an earlier run; Four
    // is not copied now but is there from an earlier run; Five is nowhere.
    QFile::remove(ipod(QStringLiteral("CCCC.mp3")).replace(u'\\', u'/'));
    m_box.writeOutput(QStringLiteral("Artist/Album/Three.mp3"), "old");
    m_box.writeOutput(QStringLiteral("Artist/Album/Four.mp3"), "old");
    playlist(QStringLiteral("Bob's iPod"), {"1", "2", "3", "4", "5"});
    playlist(QStringLiteral("Road/Trip: \"Best\"\t"), {"4", "99", "1", "4"});
    playlist(QStringLiteral("roadtrip best_"), {"2"});
    playlist(QStringLiteral("ROADTRIP BEST_"), {"3", "5"});
    playlist(QStringLiteral("..."), {"1"});

    const TransferResult result = run();

    EXPECT_EQ(result.copied, 2);
    EXPECT_EQ(result.failed, 1);
    EXPECT_EQ(m_box.outputFiles(),
              QStringList({QStringLiteral("Artist/Album/Four.mp3"), QStringLiteral("Artist/Album/One.mp3"),
                           QStringLiteral("Artist/Album/Three.mp3"), QStringLiteral("Bob's iPod.m3u8"),
                           QStringLiteral("ROADTRIP BEST_ (3).m3u8"), QStringLiteral("RoadTrip Best_.m3u8"),
                           QStringLiteral("_.m3u8"), QStringLiteral("_/Album/Two_.mp3"),
                           QStringLiteral("roadtrip best_ (2).m3u8")}));
    EXPECT_EQ(m_box.readOutput(QStringLiteral("Bob's iPod.m3u8")),
              QByteArray("#EXTM3U\n#EXTINF:61,Artist - One\nArtist/Album/One.mp3\n#EXTINF:-1,Two_\n_/Album/Two_.mp3\n"
                         "#EXTINF:0,Artist - Four\nArtist/Album/Four.mp3\n"));
    EXPECT_EQ(m_box.readOutput(QStringLiteral("RoadTrip Best_.m3u8")),
              QByteArray("#EXTM3U\n#EXTINF:0,Artist - Four\nArtist/Album/Four.mp3\n#EXTINF:61,Artist - One\n"
                         "Artist/Album/One.mp3\n#EXTINF:0,Artist - Four\nArtist/Album/Four.mp3\n"));
    EXPECT_EQ(m_box.readOutput(QStringLiteral("roadtrip best_ (2).m3u8")),
              QByteArray("#EXTM3U\n#EXTINF:-1,Two_\n_/Album/Two_.mp3\n"));
    EXPECT_EQ(m_box.readOutput(QStringLiteral("ROADTRIP BEST_ (3).m3u8")), QByteArray("#EXTM3U\n"));
    EXPECT_EQ(m_box.readOutput(QStringLiteral("_.m3u8")),
              QByteArray("#EXTM3U\n#EXTINF:61,Artist - One\nArtist/Album/One.mp3\n"));
}

TEST_F(AllPlaylistsTest, WithoutTheOptionNoPlaylistIsWritten)
{
    song(QStringLiteral("AAAA.mp3"), QStringLiteral("One"), QStringLiteral("Artist"), 1000, true);
    playlist(QStringLiteral("Bob's iPod"), {"1"});

    run();

    EXPECT_EQ(m_box.outputFiles(), QStringList({QStringLiteral("Artist/Album/One.mp3")}));
}

} // namespace
