#include "ui/MainWindow.h"

#include "settings/AppState.h"
#include "settings/LanguageChoice.h"
#include "settings/TextId.h"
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

namespace {

QAction* addItem(QMenu* menu, const char* name, const QString& caption)
{
    QAction* action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

// A caption that heads a group of items and cannot be chosen.
QAction* addHeading(QMenu* menu, const QString& caption)
{
    QAction* heading = menu->addAction(caption);
    heading->setEnabled(false);
    return heading;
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

// The caption with '&' before its first letter that is not in `taken`; the
// letter is added to `taken`.
QString withMnemonic(const QString& caption, QString& taken)
{
    for (qsizetype i = 0; i < caption.size(); ++i) {
        const QChar letter = caption.at(i).toLower();
        if (letter.isLetter() && !taken.contains(letter)) {
            taken.append(letter);
            return caption.left(i) + u'&' + caption.mid(i);
        }
    }
    return caption;
}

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
    m_englishAction = addItem(m_languageMenu, "mnuEnglish", QStringLiteral("English"));
    m_germanAction = addItem(m_languageMenu, "mnuGerman", QStringLiteral("Deutsch"));
    m_spanishAction = addItem(m_languageMenu, "mnuSpanish", QStringLiteral("Español"));
    // One language at a time: the items are radio items of one group.
    auto* languages = new QActionGroup(m_languageMenu);
    languages->setExclusive(true);
    for (QAction* item : {m_englishAction, m_germanAction, m_spanishAction}) {
        item->setCheckable(true);
        languages->addAction(item);
    }

    m_helpMenu = addMenu(bar, "mnuHelp", "&Help");
    m_onlineHelpAction = addHeading(m_helpMenu, QStringLiteral("Online Help"));
    m_helpDocAction = addItem(m_helpMenu, "mnuHelpDoc", QStringLiteral("Help"));
    // An item that can never be chosen is not shown.
    m_helpDocAction->setEnabled(false);
    m_helpDocAction->setVisible(false);
    m_webLinksAction = addHeading(m_helpMenu, QStringLiteral("Web Links"));
    m_websiteAction = addItem(m_helpMenu, "mnuZopraLink", QStringLiteral("Zopra on the Web"));
    addItem(m_helpMenu, "mnuVerlino", m_services.links.partnerSiteName());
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
    QString taken;
    m_fileMenu->setTitle(withMnemonic(text[Text::File], taken));
    m_toolsMenu->setTitle(withMnemonic(text[Text::Tools], taken));
    m_languageMenu->setTitle(withMnemonic(text[Text::Language], taken));
    m_helpMenu->setTitle(withMnemonic(text[Text::Help], taken));
    m_openFolderAction->setText(text[Text::OpenIPodFolder]);
    m_readFromFilesAction->setText(text[Text::ReadSongsFromFiles]);
    m_exitAction->setText(text[Text::Exit]);
    m_exitAction->setData(text[Text::Exit]);
    m_startCopyAction->setText(text[Text::StartCopy]);
    m_selfCopyAction->setText(text[Text::CopyZopraToIPod]);
    m_checkUpdatesAction->setText(text[Text::CheckForUpdates]);
    m_aboutAction->setText(text[Text::About]);
    m_helpDocAction->setText(text[Text::Help]);
    m_helpDocAction->setData(text[Text::Help]);
    m_onlineHelpAction->setText(text[Text::OnlineHelp]);
    m_webLinksAction->setText(text[Text::WebLinks]);
    m_websiteAction->setText(text[Text::ZopraOnTheWeb]);
    m_donateAction->setText(text[Text::MakeDonation]);

    m_tabs->setTabText(1, text[Text::OutputOptions]);

    // The panels keep their counts; the free space text is made in the new language.
    m_statusPanels->applyLanguage();
    if (!m_state.IPodDrive.isEmpty())
        freeSpaceTick();
    else
        m_statusPanels->setPanelText(4, m_state.FreeSpaceText);
    m_songListPage->applyLanguage();

    // The labels are their controls' buddies: the first letter is the key,
    // and the caption names the control for screen readers.
    m_songListPage->Label2()->setText(u'&' + text[Text::Playlists]);
    m_songListPage->cmbPlaylists()->setAccessibleName(text[Text::Playlists]);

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
    m_songListPage->Label3()->setText(u'&' + text[Text::Search]);
    m_songListPage->XPSearch()->setAccessibleName(text[Text::Search]);
    m_songListPage->copyButton()->setText(text[Text::StartCopy]);

    if (m_hooks.applyOptionsLanguage)
        m_hooks.applyOptionsLanguage();
}
