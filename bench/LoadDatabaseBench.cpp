#include "library/DatabaseBytes.h"
#include "library/SongIndex.h"
#include "library/mdliTunesDBLoad.h"
#include "settings/UiText.h"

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

// The load against one plain read of the same file in windows of the size
// the reader uses, in the same run; loadPerRead is the figure to watch.
double medianOf(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double plainReadMs(const QString& path)
{
    QElapsedTimer clock;
    clock.start();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    QByteArray window(DatabaseBytes::kWindowSize, Qt::Uninitialized);
    qint64 total = 0;
    for (qint64 got = 0; (got = file.read(window.data(), window.size())) > 0;)
        total += got;
    benchmark::DoNotOptimize(total);
    return clock.nsecsElapsed() / 1e6;
}

void BM_LoadDatabaseAgainstPlainRead(benchmark::State& state)
{
    const QString& path = databasePath();
    std::vector<double> reads;
    std::vector<double> loads;
    for (auto _ : state) {
        for (int run = 0; run < 9; ++run) {
            reads.push_back(plainReadMs(path));
            QElapsedTimer clock;
            clock.start();
            Library library;
            benchmark::DoNotOptimize(mdliTunesDBLoad::LoadDatabase(path, library, english()));
            loads.push_back(clock.nsecsElapsed() / 1e6);
        }
    }
    state.counters["readMs"] = medianOf(reads);
    state.counters["loadMs"] = medianOf(loads);
    state.counters["loadPerRead"] = medianOf(loads) / medianOf(reads);
}
BENCHMARK(BM_LoadDatabaseAgainstPlainRead)->Unit(benchmark::kMillisecond)->Iterations(1);

// Whole processes, side by side on the same file: zopra-cli playlists (which
// builds no song records) and zopra-cli songs (every song, printed) against
// the peer library's parse. Skipped where the peer is not built.
double processMs(const QString& program, const QStringList& args)
{
    QProcess process;
    process.setStandardOutputFile(QProcess::nullDevice());
    QElapsedTimer clock;
    clock.start();
    process.start(program, args);
    if (!process.waitForFinished(120000) || process.exitCode() != 0)
        return -1;
    return clock.nsecsElapsed() / 1e6;
}

void BM_CliPlaylistsAgainstPeerParse(benchmark::State& state)
{
#ifdef ZOPRA_GPOD_PARSE_PATH
    const QString& path = databasePath();
    const QString cli = QStringLiteral(ZOPRA_CLI_PATH);
    std::vector<double> playlists;
    std::vector<double> songs;
    std::vector<double> peer;
    for (auto _ : state) {
        for (int run = 0; run < 5; ++run) {
            playlists.push_back(processMs(cli, {QStringLiteral("playlists"), path}));
            songs.push_back(processMs(cli, {QStringLiteral("songs"), path}));
            peer.push_back(processMs(QStringLiteral(ZOPRA_GPOD_PARSE_PATH), {path}));
        }
    }
    for (const auto* times : {&playlists, &songs, &peer}) {
        if (*std::min_element(times->begin(), times->end()) < 0) {
            state.SkipWithError("a process failed");
            return;
        }
    }
    state.counters["cliMs"] = medianOf(playlists);
    state.counters["songsMs"] = medianOf(songs);
    state.counters["peerMs"] = medianOf(peer);
    state.counters["cliPerPeer"] = medianOf(playlists) / medianOf(peer);
    state.counters["songsPerPeer"] = medianOf(songs) / medianOf(peer);
#else
    for (auto _ : state) {
    }
    state.SkipWithError("libgpod-dev is not installed: no peer to compare with (scripts/setup installs it)");
#endif
}
BENCHMARK(BM_CliPlaylistsAgainstPeerParse)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
