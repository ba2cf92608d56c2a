#pragma once

#include "settings/ColumnWidths.h"
#include "settings/UnattendChoice.h"
#include "transfer/CopySwitches.h"

#include <QString>

#include <optional>

// The state of the options page and the song list's columns at exit, as
// SaveSettings writes it.
struct SettingsToSave
{
    ColumnWidths columnWidths{};
    QString outputFolderText;               // txtBrowsePath
    QString outputString;                   // txtOutPutFormat, stored even when empty
    bool unattended = false;                // optUnattended
    std::optional<UnattendChoice> unattend; // neither option selected: keep the stored value
    bool tagsAsIPod = false;                // optTagsIPod
    CopySwitches::Values switches = CopySwitches::defaults();
};
