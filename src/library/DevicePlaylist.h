#pragma once

#include "library/PlaylistEntries.h"

#include <QString>

// One playlist of the database: its shown name and its entries in file order.
struct DevicePlaylist
{
    QString PlayListName;
    PlaylistEntries Songs;
};

Q_DECLARE_TYPEINFO(DevicePlaylist, Q_RELOCATABLE_TYPE);
