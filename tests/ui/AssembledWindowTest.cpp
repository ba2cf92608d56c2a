#include "AssembledWindow.h"
#include "QtPrinters.h"
#include "WaitUntil.h"
#include "settings/TextId.h"
#include "ui/SongListModel.h"
#include "ui/StatusPanels.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabWidget>
#include <QTreeView>

#include <functional>

namespace {

TEST_F(AssembledWindow, FirstStartShowsTheDefaultOptions)
{
    start();
    EXPECT_EQ(options()->pattern(), QStringLiteral("%a\\%b\\%t"));
    EXPECT_EQ(options()->outputFolderText(), m_dir.path() + QStringLiteral("/Music"));
    EXPECT_FALSE(options()->unattended());
    EXPECT_EQ(options()->unattendChoice(), UnattendChoice::Overwrite);
    EXPECT_FALSE(options()->switchOn(CopySwitches::ExportAllPlaylists));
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
    options()->setSwitch(CopySwitches::ExportAllPlaylists, true);
    options()->setSwitch(CopySwitches::ExportPlaylist, true);
    QTreeView* list = m_window->songListPage()->LV();
    list->setColumnWidth(1, 222);
    list->setColumnWidth(8, 111);
    stop();

    start();
    EXPECT_EQ(options()->outputFolderText(), folder);
    EXPECT_EQ(options()->pattern(), QStringLiteral("%n %t"));
    EXPECT_TRUE(options()->unattended());
    EXPECT_EQ(options()->unattendChoice(), UnattendChoice::Skip);
    EXPECT_TRUE(options()->switchOn(CopySwitches::ExportAllPlaylists));
    EXPECT_TRUE(options()->switchOn(CopySwitches::ExportPlaylist));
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
    m_window->tabs()->setCurrentIndex(1);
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
                       "exportallplaylists", [](const QString&) { return QStringLiteral("1"); }},
        OptionEditCase{"m3u",
                       [](QWidget* page, ScriptedFolderChooser&, const QString&) {
                           clickChild<QCheckBox>(page, "chkExportPlaylists");
                       },
                       "exportplaylist", [](const QString&) { return QStringLiteral("1"); }},
        OptionEditCase{"songDetails",
                       [](QWidget* page, ScriptedFolderChooser&, const QString&) {
                           clickChild<QRadioButton>(page, "optTagsIPod");
                       },
                       "songdetails", [](const QString&) { return QStringLiteral("ipod"); }},
        OptionEditCase{"songDetailsBack",
                       [](QWidget* page, ScriptedFolderChooser&, const QString&) {
                           clickChild<QRadioButton>(page, "optTagsIPod");
                           clickChild<QRadioButton>(page, "optTagsKeep");
                       },
                       "songdetails", [](const QString&) { return QStringLiteral("keep"); }},
        OptionEditCase{
            "libraryCsv",
            [](QWidget* page, ScriptedFolderChooser&, const QString&) { clickChild<QCheckBox>(page, "chkLibraryCsv"); },
            "librarycsv", [](const QString&) { return QStringLiteral("0"); }},
        OptionEditCase{
            "coverJpg",
            [](QWidget* page, ScriptedFolderChooser&, const QString&) { clickChild<QCheckBox>(page, "chkCoverJpg"); },
            "coverjpg", [](const QString&) { return QStringLiteral("0"); }},
        OptionEditCase{"keepDamaged",
                       [](QWidget* page, ScriptedFolderChooser&, const QString&) {
                           clickChild<QCheckBox>(page, "chkKeepDamaged");
                       },
                       "keepdamaged", [](const QString&) { return QStringLiteral("0"); }}),
    [](const ::testing::TestParamInfo<OptionEditCase>& info) { return std::string(info.param.name); });

// An edit that cannot be stored is said in the status bar, in the chosen
// language, so that the user does not count on it at the next start.
TEST_F(AssembledWindow, AnEditThatCannotBeStoredIsSaid)
{
    m_languages.answer = QStringLiteral("german");
    start();
    m_settings.failWrites = true;
    m_window->tabs()->setCurrentIndex(1);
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
        QTRY_COMPARE(m_updates.asked, QStringList{QStringLiteral("offer")});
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
    m_window = std::make_unique<MainWindow>(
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
    EXPECT_EQ(child<QLabel>("Label4")->text().remove(u'&'), QStringLiteral("Zielverzeichnis"));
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
    EXPECT_EQ(child<QLabel>("Label4")->text().remove(u'&'), QStringLiteral("Output Directory"));
}

// Every text the window shows: labels, buttons, line edits' neighbours,
// menu captions, tab captions and list headers.
QStringList shownTexts(const MainWindow& window)
{
    QStringList texts;
    for (const QLabel* label : window.findChildren<QLabel*>())
        texts << QString(label->text()).remove(u'&');
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>())
        texts << QString(button->text()).remove(u'&');
    for (const QAction* action : window.findChildren<QAction*>())
        texts << QString(action->text()).remove(u'&');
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
    EXPECT_EQ(child<QLabel>("Label7")->text().remove(u'&'), QStringLiteral("Dateiausgabeformat"));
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

} // namespace
