#include "core/IPodPath.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <filesystem>
#include <system_error>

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

// True when `path` is `folder` or lies below it; both canonical.
bool isSameOrBelow(const QString& path, const QString& folder)
{
    if (path == folder)
        return true;
    return path.startsWith(folder.endsWith(u'/') ? folder : folder + u'/');
}

// A link on the iPod may lead anywhere, so the part of the path that exists
// is compared, links resolved, with the root, itself resolved. The root is
// asked for as a folder: a bare drive such as "E:" names its current folder.
bool staysInside(const QString& existingPart, const QString& root)
{
    const QString canonicalRoot = QFileInfo(root.endsWith(u'/') ? root : root + u'/').canonicalFilePath();
    const QString canonicalPart = QFileInfo(existingPart).canonicalFilePath();
    return !canonicalRoot.isEmpty() && !canonicalPart.isEmpty() && isSameOrBelow(canonicalPart, canonicalRoot);
}

QString rootPathOf(const QString& root)
{
    return root.isEmpty() ? QStringLiteral("/") : QDir::fromNativeSeparators(root);
}

QStringList partsOf(const QString& iPodPath)
{
    static const QRegularExpression separators(QStringLiteral("[\\\\/]"));
    return iPodPath.split(separators, Qt::SkipEmptyParts);
}

} // namespace

QString resolve(const QString& root, const QString& iPodPath)
{
    const QString rootPath = rootPathOf(root);
    QString path = rootPath;
    QString existingPart = rootPath;
    for (const QString& part : partsOf(iPodPath)) {
        if (part == u"." || part == u"..")
            return {};
        path = childNamed(path, part);
        if (QFileInfo::exists(path))
            existingPart = path;
    }
    // Without its root nothing below it can be read: the path is given, so
    // that reading it fails as missing.
    if (!QFileInfo::exists(rootPath))
        return path;
    return staysInside(existingPart, rootPath) ? path : QString();
}

bool passesThroughLink(const QString& root, const QString& iPodPath)
{
    QString path = rootPathOf(root);
    for (const QString& part : partsOf(iPodPath)) {
        if (part == u"." || part == u"..")
            return false;
        path = childNamed(path, part);
        const QFileInfo info(path);
        if (info.isSymbolicLink() || info.isJunction())
            return true;
    }
    return false;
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

QString musicFolder(const QString& root)
{
    for (const QString& music : {QStringLiteral("\\iPod_Control\\Music"), QStringLiteral("\\iTunes_Control\\Music")}) {
        const QString folder = resolve(root, music);
        if (!folder.isEmpty() && QFileInfo(folder).isDir())
            return folder;
    }
    return {};
}

bool controlFolderListable(const QString& root)
{
    const QString folder = resolve(root, QStringLiteral("\\iPod_Control"));
    if (folder.isEmpty())
        return false;
    std::error_code error;
    const std::filesystem::directory_iterator listing(std::filesystem::path(folder.toStdU16String()), error);
    return !error;
}

bool fileExists(const QString& path)
{
    return !path.isEmpty() && QFileInfo(path).isFile();
}

} // namespace IPodPath
