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
class IPodApplication;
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
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    MainWindow(AppState& state, const MainWindowServices& services, QWidget* parent = nullptr);
    ~MainWindow() override;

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
    IPodApplication& application() const { return *m_app; }
    IPodWorker& worker() const;

    // The window's size as its layout rules take it: the design's outer size,
    // borders included, plus what the user has added by resizing.
    int widthTwips() const;
    int heightTwips() const;

    bool isActivated() const { return m_activated; }
    bool isUnloaded() const { return m_unloaded; }
    bool isCopyRunning() const { return m_copyRunning; }
    // The songs panel's text for `count` songs.
    QString songsText(qsizetype count) const;

    SongListPage* songListPage() const { return m_songListPage; }
    CoverPane* coverPane() const { return m_coverPane; }
    StatusPanels* statusPanels() const { return m_statusPanels; }
    // A choice that did not reach the settings is said in the status panel,
    // and again when a load under way ends, so that its status does not hide it.
    void reportSettingsSave(bool saved);
    QTabWidget* tabs() const { return m_tabs; }
    // The second tab's page; the options page goes into its layout.
    QWidget* optionsTab() const { return m_optionsTab; }
    QProgressBar* progressBar() const { return m_progressBar; }
    QTimer* freeSpaceTimer() const { return m_freeSpaceTimer; }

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
    std::unique_ptr<IPodApplication> m_app;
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

    QTabWidget* m_tabs = nullptr;
    SongListPage* m_songListPage = nullptr;
    CoverPane* m_coverPane = nullptr;
    QWidget* m_optionsTab = nullptr;
    StatusPanels* m_statusPanels = nullptr;
    QProgressBar* m_progressBar = nullptr;
    QTimer* m_presenceTimer = nullptr;
    QTimer* m_freeSpaceTimer = nullptr;
    QTimer* m_progressPlaceTimer = nullptr;

    QMenu* m_fileMenu = nullptr;
    QMenu* m_toolsMenu = nullptr;
    QMenu* m_languageMenu = nullptr;
    QMenu* m_helpMenu = nullptr;
    QAction* m_readFromFilesAction = nullptr;
    QAction* m_openFolderAction = nullptr;
    QAction* m_exitAction = nullptr;
    QAction* m_startCopyAction = nullptr;
    QAction* m_selfCopyAction = nullptr;
    QAction* m_checkUpdatesAction = nullptr;
    QAction* m_englishAction = nullptr;
    QAction* m_germanAction = nullptr;
    QAction* m_spanishAction = nullptr;
    QAction* m_helpDocAction = nullptr;
    QAction* m_websiteAction = nullptr;
    QAction* m_partnerAction = nullptr;
    QAction* m_donateAction = nullptr;
    QAction* m_aboutAction = nullptr;
};
