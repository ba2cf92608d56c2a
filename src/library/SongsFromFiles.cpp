#include "library/SongsFromFiles.h"

#include <QSet>

#include <algorithm>

SongsFromFiles SongsFromFiles::addUnnamed(Library& database, const Library& files)
{
    // Ids of the file songs count from 1 and would meet the database's own:
    // each added song takes the next id that no song or playlist entry of the
    // database names, so that no playlist lists a song it did not hold.
    QSet<qint32> usedIds;
    for (const SongRecord& song : std::as_const(database.SongTable))
        usedIds.insert(song.TrackId);
    for (const DevicePlaylist& playlist : std::as_const(database.PlaylistTable)) {
        for (qsizetype i = 0; i < playlist.Songs.ListCount(); ++i)
            usedIds.insert(playlist.Songs.List(i).toInt());
    }
    qint32 nextId = 0;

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
        do
            ++nextId;
        while (usedIds.contains(nextId));
        song.TrackId = nextId;
        master.AddNumber(song.TrackId);
        database.SongTable.append(std::move(song));
        ++counts.fromFiles;
    }
    database.SongCount = database.SongTable.size();
    return counts;
}
