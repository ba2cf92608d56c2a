#include "device/ImageMapFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace ImageMapFile {

bool read(const QString& imagePath, const QString& mapPath, std::optional<DdrescueMap>* map, QString* error)
{
    QString path = mapPath;
    if (path.isEmpty()) {
        for (const char* suffix : {".map", ".mapfile"}) {
            if (QFileInfo(imagePath + QLatin1String(suffix)).isFile()) {
                path = imagePath + QLatin1String(suffix);
                break;
            }
        }
        if (path.isEmpty())
            return true;
    }
    const QString shown = QDir::toNativeSeparators(path);
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read the mapfile %1: %2")
                     .arg(shown, QFileInfo(path).isFile() ? file.errorString() : QStringLiteral("not a file"));
        return false;
    }
    if (file.size() > kMaxBytes) {
        *error = QStringLiteral("not a ddrescue mapfile: %1 (%2 bytes)").arg(shown).arg(file.size());
        return false;
    }
    const QByteArray text = file.readAll();
    QString reason;
    *map = DdrescueMap::parse(text, &reason);
    if (!*map) {
        *error = QStringLiteral("not a ddrescue mapfile: %1 (%2)").arg(shown, reason);
        return false;
    }
    return true;
}

} // namespace ImageMapFile
