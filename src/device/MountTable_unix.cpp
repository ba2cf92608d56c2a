#include "device/MountTable.h"

#include <QFile>

QStringList MountTable::mountPoints()
{
    // Reading the table is a read of the kernel's own list, not of a volume.
    for (const char* name : {"/proc/self/mounts", "/proc/mounts", "/etc/mtab"}) {
        QFile table(QString::fromLatin1(name));
        if (table.open(QIODevice::ReadOnly))
            return parse(table.readAll());
    }
    return {QStringLiteral("/")};
}
