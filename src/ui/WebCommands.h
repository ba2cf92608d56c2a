#pragma once

#include "ui/LinkOpener.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

struct AppState;
struct MainWindowHooks;
class LinkTargets;
class MessageBoxes;
class ModalRunner;
class SettingsStore;
class ShellOpener;
class UpdatePrompt;
class VersionSource;
class MainWindow;
class UpdateCheck;
class UpdateQuestionDialog;

// What the web commands are given. With no update prompt given, they ask
// through their own UpdateQuestionDialog, built once the language is set.
struct WebServices
{
    SettingsStore& settings;
    ShellOpener& shell;
    const LinkTargets& links;
    VersionSource& versions;
    MessageBoxes& messages;
    ModalRunner& dialogs;  // shows the About window
    QString programFolder; // where the program file is copied from
    UpdatePrompt* updatePrompt = nullptr;
};

// The Help and Tools menus' web links, About window, update check and the
// copy of the program onto the iPod, and the update step of start-up.
class WebCommands : public QObject
{
    Q_OBJECT

public:
    WebCommands(MainWindow& window, AppState& state, WebServices services);
    ~WebCommands() override;

    // Sets the update step of the window's load.
    void fillHooks(MainWindowHooks& hooks);
    void connectMenus();

    void checkForUpdatesAtStart();
    void checkForUpdatesNow();
    void showAbout();
    void copyProgramToIPod();

private:
    UpdatePrompt& updatePrompt();
    std::shared_ptr<UpdateCheck> makeCheck();
    // Fetches the version page off the window's thread; `then` runs on it
    // with the build the page named, unless the window has gone.
    void fetchLatestBuild(std::function<void(double)> then);
    void sayCopyEnded(const QString& reason);
    void open(const QString& target);

    MainWindow& m_window;
    AppState& m_state;
    WebServices m_services;
    LinkOpener m_linkOpener;
    std::unique_ptr<UpdateQuestionDialog> m_ownUpdatePrompt;
    bool m_fetching = false; // a check from the menu waits for the page
};
