#pragma once

#include "library/DatabaseReport.h"
#include "library/Library.h"
#include "library/StopFn.h"

#include <QString>

class ProgressSink;
class UiText;

// The reader of an iPod touch's, iPhone's or iPad's media database,
// iTunes_Control/iTunes/MediaLibrary.sqlitedb: the songs the device holds
// (items with a file), every value whose column this system version has, and
// the playlists, from a container_items table or, in older systems, from the
// packed list of item ids in the playlist's own row. The file is never
// changed or locked. What the database does not hold is said once in the
// report's notes ("ratings are not in this database").
namespace MediaLibraryLoad {

// Fills `library`, replacing what it held. The report is readable and a
// database when the file opened as SQLite and listed its items; otherwise
// its notes say why, and the tables are empty.
DatabaseReport load(const QString& path, Library& library, const UiText& uiText, ProgressSink* progress = nullptr,
                    const StopFn& stopRequested = {});

} // namespace MediaLibraryLoad
