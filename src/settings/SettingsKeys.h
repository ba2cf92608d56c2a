#pragma once

#include <QString>

// The names under which Zopra keeps its values (the copy's yes/no options
// name theirs in CopySwitches). Readers and writers spell the
// section differently in places; the store folds case, so both are one.
namespace SettingsKeys {

inline const QString kSection = QStringLiteral("Settings");
inline const QString kSectionLower = QStringLiteral("settings");

inline const QString kOutputFolder = QStringLiteral("Output Folder");
inline const QString kOutputString = QStringLiteral("OutputString");
inline const QString kUnattendSwitch = QStringLiteral("UnattendSwitch");
inline const QString kUnattend = QStringLiteral("Unattend");
inline const QString kLanguage = QStringLiteral("Language");
inline const QString kChkUpdates = QStringLiteral("ChkUpdates");
inline const QString kSongDetails = QStringLiteral("songdetails"); // "keep" or "ipod"

// The main window's size, place and maximised state, as Qt writes them.
inline const QString kWindowSection = QStringLiteral("Window");
inline const QString kPlacement = QStringLiteral("Placement");
inline const QString kDefaultOutputString = QStringLiteral("%a\\%b\\%t");

} // namespace SettingsKeys
