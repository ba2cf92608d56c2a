#include "device/QtFreeSpaceService.h"

#include "device/ExistingFolder.h"

#include <QStorageInfo>

std::optional<qint64> QtFreeSpaceService::bytesFree(const QString& path) const
{
    const QString folder = ExistingFolder::nearest(path);
    if (folder.isEmpty())
        return std::nullopt;
    const QStorageInfo volume(folder);
    if (!volume.isValid() || !volume.isReady())
        return std::nullopt;
    return volume.bytesFree();
}
