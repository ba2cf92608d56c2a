#include "device/ExistingFolder.h"

#include <QDir>
#include <QFileInfo>

namespace ExistingFolder {

QString nearest(const QString& path)
{
    QString folder = QDir::fromNativeSeparators(path.trimmed());
    folder.replace(u'\\', u'/');
    if (folder.isEmpty() || !QDir::isAbsolutePath(folder))
        return {};
    folder = QDir::cleanPath(folder);
    while (!QFileInfo(folder).isDir()) {
        const QString parent = QFileInfo(folder).path();
        if (parent == folder)
            return {};
        folder = parent;
    }
    return folder;
}

} // namespace ExistingFolder
