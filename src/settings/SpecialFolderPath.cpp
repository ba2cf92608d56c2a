#include "settings/SpecialFolderPath.h"

#include <QDir>

QString SpecialFolderPath(QStandardPaths::StandardLocation folder)
{
    return QDir::toNativeSeparators(QStandardPaths::writableLocation(folder));
}

QString defaultOutputFolder()
{
    const QString music = SpecialFolderPath(QStandardPaths::MusicLocation);
    return music.isEmpty() ? QDir::toNativeSeparators(QDir::homePath()) : music;
}
