#pragma once

#include <QString>

class UiText;

// The shown name of the playlist that lists every song: the device's name
// with the label of the current language, "Bob's iPod [All Songs]".
QString masterPlaylistName(const QString& deviceName, const UiText& uiText);
