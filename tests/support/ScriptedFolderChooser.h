#pragma once

#include "ui/FolderChooser.h"

#include <QStringList>

// Answers the folder browser with a fixed result and keeps the titles it
// was shown with.
class ScriptedFolderChooser : public FolderChooser
{
public:
    QString SelectFolder(QWidget*, const QString& title) override
    {
        titles.append(title);
        return result;
    }

    QString result;
    QStringList titles;
};
