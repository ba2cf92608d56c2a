#pragma once

#include "library/DatabaseReport.h"
#include "library/Library.h"

#include <QString>

class IPodVolume;
class UiText;

// Loads an iPod's database, with its Play Counts, from an iPod read as a
// volume (a disk image), as DatabaseLoad does from a mounted one. The files
// are read whole, within the bounds below.
namespace VolumeDatabaseLoad {

// Larger than the database of any iPod's capacity of songs.
constexpr qint64 kMaxDatabaseBytes = qint64(1) << 30;
constexpr qint64 kMaxPlayCountsBytes = qint64(64) << 20;

// "iPod_Control/iTunes/iTunesCDB" when it is there and not empty, else
// iTunesDB when it is there; empty when there is neither.
QString databasePath(IPodVolume& volume);

// Reads the database at `path` on the volume into `library`; `error` says
// why when the report says it could not be read.
DatabaseReport load(IPodVolume& volume, const QString& path, Library& library, const UiText& uiText, QString* error);

} // namespace VolumeDatabaseLoad
