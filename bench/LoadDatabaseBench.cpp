#include "library/RateLimitedYield.h"
#include "library/SongIndex.h"
#include "library/mdliTunesDBLoad.h"
#include "settings/UiText.h"

#include "LargeDatabase.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <benchmark/benchmark.h>

#include <malloc.h>

// Loading a database of 100,000 tracks laid out as real devices keep it,
// listing its master playlist through the index, and the memory a load
// needs. Linux only: memory is read from /proc/self/status.

namespace {

constexpr int kTracks = 100000;

const QString& databasePath()
{
    static const QString path = [] {
        QString folder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
        if (folder.isEmpty())
            folder = QDir::tempPath();
        QDir().mkpath(folder);
        const QString file = QDir(folder).filePath(QStringLiteral("zopra-bench-%1-tracks.itdb").arg(kTracks));
        if (!LargeDatabase::ensure(file, kTracks))
            qFatal("cannot write %s", qPrintable(file));
        malloc_trim(0);
        return file;
    }();
    return path;
}

const UiText& english()
{
    static const UiText text = [] {
        UiText t;
        t.SetLanguage(QStringLiteral("english"));
        return t;
    }();
    return text;
}

// kB figures of /proc/self/status.
qint64 statusKb(const char* key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(qstrlen(key)).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

void resetPeak()
{
    QFile clearRefs(QStringLiteral("/proc/self/clear_refs"));
    if (clearRefs.open(QIODevice::WriteOnly))
        clearRefs.write("5");
}

void setFileCounters(benchmark::State& state, const Library& library)
{
    state.counters["songs"] = static_cast<double>(library.SongCount);
    state.counters["MB"] = static_cast<double>(QFileInfo(databasePath()).size()) / 1e6;
}

void BM_LoadDatabase(benchmark::State& state)
{
    const QString& path = databasePath();
    for (auto _ : state) {
        Library library;
        benchmark::DoNotOptimize(mdliTunesDBLoad::LoadDatabase(path, library, english()));
        state.PauseTiming();
        setFileCounters(state, library);
        library = Library();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LoadDatabase)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(9)->ReportAggregatesOnly(true);

void BM_LoadDatabaseNoOpHandOver(benchmark::State& state)
{
    const QString& path = databasePath();
    int calls = 0;
    const YieldFn noOp = [&calls] { ++calls; };
    for (auto _ : state) {
        Library library;
        benchmark::DoNotOptimize(mdliTunesDBLoad::LoadDatabase(path, library, english(), nullptr, noOp));
        state.PauseTiming();
        library = Library();
        state.ResumeTiming();
    }
    benchmark::DoNotOptimize(calls);
}
BENCHMARK(BM_LoadDatabaseNoOpHandOver)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

// The hand-over as the window passes it: rate-limited to every 10 ms.
void BM_LoadDatabaseRateLimitedHandOver(benchmark::State& state)
{
    const QString& path = databasePath();
    int calls = 0;
    RateLimitedYield limited([&calls] { ++calls; });
    const YieldFn handOver = limited.asFunction();
    for (auto _ : state) {
        Library library;
        benchmark::DoNotOptimize(mdliTunesDBLoad::LoadDatabase(path, library, english(), nullptr, handOver));
        state.PauseTiming();
        library = Library();
        state.ResumeTiming();
    }
    state.counters["handOvers"] = calls;
}
BENCHMARK(BM_LoadDatabaseRateLimitedHandOver)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

void BM_MasterPlaylistThroughIndex(benchmark::State& state)
{
    Library library;
    mdliTunesDBLoad::LoadDatabase(databasePath(), library, english());
    qsizetype listed = 0;
    for (auto _ : state) {
        const SongIndex index(library.SongTable);
        const QList<qsizetype> rows = index.songsOf(library.PlaylistTable.value(0));
        listed = rows.size();
        benchmark::DoNotOptimize(rows.data());
    }
    state.counters["listed"] = static_cast<double>(listed);
}
BENCHMARK(BM_MasterPlaylistThroughIndex)->Unit(benchmark::kMillisecond);

// Peak and remaining resident memory of a load, against the file's size.
void BM_LoadDatabaseMemory(benchmark::State& state)
{
    const QString& path = databasePath();
    const double fileKb = static_cast<double>(QFileInfo(path).size()) / 1024.0;
    for (auto _ : state) {
        state.PauseTiming();
        malloc_trim(0);
        const qint64 before = statusKb("VmRSS:");
        resetPeak();
        state.ResumeTiming();
        Library library;
        mdliTunesDBLoad::LoadDatabase(path, library, english());
        state.PauseTiming();
        const qint64 peak = statusKb("VmHWM:");
        const qint64 after = statusKb("VmRSS:");
        state.counters["fileMB"] = fileKb / 1024.0;
        state.counters["baseMB"] = before / 1024.0;
        state.counters["peakMB"] = peak / 1024.0;
        state.counters["afterMB"] = after / 1024.0;
        state.counters["peakPerFile"] = peak / fileKb;
        state.counters["afterPerFile"] = after / fileKb;
        state.counters["tablesPerFile"] = (after - before) / fileKb;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LoadDatabaseMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
