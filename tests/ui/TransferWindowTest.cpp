#include "TransferWindowFixture.h"

#include "library/artwork/ArtworkDbWriter.h"
#include "library/artwork/ArtworkLibrary.h"

#include "PlayCountsFile.h"
#include "TestCovers.h"

namespace {

TEST_F(TransferWindowTest, StartCopyRunsTheTransferAsksAboutAnExistingFileAndFinishes)
{
    m_host->page()->setPattern(QStringLiteral("%A\\%B\\%T"));
    writeOut(QStringLiteral("Ann/One/Rockaway.mp3"), "old");

    const Seen seen = startCopy({QStringLiteral("XPYes")});

    EXPECT_EQ(m_prompts, QStringList({QDir::toNativeSeparators(m_out + QStringLiteral("/Ann/One/Rockaway.mp3"))}));
    EXPECT_EQ(m_promptTitle, QStringLiteral("Replace the existing file?"));
    EXPECT_EQ(seen.title, QStringLiteral("Transferring Songs"));
    EXPECT_EQ(seen.summary, QStringLiteral("Copied: 3, damaged (kept): 0, skipped: 0, failed: 0"));
    EXPECT_EQ(seen.copying, QStringLiteral("Transfer completed successfully"));
    EXPECT_TRUE(seen.currentFile.startsWith(QStringLiteral("Transfer Started:  "))) << seen.currentFile.toStdString();
    EXPECT_EQ(seen.button, QStringLiteral("Finish"));
    // The last line counts every byte of the ticked songs.
    qint64 total = 0;
    for (const SongRow& row : model()->rows())
        total += row.ticked ? row.bytes : 0;
    const QString size = FormatByteSize(double(total), NumberSigns::ofUserLocale().decimal);
    EXPECT_TRUE(seen.details.startsWith(size + QStringLiteral(" of ") + size)) << seen.details.toStdString();
    EXPECT_FALSE(seen.details.contains(QStringLiteral("left"))) << "the time left stays after the end";
    EXPECT_EQ(std::make_pair(seen.barValue, seen.barMaximum), std::make_pair(1000, 1000));
    EXPECT_FALSE(seen.diskTimerActive);
    EXPECT_TRUE(timer("tmrDiskSize")->isActive());
    EXPECT_EQ(m_host->page()->pattern(), QStringLiteral("%a\\%b\\%t"));
    EXPECT_EQ(m_state.OutputFolder, m_out + u'\\');
    EXPECT_EQ(read(m_out + QStringLiteral("/Ann/One/Rockaway.mp3")), source(QStringLiteral("F00/A.mp3")));
    EXPECT_EQ(read(m_out + QStringLiteral("/Bo/Two/Blue.m4a")), source(QStringLiteral("F01/B.m4a")));
    EXPECT_EQ(read(m_out + QStringLiteral("/Cy/Three/Green.wav")), source(QStringLiteral("F02/C.wav")));
    EXPECT_EQ(m_dialogs.count, 1) << "only the question is modal";
    EXPECT_TRUE(m_messages.shown.isEmpty());
}

TEST_F(TransferWindowTest, CancelDuringTheQuestionStopsBeforeTheNextSong)
{
    writeOut(QStringLiteral("Ann/One/Rockaway.mp3"), "old");

    const Seen seen = startCopy({QStringLiteral("XPNo")}, [](TransferWindow& transfer) {
        QTest::mouseClick(transfer.findChild<QPushButton*>(QStringLiteral("cmdCancel")), Qt::LeftButton);
    });

    EXPECT_EQ(seen.copying, QStringLiteral("Transfer stopped by user"));
    EXPECT_EQ(seen.button, QStringLiteral("Finish"));
    EXPECT_EQ(read(m_out + QStringLiteral("/Ann/One/Rockaway.mp3")), QByteArray("old"));
    EXPECT_FALSE(QFileInfo::exists(m_out + QStringLiteral("/Bo")));
    EXPECT_TRUE(timer("tmrDiskSize")->isActive());
}

// The window's copy carries the iPod's cover: the album folder of the song
// that has one gets it as cover.jpg, the others get none.
TEST_F(TransferWindowTest, TheCopyPutsTheIPodsCoverIntoTheAlbumFolderOfASongThatHasOne)
{
    ArtworkDbWriter art;
    art.addPicture(100, 10, TestCovers::quarters(200, 200), {1029});
    QString error;
    ASSERT_TRUE(art.writeTo(m_root, &error)) << error.toStdString();

    const Seen seen = startCopy();

    EXPECT_EQ(seen.summary, QStringLiteral("Copied: 3, damaged (kept): 0, skipped: 0, failed: 0"));
    ArtworkLibrary library;
    library.load(m_root);
    const QByteArray expected = library.jpegFor(0, 10);
    ASSERT_FALSE(expected.isEmpty());
    EXPECT_EQ(read(m_out + QStringLiteral("/Ann/One/cover.jpg")), expected);
    EXPECT_FALSE(QFileInfo::exists(m_out + QStringLiteral("/Bo/Two/cover.jpg")));
    EXPECT_FALSE(QFileInfo::exists(m_out + QStringLiteral("/Cy/Three/cover.jpg")));
}

// A Play Counts file the load leaves out is named in the log, in the words
// zopra-cli uses, and the window loads the songs all the same; one that is
// merged writes nothing.
struct IgnoredPlayCounts
{
    const char* name;
    QByteArray bytes;
    QString line;
};

void PrintTo(const IgnoredPlayCounts& c, std::ostream* out)
{
    *out << c.name;
}

class PlayCountsLogTest : public TransferWindowTest, public ::testing::WithParamInterface<IgnoredPlayCounts>
{
protected:
    void SetUp() override
    {
        const QString folder = m_dir.path() + QStringLiteral("/ipod/iPod_Control/iTunes");
        ASSERT_TRUE(QDir().mkpath(folder));
        QFile playCounts(folder + QStringLiteral("/Play Counts"));
        ASSERT_TRUE(playCounts.open(QIODevice::WriteOnly));
        playCounts.write(GetParam().bytes);
        playCounts.close();
        QFile log(m_dir.filePath(QStringLiteral("debug.txt")));
        ASSERT_TRUE(log.open(QIODevice::WriteOnly));
        log.close();
        TransferWindowTest::SetUp();
    }
};

TEST_P(PlayCountsLogTest, TheLoadSaysSoInTheLog)
{
    EXPECT_EQ(model()->rows().size(), 3);
    const QStringList lines = QString::fromUtf8(read(m_dir.filePath(QStringLiteral("debug.txt"))))
                                  .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    if (GetParam().line.isEmpty()) {
        EXPECT_EQ(lines, QStringList());
        return;
    }
    ASSERT_EQ(lines.size(), 1) << lines.join(u'|').toStdString();
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral(" - ") + GetParam().line)) << lines[0].toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Table, PlayCountsLogTest,
    ::testing::Values(IgnoredPlayCounts{"short", QByteArray("mhdp", 4),
                                        QStringLiteral("Play Counts ignored: shorter than its header")},
                      IgnoredPlayCounts{"damaged", PlayCountsFile::bytes({{1}, {2}, {3}}).chopped(1),
                                        QStringLiteral("Play Counts ignored: damaged")},
                      // A file that is merged is no news.
                      IgnoredPlayCounts{"merged", PlayCountsFile::bytes({{1}, {2}, {3}}), QString()}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TransferWindowTest, UnattendedFailuresAreListedInsteadOfShownInMessageBoxes)
{
    m_host->page()->setUnattended(true);
    m_host->page()->findChild<QRadioButton*>(QStringLiteral("unOpt2"))->setChecked(true);
    writeOut(QStringLiteral("Ann/One/Rockaway.mp3"), "old");
    ASSERT_TRUE(QFile::remove(m_root + QStringLiteral("/iPod_Control/Music/F01/B.m4a")));

    const Seen seen = startCopy();

    EXPECT_TRUE(m_prompts.isEmpty());
    EXPECT_TRUE(m_messages.shown.isEmpty());
    // The song, then its reason: wrapped, never cut off at the list's edge.
    EXPECT_EQ(seen.failures, QStringList({QStringLiteral("Bo - Blue [") + shownBlue()
                                          + QStringLiteral("]\nNo such file or "
                                                           "directory\nin Zopra.frmCopy.Form_Activate at line 394")}));
    EXPECT_TRUE(seen.failuresFit);
    EXPECT_EQ(seen.copying, QStringLiteral("Error(s) occurred while extracting..."));
    EXPECT_EQ(read(m_out + QStringLiteral("/Ann/One/Rockaway.mp3")), QByteArray("old"));
    EXPECT_EQ(read(m_out + QStringLiteral("/Cy/Three/Green.wav")), source(QStringLiteral("F02/C.wav")));
}

TEST_F(TransferWindowTest, FailuresOfAnAttendedRunAreShownAsTheyHappen)
{
    ASSERT_TRUE(QFile::remove(m_root + QStringLiteral("/iPod_Control/Music/F01/B.m4a")));

    const Seen seen = startCopy();

    ASSERT_EQ(m_messages.shown.size(), 1);
    EXPECT_EQ(m_messages.shown[0].title, QStringLiteral("Zopra"));
    EXPECT_EQ(m_messages.shown[0].text, QStringLiteral("Bo - Blue [") + shownBlue()
                                            + QStringLiteral("]\r\nNo such file or directory\r\nin "
                                                             "Zopra.frmCopy.Form_Activate at line 394"));
    EXPECT_EQ(m_messages.stopTexts, QStringList({QStringLiteral("Don't show further failures")}));
    // The run ends with the list of its failures, attended too.
    EXPECT_EQ(seen.failures.size(), 1);
    EXPECT_EQ(seen.copying, QStringLiteral("Error(s) occurred while extracting..."));
}

// "Don't show further failures" ticked in the first message: the rest are
// only listed at the end, with their reasons.
TEST_F(TransferWindowTest, FailuresNotToBeShownAgainGoToTheEndList)
{
    ASSERT_TRUE(QFile::remove(m_root + QStringLiteral("/iPod_Control/Music/F00/A.mp3")));
    ASSERT_TRUE(QFile::remove(m_root + QStringLiteral("/iPod_Control/Music/F01/B.m4a")));
    m_messages.stopShowingAt = 1;

    const Seen seen = startCopy();

    ASSERT_EQ(m_messages.shown.size(), 1);
    EXPECT_TRUE(m_messages.shown[0].text.startsWith(QStringLiteral("Ann - Rockaway [")));
    ASSERT_EQ(seen.failures.size(), 2);
    EXPECT_TRUE(seen.failures[0].startsWith(QStringLiteral("Ann - Rockaway [")));
    EXPECT_EQ(seen.failures[1], QStringLiteral("Bo - Blue [") + shownBlue()
                                    + QStringLiteral("]\nNo such file or directory\nin Zopra.frmCopy.Form_Activate "
                                                     "at line 394"));
    EXPECT_EQ(read(m_out + QStringLiteral("/Cy/Three/Green.wav")), source(QStringLiteral("F02/C.wav")));
}

// What is done while the first song, several chunks long, is half copied.
struct ChunkHandOverCase
{
    const char* name;
    bool cancel;
    bool finish;
    bool closeMainWindow;
};

void PrintTo(const ChunkHandOverCase& handOver, std::ostream* out)
{
    *out << handOver.name;
}

class TransferHandOverTest : public TransferWindowTest, public ::testing::WithParamInterface<ChunkHandOverCase>
{
protected:
    // Every file, hidden ones too, that the run left in the first song's folder.
    QStringList firstSongFolder() const
    {
        return QDir(m_out + QStringLiteral("/Ann/One")).entryList(QDir::Files | QDir::Hidden);
    }
};

TEST_P(TransferHandOverTest, TheRunEndsAtTheNextChunkWithoutItsTemporaryFile)
{
    QFile big(m_root + QStringLiteral("/iPod_Control/Music/F00/A.mp3"));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    big.write(QByteArray(4 << 20, 'x'));
    big.close();
    // The first song's second block does not come until released.
    m_sources.holdAt(QStringLiteral("A.mp3"), 2);

    TransferWindow* transfer = clickStartCopy();
    ASSERT_NE(transfer, nullptr);
    QSignalSpy ended(transfer, &TransferWindow::runEnded);
    QSignalSpy closed(transfer, &QDialog::finished);
    const QPointer<TransferWindow> watched(transfer);
    QString copying;
    QObject::connect(transfer, &TransferWindow::runEnded, transfer,
                     [&] { copying = transfer->findChild<QLabel*>(QStringLiteral("lblCopying"))->text(); });
    ASSERT_TRUE(QTest::qWaitFor([this] { return m_sources.reached(); }));

    auto* button = transfer->findChild<QPushButton*>(QStringLiteral("cmdCancel"));
    if (GetParam().cancel)
        QTest::mouseClick(button, Qt::LeftButton);
    if (GetParam().finish)
        QTest::mouseClick(button, Qt::LeftButton);
    if (GetParam().closeMainWindow) {
        m_window->close();
        // Gone at once, although the read still hangs.
        EXPECT_EQ(closed.count(), 1);
        EXPECT_FALSE(m_window->isVisible());
    } else {
        EXPECT_EQ(closed.count(), 0) << "the window went before the run had ended";
    }
    QTest::mouseClick(page()->copyButton(), Qt::LeftButton);
    EXPECT_EQ(m_window->findChildren<TransferWindow*>().size(), 1) << "Start Copy during the run started another";

    m_sources.release();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !m_window->worker().busy(); }));
    EXPECT_EQ(firstSongFolder(), QStringList());
    EXPECT_FALSE(QFileInfo::exists(m_out + QStringLiteral("/Bo")));
    EXPECT_EQ(m_window->isUnloaded(), GetParam().closeMainWindow);
    if (GetParam().closeMainWindow)
        return;
    ASSERT_TRUE(QTest::qWaitFor([&] { return ended.count() == 1; }));
    EXPECT_EQ(copying, QStringLiteral("Transfer stopped by user"));
    // After Finish the window closes itself once the run has ended.
    EXPECT_EQ(closed.count(), GetParam().finish ? 1 : 0);
    if (!watched.isNull() && watched->isVisible())
        QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(closed.count(), 1);
}

INSTANTIATE_TEST_SUITE_P(Table, TransferHandOverTest,
                         ::testing::Values(ChunkHandOverCase{"Cancel", true, false, false},
                                           ChunkHandOverCase{"Cancel and Finish", true, true, false},
                                           ChunkHandOverCase{"the main window closed", false, false, true}),
                         [](const ::testing::TestParamInfo<ChunkHandOverCase>& info) {
                             return QString::fromLatin1(info.param.name).replace(u' ', u'_').toStdString();
                         });

TEST_F(TransferWindowTest, AnIPodPulledDuringTheRunStopsItWithOneMessageAndFinish)
{
    writeOut(QStringLiteral("Ann/One/Rockaway.mp3"), "old");

    const Seen seen =
        startCopy({QStringLiteral("XPNo")}, [this](TransferWindow&) { ASSERT_TRUE(QDir(m_root).removeRecursively()); });

    ASSERT_EQ(m_messages.shown.size(), 1);
    EXPECT_EQ(m_messages.shown[0].text,
              QStringLiteral("The iPod was disconnected. Songs copied before that: 0 Songs not copied: 2"));
    EXPECT_EQ(seen.copying, QStringLiteral("Error(s) occurred while extracting..."));
    EXPECT_EQ(seen.button, QStringLiteral("Finish"));
    EXPECT_FALSE(QFileInfo::exists(m_out + QStringLiteral("/Bo/Two/Blue.m4a")));
}

TEST_F(TransferWindowTest, ABlankOutputFolderIsReportedAndTheWindowKeepsItsOpeningTexts)
{
    m_host->page()->setOutputFolderText(QStringLiteral("  "));

    const Seen seen = startCopy();

    ASSERT_EQ(m_messages.shown.size(), 1);
    EXPECT_EQ(m_messages.shown[0].text, QStringLiteral("You must specify a folder!!!"));
    EXPECT_EQ(seen.copying, QStringLiteral("Building Songs Transfer List"));
    EXPECT_EQ(seen.button, QStringLiteral("Cancel"));
    EXPECT_FALSE(QFileInfo::exists(m_out));
    EXPECT_TRUE(timer("tmrDiskSize")->isActive());
}

} // namespace
