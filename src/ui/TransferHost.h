#pragma once

#include "transfer/StallWatch.h"

#include <QObject>
#include <QString>

#include <functional>

struct AppState;
class FolderChooser;
class FreeSpaceService;
class MessageBoxes;
class ModalRunner;
class OptionsPage;
class ShellOpener;
class SourceFiles;
struct CopyRefusal;
class TransferWindow;
class MainWindow;
struct MainWindowHooks;

// What the options page and the transfer window need besides the main window.
struct TransferHostServices
{
    FolderChooser& folders;
    MessageBoxes& messages;
    ModalRunner& dialogs; // shows CopyErrorDialog
    const FreeSpaceService& freeSpace;
    std::function<QString()> programFolder; // where debug.txt is looked for
    ShellOpener* shell = nullptr;           // Open Folder at the run's end
    SourceFiles* sources = nullptr;         // the iPod's files; null reads them as they are
    StallWatch::Clock clock = StallWatch::steadyClock();
};

// Puts the options page on the main window's second tab and opens the
// transfer window from Start Copy: the main window's side of both, wired
// without the main window knowing either.
class TransferHost : public QObject
{
    Q_OBJECT

public:
    TransferHost(MainWindow& window, AppState& state, TransferHostServices services);

    OptionsPage* page() const { return m_page; }

    // Sets the hooks that belong to the options page and the transfer
    // (output folder text, clearing it, the page's language step, Start Copy).
    void fillHooks(MainWindowHooks& hooks);

    // Start Copy: tmrDiskSize is already off; the transfer window opens
    // beside the main window and runs over the list's rows as they stand,
    // then the list is repainted. Nothing happens while a transfer window
    // is open.
    void startCopy();
    TransferWindow* transferWindow() const { return m_transfer; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Asks on the worker whether the copy may begin (the output folder's
    // check resolves the iPod's root) and opens the transfer when it may.
    void checkThenCopy();
    void refuse(const CopyRefusal& refusal);
    void openTransfer();
    void folderBrowsed();
    void transferEnded();
    void transferClosed();

    MainWindow& m_window;
    AppState& m_state;
    TransferHostServices m_services;
    OptionsPage* m_page;
    TransferWindow* m_transfer = nullptr; // while Start Copy runs
    bool m_checking = false;              // Start Copy waits for its check
};
