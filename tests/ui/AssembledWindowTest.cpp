#include "FakeDriveList.h"
#include "FakeSettingsStore.h"
#include "FixedFreeSpaceService.h"
#include "FixedVersionSource.h"
#include "QtPrinters.h"
#include "RecordingMessageBoxes.h"
#include "RecordingShellOpener.h"
#include "ScriptedFolderChooser.h"
#include "ScriptedLanguagePrompt.h"
#include "ScriptedModalRunner.h"
#include "ScriptedNoIPodPrompt.h"
#include "ScriptedUpdatePrompt.h"
#include "TestIPod.h"
#include "WaitUntil.h"
#include "settings/AppState.h"
#include "settings/ColumnWidthsFile.h"
#include "settings/SettingsLoader.h"
#include "settings/TextId.h"
#include "ui/OptionsPage.h"
#include "ui/SettingsHost.h"
#include "ui/SongListModel.h"
#include "ui/SongListPage.h"
#include "ui/StatusPanels.h"
#include "ui/TransferHost.h"
#include "ui/Twips.h"
#include "ui/WebCommands.h"
#include "ui/frmStart.h"
#include "web/LinkTargets.h"
#include "web/SelfCopy.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// The main window put together as the program does it: the options page and
// transfer, the stored settings and language, and the web commands, over
// fakes that outlive one window so that a second window is the next start.
class AssembledWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_root = m_dir.path() + QStringLiteral("/ipod");
        ASSERT_FALSE(TestIPod::write(m_root, TestIPod::threeSongs(), true).isEmpty());
        m_drives.roots = {m_root};
        m_programFolder = m_dir.path() + QStringLiteral("/program");
        QDir().mkpath(m_programFolder);
        m_settings.setValue(QStringLiteral("settings"), QStringLiteral("ChkUpdates"), QStringLiteral("2"));
    }

    void TearDown() override { stop(); }

    // One start of the program, up to the songs listed.
    void start()
    {
        m_state = std::make_unique<AppState>();
        m_loader = std::make_unique<SettingsLoader>(m_settings, ColumnWidthsFile::inFolder(m_programFolder),
                                                    m_dir.path() + QStringLiteral("/Music"));
        m_window = std::make_unique<frmStart>(
            *m_state, MainWindowServices{m_drives, m_settings, m_shell, m_freeSpace, m_links, &m_noIPod});
        m_transfer = new TransferHost(
            *m_window, *m_state, {m_folders, m_messages, m_dialogs, m_freeSpace, [this] { return m_programFolder; }});
        m_settingsHost = std::make_unique<SettingsHost>(*m_window, *m_state, m_settings, *m_loader, *m_transfer->page(),
                                                        m_languages);
        m_web = std::make_unique<WebCommands>(
            *m_window, *m_state,
            WebServices{m_settings, m_shell, m_links, m_versions, m_messages, m_dialogs, m_programFolder, &m_updates});
        MainWindowHooks hooks;
        m_transfer->fillHooks(hooks);
        m_settingsHost->fillHooks(hooks);
        m_web->fillHooks(hooks);
        m_web->connectMenus();
        m_window->setHooks(hooks);
        m_window->Load();
        m_window->show();
        ASSERT_TRUE(QTest::qWaitFor([this] { return m_window->songListPage()->XPSearch()->isEnabled(); }));
    }

    void stop()
    {
        if (m_window)
            m_window->close();
        m_web.reset();
        m_settingsHost.reset();
        m_window.reset();
    }

    template <typename T> T* child(const char* name) const
    {
        return m_window->findChild<T*>(QString::fromLatin1(name));
    }
    OptionsPage* options() const { return m_transfer->page(); }
    void trigger(const char* action) { child<QAction>(action)->trigger(); }

    QTemporaryDir m_dir;
    QString m_root;
    QString m_programFolder;
    FakeDriveList m_drives;
    FakeSettingsStore m_settings;
    RecordingShellOpener m_shell;
    FixedFreeSpaceService m_freeSpace{5LL * 1024 * 1024 * 1024};
    LinkTargets m_links;
    ScriptedNoIPodPrompt m_noIPod;
    ScriptedFolderChooser m_folders;
    RecordingMessageBoxes m_messages;
    ScriptedModalRunner m_dialogs;
    ScriptedLanguagePrompt m_languages{QStringLiteral("english")};
    ScriptedUpdatePrompt m_updates;
    FixedVersionSource m_versions;

    std::unique_ptr<AppState> m_state;
    std::unique_ptr<SettingsLoader> m_loader;
    std::unique_ptr<frmStart> m_window;
    TransferHost* m_transfer = nullptr;
    std::unique_ptr<SettingsHost> m_settingsHost;
    std::unique_ptr<WebCommands> m_web;
};

TEST_F(AssembledWindow, FirstStartShowsTheDefaultOptions)
{
    start();
    EXPECT_EQ(options()->pattern(), QStringLiteral("%a\\%b\\%t"));
    EXPECT_EQ(options()->outputFolderText(), m_dir.path() + QStringLiteral("/Music"));
    EXPECT_FALSE(options()->unattended());
    EXPECT_EQ(options()->unattendChoice(), UnattendChoice::Overwrite);
    EXPECT_FALSE(options()->exportAllPlaylists());
}

TEST_F(AssembledWindow, OptionsAndColumnWidthsSurviveARestart)
{
    start();
    const QString folder = m_dir.path() + QStringLiteral("/chosen");
    QDir().mkpath(folder);
    options()->setOutputFolderText(folder);
    options()->setPattern(QStringLiteral("%n %t"));
    options()->setUnattended(true);
    options()->setUnattendChoice(UnattendChoice::Skip);
    options()->setExportAllPlaylists(true);
    QTreeView* list = m_window->songListPage()->LV();
    list->setColumnWidth(1, 222);
    list->setColumnWidth(8, 111);
    stop();

    start();
    EXPECT_EQ(options()->outputFolderText(), folder);
    EXPECT_EQ(options()->pattern(), QStringLiteral("%n %t"));
    EXPECT_TRUE(options()->unattended());
    EXPECT_EQ(options()->unattendChoice(), UnattendChoice::Skip);
    EXPECT_TRUE(options()->exportAllPlaylists());
    list = m_window->songListPage()->LV();
    EXPECT_NEAR(list->columnWidth(1), 222, 1);
    EXPECT_NEAR(list->columnWidth(8), 111, 1);

    QFile config(m_programFolder + QStringLiteral("/config.cfg"));
    ASSERT_TRUE(config.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = config.readAll().split('\n');
    ASSERT_EQ(lines.size(), 2); // one line ended by CR LF
    EXPECT_EQ(lines[0].trimmed().split(',').size(), 9);
}

// What the user changes on the options page is stored at once, before any
// clean exit: a killed program keeps it.
struct OptionEditCase
{
    const char* name;
    std::function<void(QWidget* page, ScriptedFolderChooser& folders, const QString& dir)> edit;
    const char* key;
    std::function<QString(const QString& dir)> stored;
};

class AssembledWindowOptionEdit : public AssembledWindow, public ::testing::WithParamInterface<OptionEditCase>
{};

TEST_P(AssembledWindowOptionEdit, AnEditIsStoredWhenItIsMade)
{
    start();
    m_window->Tab1()->setCurrentIndex(1);
    const OptionEditCase& c = GetParam();
    c.edit(options(), m_folders, m_dir.path());
    EXPECT_EQ(m_settings.value(QStringLiteral("settings"), QString::fromLatin1(c.key), QStringLiteral("<none>")),
              c.stored(m_dir.path()));
}

template <typename T> void clickChild(QWidget* page, const char* name)
{
    T* control = page->findChild<T*>(QString::fromLatin1(name));
    ASSERT_NE(control, nullptr) << name;
    QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(6, control->height() / 2));
}

INSTANTIATE_TEST_SUITE_P(
    Edits, AssembledWindowOptionEdit,
    ::testing::Values(
        OptionEditCase{"pattern",
                       [](QWidget* page, ScriptedFolderChooser&, const QString&) {
                           QLineEdit* pattern = page->findChild<QLineEdit*>(QStringLiteral("txtOutPutFormat"));
                           pattern->selectAll();
                           QTest::keyClicks(pattern, QStringLiteral("%n %t"));
                       },
                       "OutputString", [](const QString&) { return QStringLiteral("%n %t"); }},
        OptionEditCase{"folder",
                       [](QWidget* page, ScriptedFolderChooser& folders, const QString& dir) {
                           folders.result = dir + QStringLiteral("/chosen");
                           clickChild<QPushButton>(page, "cmdBrowse");
                       },
                       "Output Folder", [](const QString& dir) { return dir + QStringLiteral("/chosen"); }},
        OptionEditCase{
            "unattended",
            [](QWidget* page, ScriptedFolderChooser&, const QString&) { clickChild<QCheckBox>(page, "optUnattended"); },
            "UnattendSwitch", [](const QString&) { return QStringLiteral("1"); }},
        OptionEditCase{"skipChoice",
                       [](QWidget* page, ScriptedFolderChooser&, const QString&) {
                           clickChild<QCheckBox>(page, "optUnattended");
                           clickChild<QRadioButton>(page, "unOpt2");
                       },
                       "Unattend", [](const QString&) { return QString::number(int(UnattendChoice::Skip)); }},
        OptionEditCase{"everyPlaylist",
                       [](QWidget* page, ScriptedFolderChooser&, const QString&) {
                           clickChild<QCheckBox>(page, "chkExportAllPlaylists");
                       },
                       "exportallplaylists", [](const QString&) { return QStringLiteral("1"); }}),
    [](const ::testing::TestParamInfo<OptionEditCase>& info) { return std::string(info.param.name); });

// An edit that cannot be stored is said in the status bar, in the chosen
// language, so that the user does not count on it at the next start.
TEST_F(AssembledWindow, AnEditThatCannotBeStoredIsSaid)
{
    m_languages.answer = QStringLiteral("german");
    start();
    m_settings.failWrites = true;
    m_window->Tab1()->setCurrentIndex(1);
    QLineEdit* pattern = options()->findChild<QLineEdit*>(QStringLiteral("txtOutPutFormat"));
    ASSERT_NE(pattern, nullptr);
    pattern->selectAll();
    QTest::keyClicks(pattern, QStringLiteral("%t"));

    EXPECT_EQ(m_window->statusPanels()->panelText(1),
              QStringLiteral("Status: Die Einstellungen konnten nicht gespeichert werden"));
}

// Every choice the program writes for the next start says so in the status
// bar when the write fails, past the load's own status: the language chosen
// at the first start or from the menu, the answer about updates at the first
// start or to an offer, and the window's place at closing.
enum class UnsavedWrite { FirstLanguage, FirstUpdateAnswer, LanguageMenu, OfferAnswer, WindowPlace };

class AssembledWindowUnsavedWrite : public AssembledWindow, public ::testing::WithParamInterface<UnsavedWrite>
{};

TEST_P(AssembledWindowUnsavedWrite, AWriteThatFailsIsSaid)
{
    m_languages.answer = QStringLiteral("german");
    switch (GetParam()) {
    case UnsavedWrite::FirstLanguage:
        m_settings.failSection = QStringLiteral("settings");
        start();
        break;
    case UnsavedWrite::FirstUpdateAnswer:
        m_settings.setValue(QStringLiteral("settings"), QStringLiteral("ChkUpdates"), QStringLiteral("0"));
        m_settings.setValue(QStringLiteral("settings"), QStringLiteral("Language"), QStringLiteral("german"));
        m_settings.failSection = QStringLiteral("settings");
        m_updates.checkAtStartAnswer = QStringLiteral("no");
        start();
        ASSERT_EQ(m_updates.asked, QStringList{QStringLiteral("checkAtStart")});
        break;
    case UnsavedWrite::LanguageMenu:
        start();
        m_settings.failSection = QStringLiteral("settings");
        trigger("mnuSpanish");
        trigger("mnuGerman");
        break;
    case UnsavedWrite::OfferAnswer:
        start();
        m_settings.failSection = QStringLiteral("settings");
        m_versions.build = ZOPRA_BUILD_NUMBER + 1;
        m_updates.offerAnswer = QStringLiteral("no");
        trigger("mnuCheckUpdates");
        ASSERT_EQ(m_updates.asked, QStringList{QStringLiteral("offer")});
        break;
    case UnsavedWrite::WindowPlace:
        start();
        m_settings.failSection = QStringLiteral("window");
        m_window->close();
        break;
    }

    EXPECT_EQ(m_window->statusPanels()->panelText(1),
              QStringLiteral("Status: Die Einstellungen konnten nicht gespeichert werden"));
}

std::string unsavedWriteName(const ::testing::TestParamInfo<UnsavedWrite>& info)
{
    static const char* const names[] = {"FirstLanguage", "FirstUpdateAnswer", "LanguageMenu", "OfferAnswer",
                                        "WindowPlace"};
    return names[int(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Writes, AssembledWindowUnsavedWrite,
                         ::testing::Values(UnsavedWrite::FirstLanguage, UnsavedWrite::FirstUpdateAnswer,
                                           UnsavedWrite::LanguageMenu, UnsavedWrite::OfferAnswer,
                                           UnsavedWrite::WindowPlace),
                         unsavedWriteName);

TEST_F(AssembledWindow, QuitDuringTheFirstSearchStoresNothing)
{
    m_settings.setValue(QStringLiteral("Settings"), QStringLiteral("OutputString"), QStringLiteral("%t"));
    m_drives.roots = {m_dir.path() + QStringLiteral("/empty")};
    m_noIPod.answers = {NoIPodPrompt::Answer::Quit};
    m_state = std::make_unique<AppState>();
    m_loader = std::make_unique<SettingsLoader>(m_settings, ColumnWidthsFile::inFolder(m_programFolder),
                                                m_dir.path() + QStringLiteral("/Music"));
    m_window = std::make_unique<frmStart>(
        *m_state, MainWindowServices{m_drives, m_settings, m_shell, m_freeSpace, m_links, &m_noIPod});
    m_transfer = new TransferHost(*m_window, *m_state,
                                  {m_folders, m_messages, m_dialogs, m_freeSpace, [this] { return m_programFolder; }});
    SettingsHost host(*m_window, *m_state, m_settings, *m_loader, *m_transfer->page(), m_languages);
    MainWindowHooks hooks;
    m_transfer->fillHooks(hooks);
    host.fillHooks(hooks);
    m_window->setHooks(hooks);
    m_window->Load();
    m_window->show();
    ASSERT_TRUE(waitUntil([this] { return m_window->isUnloaded(); })) << "the window never quit";

    EXPECT_EQ(m_settings.value(QStringLiteral("settings"), QStringLiteral("OutputString"), QString()),
              QStringLiteral("%t"));
    EXPECT_FALSE(QFile::exists(m_programFolder + QStringLiteral("/config.cfg")));
    m_window.reset();
}

TEST_F(AssembledWindow, FirstStartAsksForTheLanguageOnceAndStoresIt)
{
    m_languages.answer = QStringLiteral("german");
    start();
    EXPECT_EQ(m_languages.shown, 1);
    EXPECT_EQ(child<QLabel>("Label4")->text(), QStringLiteral("Zielverzeichnis"));
    EXPECT_EQ(m_settings.value(QStringLiteral("Settings"), QStringLiteral("Language"), QString()),
              QStringLiteral("german"));
    stop();

    start();
    EXPECT_EQ(m_languages.shown, 1);
    EXPECT_EQ(m_state->uiText.language(), QStringLiteral("german"));
}

TEST_F(AssembledWindow, ClosingTheChooserStoresNothingAndShowsEnglish)
{
    m_languages.answer.clear();
    start();
    EXPECT_FALSE(m_settings.contains(QStringLiteral("settings"), QStringLiteral("Language")));
    EXPECT_EQ(child<QLabel>("Label4")->text(), QStringLiteral("Output Directory"));
}

// Every text the window shows: labels, buttons, line edits' neighbours,
// menu captions, tab captions and list headers.
QStringList shownTexts(const frmStart& window)
{
    QStringList texts;
    for (const QLabel* label : window.findChildren<QLabel*>())
        texts << label->text();
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>())
        texts << button->text();
    for (const QAction* action : window.findChildren<QAction*>())
        texts << action->text();
    const QTabWidget* tabs = window.findChild<QTabWidget*>(QStringLiteral("Tab1"));
    for (int i = 0; i < tabs->count(); ++i)
        texts << tabs->tabText(i);
    const QAbstractItemModel* model = window.findChild<QTreeView*>(QStringLiteral("LV"))->model();
    for (int column = 0; column < model->columnCount(); ++column)
        texts << model->headerData(column, Qt::Horizontal).toString();
    return texts;
}

TEST_F(AssembledWindow, SwitchingBackToEnglishLeavesNoGermanText)
{
    start();
    trigger("mnuGerman");
    EXPECT_EQ(child<QLabel>("Label7")->text(), QStringLiteral("Dateiausgabeformat"));
    trigger("mnuEnglish");

    UiText english;
    english.SetLanguage(QStringLiteral("english"));
    UiText german;
    german.SetLanguage(QStringLiteral("german"));
    const QStringList texts = shownTexts(*m_window);
    for (int i = 1; i < UiText::kEntryCount; ++i) {
        if (german[i].isEmpty() || german[i] == english[i])
            continue;
        for (const QString& text : texts)
            EXPECT_FALSE(text.contains(german[i].trimmed())) << "entry " << i << " in " << text.toStdString();
    }
    EXPECT_EQ(m_settings.value(QStringLiteral("Settings"), QStringLiteral("Language"), QString()),
              QStringLiteral("english"));
}

TEST_F(AssembledWindow, ASwitchKeepsTheCountsAndRenamesTheWholeList)
{
    start();
    trigger("mnuSelectall");
    trigger("mnuGerman");

    EXPECT_EQ(m_window->statusPanels()->panelText(1), QStringLiteral("Status: Ok"));
    EXPECT_EQ(m_window->statusPanels()->panelText(2), QStringLiteral("Lieder: 3"));
    EXPECT_EQ(m_window->statusPanels()->panelText(3), QStringLiteral("Ausgewählt: 3"));
    EXPECT_EQ(m_window->songListPage()->cmbPlaylists()->itemText(0), QStringLiteral("Bob [Alle Lieder]"));
    EXPECT_EQ(m_window->songListPage()->model()->rowCount(), 3);
}

// A push button needs its caption and the style's margins; the style's
// smallest button width is a look, not a need. Other controls need their size hint.
int neededWidth(const QWidget* control, const QString& text)
{
    if (qobject_cast<const QPushButton*>(control))
        return control->fontMetrics().horizontalAdvance(text)
               + 2 * control->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, control);
    return control->sizeHint().width();
}

// A control whose text is drawn on one line must be wide enough for it, and
// every control must lie inside the page that holds it.
void expectNothingCut(QWidget* page, const QString& language)
{
    const QRect area = page->rect();
    for (QWidget* control : page->findChildren<QWidget*>()) {
        if (!control->isVisibleTo(page) || control->objectName().isEmpty())
            continue;
        const QRect placed(control->mapTo(page, QPoint(0, 0)), control->size());
        EXPECT_TRUE(area.contains(placed))
            << language.toStdString() << ": " << control->objectName().toStdString() << " lies outside its page";
        const auto* label = qobject_cast<QLabel*>(control);
        const auto* button = qobject_cast<QAbstractButton*>(control);
        const QString text = label ? label->text() : button ? button->text() : QString();
        if (text.isEmpty())
            continue;
        if (control->hasHeightForWidth())
            EXPECT_LE(control->heightForWidth(control->width()), control->height())
                << language.toStdString() << ": the wrapped text of " << control->objectName().toStdString()
                << " is cut";
        else
            EXPECT_LE(neededWidth(control, text), control->width())
                << language.toStdString() << ": the text of " << control->objectName().toStdString() << " is cut";
    }
}

TEST_F(AssembledWindow, NoControlIsCutInAnyLanguage)
{
    start();
    QTabWidget* tabs = child<QTabWidget>("Tab1");
    for (const char* language : {"mnuEnglish", "mnuGerman", "mnuSpanish"}) {
        trigger(language);
        for (int tab = 0; tab < tabs->count(); ++tab) {
            tabs->setCurrentIndex(tab);
            expectNothingCut(tabs->widget(tab), QString::fromLatin1(language));
        }
    }
}

TEST_F(AssembledWindow, HelpMenuOpensTheLinks)
{
    start();
    trigger("mnuZopraLink");
    trigger("mnuVerlino");
    trigger("mnudonate");
    EXPECT_EQ(m_shell.targets, QStringList({m_links.webSite(), m_links.partnerSite(), m_links.donationPage()}));
    EXPECT_EQ(m_shell.parameters, QStringList({QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1")}));
}

TEST_F(AssembledWindow, AboutOpensModallyAndItsButtonOpensTheWebSite)
{
    start();
    QString title;
    m_dialogs.handle = [&title](QDialog& dialog) {
        title = dialog.windowTitle();
        dialog.findChild<QAbstractButton*>(QStringLiteral("XPBWebsite"))->click();
    };
    trigger("mnuAbout");
    EXPECT_EQ(title, QStringLiteral("About"));
    EXPECT_EQ(m_shell.targets, QStringList{m_links.webSite()});
}

TEST_F(AssembledWindow, SelfCopyAsksFirstReplacesTheCopyOnTheIPodAndSaysHowItEnded)
{
    start();
    m_messages.answerYes = false;
    QFile program(m_programFolder + u'/' + SelfCopy::programFileName());
    ASSERT_TRUE(program.open(QIODevice::WriteOnly | QIODevice::Truncate));
    program.write("unasked");
    program.close();
    trigger("mnuZopraCopy");
    ASSERT_EQ(m_messages.asked.size(), 1);
    EXPECT_EQ(m_messages.asked[0].text, m_state->uiText[Text::ZopraCopyQuestion].arg(m_root));
    EXPECT_FALSE(QFile::exists(m_root + u'/' + SelfCopy::programFileName())) << "No copies nothing";
    EXPECT_TRUE(m_messages.shown.isEmpty());
    ASSERT_TRUE(QFile::remove(program.fileName()));

    m_messages.answerYes = true;
    trigger("mnuZopraCopy");
    ASSERT_EQ(m_messages.shown.size(), 1);
    EXPECT_EQ(m_messages.shown[0].icon, MessageBoxes::Icon::Critical);
    EXPECT_EQ(m_messages.shown[0].title, QStringLiteral("Zopra"));
    EXPECT_TRUE(m_messages.shown[0].text.startsWith(m_state->uiText[Text::ErrorsOccurred] + QStringLiteral("\n\n")))
        << m_messages.shown[0].text.toStdString();

    for (const QByteArray content : {QByteArray("first build"), QByteArray("second build")}) {
        ASSERT_TRUE(program.open(QIODevice::WriteOnly | QIODevice::Truncate));
        program.write(content);
        program.close();
        trigger("mnuZopraCopy");
        QFile copied(m_root + u'/' + SelfCopy::programFileName());
        ASSERT_TRUE(copied.open(QIODevice::ReadOnly));
        EXPECT_EQ(copied.readAll(), content);
        EXPECT_EQ(m_messages.shown.back().text, m_state->uiText[Text::ZopraCopyDone]);
        EXPECT_EQ(m_messages.shown.back().icon, MessageBoxes::Icon::Information);
    }
    EXPECT_EQ(m_messages.shown.size(), 3);
}

TEST_F(AssembledWindow, StartUpAsksAboutUpdatesOnceAndNoStoresTwo)
{
    m_settings = FakeSettingsStore();
    m_updates.checkAtStartAnswer = QStringLiteral("no");
    start();
    EXPECT_EQ(m_updates.asked, QStringList{QStringLiteral("checkAtStart")});
    EXPECT_EQ(m_versions.fetches, 0);
    EXPECT_EQ(m_settings.value(QStringLiteral("Settings"), QStringLiteral("ChkUpdates"), QString()),
              QStringLiteral("2"));
    stop();

    start();
    EXPECT_EQ(m_updates.asked.size(), 1);
}

TEST_F(AssembledWindow, AcceptedNewerBuildAtStartOpensTheDownloadPageAndEnds)
{
    m_settings.setValue(QStringLiteral("settings"), QStringLiteral("ChkUpdates"), QStringLiteral("1"));
    m_versions.build = ZOPRA_BUILD_NUMBER + 1;
    m_updates.offerAnswer = QStringLiteral("yes");
    m_state = std::make_unique<AppState>();
    m_loader = std::make_unique<SettingsLoader>(m_settings, ColumnWidthsFile::inFolder(m_programFolder),
                                                m_dir.path() + QStringLiteral("/Music"));
    m_window = std::make_unique<frmStart>(
        *m_state, MainWindowServices{m_drives, m_settings, m_shell, m_freeSpace, m_links, &m_noIPod});
    WebCommands web(
        *m_window, *m_state,
        WebServices{m_settings, m_shell, m_links, m_versions, m_messages, m_dialogs, m_programFolder, &m_updates});
    MainWindowHooks hooks;
    web.fillHooks(hooks);
    m_window->setHooks(hooks);
    m_window->Load();

    EXPECT_TRUE(m_window->isUnloaded());
    EXPECT_EQ(m_shell.targets, QStringList{m_links.downloadPage()});
    EXPECT_FALSE(m_window->isActivated());
    m_window.reset();
}

// Start Copy never opens the transfer for an output folder on the iPod (the
// root, a folder below it, one reached through a link) or an empty pattern:
// the message says why, in the window's language, and the options page is shown.
TEST_F(AssembledWindow, StartCopyRefusesAnOutputFolderOnTheIPodAndAnEmptyPattern)
{
    start();
    trigger("mnuSelectall");
    const QString link = m_dir.path() + QStringLiteral("/to-ipod");
    ASSERT_TRUE(QFile::link(m_root + QStringLiteral("/iPod_Control"), link));
    struct Refusal
    {
        QString folder;
        QString pattern;
        int text;
    };
    const QList<Refusal> refusals = {
        {m_root, QStringLiteral("%a\\%t"), Text::OutputInsideIPod},
        {m_root + QStringLiteral("/Backup"), QStringLiteral("%a\\%t"), Text::OutputInsideIPod},
        {link + QStringLiteral("/Music"), QStringLiteral("%a\\%t"), Text::OutputInsideIPod},
        {m_dir.path() + QStringLiteral("/Music"), QStringLiteral("  "), Text::PatternEmpty},
    };
    for (const char* language : {"mnuEnglish", "mnuGerman", "mnuSpanish"}) {
        trigger(language);
        for (const Refusal& refusal : refusals) {
            m_window->Tab1()->setCurrentIndex(0);
            options()->setOutputFolderText(refusal.folder);
            options()->setPattern(refusal.pattern);
            m_messages.shown.clear();
            trigger("mnuSelectall");
            trigger("mnuStartCopy");

            EXPECT_EQ(m_dialogs.count, 0) << language << " " << refusal.folder.toStdString();
            ASSERT_EQ(m_messages.shown.size(), 1) << language << " " << refusal.folder.toStdString();
            EXPECT_EQ(m_messages.shown[0].text, m_state->uiText[refusal.text]);
            EXPECT_EQ(m_window->Tab1()->currentIndex(), 1);
            EXPECT_TRUE(m_window->tmrDiskSize()->isActive());
        }
    }
    EXPECT_NE(m_state->uiText[Text::OutputInsideIPod], QString());
    EXPECT_FALSE(QFileInfo::exists(m_root + QStringLiteral("/Backup")));
    EXPECT_EQ(QDir(m_root).entryList(QDir::Files), QStringList());
}

// The user asked for the check, so a server that gives no build is said;
// a newer build is offered by its number.
TEST_F(AssembledWindow, CheckForUpdatesSaysWhenTheServerCannotBeReached)
{
    start();
    m_messages.shown.clear();
    m_versions.build = 0;
    trigger("mnuCheckUpdates");
    ASSERT_EQ(m_messages.shown.size(), 1);
    EXPECT_EQ(m_messages.shown[0].text,
              QStringLiteral("The update server could not be reached. Please try again later."));
    EXPECT_TRUE(m_updates.asked.isEmpty());

    m_messages.shown.clear();
    m_versions.build = ZOPRA_BUILD_NUMBER + 1;
    trigger("mnuCheckUpdates");
    EXPECT_TRUE(m_messages.shown.isEmpty());
    EXPECT_EQ(m_updates.offeredBuilds, QList<double>{ZOPRA_BUILD_NUMBER + 1});
}

TEST_F(AssembledWindow, AWebLinkThatNoBrowserOpensIsSaid)
{
    start();
    m_shell.opens = false;
    const struct
    {
        const char* action;
        QString target;
    } links[] = {{"mnuZopraLink", m_links.webSite()},
                 {"mnuVerlino", m_links.partnerSite()},
                 {"mnudonate", m_links.donationPage()}};
    for (const auto& link : links) {
        SCOPED_TRACE(link.action);
        m_messages.shown.clear();
        trigger(link.action);
        ASSERT_EQ(m_messages.shown.size(), 1);
        EXPECT_EQ(m_messages.shown[0].text, QStringLiteral("No web browser could be opened for ") + link.target + u'.');
    }

    m_shell.opens = true;
    m_messages.shown.clear();
    trigger("mnuZopraLink");
    EXPECT_TRUE(m_messages.shown.isEmpty());
}

} // namespace
