#pragma once

#include "settings/ColumnWidths.h"
#include "settings/UnattendChoice.h"
#include "transfer/CopySwitches.h"

#include <QString>

#include <optional>

// What LoadSettings found for the options page and the song list. An empty
// optional means "leave that control as it is".
struct LoadedSettings
{
    QString OutputFolder;                                             // also the text of txtBrowsePath
    QString OutputString;                                             // text of txtOutPutFormat, never empty
    std::optional<bool> UnattendSwitch;                               // tick of optUnattended
    std::optional<UnattendChoice> Unattend;                           // unOpt1 / unOpt2
    std::optional<bool> tagsAsIPod;                                   // optTagsIPod rather than optTagsKeep
    std::array<std::optional<bool>, CopySwitches::kCount> switches{}; // the tick of each switch's box
    StoredColumnWidths columnWidths{};
};
