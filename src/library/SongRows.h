#pragma once

#include "library/Library.h"
#include "library/SongIndex.h"
#include "library/SongRow.h"

#include <QList>

// The list's row of every song of a library, with its tooltip, and the index
// of its playlist entries: built once per load, where the songs were read, so
// that the window only takes them.
struct SongRows
{
    QList<SongRow> rows;
    SongIndex index;
    // Tells the rows of one build from those of another: what is made from
    // them later (on another thread) names the rows it belongs to.
    quint64 id = 0;

    static SongRows of(const Library& library);
};
