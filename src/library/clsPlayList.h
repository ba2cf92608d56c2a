#pragma once

#include "library/clsList.h"

#include <QString>

// One playlist of the database: its shown name and its entries in file order.
struct clsPlayList
{
    QString PlayListName;
    clsList Songs;
};

Q_DECLARE_TYPEINFO(clsPlayList, Q_RELOCATABLE_TYPE);
