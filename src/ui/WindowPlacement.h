#pragma once

#include <QRect>

class QWidget;
class SettingsStore;

// The main window's size and place, kept in the settings between runs.
namespace WindowPlacement {

// Puts back the stored size and place; false when none was stored or it
// could not be used. Qt moves a place on a screen that is gone onto one
// that is there.
bool restore(QWidget& window, const SettingsStore& settings);
// The size of the first window on a screen whose free area is `available`:
// about two thirds of it each way in the design's proportions for a large
// screen, never less than the design size, never more than the free area.
QSize firstSize(QSize design, QSize available);
// False when the store could not keep it.
bool save(const QWidget& window, SettingsStore& settings);

} // namespace WindowPlacement
