#pragma once

#include "settings/ColumnWidthsFile.h"
#include "settings/LoadedSettings.h"
#include "settings/SettingsToSave.h"

class SettingsStore;

// LoadSettings and SaveSettings over values: the options page and the song
// list only apply what is loaded and hand over what is to be saved. Each value
// is read on its own, so one bad value never stops the others.
class SettingsLoader
{
public:
    // defaultFolder: the output folder used when none (or a vanished one) is stored.
    SettingsLoader(SettingsStore& store, ColumnWidthsFile widthsFile, QString defaultFolder);

    LoadedSettings LoadSettings();
    // Saves only what this run loaded: before the first LoadSettings the
    // page and the columns still hold start-up values, which must not replace
    // the stored ones. An empty folder box (the iPod was unplugged) keeps the
    // stored "Output Folder". False when config.cfg or a value of the store
    // could not be written; every other value is still written.
    bool SaveSettings(const SettingsToSave& current);

    bool loadedThisRun() const { return m_loaded; }

private:
    std::optional<bool> readSwitch(const CopySwitches::Switch& row) const;

    SettingsStore& m_store;
    ColumnWidthsFile m_widthsFile;
    QString m_defaultFolder;
    bool m_loaded = false;
};
