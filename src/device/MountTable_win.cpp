#include "device/MountTable.h"

#include <QDir>

QStringList MountTable::mountPoints()
{
    // The drive letters, without asking any drive for its size or state.
    QStringList points;
    for (const QFileInfo& drive : QDir::drives())
        points.append(drive.filePath());
    return points;
}
