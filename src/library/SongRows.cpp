#include "library/SongRows.h"

#include "library/LargePages.h"

#include <algorithm>
#include <atomic>
#include <thread>

namespace {

// Below this many songs a second thread costs more than it saves.
constexpr qsizetype kSongsForTwoThreads = 20000;

// The rows of songs [first, last) of the table, appended to `rows`.
void appendRows(QList<SongRow>& rows, const QList<SongRecord>& songs, qsizetype first, qsizetype last)
{
    LargePages::reserve(rows, last - first);
    for (qsizetype i = first; i < last; ++i) {
        const SongRecord& song = songs.at(i);
        rows.append(SongRow::fromRecord(song));
        rows.back().songIndex = i;
        rows.back().Description = song.Description;
    }
}

} // namespace

SongRows SongRows::of(const Library& library)
{
    static std::atomic<quint64> builds{0};
    SongRows built;
    built.id = ++builds;
    const qsizetype count = std::min<qsizetype>(library.SongCount, library.SongTable.size());
    if (count < kSongsForTwoThreads) {
        built.index = SongIndex(library.SongTable);
        appendRows(built.rows, library.SongTable, 0, count);
        return built;
    }
    // The rows are the last step before the list can show them, and the
    // window's thread waits for them: a second thread builds the index and
    // the second half. Both only read the song table.
    const qsizetype half = count / 2;
    QList<SongRow> secondHalf;
    std::thread helper([&] {
        built.index = SongIndex(library.SongTable);
        appendRows(secondHalf, library.SongTable, half, count);
    });
    LargePages::reserve(built.rows, count);
    appendRows(built.rows, library.SongTable, 0, half);
    // The helper has the index as well: while it works, this thread makes
    // present the room its half is moved into.
    LargePages::prefault(built.rows.constData() + half, (count - half) * qint64(sizeof(SongRow)));
    helper.join();
    std::move(secondHalf.begin(), secondHalf.end(), std::back_inserter(built.rows));
    return built;
}
