#pragma once

#include <QString>

class QWidget;

// The folder browser, opened at `startFolder`: the chosen folder's path, or
// empty text when the user cancels.
class FolderChooser
{
public:
    virtual ~FolderChooser() = default;
    virtual QString SelectFolder(QWidget* owner, const QString& title, const QString& startFolder) = 0;
};
