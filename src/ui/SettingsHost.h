#pragma once

#include <QMetaObject>

struct AppState;
struct MainWindowHooks;
class LanguagePrompt;
class OptionsPage;
class SettingsLoader;
class SettingsStore;
class MainWindow;

// The main window's side of the stored settings: the language it starts in,
// the options page and column widths put back when an iPod is found, and
// saved as the user changes them and when the window closes.
class SettingsHost
{
public:
    SettingsHost(MainWindow& window, AppState& state, SettingsStore& store, SettingsLoader& loader, OptionsPage& page,
                 LanguagePrompt& languagePrompt);
    ~SettingsHost();
    SettingsHost(const SettingsHost&) = delete;
    SettingsHost& operator=(const SettingsHost&) = delete;

    // Sets the language, LoadSettings and SaveSettings hooks.
    void fillHooks(MainWindowHooks& hooks);

    void settleLanguage();
    void LoadSettings();
    void SaveSettings();

private:
    MainWindow& m_window;
    AppState& m_state;
    SettingsStore& m_store;
    SettingsLoader& m_loader;
    OptionsPage& m_page;
    LanguagePrompt& m_languagePrompt;
    QMetaObject::Connection m_saveOnEdit;
};
