#pragma once

#include "library/Library.h"
#include "library/SongIndex.h"
#include "library/SongRow.h"

#include <QList>

// The list's row of every song of a library and the index of its playlist
// entries: built once per load, where the songs were read, so that the
// window only takes them.
struct SongRows
{
    QList<SongRow> rows;
    SongIndex index;

    static SongRows of(const Library& library, QChar decimalSign);
};
