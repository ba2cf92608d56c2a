#include "transfer/LeftoverParts.h"

#include "transfer/ProcessProbe.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace LeftoverParts {

QStringList removeStale(const QString& folder)
{
    static const QRegularExpression partName(QStringLiteral("^\\.zopra-(\\d{1,10})-[0-9a-f]{8}\\.part$"));
    QStringList removed;
    const QDir dir(folder);
    const QStringList candidates =
        dir.entryList({QStringLiteral(".zopra-*.part")}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : candidates) {
        const QRegularExpressionMatch match = partName.match(name);
        if (!match.hasMatch())
            continue;
        const qint64 maker = match.captured(1).toLongLong();
        if (maker == QCoreApplication::applicationPid() || ProcessProbe::isRunning(maker))
            continue;
        if (QFile::remove(dir.filePath(name)))
            removed.append(dir.filePath(name));
    }
    return removed;
}

} // namespace LeftoverParts
