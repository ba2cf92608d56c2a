#include "ui/frmStart.h"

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

void frmStart::buildMenus()
{
    QMenuBar* bar = menuBar();
    m_mnuFile = addMenu(bar, "mnuFile", "&File");
    m_mnuOpenFolder = addItem(m_mnuFile, "mnuOpenFolder", QStringLiteral("Open iPod Folder…"));
    m_mnuReadFromFiles = addItem(m_mnuFile, "mnuReadFromFiles", QStringLiteral("Read Songs from Files"));
    m_mnuFile->addSeparator();
    m_mnuExit = addItem(m_mnuFile, "mnuExit", QStringLiteral("Exit"));

    m_mnuTools = addMenu(bar, "mnuTools", "&Tools");
    m_mnuStartCopy = addItem(m_mnuTools, "mnuStartCopy", QStringLiteral("Start Copy"));
    m_mnuStartCopy->setEnabled(false);
    m_mnuTools->addSeparator();
    m_mnuZopraCopy = addItem(m_mnuTools, "mnuZopraCopy", QStringLiteral("Copy Zopra > iPod"));
    m_mnuCheckUpdates = addItem(m_mnuTools, "mnuCheckUpdates", QStringLiteral("Check for Updates"));

    m_mnuLanguage = addMenu(bar, "mnuLanguage", "&Language");
    m_mnuEnglish = addItem(m_mnuLanguage, "mnuEnglish", QStringLiteral("English"));
    m_mnuGerman = addItem(m_mnuLanguage, "mnuGerman", QStringLiteral("Deutsch"));
    m_mnuSpanish = addItem(m_mnuLanguage, "mnuSpanish", QStringLiteral("Español"));
    // One language at a time: the items are radio items of one group.
    auto* languages = new QActionGroup(m_mnuLanguage);
    languages->setExclusive(true);
    for (QAction* item : {m_mnuEnglish, m_mnuGerman, m_mnuSpanish}) {
        item->setCheckable(true);
        languages->addAction(item);
    }

    m_mnuHelp = addMenu(bar, "mnuHelp", "&Help");
    m_mnuOnlineHelp = addHeading(m_mnuHelp, QStringLiteral("Online Help"));
    m_mnuHelpDoc = addItem(m_mnuHelp, "mnuHelpDoc", QStringLiteral("Help"));
    // An item that can never be chosen is not shown.
    m_mnuHelpDoc->setEnabled(false);
    m_mnuHelpDoc->setVisible(false);
    m_mnuWebLinks = addHeading(m_mnuHelp, QStringLiteral("Web Links"));
    m_mnuZopraLink = addItem(m_mnuHelp, "mnuZopraLink", QStringLiteral("Zopra on the Web"));
    addItem(m_mnuHelp, "mnuVerlino", m_services.links.partnerSiteName());
    m_mnuHelp->addSeparator();
    m_mnudonate = addItem(m_mnuHelp, "mnudonate", QStringLiteral("Make a Donation"));
    m_mnuHelp->addSeparator();
    m_mnuAbout = addItem(m_mnuHelp, "mnuAbout", QStringLiteral("About"));

    // The popup menu belongs to the song list page; it never shows in the bar.
    setMenusEnabled(false);

    m_mnuStartCopy->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Return));
    m_mnuExit->setShortcut(QKeySequence::Quit);

    connect(m_mnuOpenFolder, &QAction::triggered, this, &frmStart::OpenIPodFolder);
    connect(m_mnuReadFromFiles, &QAction::triggered, this, &frmStart::ReadSongsFromFiles);
    connect(m_mnuExit, &QAction::triggered, this, &QWidget::close);
    connect(m_mnuStartCopy, &QAction::triggered, this, &frmStart::StartCopy);
    connect(m_mnuEnglish, &QAction::triggered, this, [this] { chooseLanguage(QStringLiteral("english")); });
    connect(m_mnuGerman, &QAction::triggered, this, [this] { chooseLanguage(QStringLiteral("german")); });
    connect(m_mnuSpanish, &QAction::triggered, this, [this] { chooseLanguage(QStringLiteral("spanish")); });
}

void frmStart::setMenusEnabled(bool enabled)
{
    for (QMenu* menu : {m_mnuFile, m_mnuTools, m_mnuLanguage, m_mnuHelp})
        menu->menuAction()->setEnabled(enabled);
}

void frmStart::showLanguageChecks(const QString& key)
{
    if (!UiText::isLanguageKey(key))
        return;
    m_mnuEnglish->setChecked(key == u"english");
    m_mnuGerman->setChecked(key == u"german");
    m_mnuSpanish->setChecked(key == u"spanish");
}

void frmStart::chooseLanguage(const QString& key)
{
    showLanguageChecks(key);
    m_state.uiText.SetLanguage(key);
    ApplyLanguage();
    reportSettingsSave(LanguageChoice::remember(m_services.settings, key));
    m_picTab1->update();
    update();
}

void frmStart::ApplyLanguage()
{
    const UiText& text = m_state.uiText;
    m_picTab1->mnuTick()->setText(text[Text::Select]);
    m_picTab1->mnuUntick()->setText(text[Text::Deselect]);
    m_picTab1->mnuSelectall()->setText(text[Text::SelectAll]);
    m_picTab1->mnudeselectall()->setText(text[Text::DeselectAll]);
    m_picTab1->mnuPlayTrack()->setText(text[Text::Play]);
    // Each menu's title gets the first of its letters no other title has taken (Alt+letter).
    QString taken;
    m_mnuFile->setTitle(withMnemonic(text[Text::File], taken));
    m_mnuTools->setTitle(withMnemonic(text[Text::Tools], taken));
    m_mnuLanguage->setTitle(withMnemonic(text[Text::Language], taken));
    m_mnuHelp->setTitle(withMnemonic(text[Text::Help], taken));
    m_mnuOpenFolder->setText(text[Text::OpenIPodFolder]);
    m_mnuReadFromFiles->setText(text[Text::ReadSongsFromFiles]);
    m_mnuExit->setText(text[Text::Exit]);
    m_mnuExit->setData(text[Text::Exit]);
    m_mnuStartCopy->setText(text[Text::StartCopy]);
    m_mnuZopraCopy->setText(text[Text::CopyZopraToIPod]);
    m_mnuCheckUpdates->setText(text[Text::CheckForUpdates]);
    m_mnuAbout->setText(text[Text::About]);
    m_mnuHelpDoc->setText(text[Text::Help]);
    m_mnuHelpDoc->setData(text[Text::Help]);
    m_mnuOnlineHelp->setText(text[Text::OnlineHelp]);
    m_mnuWebLinks->setText(text[Text::WebLinks]);
    m_mnuZopraLink->setText(text[Text::ZopraOnTheWeb]);
    m_mnudonate->setText(text[Text::MakeDonation]);

    m_Tab1->setTabText(1, text[Text::OutputOptions]);

    // The panels keep their counts; the free space text is made in the new language.
    m_sBar->applyLanguage();
    if (!m_state.IPodDrive.isEmpty())
        freeSpaceTick();
    else
        m_sBar->setPanelText(4, m_state.FreeSpaceText);
    m_picTab1->applyLanguage();

    // The labels are their controls' buddies: the first letter is the key,
    // and the caption names the control for screen readers.
    m_picTab1->Label2()->setText(u'&' + text[Text::Playlists]);
    m_picTab1->cmbPlaylists()->setAccessibleName(text[Text::Playlists]);

    const QString language = text[Text::LanguageKey].toLower();
    for (const LanguageLayout& layout : kLayouts) {
        if (language != QLatin1String(layout.key))
            continue;
        m_picTab1->setPlaylistBoxLeft(layout.playlistBoxLeft);
        m_Tab1->setStyleSheet(QStringLiteral("QTabBar::tab:first { min-width: %1px; } "
                                             "QTabBar::tab:last { min-width: %2px; }")
                                  .arg(kFirstTabWidth)
                                  .arg(layout.secondTabWidth));
    }

    m_picTab1->model()->setFileTypeText(text[Text::FileOfType]);
    m_picTab1->model()->setHeaders({text[Text::Title], text[Text::Artist], text[Text::Album], text[Text::Genre],
                                    text[Text::Filesize], text[Text::Year], text[Text::Track], text[Text::BitRate],
                                    text[Text::SourcePath]});
    m_picTab1->Label3()->setText(u'&' + text[Text::Search]);
    m_picTab1->XPSearch()->setAccessibleName(text[Text::Search]);
    m_picTab1->cmdCopy()->setText(text[Text::StartCopy]);

    if (m_hooks.applyOptionsLanguage)
        m_hooks.applyOptionsLanguage();
}
