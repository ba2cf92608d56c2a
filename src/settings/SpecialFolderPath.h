#pragma once

#include <QStandardPaths>
#include <QString>

// The path of one of the user's standard folders, or empty text when the
// system names none.
QString SpecialFolderPath(QStandardPaths::StandardLocation folder);

// Where songs go until the user picks a folder: the user's music folder (the
// home folder when the system names none).
QString defaultOutputFolder();
