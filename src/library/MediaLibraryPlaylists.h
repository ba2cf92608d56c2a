#pragma once

#include "library/DevicePlaylist.h"

#include <QHash>
#include <QList>
#include <QStringList>

class SqliteReader;

// The playlists of a MediaLibrary.sqlitedb: the rows of its container table
// that have a name, each with its items in order. Newer systems list the
// items in a table of their own (container_items: container, item,
// position); older ones pack the item ids into the playlist's row
// (item_pid_data, 64-bit little-endian ids). Both are read; ids that name no
// song are left out.
namespace MediaLibraryPlaylists {

// `trackIds` maps an item id to the song's track id in the library.
// Problems met on the way go to `problems`, one line each.
QList<DevicePlaylist> read(const SqliteReader& database, const QHash<qint64, qint32>& trackIds, QStringList* problems);

} // namespace MediaLibraryPlaylists
