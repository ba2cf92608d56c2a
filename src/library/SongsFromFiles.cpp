#include "library/SongsFromFiles.h"

#include "library/FreeTrackIds.h"

#include <QSet>

#include <algorithm>

SongsFromFiles SongsFromFiles::addUnnamed(Library& database, const Library& files)
{
    // Ids of the file songs count from 1 and would meet the database's own.
    FreeTrackIds ids(database);

    // A record cut short by the damage is not a song.
    database.SongTable.resize(std::min(database.SongCount, database.SongTable.size()));
    SongsFromFiles counts;
    counts.fromDatabase = database.SongTable.size();
    QSet<QString> named;
    named.reserve(database.SongTable.size());
    for (const SongRecord& song : std::as_const(database.SongTable))
        named.insert(song.SourcePath.toCaseFolded());
    if (database.PlaylistTable.isEmpty()) {
        DevicePlaylist master;
        master.PlayListName = files.PlaylistTable.isEmpty() ? QString() : files.PlaylistTable.first().PlayListName;
        database.PlaylistTable.append(std::move(master));
    }
    PlaylistEntries& master = database.PlaylistTable.first().Songs;

    const qsizetype fileSongs = std::min(files.SongCount, files.SongTable.size());
    for (qsizetype i = 0; i < fileSongs; ++i) {
        SongRecord song = files.SongTable.at(i);
        if (named.contains(song.SourcePath.toCaseFolded()))
            continue;
        song.TrackId = ids.next();
        master.AddNumber(song.TrackId);
        database.SongTable.append(std::move(song));
        ++counts.fromFiles;
    }
    database.SongCount = database.SongTable.size();
    return counts;
}
