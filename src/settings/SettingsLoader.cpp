#include "settings/SettingsLoader.h"

#include "settings/SettingsKeys.h"
#include "settings/SettingsNumber.h"
#include "settings/SettingsStore.h"

#include <QFileInfo>

using namespace SettingsKeys;

SettingsLoader::SettingsLoader(SettingsStore& store, ColumnWidthsFile widthsFile, QString defaultFolder)
    : m_store(store)
    , m_widthsFile(std::move(widthsFile))
    , m_defaultFolder(std::move(defaultFolder))
{}

// A 0 or 1 setting, the row's default when never stored; any other value
// leaves the control.
std::optional<bool> SettingsLoader::readSwitch(const CopySwitches::Switch& row) const
{
    const auto value = SettingsNumber::parse(
        m_store.value(kSection, QLatin1String(row.key), row.on ? QStringLiteral("1") : QStringLiteral("0")));
    if (value && (*value == 0 || *value == 1))
        return *value == 1;
    return std::nullopt;
}

LoadedSettings SettingsLoader::LoadSettings()
{
    LoadedSettings loaded;

    loaded.OutputFolder = m_store.value(kSection, kOutputFolder, m_defaultFolder);
    if (loaded.OutputFolder.isEmpty() || !QFileInfo(loaded.OutputFolder).isDir())
        loaded.OutputFolder = m_defaultFolder;

    loaded.OutputString = m_store.value(kSection, kOutputString, kDefaultOutputString);
    if (loaded.OutputString.isEmpty())
        loaded.OutputString = kDefaultOutputString;

    // Numbers other than those named leave their control as it is.
    if (const auto unattendSwitch =
            SettingsNumber::parse(m_store.value(kSection, kUnattendSwitch, QStringLiteral("0")))) {
        if (*unattendSwitch == 0)
            loaded.UnattendSwitch = false;
        else if (*unattendSwitch == 1)
            loaded.UnattendSwitch = true;
    }
    if (const auto unattend = SettingsNumber::parse(m_store.value(kSection, kUnattend, QStringLiteral("1")))) {
        if (*unattend == 1)
            loaded.Unattend = UnattendChoice::Overwrite;
        else if (*unattend == 2)
            loaded.Unattend = UnattendChoice::Skip;
    }

    const QString tags = m_store.value(kSection, kSongDetails, QStringLiteral("keep"));
    if (tags == u"keep" || tags == u"ipod")
        loaded.tagsAsIPod = tags == u"ipod";
    for (const CopySwitches::Switch& row : CopySwitches::kSwitches)
        loaded.switches[row.id] = readSwitch(row);

    loaded.columnWidths = m_widthsFile.read();
    m_loaded = true;
    return loaded;
}

bool SettingsLoader::SaveSettings(const SettingsToSave& current)
{
    if (!m_loaded)
        return true;
    // The file comes first; a failure to write it does not keep the store
    // from being written.
    bool saved = m_widthsFile.write(current.columnWidths);
    const auto put = [this, &saved](const QString& key, const QString& value) {
        saved = m_store.setValue(kSection, key, value) && saved;
    };
    const auto flag = [](bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); };

    if (!current.outputFolderText.isEmpty())
        put(kOutputFolder, current.outputFolderText);
    put(kOutputString, current.outputString);
    put(kUnattendSwitch, flag(current.unattended));
    put(kSongDetails, current.tagsAsIPod ? QStringLiteral("ipod") : QStringLiteral("keep"));
    for (const CopySwitches::Switch& row : CopySwitches::kSwitches)
        put(QLatin1String(row.key), flag(current.switches[row.id]));
    if (current.unattend)
        put(kUnattend, QString::number(static_cast<int>(*current.unattend)));
    return saved;
}
