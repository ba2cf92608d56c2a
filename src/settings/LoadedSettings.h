#pragma once

#include "settings/ColumnWidths.h"
#include "settings/UnattendChoice.h"

#include <QString>

#include <optional>

// What LoadSettings found for the options page and the song list. An empty
// optional means "leave that control as it is".
struct LoadedSettings
{
    QString OutputFolder;                   // also the text of txtBrowsePath
    QString OutputString;                   // text of txtOutPutFormat, never empty
    std::optional<bool> UnattendSwitch;     // tick of optUnattended
    std::optional<UnattendChoice> Unattend; // unOpt1 / unOpt2
    std::optional<bool> exportAllPlaylists; // tick of chkExportAllPlaylists
    std::optional<bool> tagsAsIPod;         // optTagsIPod rather than optTagsKeep
    std::optional<bool> libraryCsv;         // tick of chkLibraryCsv
    std::optional<bool> coverJpg;           // tick of chkCoverJpg
    std::optional<bool> keepDamaged;        // tick of chkKeepDamaged
    StoredColumnWidths columnWidths{};
};
