#include "library/SongRows.h"

#include "library/LargePages.h"

#include <algorithm>
#include <atomic>

SongRows SongRows::of(const Library& library, QChar decimalSign)
{
    static std::atomic<quint64> builds{0};
    SongRows built;
    built.id = ++builds;
    const qsizetype count = std::min<qsizetype>(library.SongCount, library.SongTable.size());
    built.index = SongIndex(library.SongTable);
    LargePages::reserve(built.rows, count);
    for (qsizetype i = 0; i < count; ++i) {
        built.rows.append(SongRow::fromRecord(library.SongTable.at(i), decimalSign));
        built.rows.back().songIndex = i;
    }
    return built;
}
