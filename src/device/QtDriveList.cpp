#include "device/QtDriveList.h"

#include <QDir>
#include <QStorageInfo>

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

    QStringList mounted;
    const QList<QStorageInfo> volumes = QStorageInfo::mountedVolumes();
    for (const QStorageInfo& volume : volumes) {
        if (volume.isValid() && volume.isReady())
            mounted.append(volume.rootPath());
    }
    std::sort(mounted.begin(), mounted.end());
    for (const QString& root : std::as_const(mounted))
        result.append(driveRoot(root));
    for (const QString& root : m_fallbackRoots)
        result.append(driveRoot(QDir(root).absolutePath()));
    return result;
}
