#pragma once

class QWidget;
class SettingsStore;

// The main window's size and place, kept in the settings between runs.
namespace WindowPlacement {

// Puts back the stored size and place; false when none was stored or it
// could not be used. Qt moves a place on a screen that is gone onto one
// that is there.
bool restore(QWidget& window, const SettingsStore& settings);
// False when the store could not keep it.
bool save(const QWidget& window, SettingsStore& settings);

} // namespace WindowPlacement
