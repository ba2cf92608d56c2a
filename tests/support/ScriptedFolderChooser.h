#pragma once

#include "ui/FolderChooser.h"

#include <QStringList>

// Answers the folder browser with a fixed result and keeps the titles and
// start folders it was shown with.
class ScriptedFolderChooser : public FolderChooser
{
public:
    QString SelectFolder(QWidget*, const QString& title, const QString& startFolder) override
    {
        titles.append(title);
        startFolders.append(startFolder);
        return result;
    }

    QString result;
    QStringList titles;
    QStringList startFolders;
};
