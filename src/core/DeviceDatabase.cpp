#include "core/DeviceDatabase.h"

#include "core/IPodPath.h"

#include <QFileInfo>

namespace DeviceDatabase {

namespace {

QString existingFile(const QString& root, const QString& iPodPath, bool nonEmpty = false)
{
    const QString path = IPodPath::resolve(root, iPodPath);
    const QFileInfo info(path);
    return info.isFile() && (!nonEmpty || info.size() > 0) ? path : QString();
}

} // namespace

Found find(const QString& root)
{
    if (const QString iPod = IPodPath::databaseFile(root); !iPod.isEmpty())
        return {Kind::ITunesDb, iPod};
    if (const QString compressed = existingFile(root, QStringLiteral("\\iTunes_Control\\iTunes\\iTunesCDB"), true);
        !compressed.isEmpty())
        return {Kind::ITunesDb, compressed};
    if (const QString plain = existingFile(root, QStringLiteral("\\iTunes_Control\\iTunes\\iTunesDB"));
        !plain.isEmpty())
        return {Kind::ITunesDb, plain};
    if (const QString media = existingFile(root, QStringLiteral("\\iTunes_Control\\iTunes\\MediaLibrary.sqlitedb"));
        !media.isEmpty())
        return {Kind::MediaLibrary, media};
    if (const QString shuffle = existingFile(root, QStringLiteral("\\iPod_Control\\iTunes\\iTunesSD"));
        !shuffle.isEmpty())
        return {Kind::ShuffleSd, shuffle};
    return {};
}

Kind kindOf(const QString& databaseFile)
{
    const QString name = QFileInfo(databaseFile).fileName();
    if (name.compare(QStringLiteral("MediaLibrary.sqlitedb"), Qt::CaseInsensitive) == 0)
        return Kind::MediaLibrary;
    if (name.compare(QStringLiteral("iTunesSD"), Qt::CaseInsensitive) == 0)
        return Kind::ShuffleSd;
    return Kind::ITunesDb;
}

} // namespace DeviceDatabase
