#include "library/DevicePlaylist.h"
#include "transfer/AllPlaylistsExport.h"
#include "transfer/NameReservations.h"

#include <QList>
#include <QString>

#include <benchmark/benchmark.h>

// Naming the .m3u8 file of every playlist: N playlists of one name are
// numbered " (2)" to " (N)". The time per playlist stays flat as N grows
// (perPlaylistUs), as the songs' numbering does; the other argument gives
// every playlist a name of its own, for comparison.

namespace {

QList<DevicePlaylist> playlists(int count, bool sameName)
{
    QList<DevicePlaylist> lists(count);
    for (int i = 0; i < count; ++i)
        lists[i].PlayListName = sameName ? QStringLiteral("Recently Added") : QStringLiteral("Playlist %1").arg(i);
    return lists;
}

void BM_PlaylistFileNames(benchmark::State& state)
{
    const int count = int(state.range(0));
    const QList<DevicePlaylist> lists = playlists(count, state.range(1) == 1);
    for (auto _ : state) {
        NameReservations reserved;
        benchmark::DoNotOptimize(AllPlaylistsExport::fileNames(lists, reserved));
    }
    state.counters["playlists"] = count;
    state.counters["perPlaylistUs"] = benchmark::Counter(
        double(count) * 1e-6, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PlaylistFileNames)
    ->ArgNames({"playlists", "sameName"})
    ->Args({1500, 1})
    ->Args({6000, 1})
    ->Args({24000, 1})
    ->Args({6000, 0})
    ->Unit(benchmark::kMillisecond);

} // namespace
