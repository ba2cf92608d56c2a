#include "library/DatabaseBytes.h"
#include "library/SongIndex.h"
#include "library/SongRows.h"
#include "library/DatabaseLoad.h"
#include "settings/UiText.h"

#include "CpuClock.h"
#include "LargeDatabase.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <algorithm>
#include <vector>

// Loading a database of 100,000 tracks laid out as real devices keep it,
// listing its master playlist through the index, and the memory a load
// needs. Linux only: memory is read from /proc/self/status.

namespace {

constexpr int kTracks = 100000;

// The database of `tracks` songs, written once into the user's cache folder.
QString databasePath(int tracks = kTracks)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    QDir().mkpath(folder);
    const QString file = QDir(folder).filePath(QStringLiteral("zopra-bench-%1-tracks.itdb").arg(tracks));
    if (!LargeDatabase::ensure(file, tracks))
        qFatal("cannot write %s", qPrintable(file));
    malloc_trim(0);
    return file;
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
    const QString path = databasePath();
    for (auto _ : state) {
        Library library;
        benchmark::DoNotOptimize(DatabaseLoad::LoadDatabase(path, library, english()));
        state.PauseTiming();
        setFileCounters(state, library);
        library = Library();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LoadDatabase)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(9)->ReportAggregatesOnly(true);

void BM_MasterPlaylistThroughIndex(benchmark::State& state)
{
    Library library;
    DatabaseLoad::LoadDatabase(databasePath(), library, english());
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

// The rows of every song of a loaded database, as the worker builds them
// for the list after the load: fresh memory each time, as at a start.
void timeSongRows(benchmark::State& state, const Library& library)
{
    for (auto _ : state) {
        const CpuClock clock;
        SongRows rows = SongRows::of(library);
        state.counters["cpu_ms"] = clock.cpuMs();
        state.PauseTiming();
        rows = SongRows();
        malloc_trim(0);
        state.ResumeTiming();
    }
}

void BM_SongRowsOfALoad(benchmark::State& state)
{
    Library library;
    DatabaseLoad::LoadDatabase(databasePath(), library, english());
    timeSongRows(state, library);
}
BENCHMARK(BM_SongRowsOfALoad)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5)->ReportAggregatesOnly(true);

// The same, with every song on a disc, as a device's songs mostly are: the
// benchmark's database names none.
void BM_SongRowsOfALoadWithDiscs(benchmark::State& state)
{
    Library library;
    DatabaseLoad::LoadDatabase(databasePath(), library, english());
    for (qsizetype i = 0; i < library.SongTable.size(); ++i)
        library.SongTable[i].Disc = static_cast<qint32>(1 + i % 2);
    timeSongRows(state, library);
}
BENCHMARK(BM_SongRowsOfALoadWithDiscs)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// Peak and remaining resident memory of a load, against the file's size.
void BM_LoadDatabaseMemory(benchmark::State& state)
{
    const QString path = databasePath();
    const double fileKb = static_cast<double>(QFileInfo(path).size()) / 1024.0;
    for (auto _ : state) {
        state.PauseTiming();
        malloc_trim(0);
        const qint64 before = statusKb("VmRSS:");
        resetPeak();
        state.ResumeTiming();
        Library library;
        DatabaseLoad::LoadDatabase(path, library, english());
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

// The load against one plain read of the same file in windows of the size
// the reader uses, in the same run, in wall and in CPU time; loadPerRead
// (CPU) is the figure to watch, loadPerReadWall says how far a busy
// machine's waits for a core moved it.
double medianOf(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

struct Times
{
    std::vector<double> wall;
    std::vector<double> cpu;

    void add(const CpuClock& clock)
    {
        wall.push_back(clock.wallMs());
        cpu.push_back(clock.cpuMs());
    }
};

void plainRead(const QString& path, Times& times)
{
    const CpuClock clock;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    QByteArray window(DatabaseBytes::kWindowSize, Qt::Uninitialized);
    qint64 total = 0;
    for (qint64 got = 0; (got = file.read(window.data(), window.size())) > 0;)
        total += got;
    benchmark::DoNotOptimize(total);
    times.add(clock);
}

void BM_LoadDatabaseAgainstPlainRead(benchmark::State& state)
{
    const QString path = databasePath();
    Times reads;
    Times loads;
    for (auto _ : state) {
        for (int run = 0; run < 9; ++run) {
            plainRead(path, reads);
            Library library;
            const CpuClock clock;
            benchmark::DoNotOptimize(DatabaseLoad::LoadDatabase(path, library, english()));
            loads.add(clock);
        }
    }
    state.counters["readMs"] = medianOf(reads.wall);
    state.counters["loadMs"] = medianOf(loads.wall);
    state.counters["readCpuMs"] = medianOf(reads.cpu);
    state.counters["loadCpuMs"] = medianOf(loads.cpu);
    state.counters["loadPerRead"] = medianOf(loads.cpu) / medianOf(reads.cpu);
    state.counters["loadPerReadWall"] = medianOf(loads.wall) / medianOf(reads.wall);
}
BENCHMARK(BM_LoadDatabaseAgainstPlainRead)->Unit(benchmark::kMillisecond)->Iterations(1);

// Whole processes, side by side on the same file: zopra-cli playlists (which
// builds no song records) against the peer library's parse of 100,000 songs,
// and zopra-cli songs (every song, printed) against the peer's parse that
// prints one line per song, on 50,000. The processes are timed in wall and
// in CPU time (the ratios are of CPU time). Skipped where the peer is not built.
bool runProcess(const QString& program, const QStringList& args, Times& times)
{
    QProcess process;
    process.setStandardOutputFile(QProcess::nullDevice());
    const CpuClock clock(CpuClock::Of::Children);
    process.start(program, args);
    if (!process.waitForFinished(120000) || process.exitCode() != 0)
        return false;
    times.add(clock);
    return true;
}

void setProcessCounters(benchmark::State& state, const char* name, const Times& times)
{
    state.counters[std::string(name) + "Ms"] = medianOf(times.wall);
    state.counters[std::string(name) + "CpuMs"] = medianOf(times.cpu);
}

void BM_CliPlaylistsAgainstPeerParse(benchmark::State& state)
{
#ifdef ZOPRA_GPOD_PARSE_PATH
    const QString path = databasePath();
    const QString cli = QStringLiteral(ZOPRA_CLI_PATH);
    Times playlists;
    Times peer;
    for (auto _ : state) {
        for (int run = 0; run < 5; ++run) {
            if (!runProcess(cli, {QStringLiteral("playlists"), path}, playlists)
                || !runProcess(QStringLiteral(ZOPRA_GPOD_PARSE_PATH), {path}, peer)) {
                state.SkipWithError("a process failed");
                return;
            }
        }
    }
    setProcessCounters(state, "cli", playlists);
    setProcessCounters(state, "peer", peer);
    state.counters["cliPerPeer"] = medianOf(playlists.cpu) / medianOf(peer.cpu);
#else
    for (auto _ : state) {
    }
    state.SkipWithError("libgpod-dev is not installed: no peer to compare with (scripts/setup installs it)");
#endif
}
BENCHMARK(BM_CliPlaylistsAgainstPeerParse)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_CliSongsAgainstPeerPrint(benchmark::State& state)
{
#ifdef ZOPRA_GPOD_PARSE_PATH
    const QString path = databasePath(50000);
    const QString cli = QStringLiteral(ZOPRA_CLI_PATH);
    Times songs;
    Times peer;
    for (auto _ : state) {
        for (int run = 0; run < 5; ++run) {
            if (!runProcess(cli, {QStringLiteral("songs"), path}, songs)
                || !runProcess(QStringLiteral(ZOPRA_GPOD_PARSE_PATH), {QStringLiteral("--print-tracks"), path}, peer)) {
                state.SkipWithError("a process failed");
                return;
            }
        }
    }
    setProcessCounters(state, "songs", songs);
    setProcessCounters(state, "peer", peer);
    state.counters["songsPerPeer"] = medianOf(songs.cpu) / medianOf(peer.cpu);
    state.counters["songsPerPeerWall"] = medianOf(songs.wall) / medianOf(peer.wall);
#else
    for (auto _ : state) {
    }
    state.SkipWithError("libgpod-dev is not installed: no peer to compare with (scripts/setup installs it)");
#endif
}
BENCHMARK(BM_CliSongsAgainstPeerPrint)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
