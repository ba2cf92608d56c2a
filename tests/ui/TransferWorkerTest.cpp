#include "TransferWindowFixture.h"

#include <QSemaphore>

#include <memory>

namespace {

// A run whose first song's second block the iPod does not give until the
// test releases it.
class HeldReadTest : public TransferWindowTest
{
protected:
    TransferWindow* startHeld()
    {
        QFile big(m_root + QStringLiteral("/iPod_Control/Music/F00/A.mp3"));
        EXPECT_TRUE(big.open(QIODevice::WriteOnly));
        big.write(QByteArray(1 << 20, 'x'));
        big.close();
        m_sources.holdAt(QStringLiteral("A.mp3"), 2);
        TransferWindow* transfer = clickStartCopy();
        EXPECT_TRUE(QTest::qWaitFor([this] { return m_sources.reached(); }));
        // What the run showed before its read hung reaches the window first.
        QCoreApplication::sendPostedEvents();
        return transfer;
    }

    static QString details(TransferWindow* transfer)
    {
        return transfer->findChild<QLabel*>(QStringLiteral("lblDetails"))->text();
    }
    static QPushButton* button(TransferWindow* transfer, const char* name)
    {
        return transfer->findChild<QPushButton*>(QString::fromLatin1(name));
    }
};

TEST_F(HeldReadTest, TheWindowStaysLiveAndSaysHowLongItHasWaited)
{
    TransferWindow* transfer = startHeld();
    ASSERT_NE(transfer, nullptr);

    bool fired = false;
    QTimer::singleShot(0, m_window.get(), [&fired] { fired = true; });
    EXPECT_TRUE(QTest::qWaitFor([&fired] { return fired; })) << "the event loop is held";
    model()->ColumnClick(SongListModel::Title);
    EXPECT_EQ(listedTitles(),
              QStringList({QStringLiteral("Blue"), QStringLiteral("Green"), QStringLiteral("Rockaway")}));

    EXPECT_FALSE(button(transfer, "cmdSkip")->isVisible());
    m_now += 2500;
    EXPECT_TRUE(QTest::qWaitFor([&] {
        return details(transfer) == QStringLiteral("Waiting for the iPod: 2 s on Ann - Rockaway");
    })) << details(transfer).toStdString();
    EXPECT_TRUE(button(transfer, "cmdSkip")->isVisible());
    m_now += 10'000;
    EXPECT_TRUE(QTest::qWaitFor([&] {
        return details(transfer) == QStringLiteral("Waiting for the iPod: 12 s on Ann - Rockaway");
    })) << details(transfer).toStdString();
}

// What the user does while the read hangs, and what the run leaves.
struct StallCase
{
    const char* name;
    const char* button;
    QStringList copied;       // the songs in the output folder after the run
    QStringList failureLines; // the messages shown
    const char* stage;
};

void PrintTo(const StallCase& stall, std::ostream* out)
{
    *out << stall.name;
}

class StallActionTest : public HeldReadTest, public ::testing::WithParamInterface<StallCase>
{};

TEST_P(StallActionTest, TheActionTakesEffectWhenTheReadReturns)
{
    TransferWindow* transfer = startHeld();
    ASSERT_NE(transfer, nullptr);
    QSignalSpy ended(transfer, &TransferWindow::runEnded);
    m_now += 3000;
    EXPECT_TRUE(QTest::qWaitFor([&] { return button(transfer, "cmdSkip")->isVisible(); }));

    QTest::mouseClick(button(transfer, GetParam().button), Qt::LeftButton);
    EXPECT_EQ(ended.count(), 0);
    m_sources.release();
    EXPECT_TRUE(QTest::qWaitFor([&] { return ended.count() == 1; }));

    QStringList copied;
    for (const char* path : {"Ann/One/Rockaway.mp3", "Bo/Two/Blue.m4a", "Cy/Three/Green.wav"}) {
        if (QFileInfo::exists(m_out + u'/' + QString::fromLatin1(path)))
            copied << QString::fromLatin1(path);
    }
    EXPECT_EQ(copied, GetParam().copied);
    QStringList shown;
    for (const RecordingMessageBoxes::Shown& message : m_messages.shown)
        shown << message.text.section(QStringLiteral("\r\n"), 1, 1);
    EXPECT_EQ(shown, GetParam().failureLines);
    EXPECT_EQ(transfer->findChild<QLabel*>(QStringLiteral("lblCopying"))->text(),
              QString::fromLatin1(GetParam().stage));
    EXPECT_EQ(QDir(m_out + QStringLiteral("/Ann/One")).entryList(QDir::Files | QDir::Hidden), QStringList())
        << "a partial copy was left";
}

INSTANTIATE_TEST_SUITE_P(Table, StallActionTest,
                         ::testing::Values(StallCase{"Skip",
                                                     "cmdSkip",
                                                     {QStringLiteral("Bo/Two/Blue.m4a"),
                                                      QStringLiteral("Cy/Three/Green.wav")},
                                                     {QStringLiteral("skipped while the iPod did not answer")},
                                                     "Error(s) occurred while extracting..."},
                                           StallCase{"Cancel", "cmdCancel", {}, {}, "Transfer stopped by user"}),
                         [](const ::testing::TestParamInfo<StallCase>& info) { return std::string(info.param.name); });

// Cancel does not wait for the iPod: the waiting line and Skip go at once,
// while the read in hand still hangs.
TEST_F(HeldReadTest, CancelStopsTheWaitingLineAtOnce)
{
    TransferWindow* transfer = startHeld();
    ASSERT_NE(transfer, nullptr);
    m_now += 3000;
    ASSERT_TRUE(QTest::qWaitFor([&] { return button(transfer, "cmdSkip")->isVisible(); }));

    QTest::mouseClick(button(transfer, "cmdCancel"), Qt::LeftButton);
    EXPECT_FALSE(button(transfer, "cmdSkip")->isVisible());
    m_now += 20'000;
    QMetaObject::invokeMethod(transfer->findChild<QTimer*>(QStringLiteral("tmrStall")), "timeout");
    EXPECT_FALSE(details(transfer).contains(QStringLiteral("Waiting"))) << details(transfer).toStdString();
    EXPECT_FALSE(button(transfer, "cmdSkip")->isVisible());
}

TEST_F(HeldReadTest, EscapeCancelsAndEnterDoesNothing)
{
    TransferWindow* transfer = startHeld();
    ASSERT_NE(transfer, nullptr);
    QSignalSpy ended(transfer, &TransferWindow::runEnded);

    QPushButton* cancel = button(transfer, "cmdCancel");
    QTest::keyClick(transfer, Qt::Key_Return);
    EXPECT_EQ(cancel->text(), QStringLiteral("Cancel"));
    QTest::keyClick(transfer, Qt::Key_Escape);
    EXPECT_EQ(cancel->text(), QStringLiteral("Finish"));
    m_sources.release();
    EXPECT_TRUE(QTest::qWaitFor([&] { return ended.count() == 1; }));
    EXPECT_FALSE(QFileInfo::exists(m_out + QStringLiteral("/Bo")));
}

TEST_F(HeldReadTest, ClosingTheMainWindowReturnsAtOnceAndTheRunEndsWhenTheReadDoes)
{
    TransferWindow* transfer = startHeld();
    ASSERT_NE(transfer, nullptr);

    EXPECT_TRUE(m_window->close());
    EXPECT_FALSE(m_window->isVisible());
    EXPECT_FALSE(transfer->isVisible());
    EXPECT_TRUE(m_window->worker().busy());

    m_sources.release();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !m_window->worker().busy(); }));
    EXPECT_FALSE(QFileInfo::exists(m_out + QStringLiteral("/Bo")));
    EXPECT_EQ(QDir(m_out + QStringLiteral("/Ann/One")).entryList(QDir::Files | QDir::Hidden), QStringList());
}

TEST_F(HeldReadTest, ThePollLeavesTheListAloneWhileACopyRuns)
{
    TransferWindow* transfer = startHeld();
    ASSERT_NE(transfer, nullptr);
    QSignalSpy ended(transfer, &TransferWindow::runEnded);
    ASSERT_TRUE(QFile::remove(m_root + QStringLiteral("/iPod_Control/iTunes/iTunesDB")));

    QMetaObject::invokeMethod(timer("Timer1"), "timeout");
    m_sources.release();
    EXPECT_TRUE(QTest::qWaitFor([&] { return ended.count() == 1; }));

    EXPECT_EQ(model()->rows().size(), 3);
    EXPECT_TRUE(m_messages.asked.isEmpty());
    EXPECT_NE(panel(1), QStringLiteral("Status: iPod Unplugged"));
}

TEST_F(TransferWindowTest, TheStatusSaysWhenARunHadFailures)
{
    ASSERT_TRUE(QFile::remove(m_root + QStringLiteral("/iPod_Control/Music/F01/B.m4a")));

    const Seen seen = startCopy();

    EXPECT_EQ(seen.summary, QStringLiteral("Copied: 2, damaged (kept): 0, skipped: 0, failed: 1"));
    EXPECT_EQ(panel(1), QStringLiteral("Status: 1 songs failed in the last copy"));
}

// Open Folder asks the desktop for the output folder; when the desktop
// opens nothing, a message says so.
TEST_F(TransferWindowTest, OpenFolderOpensTheOutputFolderOrSaysItCouldNot)
{
    TransferWindow* transfer = clickStartCopy();
    ASSERT_NE(transfer, nullptr);
    QSignalSpy ended(transfer, &TransferWindow::runEnded);
    EXPECT_TRUE(QTest::qWaitFor([&] { return ended.count() == 1; }));

    auto* open = transfer->findChild<QPushButton*>(QStringLiteral("cmdOpenFolder"));
    ASSERT_TRUE(open->isVisible());
    QTest::mouseClick(open, Qt::LeftButton);
    ASSERT_EQ(m_shell.targets.size(), 1);
    EXPECT_EQ(QDir::cleanPath(m_shell.targets[0]), QDir::cleanPath(m_out));
    EXPECT_TRUE(m_messages.shown.isEmpty());

    m_shell.opens = false;
    QTest::mouseClick(open, Qt::LeftButton);
    ASSERT_EQ(m_messages.shown.size(), 1);
    EXPECT_EQ(m_messages.shown[0].text,
              QStringLiteral("The folder could not be opened: ") + QDir::toNativeSeparators(m_out + u'/'));
}

// The search and the load queue behind whatever the worker has in hand; the
// window does not wait for them.
TEST_F(MainWindowFixture, TheWindowIsLiveWhileTheLoadWaitsForTheWorker)
{
    const QString root = drive(QStringLiteral("ipod"));
    ASSERT_FALSE(TestIPod::write(root, TestIPod::threeSongs(), true).isEmpty());
    m_drives.roots = {root};
    m_window = std::make_unique<MainWindow>(
        m_state, MainWindowServices{m_drives, m_settings, m_shell, m_freeSpace, m_links, &m_prompt, &m_messages});
    m_window->setHooks(m_hooks);
    auto started = std::make_shared<QSemaphore>();
    auto gate = std::make_shared<QSemaphore>();
    m_window->worker().post([started, gate] {
        started->release();
        gate->acquire();
    });
    // Whatever happens below, the worker is let go before the window ends.
    const std::unique_ptr<QSemaphore, void (*)(QSemaphore*)> letGo(gate.get(), [](QSemaphore* g) { g->release(); });
    m_window->Load();
    m_window->show();

    ASSERT_TRUE(QTest::qWaitFor([&] { return started->available() == 1; }));
    EXPECT_TRUE(QTest::qWaitFor([&] { return panel(1) == QStringLiteral("Status: Looking for iPod"); }));
    bool fired = false;
    QTimer::singleShot(0, m_window.get(), [&fired] { fired = true; });
    EXPECT_TRUE(QTest::qWaitFor([&fired] { return fired; }));
    EXPECT_TRUE(model()->rows().isEmpty());

    gate->release();
    EXPECT_TRUE(QTest::qWaitFor([&] { return model()->rows().size() == 3; }));
    EXPECT_EQ(panel(1), QStringLiteral("Status: Ok"));
}

} // namespace
