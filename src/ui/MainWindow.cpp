#include "ui/MainWindow.h"

#include "device/SizeText.h"
#include "library/PlayCounts.h"
#include "library/SongRows.h"
#include "settings/AppState.h"
#include "settings/TextId.h"
#include "ui/CoverPane.h"
#include "ui/DialogLook.h"
#include "ui/FolderChooser.h"
#include "ui/MainWindowDefaults.h"
#include "ui/MessageBoxes.h"
#include "ui/ProgressBarSink.h"
#include "ui/SongListPage.h"
#include "ui/SongsFromFilesHost.h"
#include "ui/StatusPanels.h"
#include "ui/Twips.h"
#include "ui/WindowPlacement.h"
#include "application/IPodSearch.h"
#include "application/IPodApplication.h"
#include "ui/worker/LibraryLoader.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QScreen>
#include <QTabWidget>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

// The window's design size in twips: its default and its smallest size.
constexpr int kWindowWidth = 11925;
constexpr int kWindowHeight = 7890;
const QColor kBackground(240, 240, 224);

QTimer* makeTimer(QObject* owner, const char* name, int interval)
{
    auto* timer = new QTimer(owner);
    timer->setObjectName(QString::fromLatin1(name));
    timer->setInterval(interval);
    return timer;
}

} // namespace

MainWindow::MainWindow(AppState& state, const MainWindowServices& services, QWidget* parent)
    : QMainWindow(parent)
    , m_state(state)
    , m_services(services)
{
    setObjectName(QStringLiteral("frmStart"));
    QFont verdana(QStringLiteral("Verdana"));
    verdana.setPointSizeF(8.25);
    setFont(verdana);

    m_defaults = std::make_unique<MainWindowDefaults>(m_services, m_state.uiText, this);
    buildFrame();
    buildMenus();

    m_presenceTimer = makeTimer(this, "Timer1", 3000);
    m_freeSpaceTimer = makeTimer(this, "tmrDiskSize", 2000);
    m_progressPlaceTimer = makeTimer(this, "tmrProgBarRedraw", 1);
    connect(m_presenceTimer, &QTimer::timeout, this, &MainWindow::presencePoll);
    connect(m_freeSpaceTimer, &QTimer::timeout, this, &MainWindow::freeSpaceTick);
    connect(m_progressPlaceTimer, &QTimer::timeout, this, [this] {
        PlaceProgressBar();
        m_progressPlaceTimer->stop();
    });
    m_progressPlaceTimer->start();

    // Qt's own texts (dialog buttons, the folder dialog) switch with ours.
    m_state.uiText.setLanguageListener([this](const QString& key) {
        showLanguageChecks(key);
        m_qtTranslation.apply(key);
    });
}

IPodWorker& MainWindow::worker() const
{
    return m_app->worker();
}

MainWindow::~MainWindow()
{
    m_state.uiText.setLanguageListener({});
    qApp->removeEventFilter(this);
}

void MainWindow::buildFrame()
{
    auto* frame = new QWidget(this);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setMinimumSize(Twips::toPixels(kWindowWidth - 120, this), Twips::toPixels(6870, this));
    setCentralWidget(frame);

    m_statusPanels = new StatusPanels(m_state.uiText, this);
    setStatusBar(m_statusPanels);
    m_progressBar = m_statusPanels->makeLoadBar();
    m_progress = std::make_unique<ProgressBarSink>(*m_progressBar);
    m_app = std::make_unique<IPodApplication>();
    m_loader = new LibraryLoader(m_state, worker(), *m_progress, *m_statusPanels, this);
    // The drive list is read on the worker when the window is made, and again on Retry.
    m_search = new IPodSearch(worker(), m_services.driveList, *m_services.noIPodPrompt, this);
    connect(m_search, &IPodSearch::folderWithoutIPod, this, &MainWindow::sayNoIPodIn);
    connect(m_search, &IPodSearch::volumeNotAnswering, this, [this](const QString& root) {
        if (m_hooks.log)
            m_hooks.log(IPodFinder::noAnswerLine(root));
    });
    m_files = new SongsFromFilesHost(*this, m_state, *m_loader, *m_services.messages, m_services.programFolder);
    m_defaults->setLook([this](std::function<void(bool)> answer) { m_search->look(std::move(answer)); });

    m_tabs = new QTabWidget(frame);
    m_tabs->setObjectName(QStringLiteral("Tab1"));
    m_songListPage = new SongListPage(m_state, *m_statusPanels, *m_progressBar, m_services.shell);
    m_songListPage->setFileResolver([this](const QString& sourcePath, std::function<void(const QString&)> resolved) {
        m_app->resolveSongFile(m_state.IPodDrive, sourcePath, std::move(resolved));
    });
    m_coverPane = new CoverPane(m_state.library, worker(), m_songListPage);
    m_coverPane->follow(*m_songListPage->LV(), *m_songListPage->model());
    connect(m_loader, &LibraryLoader::sortRanksMade, m_songListPage, &SongListPage::adoptSortRanks);
    connect(m_coverPane, &CoverPane::shownChanged, this, &MainWindow::Resize);
    m_optionsTab = new QWidget;
    m_optionsTab->setObjectName(QStringLiteral("picTab2"));
    m_optionsTab->setAutoFillBackground(true);
    auto* optionsLayout = new QVBoxLayout(m_optionsTab);
    optionsLayout->setContentsMargins(0, 0, 0, 0);
    m_tabs->addTab(m_songListPage, QStringLiteral("iPod"));
    m_tabs->addTab(m_optionsTab, QStringLiteral("Output Options"));

    connect(m_songListPage, &SongListPage::startCopyEnabledChanged, this,
            [this](bool enabled) { m_startCopyAction->setEnabled(enabled); });
    connect(m_songListPage, &SongListPage::startCopyRequested, this, &MainWindow::StartCopy);
}

void MainWindow::Load()
{
    m_state.BuildCaption = QStringLiteral("Zopra - Build:") + QString::number(ZOPRA_BUILD_NUMBER);
    PlaceProgressBar();
    QPalette background = palette();
    background.setColor(QPalette::Window, kBackground);
    setPalette(background);
    m_songListPage->setPalette(background);
    m_optionsTab->setPalette(background);
    DialogLook::makeGreen(m_progressBar);
    if (m_activated)
        return;

    if (m_hooks.settleLanguage)
        m_hooks.settleLanguage();
    else
        m_state.uiText.SetLanguage(QStringLiteral("english"));
    ApplyLanguage();
    // Keys reach the window before its controls, for Ctrl+A in the song
    // list's controls.
    qApp->installEventFilter(this);
    setWindowTitle(m_state.BuildCaption);
    if (m_hooks.checkForUpdates)
        m_hooks.checkForUpdates();
    m_songListPage->setUpColumns();
    m_tabs->setCurrentIndex(0);
    // The design size is the smallest; the first window takes a share of a
    // large screen, and the stored size and place of the last run win over both.
    adjustSize();
    m_designSize = sizeHint();
    setMinimumSize(m_designSize);
    resize(m_designSize);
    m_placed = WindowPlacement::restore(*this, m_services.settings);
    if (m_placed)
        setMinimumSize(m_designSize);
    else if (const QScreen* screen = this->screen())
        resize(WindowPlacement::firstSize(m_designSize, screen->availableGeometry().size()));
    // The search and the read begin on the worker while the window is being
    // shown; their answers come once the window's events run.
    Activate();
}

int MainWindow::widthTwips() const
{
    return kWindowWidth + qRound(Twips::fromPixels(width() - m_designSize.width(), this));
}

int MainWindow::heightTwips() const
{
    return kWindowHeight + qRound(Twips::fromPixels(height() - m_designSize.height(), this));
}

void MainWindow::Resize()
{
    if (isMinimized() || m_designSize.isEmpty())
        return;
    const int tabWidth = widthTwips() - 330;
    const int tabHeight = heightTwips() - 1170;
    m_tabs->setGeometry(Twips::toPixels(120, this), Twips::toPixels(120, this), Twips::toPixels(tabWidth, this),
                        Twips::toPixels(tabHeight, this));
    m_songListPage->setListSize(tabWidth - 240, tabHeight - 985);
    m_coverPane->takeRoomFrom(*m_songListPage->LV());
    m_progressPlaceTimer->start();
    update();
}

// The bar is shown only while a load runs.
void MainWindow::PlaceProgressBar()
{
    m_progressBar->setGeometry(m_statusPanels->panelRect(5));
    m_progressBar->raise();
}

void MainWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (m_shownOnce)
        return;
    m_shownOnce = true;
    const QScreen* screen = this->screen();
    if (screen && !m_placed)
        move(screen->availableGeometry().center() - rect().center());
}

void MainWindow::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    Resize();
}

void MainWindow::Activate()
{
    if (m_activated || m_unloaded)
        return;
    m_progressBar->setValue(0);
    m_activated = true;
    m_statusPanels->setPanelText(1, m_state.uiText[Text::StatusLooking]);
    FindIPod([this] {
        m_statusPanels->setPanelText(4, m_state.FreeSpaceText);
        m_statusPanels->setPanelText(1, m_state.uiText[Text::StatusLoading]);
        LoadIPodDatabase([this] {
            showLoaded();
            setMenusEnabled(true);
            m_freeSpaceTimer->start();
            m_songListPage->XPSearch()->setEnabled(true);
            m_songListPage->choosePlaylist(0);
            m_songListPage->cmbPlaylists()->setEnabled(true);
        });
    });
}

// The status and caption of a finished load.
void MainWindow::showLoaded()
{
    m_statusPanels->setPanelText(1, m_state.uiText[m_unsavedNotice ? Text::SettingsNotSaved : Text::StatusOk]);
    m_unsavedNotice = false;
    setWindowTitle(m_state.BuildCaption + QStringLiteral(" ~ ") + m_state.library.IPodName);
    m_statusPanels->setPanelText(2, songsText(m_state.library.SongCount));
    m_statusPanels->setPanelText(3, m_state.uiText[Text::SelectedLabel] + QStringLiteral(" 0"));
    m_statusPanels->setPanelText(4, m_state.FreeSpaceText);
}

void MainWindow::reportSettingsSave(bool saved)
{
    if (saved)
        return;
    m_statusPanels->setPanelText(1, m_state.uiText[Text::SettingsNotSaved]);
    // Search is enabled when the first load has ended; until then the
    // load's own status lines would cover the notice.
    m_unsavedNotice = !m_songListPage->XPSearch()->isEnabled();
}

void MainWindow::FindIPod(std::function<void()> then)
{
    const auto readAhead = m_loader->readAhead();
    m_search->find(
        [this, then = std::move(then)](const std::optional<FoundIPod>& found) {
            if (!found) {
                close();
            } else if (!m_unloaded) {
                takeIPod(*found);
                then();
            }
        },
        [readAhead](const FoundIPod& found) { readAhead(found.databaseFile); });
}

void MainWindow::takeIPod(const FoundIPod& found)
{
    m_state.IPodDrive = found.root;
    m_databaseFile = found.databaseFile;
    m_presenceTimer->start();
    m_state.library.IPodName = QStringLiteral("iPod");
    if (m_hooks.LoadSettings)
        m_hooks.LoadSettings();
    freeSpaceTick();
}

void MainWindow::LoadIPodDatabase(std::function<void()> then)
{
    m_loader->loadDatabase(m_databaseFile,
                           [this, then = std::move(then)](const DatabaseReport& report, SongRows& rows) {
                               m_progressBar->hide();
                               // The same words zopra-cli gives on standard error.
                               const QString playCounts = PlayCounts::ignoredLine(report.playCounts);
                               if (!playCounts.isEmpty() && m_hooks.log)
                                   m_hooks.log(playCounts);
                               for (const QString& note : report.notes) {
                                   if (m_hooks.log)
                                       m_hooks.log(note);
                               }
                               m_songListPage->adoptRows(std::move(rows));
                               m_coverPane->load(m_state.IPodDrive);
                               m_songListPage->appendPlaylistNames();
                               activateWindow();
                               setFocus();
                               then();
                               m_files->databaseLoaded(report);
                           });
    // Shown once the read is under way: showing the bar the first time
    // takes a while.
    if (m_loader->loading())
        m_progressBar->show();
}

void MainWindow::ReadSongsFromFiles()
{
    m_files->readSongs(false);
}

void MainWindow::presencePoll()
{
    // Nothing is emptied or asked while a load or a copy has the iPod: a
    // check posted now would wait behind them anyway.
    if (m_loader->loading() || m_unloaded || m_copyRunning)
        return;
    m_loader->checkPresence(m_databaseFile, m_state.IPodDrive, [this](bool present) {
        if (!present && !m_unloaded && !m_copyRunning && !m_loader->loading())
            unplugged();
    });
}

void MainWindow::unplugged()
{
    m_presenceTimer->stop();
    emptyWindow();
    m_statusPanels->setPanelText(1, m_state.uiText[Text::StatusUnplugged]);
    FindIPod([this] { reload(false); });
}

// What the iPod that went away leaves: no songs, no art, no output folder.
void MainWindow::emptyWindow()
{
    m_songListPage->clearForUnplug();
    m_coverPane->clear();
    if (m_hooks.clearOutputFolder)
        m_hooks.clearOutputFolder();
    m_statusPanels->setPanelText(2, songsText(0));
    m_statusPanels->setPanelText(3, m_state.uiText[Text::SelectedLabel] + QStringLiteral(" 0"));
    setWindowTitle(m_state.BuildCaption);
}

void MainWindow::OpenIPodFolder()
{
    if (m_loader->loading() || m_unloaded || m_copyRunning || m_search->searching())
        return;
    const QString folder = m_services.folders->SelectFolder(this, m_state.uiText[Text::OpenIPodFolder],
                                                            QDir::fromNativeSeparators(m_state.IPodDrive));
    if (folder.isEmpty())
        return;
    m_search->openFolder(folder, [this, folder](const std::optional<FoundIPod>& found) {
        if (!found) {
            sayNoIPodIn(folder);
        } else if (!m_loader->loading() && !m_unloaded && !m_copyRunning) {
            emptyWindow();
            takeIPod(*found);
            reload(true);
        }
    });
}

void MainWindow::sayNoIPodIn(const QString& folder)
{
    m_services.messages->showMessage(this, MessageBoxes::Icon::Information, QStringLiteral("Zopra"),
                                     m_state.uiText[Text::NoIPodInFolder].arg(QDir::toNativeSeparators(folder)));
}

// Reads the songs of an iPod found after the first start. After an unplug
// no playlist is chosen; a folder the user opened lists its songs.
void MainWindow::reload(bool listSongs)
{
    m_statusPanels->setPanelText(1, m_state.uiText[Text::StatusLoading]);
    setWindowTitle(QStringLiteral("Zopra - iPod found loading songs..."));
    setCursor(Qt::BusyCursor);
    LoadIPodDatabase([this, listSongs] {
        showLoaded();
        unsetCursor();
        if (listSongs)
            m_songListPage->choosePlaylist(0);
    });
}

void MainWindow::freeSpaceTick()
{
    m_state.FreeSpaceText =
        DriveFreeSpaceText(outputFolderText(), m_services.freeSpace, m_state.uiText, NumberSigns::ofUserLocale());
    m_statusPanels->setFreeSpaceFolder(outputFolderText());
    m_statusPanels->setPanelText(4, m_state.FreeSpaceText);
}

void MainWindow::UpdateSelectionSummary()
{
    m_songListPage->UpdateSelectionSummary();
}

void MainWindow::setCopyRunning(bool running)
{
    m_copyRunning = running;
    for (QAction* item : {m_readFromFilesAction, m_openFolderAction}) {
        item->setEnabled(!running);
        item->setToolTip(running ? m_state.uiText[Text::NotDuringCopy] : QString());
    }
}

void MainWindow::StartCopy()
{
    m_freeSpaceTimer->stop();
    if (m_hooks.startCopy)
        m_hooks.startCopy();
}

QString MainWindow::outputFolderText() const
{
    return m_hooks.outputFolderText ? m_hooks.outputFolderText() : m_state.OutputFolder;
}

QString MainWindow::songsText(qsizetype count) const
{
    return m_state.uiText[Text::SongsLabel] + u' ' + QString::number(count);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (!m_unloaded) {
        // A load under way stops at its next record; nothing it sends back
        // reaches the window any more.
        m_unloaded = true;
        m_loader->stop();
        m_search->stop();
        m_defaults->dismissQuestion();
        m_presenceTimer->stop();
        m_freeSpaceTimer->stop();
        reportSettingsSave(WindowPlacement::save(*this, m_services.settings));
        if (m_hooks.SaveSettings)
            m_hooks.SaveSettings();
    }
    // The program ends when its last window is closed; other running copies
    // are left alone.
    event->accept();
}

// Ctrl+A ticks every listed row from the list and its search box; in any
// other text box it selects that box's text, as the platform does.
bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress
        && (watched == m_songListPage->LV() || watched == m_songListPage->XPSearch())) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_A && key->modifiers() == Qt::ControlModifier) {
            m_songListPage->selectAllAction()->trigger();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}
