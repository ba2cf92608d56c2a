#include "transfer/OutputFolderCheck.h"

#include <QDir>
#include <QFileInfo>

namespace OutputFolderCheck {

namespace {

// The path with its longest existing part resolved and the rest appended.
QString resolved(const QString& path)
{
    QString rest;
    QString existing = QDir::cleanPath(QDir(QString(path).replace(u'\\', u'/')).absolutePath());
    for (;;) {
        const QString canonical = QFileInfo(existing).canonicalFilePath();
        if (!canonical.isEmpty())
            return QDir::cleanPath(canonical + rest);
        const QFileInfo info(existing);
        const QString parent = info.path();
        if (parent == existing)
            return QDir::cleanPath(existing + rest);
        rest.prepend(u'/' + info.fileName());
        existing = parent;
    }
}

} // namespace

bool isInsideIPod(const QString& outputFolder, const QString& iPodRoot)
{
    const QString folder = resolved(outputFolder);
    QString root = resolved(iPodRoot.isEmpty() ? QDir::rootPath() : iPodRoot);
    if (folder == root)
        return true;
    if (!root.endsWith(u'/'))
        root += u'/';
    return folder.startsWith(root);
}

} // namespace OutputFolderCheck
