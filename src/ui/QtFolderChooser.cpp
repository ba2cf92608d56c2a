#include "ui/QtFolderChooser.h"

#include <QDir>
#include <QFileDialog>

QString QtFolderChooser::SelectFolder(QWidget* owner, const QString& title, const QString& startFolder)
{
    return QDir::toNativeSeparators(QFileDialog::getExistingDirectory(owner, title, startFolder));
}
