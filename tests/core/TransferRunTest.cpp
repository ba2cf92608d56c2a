#include "transfer/TransferRun.h"
#include "QtPrinters.h"
#include "TransferRunTest.h"
#include "settings/TextId.h"
#include "settings/UiText.h"
#include "transfer/FileCopier.h"
#include "transfer/PathPlatform.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

TEST_F(TransferRunTest, FreeDestinationsAreCopiedListedAndLogged)
{
    m_box.enableLog();
    m_request.exportPlaylist = true;
    m_request.playlistBoxText = QStringLiteral("Bob's iPod [All Songs]");
    add(QStringLiteral("AAAA.mp3"), QStringLiteral("Vol. 2: Live"));
    add(QStringLiteral("BBBB.m4a"), QStringLiteral("Second"), QStringLiteral("Other"), QStringLiteral("Disc"));

    const TransferResult result = run();

    EXPECT_EQ(result.end, TransferResult::End::Done);
    EXPECT_EQ(result.copied, 2);
    EXPECT_EQ(m_box.outputFiles(),
              QStringList({QStringLiteral("Artist/Album/Vol 2 Live.mp3"), QStringLiteral("Bob's iPod [All Songs].m3u"),
                           QStringLiteral("Other/Disc/Second.m4a")}));
    EXPECT_EQ(m_box.readOutput(QStringLiteral("Artist/Album/Vol 2 Live.mp3")), QByteArray("AAAA.mp3 new"));
    EXPECT_EQ(QFileInfo(m_box.outputFolder() + QStringLiteral("/Other/Disc/Second.m4a")).lastModified(),
              TransferSandbox::kSourceTime);

    const QByteArray expectedPlaylist =
        "#EXTM3U\r\n#EXTINF:0,Vol 2 Live\r\n"
        + QDir::toNativeSeparators(m_box.outputFolder() + QStringLiteral("/Artist/Album/Vol 2 Live.mp3")).toUtf8()
        + "\r\n#EXTINF:0,Second\r\n"
        + QDir::toNativeSeparators(m_box.outputFolder() + QStringLiteral("/Other/Disc/Second.m4a")).toUtf8() + "\r\n";
    EXPECT_EQ(m_box.readOutput(QStringLiteral("Bob's iPod [All Songs].m3u")), expectedPlaylist);

    EXPECT_EQ(
        m_box.logLines(),
        QStringList({QStringLiteral("** Starting Copy Routine ***"), QStringLiteral("Build PlayLists: STARTING"),
                     QStringLiteral("Build PlayLists: Built"), QStringLiteral("Build PlayLists: FINISHED"),
                     QStringLiteral("Output folder (raw): ") + m_box.outputFolder(),
                     QStringLiteral("Output folder (processed): ") + out(QString()),
                     QStringLiteral("*** Starting Copy Routine ***"), QStringLiteral("============================="),
                     QStringLiteral("FilePath(output1): ") + out(QStringLiteral("Artist\\Album\\Vol 2 Live")),
                     QStringLiteral("FinalPath(4): ") + ipod(QStringLiteral("AAAA.mp3")) + QStringLiteral(" : ")
                         + out(QStringLiteral("Artist\\Album\\Vol 2 Live.mp3")),
                     QStringLiteral("11 Source file exist on iPod = [") + ipod(QStringLiteral("AAAA.mp3")) + u']',
                     QStringLiteral("13 Destination folder exists = [") + out(QStringLiteral("Artist\\Album\\]")),
                     QStringLiteral("FilePath(output1): ") + out(QStringLiteral("Other\\Disc\\Second")),
                     QStringLiteral("FinalPath(4): ") + ipod(QStringLiteral("BBBB.m4a")) + QStringLiteral(" : ")
                         + out(QStringLiteral("Other\\Disc\\Second.m4a")),
                     QStringLiteral("11 Source file exist on iPod = [") + ipod(QStringLiteral("BBBB.m4a")) + u']',
                     QStringLiteral("13 Destination folder exists = [") + out(QStringLiteral("Other\\Disc\\]"))}));

    EXPECT_EQ(m_progress.stages,
              QStringList({QStringLiteral("Copying 1 of 2"), QStringLiteral("Copying 2 of 2"),
                           QStringLiteral("Writing to the disk..."), m_uiText[Text::TransferSucceeded]}));
    ASSERT_EQ(m_progress.currentFiles.size(), 3);
    EXPECT_EQ(m_progress.currentFiles[0], QStringLiteral("Artist - Vol. 2: Live"));
    EXPECT_TRUE(QRegularExpression(
                    QStringLiteral("^Transfer Started:  \\d\\d:\\d\\d:\\d\\d - Completed: \\d\\d:\\d\\d:\\d\\d$"))
                    .match(m_progress.currentFiles[2])
                    .hasMatch())
        << m_progress.currentFiles[2].toStdString();
    EXPECT_EQ(m_progress.bytes.back().done(), m_progress.bytes.back().total);
    EXPECT_TRUE(m_messages.failures.isEmpty());
}

TEST_F(TransferRunTest, WithoutDebugTxtNothingIsLoggedOrCreated)
{
    add(QStringLiteral("AAAA.mp3"), QStringLiteral("One"));
    run();
    EXPECT_FALSE(QFileInfo::exists(m_box.programFolder() + QStringLiteral("/debug.txt")));
    EXPECT_EQ(m_box.outputFiles(), QStringList({QStringLiteral("Artist/Album/One.mp3")}));
}

TEST_F(TransferRunTest, SongsWithoutArtistAndAlbumGoUnderUnknownAndTheFolderLineNamesTheOutputFolder)
{
    m_box.enableLog();
    add(QStringLiteral("AAAA.mp3"), QStringLiteral("Loose"), QString(), QString());
    run();
    EXPECT_EQ(m_box.outputFiles(), QStringList({QStringLiteral("Unknown/Loose.mp3")}));
    EXPECT_EQ(m_box.logLines().back(), QStringLiteral("13 Destination folder exists = [") + out(QStringLiteral("]")));
}

TEST_F(TransferRunTest, UpperCasePatternIsLoweredWithItsLiteralText)
{
    m_request.pattern = QStringLiteral("%A\\Disc %B\\%T");
    add(QStringLiteral("AAAA.mp3"), QStringLiteral("One"));
    run();
    EXPECT_EQ(m_box.outputFiles(), QStringList({QStringLiteral("Artist/disc Album/One.mp3")}));
}

TEST_F(TransferRunTest, RowWithoutADotAdvancesTheCountButIsPassedOver)
{
    add(QStringLiteral("AAAA.mp3"), QStringLiteral("One"));
    add(QStringLiteral("NODOT"), QStringLiteral("Two"));
    add(QStringLiteral("CCCC.mp3"), QStringLiteral("Three"));
    SongRow unticked = append(m_box.addSong(kMusic + QStringLiteral("DDDD.mp3"), QStringLiteral("Four"),
                                            QStringLiteral("Artist"), QStringLiteral("Album"), "x"));
    m_request.rows.removeLast();
    unticked.ticked = false;
    m_request.rows.insert(1, unticked);

    const TransferResult result = run();

    EXPECT_EQ(m_progress.stages,
              QStringList({QStringLiteral("Copying 1 of 3"), QStringLiteral("Copying 3 of 3"),
                           QStringLiteral("Writing to the disk..."), m_uiText[Text::TransferSucceeded]}));
    EXPECT_EQ(m_box.outputFiles(),
              QStringList({QStringLiteral("Artist/Album/One.mp3"), QStringLiteral("Artist/Album/Three.mp3")}));
    EXPECT_EQ(result.total, 3);
    EXPECT_EQ(result.skipped, 1);
}

TEST_F(TransferRunTest, BlankOutputFolderStopsAfterTheFirstFourLogLines)
{
    m_box.enableLog();
    m_request.outputFolderText = QStringLiteral("   ");
    m_request.exportPlaylist = true;
    add(QStringLiteral("AAAA.mp3"), QStringLiteral("One"));

    const TransferResult result = run();

    EXPECT_EQ(result.end, TransferResult::End::NoOutputFolder);
    EXPECT_EQ(m_messages.notices, QStringList({QStringLiteral("You must specify a folder!!!")}));
    EXPECT_EQ(m_box.logLines(),
              QStringList({QStringLiteral("** Starting Copy Routine ***"), QStringLiteral("Build PlayLists: STARTING"),
                           QStringLiteral("Build PlayLists: Built"), QStringLiteral("Build PlayLists: FINISHED")}));
    EXPECT_FALSE(QFileInfo::exists(m_box.outputFolder()));
    EXPECT_TRUE(m_progress.stages.isEmpty());
}

TEST_F(TransferRunTest, MissingSourceFailsWithoutPlaylistEntryAndKeepsTheOldFile)
{
    m_box.enableLog();
    m_request.exportPlaylist = true;
    add(QStringLiteral("GONE.mp3"), QStringLiteral("Gone"));
    add(QStringLiteral("FREE.mp3"), QStringLiteral("Lost"));
    QFile::remove(ipod(QStringLiteral("GONE.mp3")).replace(u'\\', u'/'));
    QFile::remove(ipod(QStringLiteral("FREE.mp3")).replace(u'\\', u'/'));
    m_box.writeOutput(QStringLiteral("Artist/Album/Gone.mp3"), "old");
    m_prompt = ScriptedExistingFilePrompt({ExistingFileAnswer::Yes});

    const TransferResult result = run();

    EXPECT_EQ(result.failed, 2);
    EXPECT_EQ(
        m_messages.failures,
        QStringList(
            {QStringLiteral("Artist - Gone [") + shown(QStringLiteral("GONE.mp3"))
                 + QStringLiteral("]\r\nNo such file or directory\r\nin Zopra.frmCopy.Form_Activate at line 328"),
             QStringLiteral("Artist - Lost [") + shown(QStringLiteral("FREE.mp3"))
                 + QStringLiteral("]\r\nNo such file or directory\r\nin Zopra.frmCopy.Form_Activate at line 394")}));
    EXPECT_EQ(m_box.readOutput(QStringLiteral("Artist/Album/Gone.mp3")), QByteArray("old"));
    EXPECT_EQ(m_box.outputFiles(),
              QStringList({QStringLiteral("Artist/Album/Gone.mp3"), QStringLiteral("ExportPlaylist.m3u")}));
    EXPECT_EQ(m_box.readOutput(QStringLiteral("ExportPlaylist.m3u")), QByteArray("#EXTM3U\r\n"));
    EXPECT_TRUE(m_box.logLines().contains(QStringLiteral("12 *** Source file does not exist on iPod = [")
                                          + ipod(QStringLiteral("FREE.mp3")) + u']'));
    EXPECT_TRUE(m_box.logLines().contains(QStringLiteral("04 *** Source file does not exist on iPod = [")
                                          + ipod(QStringLiteral("GONE.mp3")) + u']'));
    EXPECT_EQ(m_progress.stages.back(), QStringLiteral("Error(s) occurred while extracting..."));
}

TEST_F(TransferRunTest, BytesGrowChunkByChunkAndSongsNotCopiedCountAsPassed)
{
    const QByteArray large(600 * 1024, 'x');
    append(m_box.addSong(kMusic + QStringLiteral("LONG.mp3"), QStringLiteral("Long"), QStringLiteral("Artist"),
                         QStringLiteral("Album"), large));
    add(QStringLiteral("KEPT.mp3"), QStringLiteral("Kept"));
    SongRow& unticked = add(QStringLiteral("NOT.mp3"), QStringLiteral("Not"));
    unticked.ticked = false;
    m_box.writeOutput(QStringLiteral("Artist/Album/Kept.mp3"), "old");
    m_prompt = ScriptedExistingFilePrompt({ExistingFileAnswer::No});
    const qint64 kept = QByteArray("KEPT.mp3 new").size();
    const qint64 total = large.size() + kept;

    const TransferResult result = run();

    EXPECT_EQ(result.copied, 1);
    EXPECT_TRUE(m_messages.failures.isEmpty()) << m_messages.failures.join(u'|').toStdString();
    ASSERT_GE(m_progress.bytes.size(), 4);
    qint64 before = -1;
    QList<qint64> copied;
    for (const TransferBytes& shown : std::as_const(m_progress.bytes)) {
        EXPECT_EQ(shown.total, total);
        EXPECT_GE(shown.done(), before);
        before = shown.done();
        if (copied.isEmpty() || copied.back() != shown.copied)
            copied << shown.copied;
    }
    // 64 KB blocks: the long song shows itself growing before it is done.
    QList<qint64> blocks{0};
    for (qint64 read = 64 * 1024; read < large.size(); read += 64 * 1024)
        blocks << read;
    blocks << large.size();
    EXPECT_EQ(copied, blocks);
    EXPECT_EQ(m_progress.bytes.back().copied, large.size());
    EXPECT_EQ(m_progress.bytes.back().passed, kept);
}

TEST_F(TransferRunTest, TheStageLineSpeaksTheLanguage)
{
    m_uiText.SetLanguage(QStringLiteral("german"));
    add(QStringLiteral("AAAA.mp3"), QStringLiteral("One"));
    run();
    EXPECT_EQ(m_progress.stages.front(), QStringLiteral("Kopiere 1 von 1"));
}

TEST_F(TransferRunTest, ReadOnlyExistingFileIsRefusedWithThePlatformMessage)
{
    m_request.exportPlaylist = true;
    add(QStringLiteral("AAAA.mp3"), QStringLiteral("Locked"));
    m_box.writeOutput(QStringLiteral("Artist/Album/Locked.mp3"), "old");
    const QString locked = m_box.outputFolder() + QStringLiteral("/Artist/Album/Locked.mp3");
    QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ReadGroup);
    m_prompt = ScriptedExistingFilePrompt({ExistingFileAnswer::Yes});

    const TransferResult result = run();

    EXPECT_EQ(result.failed, 1);
    EXPECT_EQ(m_messages.failures,
              QStringList({QStringLiteral("Artist - Locked [") + shown(QStringLiteral("AAAA.mp3"))
                           + QStringLiteral("]\r\nPermission denied\r\nin Zopra.frmCopy.Form_Activate at line 306")}));
    EXPECT_EQ(m_box.readOutput(QStringLiteral("Artist/Album/Locked.mp3")), QByteArray("old"));
    EXPECT_EQ(m_box.readOutput(QStringLiteral("ExportPlaylist.m3u")), QByteArray("#EXTM3U\r\n"));
    EXPECT_EQ(m_progress.stages.back(), m_uiText[Text::ErrorsOccurred]);
}

// A file beside the iPod root that no Source Path may reach, whether by
// "..", by "/" inside a part, or through a link on the iPod.
struct HostileSourceCase
{
    const char* name;
    const char16_t* sourcePath;
    const char* reason;
};

class HostileSourceTest : public TransferRunTest, public ::testing::WithParamInterface<HostileSourceCase>
{};

TEST_P(HostileSourceTest, IsRefusedWithTheFailureMessageAndTheRunGoesOn)
{
    const QString secret = QFileInfo(m_box.ipodRoot()).path() + QStringLiteral("/secret.mp3");
    QFile file(secret);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("secret");
    file.close();
    add(QStringLiteral("AAAA.mp3"), QStringLiteral("Fine"));
    if (!QFile::link(QStringLiteral("../../../../secret.mp3"), ipod(QStringLiteral("Link.mp3")).replace(u'\\', u'/')))
        GTEST_SKIP() << "this platform makes no symbolic links";
    SongRow sneaky = m_request.rows.front();
    sneaky.Title = QStringLiteral("Sneaky");
    sneaky.SourcePath = QString::fromUtf16(GetParam().sourcePath);
    append(sneaky);
    m_request.rows.move(m_request.rows.size() - 1, 0);

    const TransferResult result = run();

    EXPECT_EQ(result.failed, 1);
    EXPECT_EQ(result.copied, 1);
    EXPECT_EQ(
        m_messages.failures,
        QStringList({QStringLiteral("Artist - Sneaky [")
                     + QDir::toNativeSeparators(QString(m_box.ipodRoot() + sneaky.SourcePath).replace(u'\\', u'/'))
                     + QStringLiteral("]\r\n") + QString::fromUtf8(GetParam().reason)
                     + QStringLiteral("\r\nin Zopra.frmCopy.Form_Activate at line 394")}));
    EXPECT_EQ(m_box.outputFiles(), QStringList{QStringLiteral("Artist/Album/Fine.mp3")});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HostileSourceTest,
    ::testing::Values(HostileSourceCase{"ClimbsWithBackslashes", u"\\..\\secret.mp3", "Permission denied"},
                      HostileSourceCase{"ClimbsWithSlashes", u"\\iPod_Control/../../secret.mp3", "Permission denied"},
                      HostileSourceCase{"ClimbsWithBothSeparators", u"\\iPod_Control\\Music/..\\../..\\secret.mp3",
                                        "Permission denied"},
                      HostileSourceCase{"DotPart", u"\\iPod_Control\\.\\Music\\F00\\AAAA.mp3", "Permission denied"},
                      HostileSourceCase{"LinkLeadingOut", u"\\iPod_Control\\Music\\F00\\Link.mp3",
                                        "a link, not a file"}),
    [](const auto& info) { return std::string(info.param.name); });

// Opening a named pipe for reading waits for a writer, so the run would hang.
TEST_F(TransferRunTest, ASourceThatIsNotARegularFileIsRefusedAtOnce)
{
    add(QStringLiteral("PIPE.mp3"), QStringLiteral("Pipe"));
    add(QStringLiteral("AAAA.mp3"), QStringLiteral("Fine"));
    const QString pipe = ipod(QStringLiteral("PIPE.mp3")).replace(u'\\', u'/');
    ASSERT_TRUE(QFile::remove(pipe));
    if (QProcess::execute(QStringLiteral("mkfifo"), {pipe}) != 0)
        GTEST_SKIP() << "this platform makes no named pipe with mkfifo";

    const TransferResult result = run();

    EXPECT_EQ(result.failed, 1);
    EXPECT_EQ(result.copied, 1);
    EXPECT_EQ(m_messages.failures, QStringList({QStringLiteral("Artist - Pipe [") + shown(QStringLiteral("PIPE.mp3"))
                                                + QStringLiteral("]\r\nOperation not supported\r\nin "
                                                                 "Zopra.frmCopy.Form_Activate at line 394")}));
    EXPECT_EQ(m_box.outputFiles(), QStringList{QStringLiteral("Artist/Album/Fine.mp3")});
}

TEST_F(TransferRunTest, TheOutputFolderIsUsedAsChosenWhereItsCharactersAreLegal)
{
    if (!PathPlatform::host().folderTakesAnyCharacter)
        GTEST_SKIP() << "this platform cleans the output folder";
    m_request.outputFolderText = m_box.outputFolder() + QStringLiteral("/Rock|Pop \"Live\"?");
    add(QStringLiteral("AAAA.mp3"), QStringLiteral("Song?"));

    EXPECT_EQ(run().copied, 1);
    EXPECT_EQ(m_box.outputFiles(), QStringList{QStringLiteral("Rock|Pop \"Live\"?/Artist/Album/Song.mp3")});
}

TEST_F(TransferRunTest, NoSongOrPlaylistLandsAsAHiddenFile)
{
    if (!PathPlatform::host().leadingDotHides)
        GTEST_SKIP() << "a leading dot hides nothing on this platform";
    m_request.exportPlaylist = true;
    m_request.playlistBoxText = QStringLiteral("...");
    add(QStringLiteral("AAAA.mp3"), QStringLiteral("..."));

    EXPECT_EQ(run().copied, 1);
    EXPECT_EQ(m_box.outputFiles(), QStringList({QStringLiteral("Artist/Album/_.mp3"), QStringLiteral("_.m3u")}));
}

// The output folder is the user's to arrange: a link in it is followed.
TEST_F(TransferRunTest, ALinkInsideTheOutputFolderIsFollowed)
{
    const QString elsewhere = QFileInfo(m_box.outputFolder()).path() + QStringLiteral("/elsewhere");
    ASSERT_TRUE(QDir().mkpath(elsewhere));
    ASSERT_TRUE(QDir().mkpath(m_box.outputFolder()));
    if (!QFile::link(elsewhere, m_box.outputFolder() + QStringLiteral("/Artist")))
        GTEST_SKIP() << "this platform makes no symbolic links";
    add(QStringLiteral("AAAA.mp3"), QStringLiteral("One"));

    EXPECT_EQ(run().copied, 1);
    QFile copied(elsewhere + QStringLiteral("/Album/One.mp3"));
    ASSERT_TRUE(copied.open(QIODevice::ReadOnly));
    EXPECT_EQ(copied.readAll(), QByteArray("AAAA.mp3 new"));
}

TEST_F(TransferRunTest, UnattendedRunCollectsFailuresInsteadOfShowingThem)
{
    m_hooks.unattendedOptions = [] { return UnattendedOptions{true, ConflictPolicy::Skip}; };
    add(QStringLiteral("GONE.mp3"), QStringLiteral("Gone"));
    add(QStringLiteral("AAAA.mp3"), QStringLiteral("Here"));
    QFile::remove(ipod(QStringLiteral("GONE.mp3")).replace(u'\\', u'/'));

    const TransferResult result = run();

    EXPECT_TRUE(m_messages.failures.isEmpty());
    EXPECT_EQ(result.collectedFailures,
              QStringList(
                  {QStringLiteral("Artist - Gone [") + shown(QStringLiteral("GONE.mp3"))
                   + QStringLiteral("]\r\nNo such file or directory\r\nin Zopra.frmCopy.Form_Activate at line 394")}));
    EXPECT_EQ(result.copied, 1);
    EXPECT_EQ(m_progress.stages.back(), m_uiText[Text::ErrorsOccurred]);
}

TEST_F(TransferRunTest, YesToAllHoldsForOneRunOnly)
{
    add(QStringLiteral("AAAA.mp3"), QStringLiteral("One"));
    add(QStringLiteral("BBBB.mp3"), QStringLiteral("Two"));
    m_box.writeOutput(QStringLiteral("Artist/Album/One.mp3"), "old");
    m_box.writeOutput(QStringLiteral("Artist/Album/Two.mp3"), "old");
    m_prompt = ScriptedExistingFilePrompt({ExistingFileAnswer::YesAll, ExistingFileAnswer::NoAll});

    TransferRun transfer(m_request, m_uiText, DebugLog(m_box.programFolder()), m_hooks);
    transfer.run();
    EXPECT_EQ(m_prompt.asked, QStringList({QStringLiteral("One.mp3")}));
    EXPECT_EQ(m_box.readOutput(QStringLiteral("Artist/Album/Two.mp3")), QByteArray("BBBB.mp3 new"));

    m_box.writeOutput(QStringLiteral("Artist/Album/One.mp3"), "old");
    m_box.writeOutput(QStringLiteral("Artist/Album/Two.mp3"), "old");
    transfer.run();
    EXPECT_EQ(m_prompt.asked, QStringList({QStringLiteral("One.mp3"), QStringLiteral("One.mp3")}));
    EXPECT_EQ(m_box.readOutput(QStringLiteral("Artist/Album/One.mp3")), QByteArray("old"));
    EXPECT_EQ(m_box.readOutput(QStringLiteral("Artist/Album/Two.mp3")), QByteArray("old"));
}

TEST_F(TransferRunTest, SongsWithOneNameEachKeepAFileOfTheirOwnWhateverIsTicked)
{
    m_request.exportPlaylist = true;
    m_hooks.unattendedOptions = [] { return UnattendedOptions{true, ConflictPolicy::Overwrite}; };
    add(QStringLiteral("AAAA.mp3"), QStringLiteral("Intro"));
    add(QStringLiteral("BBBB.mp3"), QStringLiteral("Intro?"));
    add(QStringLiteral("CCCC.mp3"), QStringLiteral("INTRO"));
    m_request.rows[0].ticked = false;
    m_request.rows[1].ticked = false;

    run();
    EXPECT_EQ(m_box.outputFiles(),
              QStringList({QStringLiteral("Artist/Album/INTRO (3).mp3"), QStringLiteral("ExportPlaylist.m3u")}));

    m_request.rows[0].ticked = true;
    m_request.rows[1].ticked = true;
    const TransferResult result = run();

    EXPECT_EQ(result.copied, 3);
    EXPECT_TRUE(m_messages.failures.isEmpty());
    EXPECT_EQ(m_box.outputFiles(),
              QStringList({QStringLiteral("Artist/Album/INTRO (3).mp3"), QStringLiteral("Artist/Album/Intro (2).mp3"),
                           QStringLiteral("Artist/Album/Intro.mp3"), QStringLiteral("ExportPlaylist.m3u")}));
    EXPECT_EQ(m_box.readOutput(QStringLiteral("Artist/Album/Intro.mp3")), QByteArray("AAAA.mp3 new"));
    EXPECT_EQ(m_box.readOutput(QStringLiteral("Artist/Album/Intro (2).mp3")), QByteArray("BBBB.mp3 new"));
    EXPECT_EQ(m_box.readOutput(QStringLiteral("Artist/Album/INTRO (3).mp3")), QByteArray("CCCC.mp3 new"));
    const QByteArray playlist = m_box.readOutput(QStringLiteral("ExportPlaylist.m3u"));
    EXPECT_TRUE(playlist.contains(
        QDir::toNativeSeparators(m_box.outputFolder() + QStringLiteral("/Artist/Album/Intro (2).mp3")).toUtf8()));
    EXPECT_EQ(playlist.count("#EXTINF"), 3);
}

TEST_F(TransferRunTest, TheSameSongListedTwiceIsCopiedOnceAndListedTwice)
{
    m_request.exportPlaylist = true;
    add(QStringLiteral("AAAA.mp3"), QStringLiteral("Again"));
    m_request.rows.append(m_request.rows.front());

    const TransferResult result = run();

    EXPECT_EQ(result.copied, 1);
    EXPECT_TRUE(m_prompt.asked.isEmpty());
    EXPECT_EQ(m_box.readOutput(QStringLiteral("ExportPlaylist.m3u")).count("#EXTINF:0,Again"), 2);
}

TEST_F(TransferRunTest, ARepeatedRunKeepsThePlaylistAndLeavesOutWhatFailed)
{
    m_request.exportPlaylist = true;
    add(QStringLiteral("AAAA.mp3"), QStringLiteral("One"));
    add(QStringLiteral("BBBB.mp3"), QStringLiteral("Two"));
    add(QStringLiteral("CCCC.mp3"), QStringLiteral("Three"));
    run();
    const QByteArray first = m_box.readOutput(QStringLiteral("ExportPlaylist.m3u"));
    ASSERT_EQ(first.count("#EXTINF"), 3);

    m_hooks.unattendedOptions = [] { return UnattendedOptions{true, ConflictPolicy::Skip}; };
    const TransferResult repeated = run();
    EXPECT_EQ(repeated.skipped, 3);
    EXPECT_EQ(m_box.readOutput(QStringLiteral("ExportPlaylist.m3u")), first);

    // Two fails this time: its older file is still there, but not listed.
    m_hooks.unattendedOptions = [] { return UnattendedOptions{true, ConflictPolicy::Overwrite}; };
    QFile::remove(ipod(QStringLiteral("BBBB.mp3")).replace(u'\\', u'/'));
    run();
    const QByteArray third = m_box.readOutput(QStringLiteral("ExportPlaylist.m3u"));
    EXPECT_EQ(third.count("#EXTINF"), 2);
    EXPECT_FALSE(third.contains("Two"));
    EXPECT_EQ(m_box.outputFiles().size(), 4); // three songs and the playlist, no temporary file
}

TEST_F(TransferRunTest, ControlCharactersReachNeitherTheLogNorThePlaylistAsSuch)
{
    m_box.enableLog();
    m_request.exportPlaylist = true;
    m_request.pattern = QStringLiteral("%a");
    add(QStringLiteral("A\r\nB.mp3"), QStringLiteral("Ti\x1b[2Jtle"),
        QStringLiteral("Bad\x9b"
                       "31m"));

    const TransferResult result = run();

    ASSERT_EQ(result.copied, 1);
    for (const QString& line : m_box.logLines())
        EXPECT_FALSE(line.contains(u'\r') || line.contains(u'\n') || line.contains(u'\x1b') || line.contains(u'\x9b'))
            << line.toStdString();
    EXPECT_TRUE(m_box.logLines().contains(QStringLiteral("11 Source file exist on iPod = [")
                                          + ipod(QStringLiteral("A__B.mp3")) + u']'));
    const QString playlist = QString::fromUtf8(m_box.readOutput(QStringLiteral("ExportPlaylist.m3u")));
    EXPECT_EQ(playlist.count(QStringLiteral("\r\n")), 3);
    EXPECT_EQ(playlist.count(u'\n'), 3);
    EXPECT_FALSE(playlist.contains(u'\x1b') || playlist.contains(u'\x9b'));
    EXPECT_TRUE(playlist.contains(QStringLiteral("#EXTINF:0,Ti_[2Jtle\r\n")));
}

TEST_F(TransferRunTest, AnIPodPulledDuringTheRunStopsItWithOneMessage)
{
    m_request.exportPlaylist = true;
    for (const char* title : {"One", "Two", "Three", "Four"})
        add(QLatin1String(title) + QStringLiteral(".mp3"), QLatin1String(title));
    m_progress.onStage = [&](const QString& text) {
        if (text == QStringLiteral("Copying 2 of 4"))
            m_box.unplug();
    };

    const TransferResult result = run();

    EXPECT_EQ(result.end, TransferResult::End::Disconnected);
    EXPECT_EQ(result.copied, 1);
    EXPECT_TRUE(m_messages.failures.isEmpty());
    EXPECT_EQ(
        m_messages.notices,
        QStringList({QStringLiteral("The iPod was disconnected. Songs copied before that: 1 Songs not copied: 3")}));
    EXPECT_EQ(m_progress.stages.back(), m_uiText[Text::ErrorsOccurred]);
    EXPECT_FALSE(m_progress.stages.contains(QStringLiteral("Copying 3 of 4")));
    const QByteArray playlist = m_box.readOutput(QStringLiteral("ExportPlaylist.m3u"));
    EXPECT_EQ(playlist.count("#EXTINF"), 1);
    EXPECT_TRUE(playlist.contains("#EXTINF:0,One"));
}

} // namespace
