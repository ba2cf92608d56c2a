#pragma once

#include <QString>

#include <functional>

// The steps of the main window's life that other pages and services fill
// in. An empty hook is skipped, except where its comment says otherwise.
struct MainWindowHooks
{
    // Load: the stored language, or the chooser's answer, put into UiText.
    // Empty: the window starts in English.
    std::function<void()> settleLanguage;
    // Load: the update question and check. It may close the window.
    std::function<void()> checkForUpdates;
    // A successful iPod search: the stored options are put into the options page.
    std::function<void()> LoadSettings;
    // Unload, before pending events run.
    std::function<void()> SaveSettings;
    // The text of the output folder box. Empty: the shared OutputFolder.
    std::function<QString()> outputFolderText;
    // An unplugged iPod empties the output folder box.
    std::function<void()> clearOutputFolder;
    // ApplyLanguage's steps for the options page (its captions, the example,
    // the Default button's width), run after the main window's own.
    std::function<void()> applyOptionsLanguage;
    // Start Copy from the button or the Tools menu; the free-space timer is already off.
    std::function<void()> startCopy;
    // A line for the transfer log (debug.txt), such as a Play Counts file
    // that a load left out.
    std::function<void(const QString& line)> log;
};
