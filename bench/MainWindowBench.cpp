#include "library/SongRows.h"
#include "settings/AppState.h"
#include "ui/SongListModel.h"
#include "ui/SongListPage.h"
#include "ui/SongSortRanks.h"
#include "ui/MainWindow.h"
#include "ui/worker/LibraryLoader.h"
#include "web/LinkTargets.h"

#include "FakeDriveList.h"
#include "FakeSettingsStore.h"
#include "FixedFreeSpaceService.h"
#include "RecordingShellOpener.h"
#include "ScriptedNoIPodPrompt.h"
#include "TestIPod.h"

#include "BenchApplication.h"
#include "CpuClock.h"

#include <QAction>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

namespace {

constexpr int kSongs = 100000;

const char* const kGenres[] = {"Rock",  "Pop",     "Jazz",      "Folk",    "Blues",   "Soul",
                               "Metal", "Ambient", "Classical", "Hip Hop", "Country", "Reggae"};

// Window benchmarks share the executable with core ones and its main, so the
// application object is made on first use, on Qt's offscreen platform, and
// kept to the end.

// An iPod of 100,000 songs, written once per run into a temporary folder,
// or into ZOPRA_BENCH_IPOD when set, so the program itself can be started on
// it (zopra --ipod DIR) to measure its memory.
const QString& largeIPod()
{
    static QTemporaryDir dir;
    static const QString root = [] {
        const QString kept = qEnvironmentVariable("ZOPRA_BENCH_IPOD");
        ITunesDbWriter::Database db;
        ITunesDbWriter::Playlist master{QStringLiteral("Large"), {}, {}};
        db.tracks.reserve(kSongs);
        master.trackIds.reserve(kSongs);
        for (int i = 1; i <= kSongs; ++i) {
            db.tracks.append(
                TestIPod::song(i, QStringLiteral("Song title %1").arg(i), QStringLiteral("Artist %1").arg(i % 997),
                               QStringLiteral("Album %1").arg(i % 4999), QString::fromLatin1(kGenres[i % 12]),
                               QStringLiteral(":iPod_Control:Music:F%1:S%2.mp3").arg(i % 50, 2, 10, QChar(u'0')).arg(i),
                               3000000 + i, 1960 + i % 60));
            master.trackIds.append(i);
        }
        db.playlists = {master};
        const QString path = kept.isEmpty() ? dir.path() + QStringLiteral("/ipod") : kept;
        TestIPod::write(path, db);
        return path;
    }();
    return root;
}

// The main window over the large iPod, with every outside service faked.
struct LoadedWindow
{
    AppState state;
    FakeDriveList drives;
    FakeSettingsStore settings;
    RecordingShellOpener shell;
    FixedFreeSpaceService freeSpace{1LL << 34};
    LinkTargets links;
    ScriptedNoIPodPrompt prompt;
    std::unique_ptr<MainWindow> window;

    LoadedWindow()
    {
        ensureApplication();
        drives.roots = {largeIPod()};
        window =
            std::make_unique<MainWindow>(state, MainWindowServices{drives, settings, shell, freeSpace, links, &prompt});
        QObject::connect(window->findChild<LibraryLoader*>(), &LibraryLoader::sortRanksMade, window.get(),
                         [this] { ranked = true; });
        window->Load();
        window->show();
        // Listed once the search box is enabled: the last step of the first activation.
        while (!window->songListPage()->XPSearch()->isEnabled())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    ~LoadedWindow() { window->close(); }

    // Until the sort ranks, made on the worker after the list is shown, are in.
    void waitForSortRanks()
    {
        while (!ranked)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }

    bool ranked = false;
};

// Made once and kept to the end, like the application object.
LoadedWindow& shared()
{
    static LoadedWindow* loaded = new LoadedWindow;
    return *loaded;
}

qint64 residentKilobytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

// From creating the window to the master playlist listed: the start of the
// program less the process's own start-up.
void BM_FirstWindowListed(benchmark::State& state)
{
    largeIPod();
    for (auto _ : state) {
        LoadedWindow loaded;
        benchmark::DoNotOptimize(loaded.window->songListPage()->model()->rowCount());
        state.PauseTiming();
        loaded.window->close();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FirstWindowListed)->Unit(benchmark::kMillisecond)->Iterations(3);

// The longest time the window's event loop went without turning: in wall
// time, and in the CPU time of the window's thread over that same stretch,
// which says how much of it was work rather than a wait for a core on a busy
// machine.
struct LongestGap
{
    double wallMs = 0;
    double cpuMs = 0;
};

// The longest time the window's event loop went without turning, from the
// window on screen until the master playlist of 100,000 songs is listed:
// the load runs on the worker, the fill on the window's thread.
void BM_EventLoopGapsDuringLoadAndFill(benchmark::State& state)
{
    largeIPod();
    ensureApplication();
    LongestGap longest;
    for (auto _ : state) {
        CpuClock sinceLast;
        bool started = false;
        const auto turn = [&] {
            // The first turn comes once the window is built and shown.
            if (started && sinceLast.wallMs() > longest.wallMs)
                longest = {sinceLast.wallMs(), sinceLast.cpuMs()};
            started = true;
            sinceLast = CpuClock();
        };
        QTimer tick;
        tick.setInterval(0);
        QObject::connect(&tick, &QTimer::timeout, turn);
        tick.start();
        LoadedWindow loaded;
        turn();
        state.PauseTiming();
        tick.stop();
        loaded.window->close();
        state.ResumeTiming();
    }
    state.counters["longest_gap_ms"] = longest.wallMs;
    state.counters["its_cpu_ms"] = longest.cpuMs;
}
BENCHMARK(BM_EventLoopGapsDuringLoadAndFill)->Unit(benchmark::kMillisecond)->Iterations(3);

// The longest gap while `act`, posted to the event loop, ran and until
// `done()` held.
LongestGap gapsDuring(const std::function<void()>& act, const std::function<bool()>& done)
{
    LongestGap longest;
    CpuClock sinceLast;
    QEventLoop loop;
    QTimer tick;
    tick.setInterval(0);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        if (sinceLast.wallMs() > longest.wallMs)
            longest = {sinceLast.wallMs(), sinceLast.cpuMs()};
        sinceLast = CpuClock();
        if (done())
            loop.quit();
    });
    tick.start();
    QTimer::singleShot(0, act);
    loop.exec();
    return longest;
}

void setGapCounters(benchmark::State& state, const std::vector<LongestGap>& gaps)
{
    LongestGap longest;
    for (const LongestGap& gap : gaps) {
        if (gap.wallMs > longest.wallMs)
            longest = gap;
    }
    state.counters["longest_gap_ms"] = longest.wallMs;
    state.counters["its_cpu_ms"] = longest.cpuMs;
}

// A click on a column's header over 100,000 rows, each column in turn, as
// the header sends it: the sort's longest gap.
void BM_EventLoopGapsDuringSort(benchmark::State& state)
{
    SongListPage* page = shared().window->songListPage();
    shared().waitForSortRanks();
    std::vector<LongestGap> gaps;
    for (auto _ : state) {
        for (int column = SongListModel::Title; column < SongListModel::Bytes; ++column) {
            bool sorted = false;
            gaps.push_back(gapsDuring(
                [&] {
                    emit page->LV()->header()->sectionClicked(column);
                    sorted = true;
                },
                [&] { return sorted && page->model()->sortColumn() == column; }));
        }
    }
    setGapCounters(state, gaps);
}
BENCHMARK(BM_EventLoopGapsDuringSort)->Unit(benchmark::kMillisecond)->Iterations(2);

// The first keystroke of a search after a load, which also prepares every
// song's search text (the list still sorted by the last column clicked),
// then one that narrows it, and the box emptied again (the whole list back).
void BM_EventLoopGapsDuringSearch(benchmark::State& state)
{
    SongListPage* page = shared().window->songListPage();
    QLineEdit* search = page->XPSearch();
    std::vector<LongestGap> gaps;
    for (auto _ : state) {
        state.PauseTiming();
        // What a load hands over: new rows, then their sort ranks.
        SongRows rows = SongRows::of(shared().state.library);
        std::shared_ptr<const SongSortRanks> ranks = SongSortRanks::of(rows.rows, rows.id);
        page->adoptRows(std::move(rows));
        page->adoptSortRanks(ranks);
        page->FillSongList(0);
        state.ResumeTiming();
        for (const QString& text : {QStringLiteral("a"), QStringLiteral("artist 9"), QString()}) {
            bool typed = false;
            gaps.push_back(gapsDuring(
                [&] {
                    search->setText(text);
                    typed = true;
                },
                [&] { return typed; }));
        }
    }
    setGapCounters(state, gaps);
}
BENCHMARK(BM_EventLoopGapsDuringSearch)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_FillSongListMaster(benchmark::State& state)
{
    SongListPage* page = shared().window->songListPage();
    for (auto _ : state) {
        page->FillSongList(0);
        benchmark::DoNotOptimize(page->model()->rowCount());
    }
    state.counters["rows"] = page->model()->rowCount();
}
BENCHMARK(BM_FillSongListMaster)->Unit(benchmark::kMillisecond);

// One keystroke that narrows "son" to "song 9" style searches over the whole table.
void BM_SearchKeystroke(benchmark::State& state)
{
    QLineEdit* search = shared().window->songListPage()->XPSearch();
    const QString texts[] = {QStringLiteral("artist 99"), QStringLiteral("artist 9")};
    int i = 0;
    for (auto _ : state)
        search->setText(texts[i++ % 2]);
    state.counters["rows"] = shared().window->songListPage()->model()->rowCount();
    search->clear();
}
BENCHMARK(BM_SearchKeystroke)->Unit(benchmark::kMillisecond);

void BM_SearchKeystrokeMatchingAll(benchmark::State& state)
{
    QLineEdit* search = shared().window->songListPage()->XPSearch();
    const QString texts[] = {QStringLiteral("s"), QStringLiteral("so")};
    int i = 0;
    for (auto _ : state)
        search->setText(texts[i++ % 2]);
    state.counters["rows"] = shared().window->songListPage()->model()->rowCount();
    search->clear();
}
BENCHMARK(BM_SearchKeystrokeMatchingAll)->Unit(benchmark::kMillisecond);

void BM_ColumnSort(benchmark::State& state)
{
    SongListModel* model = shared().window->songListPage()->model();
    for (auto _ : state)
        model->ColumnClick(SongListModel::Artist);
    state.counters["rows"] = model->rowCount();
}
BENCHMARK(BM_ColumnSort)->Unit(benchmark::kMillisecond);

void BM_SelectAll(benchmark::State& state)
{
    SongListPage* page = shared().window->songListPage();
    for (auto _ : state) {
        page->selectAllAction()->trigger();
        state.PauseTiming();
        page->deselectAllAction()->trigger();
        state.ResumeTiming();
    }
    state.counters["rows"] = page->model()->rowCount();
}
BENCHMARK(BM_SelectAll)->Unit(benchmark::kMillisecond);

void BM_ResidentMemory(benchmark::State& state)
{
    shared();
    for (auto _ : state)
        benchmark::DoNotOptimize(residentKilobytes());
    state.counters["rss_MB"] = static_cast<double>(residentKilobytes()) / 1024.0;
}
BENCHMARK(BM_ResidentMemory)->Iterations(1);

} // namespace
