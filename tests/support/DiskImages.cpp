#include "DiskImages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QtEndian>

#include <zlib.h>

namespace DiskImages {

namespace {

constexpr qint64 kSector = 512;
constexpr qint64 kGap = 1024 * 1024;

QString toolPath(const QString& tool)
{
    const QString found = QStandardPaths::findExecutable(tool);
    return found.isEmpty()
               ? QStandardPaths::findExecutable(tool, {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")})
               : found;
}

bool run(const QString& tool, const QStringList& args, QString* error)
{
    QProcess process;
    process.start(toolPath(tool), args);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        *error = tool + QStringLiteral(": ") + QString::fromLocal8Bit(process.readAllStandardError());
        return false;
    }
    return true;
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

void put32(QByteArray& bytes, qint64 at, quint32 value)
{
    qToLittleEndian(value, bytes.data() + at);
}

void put64(QByteArray& bytes, qint64 at, quint64 value)
{
    qToLittleEndian(value, bytes.data() + at);
}

// One MBR partition entry, its CHS fields left empty as many tools do.
void mbrEntry(QByteArray& sector, int slot, quint8 type, quint32 start, quint32 count)
{
    const qint64 at = 446 + slot * 16;
    sector[at + 4] = char(type);
    put32(sector, at + 8, start);
    put32(sector, at + 12, count);
    sector[510] = char(0x55);
    sector[511] = char(0xaa);
}

} // namespace

QString missingTools(const QStringList& tools)
{
    QStringList missing;
    for (const QString& tool : tools) {
        if (toolPath(tool).isEmpty())
            missing << tool;
    }
    return missing.join(u' ');
}

bool fat32(const QString& tree, const QString& image, QString* error, qint64 kilobytes)
{
    QFile::remove(image);
    if (!run(QStringLiteral("mkfs.fat"),
             {QStringLiteral("-F"), QStringLiteral("32"), QStringLiteral("-C"), image, QString::number(kilobytes)},
             error))
        return false;
    QStringList args{QStringLiteral("-s"), QStringLiteral("-i"), image};
    for (const QFileInfo& entry : QDir(tree).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot))
        args << entry.absoluteFilePath();
    args << QStringLiteral("::/");
    return args.size() == 4 || run(QStringLiteral("mcopy"), args, error);
}

bool hfsPlus(const QString& tree, const QString& image, QString* error)
{
    QFile::remove(image);
    return run(QStringLiteral("xorriso"),
               {QStringLiteral("-as"), QStringLiteral("mkisofs"), QStringLiteral("-hfsplus"),
                QStringLiteral("-apm-block-size"), QStringLiteral("2048"), QStringLiteral("-o"), image, tree},
               error);
}

bool behindMbr(const QString& volume, const QString& image, quint32 claimedSectors)
{
    const QByteArray body = readAll(volume);
    QByteArray bytes(kGap, '\0');
    QByteArray sector(kSector, '\0');
    mbrEntry(sector, 0, 0x0c, quint32(kGap / kSector),
             claimedSectors ? claimedSectors : quint32(body.size() / kSector));
    bytes.replace(0, kSector, sector);
    return !body.isEmpty() && writeAll(image, bytes + body);
}

bool behindGpt(const QString& volume, const QString& image)
{
    const QByteArray body = readAll(volume);
    const qint64 firstLba = kGap / kSector;
    const qint64 lastLba = firstLba + body.size() / kSector - 1;
    const qint64 totalSectors = lastLba + 1 + 33;
    QByteArray bytes(kGap, '\0');
    QByteArray mbr(kSector, '\0');
    mbrEntry(mbr, 0, 0xee, 1, quint32(totalSectors - 1));
    bytes.replace(0, kSector, mbr);

    // One entry of 128 bytes: the basic data type, a unique id, the range.
    QByteArray entries(128 * 128, '\0');
    const QByteArray basicData = QByteArray::fromHex("a2a0d0ebe5b9334487c068b6b72699c7");
    entries.replace(0, 16, basicData);
    entries.replace(16, 16, QByteArray(16, '\x42'));
    put64(entries, 32, quint64(firstLba));
    put64(entries, 40, quint64(lastLba));
    const QByteArray name = QByteArray("i\0P\0o\0d\0", 8);
    entries.replace(56, name.size(), name);

    QByteArray header(kSector, '\0');
    header.replace(0, 8, "EFI PART");
    put32(header, 8, 0x00010000);
    put32(header, 12, 92);
    put64(header, 24, 1);
    put64(header, 32, quint64(totalSectors - 1));
    put64(header, 40, 34);
    put64(header, 48, quint64(lastLba));
    header.replace(56, 16, QByteArray(16, '\x17'));
    put64(header, 72, 2);
    put32(header, 80, 128);
    put32(header, 84, 128);
    put32(header, 88, quint32(crc32(0, reinterpret_cast<const Bytef*>(entries.constData()), uInt(entries.size()))));
    put32(header, 16, quint32(crc32(0, reinterpret_cast<const Bytef*>(header.constData()), 92)));
    bytes.replace(kSector, kSector, header);
    bytes.replace(2 * kSector, entries.size(), entries);
    // The backup copy at the disk's end, which a reader may check.
    QByteArray backup = header;
    put64(backup, 24, quint64(totalSectors - 1));
    put64(backup, 32, 1);
    put64(backup, 72, quint64(lastLba + 1));
    put32(backup, 16, 0);
    put32(backup, 16, quint32(crc32(0, reinterpret_cast<const Bytef*>(backup.constData()), 92)));
    return !body.isEmpty() && writeAll(image, bytes + body + entries + backup);
}

bool setJournaled(const QString& image)
{
    QByteArray bytes = readAll(image);
    bool found = false;
    // The volume header lies 1024 bytes into its volume; xorriso aligns volumes to 2048 bytes.
    for (qint64 at = 0; at + 1024 + 512 <= bytes.size(); at += 2048) {
        const char* header = bytes.constData() + at + 1024;
        if ((header[0] == 'H' && (header[1] == '+' || header[1] == 'X')) && header[2] == 0
            && (header[3] == 4 || header[3] == 5)) {
            const quint32 attributes = qFromBigEndian<quint32>(header + 4) | (1u << 13);
            qToBigEndian(attributes, bytes.data() + at + 1024 + 4);
            found = true;
        }
    }
    return found && writeAll(image, bytes);
}

qint64 offsetOf(const QString& image, const QByteArray& content)
{
    return readAll(image).indexOf(content);
}

bool patch(const QString& image, qint64 offset, const QByteArray& bytes)
{
    QFile file(image);
    return file.open(QIODevice::ReadWrite) && file.seek(offset) && file.write(bytes) == bytes.size();
}

} // namespace DiskImages
