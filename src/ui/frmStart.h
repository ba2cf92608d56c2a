#pragma once

#include "device/IPodFinder.h"
#include "settings/QtBaseTranslation.h"
#include "ui/MainWindowHooks.h"
#include "ui/MainWindowServices.h"

#include <QMainWindow>

#include <functional>
#include <memory>

struct AppState;
class CoverPane;
class IPodSearch;
class IPodWorker;
class LibraryLoader;
class MainWindowDefaults;
class ProgressBarSink;
class QAction;
class QMenu;
class QProgressBar;
class QTabWidget;
class QTimer;
class SongListPage;
class SongsFromFilesHost;
class StatusPanels;

// The main window: it finds the iPod, lists its songs and keeps watching
// that the iPod is still there. Closing it ends the program.
class frmStart : public QMainWindow
{
    Q_OBJECT

public:
    frmStart(AppState& state, const MainWindowServices& services, QWidget* parent = nullptr);
    ~frmStart() override;

    // Hooks must be in place before Load.
    void setHooks(MainWindowHooks hooks) { m_hooks = std::move(hooks); }
    // Everything that happens before the window is first shown.
    void Load();
    void ApplyLanguage();
    void UpdateSelectionSummary();
    // Loads on the worker; `then` runs once the songs are listed.
    void LoadIPodDatabase(std::function<void()> then);
    // Lists the songs of the iPod read from the tags of its own files.
    void ReadSongsFromFiles();
    // Takes the iPod in a folder the user chooses in place of the one listed.
    void OpenIPodFolder();
    void PlaceProgressBar();
    // A copy runs: the poll leaves the iPod alone and the list's songs stay.
    void setCopyRunning(bool running);
    IPodWorker& worker() const { return *m_worker; }

    // The window's size as its layout rules take it: the design's outer size,
    // borders included, plus what the user has added by resizing.
    int widthTwips() const;
    int heightTwips() const;

    bool isActivated() const { return m_activated; }
    bool isUnloaded() const { return m_unloaded; }
    bool isCopyRunning() const { return m_copyRunning; }
    // The songs panel's text for `count` songs.
    QString songsText(qsizetype count) const;

    SongListPage* songListPage() const { return m_picTab1; }
    CoverPane* coverPane() const { return m_coverPane; }
    StatusPanels* statusPanels() const { return m_sBar; }
    // A choice that did not reach the settings is said in the status panel,
    // and again when a load under way ends, so that its status does not hide it.
    void reportSettingsSave(bool saved);
    QTabWidget* Tab1() const { return m_Tab1; }
    // The second tab's page; the options page goes into its layout.
    QWidget* picTab2() const { return m_picTab2; }
    QProgressBar* pBar() const { return m_pBar; }
    QTimer* tmrDiskSize() const { return m_tmrDiskSize; }

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildFrame();
    void buildMenus();
    void Resize();
    void Activate();
    // Searches until an iPod is found, then takes it and runs `then`; Quit
    // in the missing-iPod question closes the window.
    void FindIPod(std::function<void()> then);
    void takeIPod(const FoundIPod& found);
    void presencePoll();
    void unplugged();
    void emptyWindow();
    void reload(bool listSongs);
    void sayNoIPodIn(const QString& folder);
    void showLoaded();
    void freeSpaceTick();
    void StartCopy();
    void chooseLanguage(const QString& key);
    void showLanguageChecks(const QString& key);
    void setMenusEnabled(bool enabled);
    QString outputFolderText() const;

    AppState& m_state;
    MainWindowServices m_services;
    MainWindowHooks m_hooks;
    QtBaseTranslation m_qtTranslation;
    std::unique_ptr<MainWindowDefaults> m_defaults;
    std::unique_ptr<ProgressBarSink> m_progress;
    // Declared last of the owned parts: joined before the rest goes.
    std::unique_ptr<IPodWorker> m_worker;
    LibraryLoader* m_loader = nullptr;
    IPodSearch* m_search = nullptr;
    SongsFromFilesHost* m_files = nullptr;
    QString m_databaseFile;
    bool m_activated = false;
    bool m_unloaded = false;
    bool m_copyRunning = false;
    bool m_shownOnce = false;
    bool m_placed = false;        // a stored size and place was restored
    bool m_unsavedNotice = false; // said again when the load ends
    QSize m_designSize;

    QTabWidget* m_Tab1 = nullptr;
    SongListPage* m_picTab1 = nullptr;
    CoverPane* m_coverPane = nullptr;
    QWidget* m_picTab2 = nullptr;
    StatusPanels* m_sBar = nullptr;
    QProgressBar* m_pBar = nullptr;
    QTimer* m_Timer1 = nullptr;
    QTimer* m_tmrDiskSize = nullptr;
    QTimer* m_tmrProgBarRedraw = nullptr;

    QMenu* m_mnuFile = nullptr;
    QMenu* m_mnuTools = nullptr;
    QMenu* m_mnuLanguage = nullptr;
    QMenu* m_mnuHelp = nullptr;
    QAction* m_mnuReadFromFiles = nullptr;
    QAction* m_mnuOpenFolder = nullptr;
    QAction* m_mnuExit = nullptr;
    QAction* m_mnuStartCopy = nullptr;
    QAction* m_mnuZopraCopy = nullptr;
    QAction* m_mnuCheckUpdates = nullptr;
    QAction* m_mnuEnglish = nullptr;
    QAction* m_mnuGerman = nullptr;
    QAction* m_mnuSpanish = nullptr;
    QAction* m_mnuOnlineHelp = nullptr;
    QAction* m_mnuHelpDoc = nullptr;
    QAction* m_mnuWebLinks = nullptr;
    QAction* m_mnuZopraLink = nullptr;
    QAction* m_mnudonate = nullptr;
    QAction* m_mnuAbout = nullptr;
};
