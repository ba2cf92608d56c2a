#include "transfer/LeftoverParts.h"

#include "transfer/PartLock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace LeftoverParts {

namespace {

// A file is made a moment before its lock is taken, and another machine's
// clock may differ a little from this one's.
constexpr qint64 kLockedDiskAgeSeconds = 10 * 60;
// Without locks only the age tells; a live run writes its file far more often.
constexpr qint64 kUnlockedDiskAgeSeconds = 24 * 60 * 60;

bool isStale(const QString& path, const QDateTime& now)
{
    const PartLock::State state = PartLock::of(path);
    if (state == PartLock::State::Held)
        return false;
    const qint64 age = QFileInfo(path).lastModified().secsTo(now);
    return age >= (state == PartLock::State::Free ? kLockedDiskAgeSeconds : kUnlockedDiskAgeSeconds);
}

} // namespace

QStringList removeStale(const QString& folder, const QDateTime& now)
{
    static const QRegularExpression partName(QStringLiteral("^\\.zopra-\\d{1,10}-[0-9a-f]{8}\\.part$"));
    QStringList removed;
    const QDir dir(folder);
    const QStringList candidates =
        dir.entryList({QStringLiteral(".zopra-*.part")}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : candidates) {
        const QString path = dir.filePath(name);
        if (partName.match(name).hasMatch() && isStale(path, now) && QFile::remove(path))
            removed.append(path);
    }
    return removed;
}

} // namespace LeftoverParts
