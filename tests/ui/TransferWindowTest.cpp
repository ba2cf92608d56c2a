#include "MainWindowFixture.h"

#include "device/SizeText.h"

#include "RecordingMessageBoxes.h"
#include "ScriptedFolderChooser.h"
#include "ScriptedModalRunner.h"
#include "ui/OptionsPage.h"
#include "ui/TransferHost.h"
#include "ui/frmCopy.h"
#include "ui/frmCopyError.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>

namespace {

// What the transfer window showed when its run ended.
struct Seen
{
    QString title;
    QString copying;
    QString currentFile;
    QString details;
    QString button;
    int barValue = -1;
    int barMaximum = -1;
    bool diskTimerActive = true;
    QStringList failures;
};

class TransferWindowTest : public MainWindowFixture
{
protected:
    void SetUp() override
    {
        m_root = drive(QStringLiteral("ipod"));
        ASSERT_FALSE(TestIPod::write(m_root, TestIPod::threeSongs(), true).isEmpty());
        m_drives.roots = {m_root};
        m_out = m_dir.path() + QStringLiteral("/out");

        m_window = std::make_unique<frmStart>(
            m_state, MainWindowServices{m_drives, m_settings, m_shell, m_freeSpace, m_links, &m_prompt});
        m_host = new TransferHost(
            *m_window, m_state,
            TransferHostServices{m_folders, m_messages, m_dialogs, m_freeSpace, [this] { return m_dir.path(); }});
        m_host->fillHooks(m_hooks);
        m_window->setHooks(m_hooks);
        m_window->Load();
        m_window->show();
        ASSERT_TRUE(QTest::qWaitFor([this] { return page()->XPSearch()->isEnabled(); }));
        m_host->page()->setOutputFolderText(m_out);
        model()->setAllTicked(true);
        m_window->UpdateSelectionSummary();
        ASSERT_TRUE(QTest::qWaitFor([this] { return page()->cmdCopy()->isEnabled(); }));
    }

    QByteArray source(const QString& name) const
    {
        return read(m_root + QStringLiteral("/iPod_Control/Music/") + name);
    }
    static QByteArray read(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    void writeOut(const QString& relative, const QByteArray& content) const
    {
        QDir().mkpath(QFileInfo(m_out + u'/' + relative).absolutePath());
        QFile file(m_out + u'/' + relative);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    // Clicks Start Copy; answers prompts with `answers` in turn (calling
    // `onPrompt` first), waits for the run's end, keeps what the window
    // showed and leaves with the button (Cancel then Finish when needed).
    Seen startCopy(QStringList answers = {}, std::function<void(frmCopy&)> onPrompt = {})
    {
        Seen seen;
        m_dialogs.handle = [&](QDialog& dialog) {
            if (auto* prompt = qobject_cast<frmCopyError*>(&dialog)) {
                m_prompts.append(prompt->findChild<QLineEdit*>(QStringLiteral("txtRename"))->text());
                m_promptTitle = prompt->windowTitle();
                if (onPrompt)
                    onPrompt(*qobject_cast<frmCopy*>(prompt->parentWidget()));
                QTest::mouseClick(prompt->findChild<QPushButton*>(answers.takeFirst()), Qt::LeftButton);
                EXPECT_FALSE(prompt->isVisible());
                return;
            }
            auto* transfer = qobject_cast<frmCopy*>(&dialog);
            ASSERT_NE(transfer, nullptr);
            QSignalSpy ended(transfer, &frmCopy::runEnded);
            transfer->show();
            ASSERT_TRUE(QTest::qWaitFor([&] { return ended.count() == 1; }));
            seen.title = transfer->windowTitle();
            seen.copying = transfer->findChild<QLabel*>(QStringLiteral("lblCopying"))->text();
            seen.currentFile = transfer->findChild<QLabel*>(QStringLiteral("lblCurrentFile"))->text();
            seen.details = transfer->findChild<QLabel*>(QStringLiteral("lblDetails"))->text();
            auto* button = transfer->findChild<QPushButton*>(QStringLiteral("cmdCancel"));
            seen.button = button->text();
            auto* bar = transfer->findChild<QProgressBar*>(QStringLiteral("XPBar1"));
            seen.barValue = bar->value();
            seen.barMaximum = bar->maximum();
            seen.diskTimerActive = timer("tmrDiskSize")->isActive();
            auto* failures = transfer->findChild<QListWidget*>(QStringLiteral("lstFailures"));
            if (failures->isVisible()) {
                for (int i = 0; i < failures->count(); ++i)
                    seen.failures.append(failures->item(i)->text());
            }
            if (button->text() == QStringLiteral("Cancel"))
                QTest::mouseClick(button, Qt::LeftButton);
            QTest::mouseClick(button, Qt::LeftButton);
            EXPECT_FALSE(transfer->isVisible());
        };
        QTest::mouseClick(page()->cmdCopy(), Qt::LeftButton);
        return seen;
    }

    QString m_root;
    QString m_out;
    ScriptedFolderChooser m_folders;
    RecordingMessageBoxes m_messages;
    ScriptedModalRunner m_dialogs;
    TransferHost* m_host = nullptr;
    QStringList m_prompts;
    QString m_promptTitle;
};

TEST_F(TransferWindowTest, StartCopyRunsTheTransferAsksAboutAnExistingFileAndFinishes)
{
    m_host->page()->setPattern(QStringLiteral("%A\\%B\\%T"));
    writeOut(QStringLiteral("Ann/One/Rockaway.mp3"), "old");

    const Seen seen = startCopy({QStringLiteral("XPYes")});

    EXPECT_EQ(m_prompts, QStringList({QStringLiteral("Rockaway.mp3")}));
    EXPECT_EQ(m_promptTitle, QStringLiteral("Error: File Exists"));
    EXPECT_EQ(seen.title, QStringLiteral("Transfering Songs"));
    EXPECT_EQ(seen.copying, QStringLiteral("Transfer completed successfully"));
    EXPECT_TRUE(seen.currentFile.startsWith(QStringLiteral("Transfer Started:  "))) << seen.currentFile.toStdString();
    EXPECT_EQ(seen.button, QStringLiteral("Finish"));
    // The last line counts every byte of the ticked songs.
    qint64 total = 0;
    for (const SongRow& row : model()->rows())
        total += row.ticked ? row.Bytes.toLongLong() : 0;
    const QString size = FormatByteSize(double(total), NumberSigns::ofUserLocale().decimal);
    EXPECT_TRUE(seen.details.startsWith(size + QStringLiteral(" of ") + size)) << seen.details.toStdString();
    EXPECT_EQ(std::make_pair(seen.barValue, seen.barMaximum), std::make_pair(10, 10));
    EXPECT_FALSE(seen.diskTimerActive);
    EXPECT_TRUE(timer("tmrDiskSize")->isActive());
    EXPECT_EQ(m_host->page()->pattern(), QStringLiteral("%a\\%b\\%t"));
    EXPECT_EQ(m_state.OutputFolder, m_out + u'\\');
    EXPECT_EQ(read(m_out + QStringLiteral("/Ann/One/Rockaway.mp3")), source(QStringLiteral("F00/A.mp3")));
    EXPECT_EQ(read(m_out + QStringLiteral("/Bo/Two/Blue.m4a")), source(QStringLiteral("F01/B.m4a")));
    EXPECT_EQ(read(m_out + QStringLiteral("/Cy/Three/Green.wav")), source(QStringLiteral("F02/C.wav")));
    EXPECT_EQ(m_dialogs.count, 2);
    EXPECT_TRUE(m_messages.shown.isEmpty());
}

TEST_F(TransferWindowTest, CancelDuringTheQuestionStopsBeforeTheNextSong)
{
    writeOut(QStringLiteral("Ann/One/Rockaway.mp3"), "old");

    const Seen seen = startCopy({QStringLiteral("XPNo")}, [](frmCopy& transfer) {
        QTest::mouseClick(transfer.findChild<QPushButton*>(QStringLiteral("cmdCancel")), Qt::LeftButton);
    });

    EXPECT_EQ(seen.copying, QStringLiteral("Transfer stopped by user"));
    EXPECT_EQ(seen.button, QStringLiteral("Finish"));
    EXPECT_EQ(read(m_out + QStringLiteral("/Ann/One/Rockaway.mp3")), QByteArray("old"));
    EXPECT_FALSE(QFileInfo::exists(m_out + QStringLiteral("/Bo")));
    EXPECT_TRUE(timer("tmrDiskSize")->isActive());
}

TEST_F(TransferWindowTest, UnattendedFailuresAreListedInsteadOfShownInMessageBoxes)
{
    m_host->page()->setUnattended(true);
    m_host->page()->findChild<QRadioButton*>(QStringLiteral("unOpt2"))->setChecked(true);
    writeOut(QStringLiteral("Ann/One/Rockaway.mp3"), "old");
    ASSERT_TRUE(QFile::remove(m_root + QStringLiteral("/iPod_Control/Music/F01/B.m4a")));

    const Seen seen = startCopy();

    EXPECT_TRUE(m_prompts.isEmpty());
    EXPECT_TRUE(m_messages.shown.isEmpty());
    EXPECT_EQ(seen.failures, QStringList({QStringLiteral("Bo - Blue [") + m_root
                                          + QStringLiteral("\\iPod_Control\\Music\\F01\\B.m4a] No such file or "
                                                           "directory in Zopra.frmCopy.Form_Activate at line 394")}));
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
    EXPECT_EQ(m_messages.shown[0].text,
              QStringLiteral("Bo - Blue [") + m_root
                  + QStringLiteral("\\iPod_Control\\Music\\F01\\B.m4a]\r\nNo such file or directory\r\nin "
                                   "Zopra.frmCopy.Form_Activate at line 394"));
    EXPECT_TRUE(seen.failures.isEmpty());
    EXPECT_EQ(seen.copying, QStringLiteral("Error(s) occurred while extracting..."));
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

TEST_P(TransferHandOverTest, TheRunEndsAtTheNextChunkWithoutItsTemporaryFileBeforeTheWindowGoes)
{
    QFile big(m_root + QStringLiteral("/iPod_Control/Music/F00/A.mp3"));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    big.write(QByteArray(4 << 20, 'x'));
    big.close();

    struct
    {
        bool acted = false;
        int runsEndedWhenClosed = -1;
        QStringList filesWhenClosed;
        bool visibleAfterRun = false;
        QString copying;
    } seen;
    QPushButton* button = nullptr;
    m_dialogs.handle = [&](QDialog& dialog) {
        auto* transfer = qobject_cast<frmCopy*>(&dialog);
        ASSERT_NE(transfer, nullptr);
        if (m_dialogs.count > 1)
            return; // a second run: counted, never shown
        button = transfer->findChild<QPushButton*>(QStringLiteral("cmdCancel"));
        QSignalSpy ended(transfer, &frmCopy::runEnded);
        QObject::connect(transfer, &QDialog::finished, transfer, [&] {
            seen.runsEndedWhenClosed = ended.count();
            seen.filesWhenClosed = firstSongFolder();
        });
        // Looks at every hand-over. Once the first song is shown the run
        // hands over once, then its copy after each chunk: the action comes
        // at the first of those.
        auto* copying = transfer->findChild<QLabel*>(QStringLiteral("lblCopying"));
        int handOversSinceShown = 0;
        std::function<void()> watch = [&] {
            if (copying->text() == QLatin1String("Copying 1 of 3"))
                ++handOversSinceShown;
            if (handOversSinceShown < 2) {
                QTimer::singleShot(0, transfer, watch);
                return;
            }
            seen.acted = true;
            if (GetParam().cancel)
                QTest::mouseClick(button, Qt::LeftButton);
            if (GetParam().finish)
                QTest::mouseClick(button, Qt::LeftButton);
            if (GetParam().closeMainWindow)
                m_window->close();
            QTest::mouseClick(page()->cmdCopy(), Qt::LeftButton);
        };
        QTimer::singleShot(0, transfer, watch);
        transfer->show();
        ASSERT_TRUE(QTest::qWaitFor([&] { return ended.count() == 1; }));
        QCoreApplication::processEvents();
        seen.visibleAfterRun = transfer->isVisible();
        seen.copying = transfer->findChild<QLabel*>(QStringLiteral("lblCopying"))->text();
        if (transfer->isVisible())
            QTest::mouseClick(button, Qt::LeftButton);
    };

    QTest::mouseClick(page()->cmdCopy(), Qt::LeftButton);

    EXPECT_TRUE(seen.acted);
    EXPECT_EQ(m_dialogs.count, 1) << "Start Copy during the run started another";
    EXPECT_EQ(seen.runsEndedWhenClosed, 1) << "the window went before the run had ended";
    EXPECT_EQ(seen.filesWhenClosed, QStringList());
    EXPECT_EQ(firstSongFolder(), QStringList());
    EXPECT_FALSE(QFileInfo::exists(m_out + QStringLiteral("/Bo")));
    EXPECT_EQ(seen.copying, QStringLiteral("Transfer stopped by user"));
    EXPECT_EQ(seen.visibleAfterRun, !GetParam().finish && !GetParam().closeMainWindow);
    EXPECT_EQ(m_window->isUnloaded(), GetParam().closeMainWindow);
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
        startCopy({QStringLiteral("XPNo")}, [this](frmCopy&) { ASSERT_TRUE(QDir(m_root).removeRecursively()); });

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
