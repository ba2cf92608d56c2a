#include "device/QtDriveList.h"

#include "device/MountTable.h"

#include <QDir>

#include <algorithm>

QtDriveList::QtDriveList(QStringList explicitRoots, QStringList fallbackRoots)
    : m_explicitRoots(std::move(explicitRoots))
    , m_fallbackRoots(std::move(fallbackRoots))
{}

QString QtDriveList::driveRoot(const QString& path)
{
    QString root = QDir::cleanPath(QDir::fromNativeSeparators(path));
    while (root.endsWith(u'/'))
        root.chop(1);
    return root;
}

QStringList QtDriveList::drives() const
{
    QStringList result;
    for (const QString& root : m_explicitRoots)
        result.append(driveRoot(QDir(root).absolutePath()));

    // From the mount table: no volume is asked anything here, so one that
    // does not answer cannot hold up the list.
    QStringList mounted = MountTable::mountPoints();
    std::sort(mounted.begin(), mounted.end());
    for (const QString& root : std::as_const(mounted))
        result.append(driveRoot(root));
    for (const QString& root : m_fallbackRoots)
        result.append(driveRoot(QDir(root).absolutePath()));
    return result;
}
