#include "library/SongRows.h"

#include "library/LargePages.h"

#include <algorithm>

SongRows SongRows::of(const Library& library, QChar decimalSign)
{
    SongRows built;
    const qsizetype count = std::min<qsizetype>(library.SongCount, library.SongTable.size());
    built.index = SongIndex(library.SongTable);
    LargePages::reserve(built.rows, count);
    for (qsizetype i = 0; i < count; ++i) {
        built.rows.append(SongRow::fromRecord(library.SongTable.at(i), decimalSign));
        built.rows.back().songIndex = i;
    }
    return built;
}
