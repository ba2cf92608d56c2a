#pragma once

#include "ui/FolderChooser.h"

// The platform's folder dialog.
class QtFolderChooser : public FolderChooser
{
public:
    QString SelectFolder(QWidget* owner, const QString& title, const QString& startFolder) override;
};
