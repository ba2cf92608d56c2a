#include "library/AudioFileMaker.h"
#include "ui/FileReadingProgress.h"

#include "MainWindowFixture.h"
#include "RecordingProgress.h"
#include "WaitUntil.h"
#include "settings/TextId.h"

#include <QAction>
#include <QFile>
#include <QProgressBar>
#include <QSemaphore>

#include <memory>

namespace {

// An iPod whose database lists three songs and whose music folder holds
// three other songs as tagged files, one untagged, and bytes that are no
// audio.
class MainWindowFromFilesTest : public MainWindowFixture
{
protected:
    void SetUp() override
    {
        m_root = drive(QStringLiteral("Dana"));
        const QString music = m_root + QStringLiteral("/iPod_Control/Music");
        for (const char* folder : {"F00", "F01", "F02"})
            ASSERT_TRUE(QDir().mkpath(music + u'/' + QLatin1String(folder)));
        AudioFileMaker::Tags morning;
        morning.title = QStringLiteral("Morning");
        morning.artist = QStringLiteral("Anna");
        morning.album = QStringLiteral("Dawn");
        ASSERT_TRUE(AudioFileMaker::writeMpeg(music + QStringLiteral("/F00/A.mp3"), 10));
        ASSERT_TRUE(AudioFileMaker::setTags(music + QStringLiteral("/F00/A.mp3"), morning));
        ASSERT_TRUE(AudioFileMaker::writeMpeg(music + QStringLiteral("/F01/Untagged.mp3"), 10));
        AudioFileMaker::Tags wave;
        wave.title = QStringLiteral("Wave Song");
        wave.artist = QStringLiteral("Cy");
        ASSERT_TRUE(AudioFileMaker::writeWave(music + QStringLiteral("/F02/C.wav"), 300));
        ASSERT_TRUE(AudioFileMaker::setTags(music + QStringLiteral("/F02/C.wav"), wave));
        QFile junk(music + QStringLiteral("/F02/Junk.mp3"));
        ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
        junk.write(QByteArray(64, 'x'));
        junk.close();
        m_drives.roots = {m_root};
    }

    QString databaseFile() const { return m_root + QStringLiteral("/iPod_Control/iTunes/iTunesDB"); }

    void writeDatabase() { ASSERT_FALSE(TestIPod::write(m_root, TestIPod::threeSongs()).isEmpty()); }

    void writeDamagedDatabase()
    {
        m_damagedAt = TestIPod::writeCutInRecord(m_root, "mhip", -1);
        ASSERT_GT(m_damagedAt, 0);
    }

    QAction* readFromFilesItem() const { return m_window->findChild<QAction*>(QStringLiteral("mnuReadFromFiles")); }

    QStringList sortedTitles() const
    {
        QStringList titles = listedTitles();
        titles.sort();
        return titles;
    }

    const QStringList m_fileTitles{QStringLiteral("Morning"), QStringLiteral("Untagged"), QStringLiteral("Wave Song")};
    const QStringList m_databaseTitles{QStringLiteral("Blue"), QStringLiteral("Green"), QStringLiteral("Rockaway")};
    QString m_root;
    qint64 m_damagedAt = -1;
};

TEST_F(MainWindowFromFilesTest, TheFileMenuItemListsTheSongsOfTheFilesUnderTheMasterPlaylist)
{
    writeDatabase();
    startLoaded();
    ASSERT_EQ(sortedTitles(), m_databaseTitles);
    QAction* item = readFromFilesItem();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(QString(item->text()).remove(u'&'), QStringLiteral("Read Songs from Files"));

    item->trigger();
    ASSERT_TRUE(waitUntilEqual([this] { return sortedTitles(); }, m_fileTitles));
    QComboBox* playlists = page()->cmbPlaylists();
    ASSERT_EQ(playlists->count(), 1);
    EXPECT_EQ(playlists->itemText(0), QStringLiteral("Dana [All Songs]"));
    EXPECT_EQ(playlists->currentIndex(), 0);
    EXPECT_EQ(panel(1), m_state.uiText[Text::StatusOk]);
    EXPECT_EQ(panel(2), m_state.uiText[Text::SongsLabel] + QStringLiteral(" 3"));
    EXPECT_TRUE(m_window->windowTitle().endsWith(QStringLiteral(" ~ Dana")));
    EXPECT_EQ(m_window->progressBar()->value(), m_window->progressBar()->maximum());
    EXPECT_TRUE(m_messages.asked.isEmpty());

    // Search and tick work on the songs of the files as on any list.
    QTest::keyClicks(page()->XPSearch(), QStringLiteral("anna"));
    EXPECT_EQ(listedTitles(), QStringList{QStringLiteral("Morning")});
    page()->selectAllAction()->trigger();
    EXPECT_TRUE(model()->row(0).ticked);
    EXPECT_EQ(panel(3), QStringLiteral("Selected: 1"));
}

// With the log switched on, it names each file that was left out and why,
// and counts them, as the command line's --verbose does, and says where the
// songs were found.
TEST_F(MainWindowFromFilesTest, TheLogNamesEachFileLeftOut)
{
    m_programFolder = drive(QStringLiteral("program"));
    QFile log(m_programFolder + QStringLiteral("/debug.txt"));
    ASSERT_TRUE(log.open(QIODevice::WriteOnly));
    log.close();
    writeDatabase();
    startLoaded();

    readFromFilesItem()->trigger();
    ASSERT_TRUE(waitUntilEqual([this] { return sortedTitles(); }, m_fileTitles));

    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(log.readAll());
    const QString junk = QDir::toNativeSeparators(m_root + QStringLiteral("/iPod_Control/Music/F02/Junk.mp3"));
    EXPECT_TRUE(text.contains(QStringLiteral(" - left out: ") + junk + QStringLiteral(" (not readable as audio)\r\n")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral(" - 1 files left out: not readable as audio\r\n"))) << text.toStdString();
    // And where the songs were found.
    EXPECT_TRUE(
        text.contains(QStringLiteral(" - %1 songs found in \\iPod_Control\\Music\r\n").arg(m_fileTitles.size())))
        << text.toStdString();
}

TEST_F(MainWindowFromFilesTest, TheMenuItemSpeaksTheChosenLanguage)
{
    writeDatabase();
    m_hooks.settleLanguage = [this] { m_state.uiText.SetLanguage(QStringLiteral("spanish")); };
    startLoaded();
    EXPECT_EQ(readFromFilesItem()->text().remove(u'&'), QStringLiteral("Leer canciones de los archivos"));
}

struct DamageCase
{
    const char* name;
    bool answerYes;
};

// CTest names the cases by this; without it they carry addresses.
void PrintTo(const DamageCase& damageCase, std::ostream* out)
{
    *out << damageCase.name;
}

class MainWindowFromFilesQuestionTest : public MainWindowFromFilesTest, public ::testing::WithParamInterface<DamageCase>
{};

TEST_P(MainWindowFromFilesQuestionTest, ADamagedDatabaseAsksOnceWhetherToReadTheFiles)
{
    writeDamagedDatabase();
    m_messages.answerYes = GetParam().answerYes;
    startLoaded();
    ASSERT_TRUE(waitUntil([this] { return !m_messages.asked.isEmpty(); }));
    ASSERT_EQ(m_messages.asked.size(), 1);
    EXPECT_EQ(m_messages.asked[0].title, QStringLiteral("Zopra"));
    EXPECT_EQ(m_messages.asked[0].text, QStringLiteral("The song database of this iPod is damaged or is not a "
                                                       "database.\n\nWould you like to read the songs from their "
                                                       "own files instead?"));
    if (GetParam().answerYes) {
        // The songs the database gave stay with their details (Rockaway and
        // Green, not the tags of their files); the files add only the songs it
        // did not name.
        const QStringList merged{QStringLiteral("Blue"), QStringLiteral("Green"), QStringLiteral("Rockaway"),
                                 QStringLiteral("Untagged")};
        EXPECT_TRUE(QTest::qWaitFor([&] { return sortedTitles() == merged; }));
        EXPECT_EQ(sortedTitles(), merged);
        EXPECT_EQ(page()->cmbPlaylists()->itemText(0), QStringLiteral("Bob [All Songs]"));
        ASSERT_EQ(m_messages.shown.size(), 1);
        EXPECT_EQ(m_messages.shown[0].text,
                  QStringLiteral("3 songs were read from the database and 1 more from their files."));
        EXPECT_EQ(panel(1), QStringLiteral("Status: Database damaged"));
        EXPECT_EQ(panel(2), QStringLiteral("Songs: 4"));
        // A refill keeps saying so.
        QTest::keyClicks(page()->XPSearch(), QStringLiteral("o"));
        EXPECT_EQ(panel(1), QStringLiteral("Status: Database damaged"));
    } else {
        // As without the question: the damage is told, the database's
        // songs read before it stay listed.
        ASSERT_TRUE(QTest::qWaitFor([this] { return !m_messages.shown.isEmpty(); }));
        ASSERT_EQ(m_messages.shown.size(), 1);
        EXPECT_EQ(m_messages.shown[0].text, m_state.uiText[Text::DatabaseDamagedAt].arg(m_damagedAt));
        EXPECT_EQ(sortedTitles(),
                  (QStringList{QStringLiteral("Blue"), QStringLiteral("Green"), QStringLiteral("Rockaway")}));
        EXPECT_NE(page()->cmbPlaylists()->itemText(0), QStringLiteral("Dana [All Songs]"));
        EXPECT_EQ(panel(1), QStringLiteral("Status: Database damaged"));
    }
    settle();
    EXPECT_EQ(m_messages.asked.size(), 1) << "asked again";
}

INSTANTIATE_TEST_SUITE_P(Answers, MainWindowFromFilesQuestionTest,
                         ::testing::Values(DamageCase{"Yes", true}, DamageCase{"No", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Whether the iPod has a music folder is a read of the iPod: it is looked up
// on the worker, so a disk that stalls there leaves the window live, and the
// question comes once the look returns.
TEST_F(MainWindowFromFilesTest, TheLookForTheMusicFolderWaitsOnTheWorkerNotInTheWindow)
{
    writeDamagedDatabase();
    start();
    // The worker stalls, as on a dying disk, as soon as the load's rows are
    // listed: whatever reads the iPod after that waits.
    auto stalled = std::make_shared<QSemaphore>();
    auto gate = std::make_shared<QSemaphore>();
    const std::unique_ptr<QSemaphore, void (*)(QSemaphore*)> letGo(gate.get(), [](QSemaphore* g) { g->release(); });
    bool posted = false;
    QObject::connect(model(), &QAbstractItemModel::modelReset, m_window.get(), [&] {
        if (model()->rowCount() == 0 || posted)
            return;
        posted = true;
        m_window->worker().post([stalled, gate] {
            stalled->release();
            gate->acquire();
        });
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return stalled->available() == 1; }));
    bool fired = false;
    QTimer::singleShot(0, m_window.get(), [&fired] { fired = true; });
    EXPECT_TRUE(QTest::qWaitFor([&fired] { return fired; })) << "the event loop is held";
    EXPECT_TRUE(m_messages.asked.isEmpty()) << "the music folder was looked for in the window";

    gate->release();
    EXPECT_TRUE(waitUntil([this] { return m_messages.asked.size() == 1; }));
    EXPECT_TRUE(m_messages.asked.value(0).text.startsWith(m_state.uiText[Text::DatabaseDamaged]));
}

TEST_F(MainWindowFromFilesTest, AFileThatIsNoDatabaseAsksTooAndAWholeOneDoesNot)
{
    QDir().mkpath(m_root + QStringLiteral("/iPod_Control/iTunes"));
    QFile notDatabase(databaseFile());
    ASSERT_TRUE(notDatabase.open(QIODevice::WriteOnly));
    notDatabase.write("plain text, not a database");
    notDatabase.close();
    m_messages.answerYes = true;
    startLoaded();
    ASSERT_TRUE(waitUntilEqual([this] { return sortedTitles(); }, m_fileTitles));
    ASSERT_EQ(m_messages.asked.size(), 1);
    EXPECT_TRUE(m_messages.asked[0].text.startsWith(m_state.uiText[Text::DatabaseDamaged]));
}

TEST_F(MainWindowFromFilesTest, AnIPodWithoutADatabaseIsFoundAsksAndStaysWhileItsMusicFolderIsThere)
{
    m_messages.answerYes = true;
    m_prompt.answers = {NoIPodPrompt::Answer::Quit};
    startLoaded();
    ASSERT_TRUE(waitUntilEqual([this] { return sortedTitles(); }, m_fileTitles));
    ASSERT_EQ(m_messages.asked.size(), 1);
    EXPECT_EQ(m_messages.asked[0].text,
              m_state.uiText[Text::NoDatabase] + QStringLiteral("\n\n") + m_state.uiText[Text::ReadFromFilesQuestion]);
    EXPECT_EQ(m_prompt.asks, 0);

    // The presence poll looks at the music folder: several ticks leave the
    // list alone, and taking the folder away is an unplug.
    for (int tick = 0; tick < 3; ++tick)
        poll();
    EXPECT_FALSE(m_window->isUnloaded());
    EXPECT_EQ(sortedTitles(), m_fileTitles);
    EXPECT_EQ(m_prompt.asks, 0);
    EXPECT_EQ(m_messages.asked.size(), 1) << "the iPod was never reloaded";
    ASSERT_TRUE(QDir(m_root + QStringLiteral("/iPod_Control")).removeRecursively());
    poll();
    // The search that follows runs on the worker before the question.
    EXPECT_TRUE(waitUntil([this] { return m_window->isUnloaded(); }));
    EXPECT_EQ(m_prompt.asks, 1);
}

TEST_F(MainWindowFromFilesTest, AWholeDatabaseAsksNothing)
{
    writeDatabase();
    m_messages.answerYes = true;
    startLoaded();
    EXPECT_EQ(sortedTitles(), m_databaseTitles);
    EXPECT_TRUE(m_messages.asked.isEmpty());
}

TEST(FileReadingProgress, TellsTheFileCountInPanelOneAndPassesTheValuesToTheBar)
{
    AppState state;
    state.uiText.SetLanguage(QStringLiteral("german"));
    StatusPanels panels(state.uiText);
    RecordingProgress bar;
    FileReadingProgress progress(bar, panels, state.uiText);
    progress.setMinimum(0);
    progress.setMaximum(5);
    progress.setValue(2);
    EXPECT_EQ(panels.panelText(1), QStringLiteral("Lese Dateien 2 von 5"));
    progress.setValue(5);
    EXPECT_EQ(panels.panelText(1), QStringLiteral("Lese Dateien 5 von 5"));
    EXPECT_EQ(bar.minimum, 0);
    EXPECT_EQ(bar.maximum, 5);
    EXPECT_EQ(bar.values, (QList<qint64>{2, 5}));
}

} // namespace
