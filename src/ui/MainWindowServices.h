#pragma once

#include <QString>

class DriveList;
class FolderChooser;
class FreeSpaceService;
class LinkTargets;
class MessageBoxes;
class NoIPodPrompt;
class SettingsStore;
class ShellOpener;

// What the main window is given to work with. With no prompt given, the
// window asks through its own NoIPodDialog; with no message boxes or folder
// browser, through its own.
struct MainWindowServices
{
    const DriveList& driveList;
    SettingsStore& settings;
    ShellOpener& shell;
    const FreeSpaceService& freeSpace;
    const LinkTargets& links;
    NoIPodPrompt* noIPodPrompt = nullptr;
    MessageBoxes* messages = nullptr;
    FolderChooser* folders = nullptr; // Open iPod Folder
    // Where debug.txt switches the log on; empty keeps no log.
    QString programFolder;
};
