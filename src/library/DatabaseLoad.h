#pragma once

#include "library/DatabaseReport.h"
#include "library/Library.h"
#include "library/StopFn.h"

#include <QByteArrayView>
#include <QString>

class ProgressSink;
class UiText;

// The iTunesDB reader: one forward walk over the database's records that
// fills the song and playlist tables.
namespace DatabaseLoad {

// What a load builds. A listing of the playlists needs no song records, and
// a large database's songs are most of what a load costs; the walk and its
// report are the same either way. PlaylistsOnly leaves the song table empty.
enum class Tables { SongsAndPlaylists, PlaylistsOnly };

// Reads the database file at `path` (iTunesDB, or iTunesCDB with its zlib
// body) into `library`, replacing what it held, and says what it found. Only
// a regular file is read: anything else (a folder, a pipe, a device) is
// reported unreadable without being opened for reading. When the file could
// not be read to the end the tables hold what was read before. The walk over
// the records ends early when `stopRequested` turns true, and the tables keep
// what was read until then; a stopped walk reports no damage.
DatabaseReport LoadDatabase(const QString& path, Library& library, const UiText& uiText,
                            ProgressSink* progress = nullptr, const StopFn& stopRequested = {},
                            Tables tables = Tables::SongsAndPlaylists);

// The same walk over bytes already in memory.
DatabaseReport LoadDatabaseFromBytes(QByteArrayView bytes, Library& library, const UiText& uiText,
                                     ProgressSink* progress = nullptr, const StopFn& stopRequested = {});

} // namespace DatabaseLoad
