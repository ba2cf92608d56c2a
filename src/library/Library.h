#pragma once

#include "library/SongRecord.h"
#include "library/DevicePlaylist.h"

#include <QList>
#include <QString>

// The song and playlist tables of the last database load. Only the reader
// writes them; SongCount stays 0 while a load runs.
struct Library
{
    QList<SongRecord> SongTable;
    qsizetype SongCount = 0;
    QList<DevicePlaylist> PlaylistTable;
    QString IPodName;

    qsizetype PlaylistCount() const { return PlaylistTable.size(); }
};
