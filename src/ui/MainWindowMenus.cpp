#include "ui/MainWindow.h"

#include "settings/AppState.h"
#include "settings/LanguageChoice.h"
#include "settings/TextId.h"
#include "ui/MnemonicLetters.h"
#include "ui/SongListModel.h"
#include "ui/SongListPage.h"
#include "ui/StatusPanels.h"
#include "web/LinkTargets.h"

#include <QAction>
#include <QActionGroup>
#include <QComboBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeView>

namespace {

QAction* addItem(QMenu* menu, const char* name, const QString& caption)
{
    QAction* action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

QMenu* addMenu(QMenuBar* bar, const char* name, const char* caption)
{
    QMenu* menu = bar->addMenu(QString::fromLatin1(caption));
    menu->setObjectName(QString::fromLatin1(name));
    return menu;
}

struct LanguageLayout
{
    const char* key;
    int playlistBoxLeft; // twips
    int secondTabWidth;  // pixels
};

constexpr LanguageLayout kLayouts[] = {
    {"english", 960, 119},
    {"german", 1800, 119},
    {"spanish", 2300, 165},
};

constexpr int kFirstTabWidth = 60;

} // namespace

void MainWindow::buildMenus()
{
    QMenuBar* bar = menuBar();
    m_fileMenu = addMenu(bar, "mnuFile", "&File");
    m_openFolderAction = addItem(m_fileMenu, "mnuOpenFolder", QStringLiteral("Open iPod Folder…"));
    m_readFromFilesAction = addItem(m_fileMenu, "mnuReadFromFiles", QStringLiteral("Read Songs from Files"));
    m_fileMenu->addSeparator();
    m_exitAction = addItem(m_fileMenu, "mnuExit", QStringLiteral("Exit"));

    m_toolsMenu = addMenu(bar, "mnuTools", "&Tools");
    m_startCopyAction = addItem(m_toolsMenu, "mnuStartCopy", QStringLiteral("Start Copy"));
    m_startCopyAction->setEnabled(false);
    m_toolsMenu->addSeparator();
    m_selfCopyAction = addItem(m_toolsMenu, "mnuZopraCopy", QStringLiteral("Copy Zopra > iPod"));
    m_checkUpdatesAction = addItem(m_toolsMenu, "mnuCheckUpdates", QStringLiteral("Check for Updates"));

    m_languageMenu = addMenu(bar, "mnuLanguage", "&Language");
    // Each language under its own name, with a key of its own.
    m_englishAction = addItem(m_languageMenu, "mnuEnglish", QStringLiteral("&English"));
    m_germanAction = addItem(m_languageMenu, "mnuGerman", QStringLiteral("&Deutsch"));
    m_spanishAction = addItem(m_languageMenu, "mnuSpanish", QStringLiteral("E&spañol"));
    // One language at a time: the items are radio items of one group.
    auto* languages = new QActionGroup(m_languageMenu);
    languages->setExclusive(true);
    for (QAction* item : {m_englishAction, m_germanAction, m_spanishAction}) {
        item->setCheckable(true);
        languages->addAction(item);
    }

    m_helpMenu = addMenu(bar, "mnuHelp", "&Help");
    m_helpDocAction = addItem(m_helpMenu, "mnuHelpDoc", QStringLiteral("Help"));
    // An item that can never be chosen is not shown.
    m_helpDocAction->setEnabled(false);
    m_helpDocAction->setVisible(false);
    m_helpMenu->addSeparator();
    m_websiteAction = addItem(m_helpMenu, "mnuZopraLink", QStringLiteral("Zopra on the Web"));
    m_partnerAction = addItem(m_helpMenu, "mnuVerlino", m_services.links.partnerSiteName());
    m_helpMenu->addSeparator();
    m_donateAction = addItem(m_helpMenu, "mnudonate", QStringLiteral("Make a Donation"));
    m_helpMenu->addSeparator();
    m_aboutAction = addItem(m_helpMenu, "mnuAbout", QStringLiteral("About"));

    // The popup menu belongs to the song list page; it never shows in the bar.
    setMenusEnabled(false);

    m_startCopyAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Return));
    m_exitAction->setShortcut(QKeySequence::Quit);

    connect(m_openFolderAction, &QAction::triggered, this, &MainWindow::OpenIPodFolder);
    connect(m_readFromFilesAction, &QAction::triggered, this, &MainWindow::ReadSongsFromFiles);
    connect(m_exitAction, &QAction::triggered, this, &QWidget::close);
    connect(m_startCopyAction, &QAction::triggered, this, &MainWindow::StartCopy);
    connect(m_englishAction, &QAction::triggered, this, [this] { chooseLanguage(QStringLiteral("english")); });
    connect(m_germanAction, &QAction::triggered, this, [this] { chooseLanguage(QStringLiteral("german")); });
    connect(m_spanishAction, &QAction::triggered, this, [this] { chooseLanguage(QStringLiteral("spanish")); });
}

void MainWindow::setMenusEnabled(bool enabled)
{
    for (QMenu* menu : {m_fileMenu, m_toolsMenu, m_languageMenu, m_helpMenu})
        menu->menuAction()->setEnabled(enabled);
}

void MainWindow::showLanguageChecks(const QString& key)
{
    if (!UiText::isLanguageKey(key))
        return;
    m_englishAction->setChecked(key == u"english");
    m_germanAction->setChecked(key == u"german");
    m_spanishAction->setChecked(key == u"spanish");
}

void MainWindow::chooseLanguage(const QString& key)
{
    showLanguageChecks(key);
    m_state.uiText.SetLanguage(key);
    ApplyLanguage();
    reportSettingsSave(LanguageChoice::remember(m_services.settings, key));
    m_songListPage->update();
    update();
}

void MainWindow::ApplyLanguage()
{
    const UiText& text = m_state.uiText;
    m_songListPage->tickAction()->setText(text[Text::Select]);
    m_songListPage->untickAction()->setText(text[Text::Deselect]);
    m_songListPage->selectAllAction()->setText(text[Text::SelectAll]);
    m_songListPage->deselectAllAction()->setText(text[Text::DeselectAll]);
    m_songListPage->playAction()->setText(text[Text::Play]);
    // Each menu's title gets the first of its letters no other title has taken (Alt+letter).
    const QStringList titles = MnemonicLetters::menuTitles(text);
    m_fileMenu->setTitle(titles[0]);
    m_toolsMenu->setTitle(titles[1]);
    m_languageMenu->setTitle(titles[2]);
    m_helpMenu->setTitle(titles[3]);
    // The items of each menu have keys of their own.
    MnemonicLetters fileKeys;
    m_openFolderAction->setText(fileKeys.mark(text[Text::OpenIPodFolder]));
    m_readFromFilesAction->setText(fileKeys.mark(text[Text::ReadSongsFromFiles]));
    m_exitAction->setText(fileKeys.mark(text[Text::Exit]));
    m_exitAction->setData(text[Text::Exit]);
    MnemonicLetters toolKeys;
    m_startCopyAction->setText(toolKeys.mark(text[Text::StartCopy]));
    m_selfCopyAction->setText(toolKeys.mark(text[Text::CopyZopraToIPod]));
    m_checkUpdatesAction->setText(toolKeys.mark(text[Text::CheckForUpdates]));
    MnemonicLetters helpKeys;
    m_helpDocAction->setText(text[Text::Help]);
    m_helpDocAction->setData(text[Text::Help]);
    m_websiteAction->setText(helpKeys.mark(text[Text::ZopraOnTheWeb]));
    m_partnerAction->setText(helpKeys.mark(m_services.links.partnerSiteName()));
    m_donateAction->setText(helpKeys.mark(text[Text::MakeDonation]));
    m_aboutAction->setText(helpKeys.mark(text[Text::About]));

    m_tabs->setTabText(1, text[Text::OutputOptions]);

    // The panels keep their counts; the free space text is made in the new language.
    m_statusPanels->applyLanguage();
    if (!m_state.IPodDrive.isEmpty())
        freeSpaceTick();
    else
        m_statusPanels->setPanelText(4, m_state.FreeSpaceText);
    m_songListPage->applyLanguage();

    // The labels are their controls' buddies: each has a key no menu has,
    // and the caption names the control for screen readers.
    MnemonicLetters pageLetters = MnemonicLetters::afterMenuTitles(text);
    m_songListPage->Label2()->setText(pageLetters.mark(text[Text::Playlists]));
    m_songListPage->cmbPlaylists()->setAccessibleName(text[Text::Playlists]);
    // The list has no label of its own; the status bar's "Songs:" names it.
    m_songListPage->LV()->setAccessibleName(QString(text[Text::SongsLabel]).remove(u':').trimmed());

    const QString language = text[Text::LanguageKey].toLower();
    for (const LanguageLayout& layout : kLayouts) {
        if (language != QLatin1String(layout.key))
            continue;
        m_songListPage->setPlaylistBoxLeft(layout.playlistBoxLeft);
        m_tabs->setStyleSheet(QStringLiteral("QTabBar::tab:first { min-width: %1px; } "
                                             "QTabBar::tab:last { min-width: %2px; }")
                                  .arg(kFirstTabWidth)
                                  .arg(layout.secondTabWidth));
    }

    m_songListPage->model()->setFileTypeText(text[Text::FileOfType]);
    m_songListPage->model()->setHeaders({text[Text::Title], text[Text::Artist], text[Text::Album], text[Text::Genre],
                                    text[Text::Filesize], text[Text::Year], text[Text::Track], text[Text::BitRate],
                                    text[Text::SourcePath]});
    m_songListPage->Label3()->setText(pageLetters.mark(text[Text::Search]));
    m_songListPage->XPSearch()->setAccessibleName(text[Text::Search]);
    m_songListPage->XPSearch()->setToolTip(text[Text::SearchTooltip]);
    m_songListPage->copyButton()->setText(text[Text::StartCopy]);
    m_songListPage->copyButton()->setToolTip(text[Text::StartCopyTooltip]);

    if (m_hooks.applyOptionsLanguage)
        m_hooks.applyOptionsLanguage();
}
