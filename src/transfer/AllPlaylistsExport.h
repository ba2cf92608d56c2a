#pragma once

#include "library/DevicePlaylist.h"
#include "library/SongIndex.h"
#include "library/SongRecord.h"
#include "transfer/DestinationNames.h"
#include "transfer/PlacedSongs.h"
#include "transfer/TransferFailure.h"

#include <QList>
#include <QString>
#include <QStringList>

// Every playlist of the database as an extended M3U file in the output
// folder, "<playlist name>.m3u8", written when a run ends. Each lists, in
// entry order, the songs that are in the output folder by then (PlacedSongs),
// with paths relative to the output folder and "/" separators, so that the
// folder still plays when it is moved (a path that starts with "#" is
// written "./#...", as players take such a line for a comment). UTF-8 without
// BOM, LF line ends; each file is written to a temporary name and renamed
// into place.
class AllPlaylistsExport
{
public:
    // `outputFolder` is the run's prepared folder (ending in a separator);
    // `placed` says where each song of `songTable` is in it. The playlists'
    // names are reserved beside the songs' in `names`.
    AllPlaylistsExport(const QList<SongRecord>& songTable, DestinationNames& names, const PlacedSongs& placed,
                       QString outputFolder);

    // The file names (extension included) of the playlists, in table order:
    // each name cleaned as a destination name is, and a name that another
    // file of the run holds (a song, an earlier playlist, compared without
    // regard to letter case) told apart by " (2)", " (3)".
    static QStringList fileNames(const QList<DevicePlaylist>& playlists, NameReservations& reserved);

    // The contents of one playlist file.
    QByteArray content(const DevicePlaylist& playlist) const;

    // Writes the file of every playlist, creating the output folder when it
    // is missing.
    QList<TransferFailure> write(const QList<DevicePlaylist>& playlists) const;

private:
    const QList<SongRecord>& m_songTable;
    DestinationNames& m_names;
    const PlacedSongs& m_placed;
    SongIndex m_index;
    QString m_outputFolder;
};
