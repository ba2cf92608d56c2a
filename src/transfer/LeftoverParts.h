#pragma once

#include <QDateTime>
#include <QStringList>

// The hidden ".zopra-<process id>-<8 hex digits>.part" files that a killed
// run left where a disk has no unnamed files (FAT, exFAT, NTFS, FUSE). A
// later run removes them in the folders it writes to. A run holds a lock on
// each such file while it writes it (PartLock), which tells across machines
// and containers what a process id cannot: a held file, or one made in the
// last minutes (its lock may be a moment away), is never touched, nor is a
// file of any other name. Where the disk has no locks, only a file untouched
// for a day goes.
namespace LeftoverParts {

// Removes the leftovers in `folder` (a file-system path), their age taken
// at `now`; their paths.
QStringList removeStale(const QString& folder, const QDateTime& now = QDateTime::currentDateTimeUtc());

} // namespace LeftoverParts
