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
        const SongRecord& song = library.SongTable.at(i);
        built.rows.append(SongRow::fromRecord(song, decimalSign));
        built.rows.back().songIndex = i;
        built.rows.back().Description = song.Description;
    }
    return built;
}
