#include "PlayCountsFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

namespace PlayCountsFile {

namespace {

void put(QByteArray& out, qsizetype offset, quint32 value)
{
    if (offset + 4 <= out.size())
        qToLittleEndian(value, out.data() + offset);
}

} // namespace

QByteArray bytes(const QList<Entry>& entries, quint32 entryLength)
{
    QByteArray out(0x60, '\0');
    out.replace(0, 4, "mhdp");
    put(out, 4, 0x60);
    put(out, 8, entryLength);
    put(out, 12, static_cast<quint32>(entries.size()));
    for (const Entry& entry : entries) {
        QByteArray field(entryLength, '\0');
        put(field, 0, entry.plays);
        put(field, 4, entry.lastPlayed);
        put(field, 12, entry.rating);
        put(field, 20, entry.skips);
        put(field, 24, entry.lastSkipped);
        out.append(field);
    }
    return out;
}

bool writeBeside(const QString& databasePath, const QByteArray& bytes)
{
    QFile file(QFileInfo(databasePath).absoluteDir().filePath(QStringLiteral("Play Counts")));
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace PlayCountsFile
