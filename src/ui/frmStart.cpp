/*
 * Runs the main window: it finds the iPod, loads its song database through a worker, shows the
 * songs, covers and status panels, and watches the drive afterwards. The first show schedules
 * Activate, which searches through IPodFinder and loads through LibraryLoader. It then enables the
 * menus, the search box and the free-space timer. When the database is missing or damaged it
 * offers to read the songs from their files instead. Timer1 polls the iPod's presence, and
 * unplugged() clears everything and searches again. m_unloaded, set on close, and m_copyRunning
 * keep loads, checks and questions from starting when they must not.
 */
#include "ui/frmStart.h"

#include "core/IPodPath.h"
#include "device/IPodFinder.h"
#include "device/SizeText.h"
#include "library/PlayCounts.h"
#include "library/SongRows.h"
#include "library/SongsFromFiles.h"
#include "library/TagSongSource.h"
#include "settings/AppState.h"
#include "settings/SettingsKeys.h"
#include "settings/SettingsStore.h"
#include "settings/TextId.h"
#include "ui/CoverPane.h"
#include "ui/DialogLook.h"
#include "ui/NoIPodDialogPrompt.h"
#include "ui/ProgressBarSink.h"
#include "ui/QtMessageBoxes.h"
#include "ui/SongListPage.h"
#include "ui/StatusPanels.h"
#include "ui/Twips.h"
#include "ui/worker/IPodWorker.h"
#include "ui/worker/LibraryLoader.h"
#include "web/LinkTargets.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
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

// Makes a stopped timer owned by the given object, so it is deleted with the window; the interval
// is in milliseconds.
QTimer* makeTimer(QObject* owner, const char* name, int interval)
{
    auto* timer = new QTimer(owner);
    timer->setObjectName(QString::fromLatin1(name));
    timer->setInterval(interval);
    return timer;
}

} // namespace

frmStart::frmStart(AppState& state, const MainWindowServices& services, QWidget* parent)
    : QMainWindow(parent)
    , m_state(state)
    , m_services(services)
{
    setObjectName(QStringLiteral("frmStart"));
    QFont verdana(QStringLiteral("Verdana"));
    verdana.setPointSizeF(8.25);
    setFont(verdana);

    // Without a supplied prompt the window makes its own, kept alive by m_ownPrompt; it must exist
    // before the finder below, which takes it by reference.
    if (!m_services.noIPodPrompt) {
        m_ownPrompt =
            std::make_unique<NoIPodDialogPrompt>(m_state.uiText, m_services.shell, m_services.links.helpPage());
        m_ownPrompt->setOwner(this);
        m_services.noIPodPrompt = m_ownPrompt.get();
    }
    if (!m_services.messages) {
        m_ownMessages = std::make_unique<QtMessageBoxes>();
        m_services.messages = m_ownMessages.get();
    }
    // The drive list is read when the window is created, and again on Retry.
    // Once the window is closed, every modal dialog returns at once: the
    // search must end rather than ask again.
    m_finder =
        std::make_unique<IPodFinder>(m_services.driveList, *m_services.noIPodPrompt, [this] { return m_unloaded; });
    // Only the window's own prompt gets the look; the lambda reads m_finder when it is called, so
    // it needs the finder made just above.
    if (m_ownPrompt)
        m_ownPrompt->setLook([this] { return m_finder->iPodAttached(); });

    buildFrame();
    buildMenus();

    // Timer1 polls presence every 3 s and tmrDiskSize refreshes free space every 2 s; Timer1
    // starts when FindIPod finds a drive, and tmrDiskSize starts once the first load is done.
    m_Timer1 = makeTimer(this, "Timer1", 3000);
    m_tmrDiskSize = makeTimer(this, "tmrDiskSize", 2000);
    // A 1 ms timer that stops itself after one placement and is restarted by every Resize, so the
    // bar is placed after the status bar has laid out its panels.
    m_tmrProgBarRedraw = makeTimer(this, "tmrProgBarRedraw", 1);
    connect(m_Timer1, &QTimer::timeout, this, &frmStart::presencePoll);
    connect(m_tmrDiskSize, &QTimer::timeout, this, &frmStart::freeSpaceTick);
    connect(m_tmrProgBarRedraw, &QTimer::timeout, this, [this] {
        PlaceProgressBar();
        m_tmrProgBarRedraw->stop();
    });
    m_tmrProgBarRedraw->start();

    // Qt's own texts (dialog buttons, the folder dialog) switch with ours.
    m_state.uiText.setLanguageListener([this](const QString& key) {
        showLanguageChecks(key);
        m_qtTranslation.apply(key);
    });
}

frmStart::~frmStart()
{
    // The listener captures this, so it is cleared before the window goes away, and so is the
    // application-wide key filter installed by Load.
    m_state.uiText.setLanguageListener({});
    qApp->removeEventFilter(this);
}

void frmStart::buildFrame()
{
    auto* frame = new QWidget(this);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setMinimumSize(Twips::toPixels(kWindowWidth - 120, this), Twips::toPixels(6870, this));
    setCentralWidget(frame);

    m_sBar = new StatusPanels(m_state.uiText, this);
    setStatusBar(m_sBar);
    // The bar is a child of the status bar and is laid over its fifth panel by PlaceProgressBar;
    // m_progress wraps it for the loader.
    m_pBar = new QProgressBar(m_sBar);
    m_pBar->setObjectName(QStringLiteral("pBar"));
    m_pBar->setTextVisible(true);
    m_pBar->setAlignment(Qt::AlignCenter);
    QFont barFont(QStringLiteral("Verdana"));
    barFont.setPointSizeF(6.75);
    barFont.setBold(true);
    m_pBar->setFont(barFont);
    m_pBar->setValue(0);
    m_pBar->hide();
    m_progress = std::make_unique<ProgressBarSink>(*m_pBar);
    m_worker = std::make_unique<IPodWorker>();
    m_loader = new LibraryLoader(m_state, *m_worker, *m_progress, *m_sBar, this);

    m_Tab1 = new QTabWidget(frame);
    m_Tab1->setObjectName(QStringLiteral("Tab1"));
    m_picTab1 = new SongListPage(m_state, *m_sBar, *m_pBar, m_services.shell);
    m_coverPane = new CoverPane(m_state.library, m_picTab1);
    m_coverPane->follow(*m_picTab1->LV(), *m_picTab1->model());
    m_picTab2 = new QWidget;
    m_picTab2->setObjectName(QStringLiteral("picTab2"));
    m_picTab2->setAutoFillBackground(true);
    auto* optionsLayout = new QVBoxLayout(m_picTab2);
    optionsLayout->setContentsMargins(0, 0, 0, 0);
    m_Tab1->addTab(m_picTab1, QStringLiteral("iPod"));
    m_Tab1->addTab(m_picTab2, QStringLiteral("Output Options"));

    connect(m_picTab1, &SongListPage::startCopyEnabledChanged, this,
            [this](bool enabled) { m_mnuStartCopy->setEnabled(enabled); });
    connect(m_picTab1, &SongListPage::startCopyRequested, this, &frmStart::StartCopy);
}

void frmStart::Load()
{
    m_state.BuildCaption = QStringLiteral("Zopra - Build:") + QString::number(ZOPRA_BUILD_NUMBER);
    PlaceProgressBar();
    QPalette background = palette();
    background.setColor(QPalette::Window, kBackground);
    setPalette(background);
    m_picTab1->setPalette(background);
    m_picTab2->setPalette(background);
    DialogLook::makeGreen(m_pBar);
    // The look and the caption text are applied on every call; everything below runs only before
    // the first activation.
    if (m_activated)
        return;

    if (m_hooks.settleLanguage)
        m_hooks.settleLanguage();
    else
        m_state.uiText.SetLanguage(QStringLiteral("english"));
    ApplyLanguage();
    // Keys reach the window before its controls, for Ctrl+A in every control.
    qApp->installEventFilter(this);
    setWindowTitle(m_state.BuildCaption);
    if (m_hooks.checkForUpdates)
        m_hooks.checkForUpdates();
    m_picTab1->setUpColumns();
    m_Tab1->setCurrentIndex(0);
    // The design size is the default and the smallest; the stored size and
    // place of the last run win over it.
    adjustSize();
    m_designSize = sizeHint();
    setMinimumSize(m_designSize);
    resize(m_designSize);
    restorePlacement();
}

int frmStart::widthTwips() const
{
    // Reports the width in design twips: the design width plus the pixel difference from the
    // design size, converted back, so a window at its design size gives exactly 11925 on any
    // screen.
    return kWindowWidth + qRound(Twips::fromPixels(width() - m_designSize.width(), this));
}

int frmStart::heightTwips() const
{
    return kWindowHeight + qRound(Twips::fromPixels(height() - m_designSize.height(), this));
}

void frmStart::restorePlacement()
{
    // The placement is stored as Base64 text of the saveGeometry bytes; a missing key decodes to
    // empty.
    const QByteArray stored = QByteArray::fromBase64(
        m_services.settings.value(SettingsKeys::kWindowSection, SettingsKeys::kPlacement, {}).toLatin1());
    // Qt moves a place on a screen that is gone onto one that is there.
    m_placed = !stored.isEmpty() && restoreGeometry(stored);
    // m_placed keeps showEvent from centring the window; the minimum is set again once the stored
    // geometry is in place.
    if (m_placed)
        setMinimumSize(m_designSize);
}

void frmStart::savePlacement()
{
    m_services.settings.setValue(SettingsKeys::kWindowSection, SettingsKeys::kPlacement,
                                 QString::fromLatin1(saveGeometry().toBase64()));
}

void frmStart::Resize()
{
    // Nothing is laid out while minimised or before Load has taken the design size, which is empty
    // until then.
    if (isMinimized() || m_designSize.isEmpty())
        return;
    // At the design size the tab widget is 11595 × 6720 twips, so the song list gets 11355 × 5735;
    // each twip the window grows goes to both.
    const int tabWidth = widthTwips() - 330;
    const int tabHeight = heightTwips() - 1170;
    m_Tab1->setGeometry(Twips::toPixels(120, this), Twips::toPixels(120, this), Twips::toPixels(tabWidth, this),
                        Twips::toPixels(tabHeight, this));
    m_picTab1->setListSize(tabWidth - 240, tabHeight - 985);
    m_coverPane->takeRoomFrom(*m_picTab1->LV());
    m_tmrProgBarRedraw->start();
    update();
}

// The bar is shown only while a load runs.
void frmStart::PlaceProgressBar()
{
    m_pBar->setGeometry(m_sBar->panelRect(5));
    m_pBar->raise();
}

void frmStart::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (m_shownOnce)
        return;
    m_shownOnce = true;
    const QScreen* screen = this->screen();
    // Centring is skipped when restorePlacement put the window back where it was.
    if (screen && !m_placed)
        move(screen->availableGeometry().center() - rect().center());
    // The first activation runs once the window is on screen.
    QTimer::singleShot(0, this, &frmStart::Activate);
}

void frmStart::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    Resize();
}

void frmStart::Activate()
{
    if (m_activated || m_unloaded)
        return;
    m_pBar->setValue(0);
    // Set before the search, which can wait in the no-iPod dialog, so a second call in the
    // meantime returns at once.
    m_activated = true;
    m_sBar->setPanelText(1, m_state.uiText[Text::StatusLooking]);
    if (!FindIPod())
        return;
    m_sBar->setPanelText(4, m_state.FreeSpaceText);
    m_sBar->setPanelText(1, m_state.uiText[Text::StatusLoading]);
    // Runs once the rows are in: the menus, search box and playlist box open, the first playlist
    // is chosen and free-space updates begin. A missing or damaged database is then either offered
    // for reading from files or reported.
    LoadIPodDatabase([this] {
        showLoaded();
        setMenusEnabled(true);
        m_tmrDiskSize->start();
        m_picTab1->XPSearch()->setEnabled(true);
        m_picTab1->choosePlaylist(0);
        m_picTab1->cmbPlaylists()->setEnabled(true);
        if (!offerSongsFromFiles())
            reportDamage();
    });
}

// The status and caption of a finished load.
void frmStart::showLoaded()
{
    // Panel 1 holds the status, 2 the song count, 3 the selection and 4 the free space; panel 5 is
    // the bar's.
    m_sBar->setPanelText(1, m_state.uiText[Text::StatusOk]);
    setWindowTitle(m_state.BuildCaption + QStringLiteral(" ~ ") + m_state.library.IPodName);
    m_sBar->setPanelText(2, songsText(m_state.library.SongCount));
    m_sBar->setPanelText(3, m_state.uiText[Text::SelectedLabel] + QStringLiteral(" 0"));
    m_sBar->setPanelText(4, m_state.FreeSpaceText);
}

bool frmStart::FindIPod()
{
    const std::optional<FoundIPod> found = m_finder->FindIPod();
    // With no iPod found the window closes, and closeEvent marks it unloaded.
    if (!found) {
        close();
        return false;
    }
    // The window may have been closed while the search was waiting in its dialog.
    if (m_unloaded)
        return false;
    m_state.IPodDrive = found->root;
    m_databaseFile = found->databaseFile;
    m_Timer1->start();
    m_state.library.IPodName = QStringLiteral("iPod");
    if (m_hooks.LoadSettings)
        m_hooks.LoadSettings();
    // Free space is measured after the settings hook has run, for the folder that outputFolderText
    // gives.
    m_state.FreeSpaceText =
        DriveFreeSpaceText(outputFolderText(), m_services.freeSpace, m_state.uiText, NumberSigns::ofUserLocale());
    m_sBar->setFreeSpaceFolder(outputFolderText());
    return true;
}

void frmStart::LoadIPodDatabase(std::function<void()> then)
{
    m_pBar->show();
    // The loader answers through this callback; the report is kept for offerSongsFromFiles and
    // reportDamage, which run inside then().
    m_loader->loadDatabase(m_databaseFile,
                           [this, then = std::move(then)](const DatabaseReport& report, SongRows& rows) {
                               m_pBar->hide();
                               m_loadReport = report;
                               // The same words zopra-cli gives on standard error.
                               const QString playCounts = PlayCounts::ignoredLine(report.playCounts);
                               if (!playCounts.isEmpty() && m_hooks.log)
                                   m_hooks.log(playCounts);
                               // The page takes the rows first, then the covers are loaded from
                               // the drive and the layout is redone for the filled list.
                               m_picTab1->adoptRows(std::move(rows));
                               m_coverPane->load(m_state.IPodDrive);
                               Resize();
                               m_picTab1->appendPlaylistNames();
                               activateWindow();
                               setFocus();
                               then();
                           });
}

void frmStart::ReadSongsFromFiles()
{
    readSongs(false);
}

void frmStart::readSongs(bool keepDatabaseSongs)
{
    // No second read starts during a load or a copy, after close, or without a drive.
    if (m_loader->loading() || m_unloaded || m_copyRunning || m_state.IPodDrive.isEmpty())
        return;
    // What the damaged database gave, kept aside while the files are read.
    auto database = std::make_shared<Library>(keepDatabaseSongs ? m_state.library : Library{});
    m_picTab1->clearForUnplug();
    m_sBar->setPanelText(2, songsText(0));
    m_sBar->setPanelText(3, m_state.uiText[Text::SelectedLabel] + QStringLiteral(" 0"));
    m_pBar->show();
    m_loader->loadFromFiles(
        m_state.IPodDrive, m_services.programFolder,
        [this, keepDatabaseSongs, database](const DatabaseReport&, SongRows& rows) {
            m_pBar->hide();
            SongsFromFiles counts;
            if (keepDatabaseSongs) {
                // The songs read from files are added to the kept database copy where it did not
                // name them, and that copy then becomes the library; the counts give how many came
                // from each.
                counts = SongsFromFiles::addUnnamed(*database, m_state.library);
                m_state.library = std::move(*database);
                m_picTab1->libraryChanged();
            } else {
                m_picTab1->adoptRows(std::move(rows));
            }
            // An ArtworkDB may have survived the database.
            m_coverPane->load(m_state.IPodDrive);
            Resize();
            m_picTab1->appendPlaylistNames();
            m_sBar->setPanelText(1, m_state.uiText[keepDatabaseSongs ? Text::StatusDamaged : Text::StatusOk]);
            m_sBar->setPanelText(2, songsText(m_state.library.SongCount));
            setWindowTitle(m_state.BuildCaption + QStringLiteral(" ~ ") + m_state.library.IPodName);
            m_picTab1->choosePlaylist(0);
            if (keepDatabaseSongs)
                m_services.messages->showMessage(
                    this, MessageBoxes::Icon::Information, QStringLiteral("Zopra"),
                    m_state.uiText[Text::SongsFromBoth].arg(counts.fromDatabase).arg(counts.fromFiles));
        });
}

// Asked once per load when the database could not give the songs; true when
// the songs were read from their files instead.
bool frmStart::offerSongsFromFiles()
{
    if (m_unloaded || !TagSongSource::hasMusicFolder(m_state.IPodDrive))
        return false;
    int reason = 0;
    // An unreadable database asks with NoDatabase and reads the files alone. A readable one that
    // is not a database, or is damaged, asks with DatabaseDamaged and keeps its songs. A sound
    // database asks nothing.
    if (!m_loadReport.readable)
        reason = Text::NoDatabase;
    else if (!m_loadReport.isDatabase || m_loadReport.damaged())
        reason = Text::DatabaseDamaged;
    else
        return false;
    const UiText& text = m_state.uiText;
    if (!m_services.messages->askYesNo(this, QStringLiteral("Zopra"),
                                       text[reason] + QStringLiteral("\n\n") + text[Text::ReadFromFilesQuestion]))
        return false;
    // The report is cleared so this load neither asks again nor reports its damage.
    m_loadReport = DatabaseReport();
    // A damaged database keeps what it gave; the files add what it did not name.
    readSongs(reason == Text::DatabaseDamaged);
    return true;
}

void frmStart::presencePoll()
{
    // Nothing is emptied or asked while a load or a copy has the iPod: a
    // check posted now would wait behind them anyway.
    if (m_loader->loading() || m_unloaded || m_copyRunning || m_checking)
        return;
    // m_checking keeps a second check from being posted while one is in flight.
    m_checking = true;
    m_loader->checkPresence(m_databaseFile, m_state.IPodDrive, [this](bool present) {
        m_checking = false;
        // The conditions are read again because a load, a copy or a close may have begun while the
        // check ran.
        if (!present && !m_unloaded && !m_copyRunning && !m_loader->loading())
            unplugged();
    });
}

void frmStart::unplugged()
{
    m_Timer1->stop();
    m_picTab1->clearForUnplug();
    m_coverPane->clear();
    if (m_hooks.clearOutputFolder)
        m_hooks.clearOutputFolder();
    m_sBar->setPanelText(2, songsText(0));
    m_sBar->setPanelText(3, m_state.uiText[Text::SelectedLabel] + QStringLiteral(" 0"));
    m_sBar->setPanelText(1, m_state.uiText[Text::StatusUnplugged]);
    setWindowTitle(m_state.BuildCaption);
    if (!FindIPod())
        return;
    m_sBar->setPanelText(1, m_state.uiText[Text::StatusLoading]);
    setWindowTitle(QStringLiteral("Zopra - iPod found loading songs..."));
    setCursor(Qt::BusyCursor);
    LoadIPodDatabase([this] {
        showLoaded();
        unsetCursor();
        if (!offerSongsFromFiles())
            reportDamage();
    });
}

void frmStart::reportDamage()
{
    // Said once per load, over the list of what was read before the damage.
    if (m_unloaded || !m_loadReport.damaged())
        return;
    // The offset is taken before the report is reset, and the reset makes this notice appear once
    // per load.
    const qint64 at = m_loadReport.damagedAt;
    m_loadReport = DatabaseReport();
    m_sBar->setPanelText(1, m_state.uiText[Text::StatusDamaged]);
    m_services.messages->showMessage(this, MessageBoxes::Icon::Information, QStringLiteral("Zopra"),
                                     m_state.uiText[Text::DatabaseDamagedAt].arg(at));
}

void frmStart::freeSpaceTick()
{
    // Refreshed on each tmrDiskSize tick, so a changed output folder is followed as well.
    m_state.FreeSpaceText =
        DriveFreeSpaceText(outputFolderText(), m_services.freeSpace, m_state.uiText, NumberSigns::ofUserLocale());
    m_sBar->setFreeSpaceFolder(outputFolderText());
    m_sBar->setPanelText(4, m_state.FreeSpaceText);
}

void frmStart::UpdateSelectionSummary()
{
    m_picTab1->UpdateSelectionSummary();
}

void frmStart::setCopyRunning(bool running)
{
    m_copyRunning = running;
    // Reading from files is barred while a copy runs, with a tooltip saying why.
    m_mnuReadFromFiles->setEnabled(!running);
    m_mnuReadFromFiles->setToolTip(running ? m_state.uiText[Text::NotDuringCopy] : QString());
}

void frmStart::StartCopy()
{
    m_tmrDiskSize->stop();
    if (m_hooks.startCopy)
        m_hooks.startCopy();
}

QString frmStart::outputFolderText() const
{
    return m_hooks.outputFolderText ? m_hooks.outputFolderText() : m_state.OutputFolder;
}

QString frmStart::songsText(qsizetype count) const
{
    return m_state.uiText[Text::SongsLabel] + u' ' + QString::number(count);
}

void frmStart::closeEvent(QCloseEvent* event)
{
    if (!m_unloaded) {
        // A load under way stops at its next record; nothing it sends back
        // reaches the window any more.
        m_unloaded = true;
        m_loader->stop();
        m_Timer1->stop();
        m_tmrDiskSize->stop();
        savePlacement();
        if (m_hooks.SaveSettings)
            m_hooks.SaveSettings();
    }
    // The program ends when its last window is closed; other running copies
    // are left alone.
    event->accept();
}

bool frmStart::eventFilter(QObject* watched, QEvent* event)
{
    // Only key presses on widgets inside this window are looked at; keys from other windows pass
    // through.
    if (event->type() == QEvent::KeyPress && watched->isWidgetType()
        && static_cast<QWidget*>(watched)->window() == this) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // The modifiers must be exactly Ctrl, so Ctrl+Shift+A and the like go on to the control;
        // the key is consumed here, so a text box does not also select its own text.
        if (key->key() == Qt::Key_A && key->modifiers() == Qt::ControlModifier) {
            m_picTab1->mnuSelectall()->trigger();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}
