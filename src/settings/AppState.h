#pragma once

#include "library/Library.h"
#include "settings/UiText.h"

#include <QString>

// The program's shared values, owned in one place and handed to the windows
// and commands that need them.
struct AppState
{
    Library library;
    UiText uiText;
    QString IPodDrive;     // the iPod's root, no trailing separator ("" for "/")
    QString FreeSpaceText; // status panel 4
    QString OutputFolder;
    QString BuildCaption = QStringLiteral("Zopra - Build:") + QString::number(ZOPRA_BUILD_NUMBER);
};
