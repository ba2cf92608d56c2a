#pragma once

#include "library/DatabaseLoad.h"
#include "library/DatabaseReport.h"
#include "library/Library.h"
#include "library/StopFn.h"

#include <QString>

class ProgressSink;
class UiText;

// Reads a device's database of whichever kind it is (see DeviceDatabase):
// the one load both programs call with the file the search found or the
// command line named.
namespace DeviceDatabaseLoad {

// Fills `library` from `databaseFile`, replacing what it held. An iTunesDB
// is read as DatabaseLoad reads it. A media database that cannot be read
// gives way to the tags of the files under the device's music folder, and
// the report's notes say so.
DatabaseReport load(const QString& databaseFile, Library& library, const UiText& uiText,
                    ProgressSink* progress = nullptr, const StopFn& stopRequested = {},
                    DatabaseLoad::Tables tables = DatabaseLoad::Tables::SongsAndPlaylists);

// The folder a database's song paths start from: two folders above the
// file (iPod_Control/iTunes/iTunesDB, iTunes_Control/iTunes/...).
QString rootOf(const QString& databaseFile);

} // namespace DeviceDatabaseLoad
