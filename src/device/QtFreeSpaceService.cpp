#include "device/QtFreeSpaceService.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

std::optional<qint64> QtFreeSpaceService::bytesFree(const QString& path) const
{
    QString folder = QDir::fromNativeSeparators(path.trimmed());
    folder.replace(u'\\', u'/');
    if (folder.isEmpty() || !QDir::isAbsolutePath(folder))
        return std::nullopt;
    folder = QDir::cleanPath(folder);
    while (!QFileInfo(folder).isDir()) {
        const QString parent = QFileInfo(folder).path();
        if (parent == folder)
            return std::nullopt;
        folder = parent;
    }
    const QStorageInfo volume(folder);
    if (!volume.isValid() || !volume.isReady())
        return std::nullopt;
    return volume.bytesFree();
}
