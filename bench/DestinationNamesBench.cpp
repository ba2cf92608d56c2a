#include "library/SongRecord.h"
#include "transfer/DestinationNames.h"

#include <QList>
#include <QString>

#include <benchmark/benchmark.h>

// Settling the destination of every song before a run starts: 100,000 songs
// under the default pattern, with names as a large library has them (long
// titles, letters outside ASCII, one album in fifty holding the same title
// twice), and under a pattern without the title, where whole albums share a
// name and each song is numbered.

namespace {

constexpr int kSongs = 100000;

QList<SongRecord> songTable()
{
    QList<SongRecord> table;
    table.reserve(kSongs);
    for (int i = 0; i < kSongs; ++i) {
        SongRecord song;
        song.Artist = QStringLiteral("Artist Name %1 \u00e9\u00e8").arg(i % 2000);
        song.Album = QStringLiteral("The Album Called %1 (Deluxe Edition)").arg(i % 8000);
        // Every fiftieth album repeats its first title.
        const int track = (i / 8000) % 12;
        song.Title = (i % 8000) % 50 == 0 && track == 1 ? QStringLiteral("A Song Title Of Some Length %1").arg(i % 8000)
                                                        : QStringLiteral("A Song Title Of Some Length %1").arg(i);
        song.Track = QStringLiteral("%1").arg(track + 1, 2, 10, QChar(u'0'));
        song.Year = QStringLiteral("1999");
        song.Genre = QStringLiteral("Rock");
        song.SourcePath = QStringLiteral("\\iPod_Control\\Music\\F%1\\ABCD%2.mp3").arg(i % 50).arg(i);
        table.append(song);
    }
    return table;
}

void BM_DestinationNames100k(benchmark::State& state)
{
    const QList<SongRecord> table = songTable();
    const QString pattern = state.range(0) == 0 ? QStringLiteral("%a\\%b\\%t") : QStringLiteral("%a\\%b");
    for (auto _ : state) {
        const DestinationNames names(table, pattern, QStringLiteral("/home/user/Music/"), QStringLiteral("Unknown"));
        benchmark::DoNotOptimize(names.destination(kSongs - 1));
    }
    state.counters["songs"] = kSongs;
}
BENCHMARK(BM_DestinationNames100k)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
