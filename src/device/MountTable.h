#pragma once

#include <QByteArray>
#include <QStringList>

// The mount points of the system, read from the mount table without asking
// any volume anything: a volume that does not answer cannot hold the list up
// (asking each for its size, as a storage listing does, can wait for ever).
class MountTable
{
public:
    // The mount points now, in the table's order; pseudo file systems
    // (proc, sysfs, cgroups, ...) left out.
    static QStringList mountPoints();

    // The mount points of a table in the form of /proc/self/mounts: a line
    // per mount, the mount point second and the type third, a space inside a
    // name written as \040.
    static QStringList parse(const QByteArray& table);
};
