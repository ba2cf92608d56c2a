#include "device/IPodPath.h"

#include <QDir>
#include <QFileInfo>

namespace IPodPath {

namespace {

QString childNamed(const QString& folder, const QString& name)
{
    const QString exact = folder.endsWith(u'/') ? folder + name : folder + u'/' + name;
    if (QFileInfo::exists(exact))
        return exact;
    const QStringList entries =
        QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return folder.endsWith(u'/') ? folder + entry : folder + u'/' + entry;
    }
    return exact;
}

} // namespace

QString resolve(const QString& root, const QString& backslashPath)
{
    QString path = root.isEmpty() ? QStringLiteral("/") : QDir::fromNativeSeparators(root);
    const QStringList parts = backslashPath.split(u'\\', Qt::SkipEmptyParts);
    for (const QString& part : parts) {
        if (part == u"..")
            return {};
        if (part == u".")
            continue;
        path = childNamed(path, part);
    }
    return path;
}

QString databaseFile(const QString& root)
{
    const QString compressed = resolve(root, QStringLiteral("\\iPod_Control\\iTunes\\iTunesCDB"));
    const QFileInfo compressedInfo(compressed);
    if (compressedInfo.isFile() && compressedInfo.size() > 0)
        return compressed;
    const QString plain = resolve(root, QStringLiteral("\\iPod_Control\\iTunes\\iTunesDB"));
    return fileExists(plain) ? plain : QString();
}

bool fileExists(const QString& path)
{
    return !path.isEmpty() && QFileInfo(path).isFile();
}

} // namespace IPodPath
