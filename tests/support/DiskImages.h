#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Disk images made for tests without root: FAT32 volumes with mkfs.fat and
// mtools, HFS+ behind an Apple Partition Map with xorriso, partition maps
// (MBR, GPT) written here. A test skips when a tool is missing.
namespace DiskImages {

// The tools among `tools` that are not installed, joined for a skip message;
// empty when all are there.
QString missingTools(const QStringList& tools);

// A FAT32 volume of `kilobytes` holding the tree's contents at its root. False, with the
// tool's complaint in `error`, when a tool fails.
bool fat32(const QString& tree, const QString& image, QString* error, qint64 kilobytes = 40000);
// An HFS+ volume of the tree behind an Apple Partition Map in 2048-byte blocks.
bool hfsPlus(const QString& tree, const QString& image, QString* error);

// The volume image after a 1 MiB gap behind an MBR whose one partition
// (type 0x0c) starts at sector 2048 and claims `claimedSectors` (0: the
// volume's own length).
bool behindMbr(const QString& volume, const QString& image, quint32 claimedSectors = 0);
// The same behind a GPT (with its protective MBR).
bool behindGpt(const QString& volume, const QString& image);
// Sets the journaled bit in every HFS+ volume header of the image.
bool setJournaled(const QString& image);

// Where `content` first lies in the image; -1 when nowhere.
qint64 offsetOf(const QString& image, const QByteArray& content);
// Writes `bytes` into the image at `offset`.
bool patch(const QString& image, qint64 offset, const QByteArray& bytes);

} // namespace DiskImages
