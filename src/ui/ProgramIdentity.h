#pragma once

#include <QIcon>
#include <QString>

// What names the program to the desktop: its application id (the name of
// its desktop entry, icon and metadata) and its icon. apply() sets both on
// the application, so that the main window and every dialog carry the icon
// and the desktop matches the window to its menu entry.
namespace ProgramIdentity {

QString applicationId();
// The icon in the sizes the desktop shows: 48, 128 and 256 px.
QIcon icon();
void apply();

} // namespace ProgramIdentity
