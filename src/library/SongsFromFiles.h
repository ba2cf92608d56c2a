#pragma once

#include "library/Library.h"

// What a damaged database leaves and what the iPod's files give, put
// together: every song read from the database stays as it was read (its
// details are fuller than a file's tags), and of the songs read from the
// files only those whose file the database did not name are added, to the
// song table and to the first playlist. Paths are matched without regard to
// case, as the iPod's disk does.
struct SongsFromFiles
{
    qsizetype fromDatabase = 0;
    qsizetype fromFiles = 0;

    static SongsFromFiles addUnnamed(Library& database, const Library& files);
};
