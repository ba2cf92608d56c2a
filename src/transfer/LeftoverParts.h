#pragma once

#include <QStringList>

// The hidden ".zopra-<process id>-<8 hex digits>.part" files that a killed
// run left where a disk has no unnamed files (FAT, exFAT, NTFS, FUSE). A
// later run removes those of processes that no longer run, in the folders it
// writes to; a file of any other name, or of a process that still runs, is
// never touched.
namespace LeftoverParts {

// Removes the leftovers in `folder` (a file-system path); their paths.
QStringList removeStale(const QString& folder);

} // namespace LeftoverParts
