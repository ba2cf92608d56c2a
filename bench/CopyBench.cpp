#include "library/SongRecord.h"
#include "library/SongRow.h"
#include "settings/UiText.h"
#include "transfer/DebugLog.h"
#include "transfer/TransferRun.h"
#include "application/IPodWorker.h"
#include "application/TransferJob.h"

#include "BenchApplication.h"
#include "CpuClock.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>

#include <sys/resource.h>

// The transfer's copy against cp on the same files in one run: by default
// 2,000 files of 4 MB (ZOPRA_COPY_BENCH_FILES and ZOPRA_COPY_BENCH_MB change
// that), copied by the engine with the log and the .m3u on and no prompts,
// and by "cp -r" followed by "sync" (the engine flushes the copies before the
// run ends, so both end with the copies on the disk). Each copy starts on an
// empty destination after a sync, so neither pays for the other's write-back.
// Argument 1 writes the database's details into every copy (--tags ipod): the
// files have no tag of their own, so each gets a new one in front of its
// bytes. Then the window's event-loop gaps while one 500 MB file is copied
// on the worker.

namespace {

int envNumber(const char* name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok && value > 0 ? value : fallback;
}

// An MP3 without a tag: MPEG-1 layer III frames of 128 kbit/s at 44.1 kHz
// (417 bytes each) from the first byte, as the songs of an iPod start. Bytes
// that are no audio at all would send the tag step's reader through the
// whole file in search of a first frame, which no real song makes it do.
void writeFile(const QString& path, qint64 bytes, int seed)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write %s", qPrintable(path));
    constexpr int kFrameBytes = 417;
    QByteArray frame(kFrameBytes, char(seed));
    frame[0] = char(0xFF);
    frame[1] = char(0xFB);
    frame[2] = char(0x90);
    frame[3] = char(0x64);
    const QByteArray block = frame.repeated((1 << 20) / kFrameBytes);
    for (qint64 written = 0; written < bytes; written += block.size())
        file.write(block.constData(), std::min<qint64>(block.size(), bytes - written));
}

// User plus system seconds of this process, or of the finished child
// processes (cp and sync) with RUSAGE_CHILDREN.
double cpuSeconds(int who)
{
    rusage usage{};
    getrusage(who, &usage);
    const auto seconds = [](const timeval& t) { return double(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

void runTool(const QString& program, const QStringList& args)
{
    QProcess process;
    process.start(program, args);
    if (!process.waitForFinished(-1) || process.exitCode() != 0)
        qFatal("%s failed", qPrintable(program));
}

// The iPod folder with its songs and the rows that name them.
struct CopySet
{
    QTemporaryDir dir;
    QList<SongRow> rows;
    QList<SongRecord> songTable;

    CopySet(int files, int megabytes)
    {
        const QString music = dir.filePath(QStringLiteral("ipod/iPod_Control/Music"));
        for (int i = 0; i < files; ++i) {
            const QString folder = QStringLiteral("F%1").arg(i % 20, 2, 10, QChar(u'0'));
            const QString name = QStringLiteral("S%1.mp3").arg(i, 5, 10, QChar(u'0'));
            QDir().mkpath(music + u'/' + folder);
            writeFile(music + u'/' + folder + u'/' + name, qint64(megabytes) << 20, i);
            SongRow row;
            row.ticked = true;
            row.Title = QStringLiteral("Song %1").arg(i);
            row.Artist = QStringLiteral("Artist %1").arg(i % 50);
            row.Album = QStringLiteral("Album %1").arg(i % 200);
            row.SourcePath = QStringLiteral("\\iPod_Control\\Music\\") + folder + u'\\' + name;
            row.songIndex = i;
            rows.append(row);
            SongRecord song;
            song.Title = row.Title;
            song.Artist = row.Artist;
            song.Album = row.Album;
            song.SourcePath = row.SourcePath;
            song.Genre = QStringLiteral("Genre %1").arg(i % 7);
            song.Year = QStringLiteral("1999");
            song.Track = QString::number(i % 12 + 1);
            song.Tracks = 12;
            song.Rating = 20 * (i % 6);
            song.PlayCount = i;
            songTable.append(song);
        }
        QDir().mkpath(dir.filePath(QStringLiteral("program")));
        QFile log(dir.filePath(QStringLiteral("program/debug.txt")));
        log.open(QIODevice::WriteOnly);
    }

    QString ipod() const { return dir.filePath(QStringLiteral("ipod")); }
    QString out() const { return dir.filePath(QStringLiteral("out")); }

    void clearOut() const
    {
        QDir(out()).removeRecursively();
        runTool(QStringLiteral("sync"), {});
    }

    double engineSeconds(SongTags tags, double& cpu) const
    {
        clearOut();
        UiText uiText;
        uiText.SetLanguage(QStringLiteral("english"));
        TransferRequest request;
        request.rows = rows;
        request.songTable = songTable;
        request.outputFolderText = out();
        request.pattern = QStringLiteral("%a\\%b\\%t");
        request.exportPlaylist = true;
        request.playlistBoxText = QStringLiteral("Bench [All Songs]");
        request.IPodDrive = ipod();
        request.details = {tags, true, false};
        TransferHooks hooks;
        hooks.unattendedOptions = [] { return UnattendedOptions{true, ConflictPolicy::Overwrite}; };
        QElapsedTimer clock;
        clock.start();
        const double cpuBefore = cpuSeconds(RUSAGE_SELF) + cpuSeconds(RUSAGE_CHILDREN);
        const TransferResult result =
            TransferRun(request, uiText, DebugLog(dir.filePath(QStringLiteral("program"))), hooks).run();
        const double seconds = clock.nsecsElapsed() / 1e9;
        cpu += cpuSeconds(RUSAGE_SELF) + cpuSeconds(RUSAGE_CHILDREN) - cpuBefore;
        if (result.copied != rows.size())
            qFatal("the engine copied %d of %d", result.copied, int(rows.size()));
        return seconds;
    }

    double cpSeconds(double& cpu) const
    {
        clearOut();
        QElapsedTimer clock;
        clock.start();
        const double cpuBefore = cpuSeconds(RUSAGE_CHILDREN);
        runTool(QStringLiteral("cp"),
                {QStringLiteral("-r"), dir.filePath(QStringLiteral("ipod/iPod_Control/Music")), out()});
        // The engine's copies are on the disk when it ends; cp's only after a sync.
        runTool(QStringLiteral("sync"), {});
        cpu += cpuSeconds(RUSAGE_CHILDREN) - cpuBefore;
        return clock.nsecsElapsed() / 1e9;
    }
};

void BM_TransferVersusCp(benchmark::State& state)
{
    ensureApplication();
    const int files = envNumber("ZOPRA_COPY_BENCH_FILES", 2000);
    const int megabytes = envNumber("ZOPRA_COPY_BENCH_MB", 4);
    const CopySet set(files, megabytes);
    const SongTags tags = state.range(0) == 1 ? SongTags::IPod : SongTags::Keep;
    double engine = 0;
    double cp = 0;
    double engineCpu = 0;
    double cpCpu = 0;
    for (auto _ : state) {
        // cp, engine, engine, cp: each side goes first once.
        cp += set.cpSeconds(cpCpu);
        engine += set.engineSeconds(tags, engineCpu);
        engine += set.engineSeconds(tags, engineCpu);
        cp += set.cpSeconds(cpCpu);
        state.SetIterationTime(engine / 2);
    }
    set.clearOut();
    state.counters["files"] = files;
    state.counters["MB_each"] = megabytes;
    state.counters["engine_s"] = engine / 2 / state.iterations();
    state.counters["cp_s"] = cp / 2 / state.iterations();
    state.counters["ratio"] = engine / cp;
    // User plus system time: the wall times move with the other work on the machine.
    state.counters["engine_cpu_s"] = engineCpu / 2 / state.iterations();
    state.counters["cp_cpu_s"] = cpCpu / 2 / state.iterations();
}
BENCHMARK(BM_TransferVersusCp)->Arg(0)->Arg(1)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

// What the transfer window gets from a run, kept without drawing it: the
// window's thread only takes the progress as the program's window does.
class BenchTransferView : public TransferView
{
public:
    explicit BenchTransferView(QEventLoop& loop) : m_loop(loop) {}

    void showStage(const QString&) override { ++calls; }
    void showCurrentFile(const QString&) override { ++calls; }
    void showRetryLimit(qint64) override { ++calls; }
    void showBytes(const TransferBytes& bytes) override
    {
        ++calls;
        shownBytes = bytes;
    }
    void askExisting(const ExistingFile&, std::function<void(ExistingFileAnswer)> answer) override
    {
        answer(ExistingFileAnswer::Yes);
    }
    void showFailure(const QString& message, std::function<void()> seen) override
    {
        qWarning("%s", qPrintable(message));
        seen();
    }
    UnattendedOptions unattendedOptions() override { return {true, ConflictPolicy::Overwrite}; }
    void runFinished(const TransferResult& result, const QString&) override
    {
        copied = result.copied;
        m_loop.quit();
    }

    qint64 calls = 0;
    TransferBytes shownBytes;
    int copied = -1;

private:
    QEventLoop& m_loop;
};

// One 500 MB song copied the way the program copies it: the run on the
// worker, the window's thread only receiving its progress. The figure is the
// longest time the window's event loop went without turning (wall, and that
// thread's CPU time over the same stretch). Argument 1 copies over an
// existing file: the file system may write the new data out before it lets
// the rename replace the old file.
void BM_HandOverGapsDuring500MBCopy(benchmark::State& state)
{
    ensureApplication();
    const CopySet set(1, 500);
    const QString destination = set.out() + QStringLiteral("/Artist 0/Album 0/Song 0.mp3");
    const bool overwrite = state.range(0) == 1;
    UiText uiText;
    uiText.SetLanguage(QStringLiteral("english"));
    IPodWorker worker;
    double longestWall = 0;
    double longestCpu = 0;
    qint64 progressCalls = 0;
    for (auto _ : state) {
        state.PauseTiming();
        set.clearOut();
        if (overwrite) {
            QDir().mkpath(QFileInfo(destination).path());
            writeFile(destination, 1 << 20, 1);
            runTool(QStringLiteral("sync"), {});
        }
        state.ResumeTiming();
        QEventLoop loop;
        BenchTransferView view(loop);
        TransferJob::Run run;
        run.request.rows = set.rows;
        run.request.songTable = set.songTable;
        run.request.outputFolderText = set.out();
        run.request.pattern = QStringLiteral("%a\\%b\\%t");
        run.request.IPodDrive = set.ipod();
        // A 1 ms tick: the loop turns for it unless something holds it.
        QTimer tick;
        tick.setTimerType(Qt::PreciseTimer);
        tick.setInterval(1);
        CpuClock sinceLast;
        QObject::connect(&tick, &QTimer::timeout, [&] {
            if (sinceLast.wallMs() > longestWall) {
                longestWall = sinceLast.wallMs();
                longestCpu = sinceLast.cpuMs();
            }
            sinceLast = CpuClock();
        });
        tick.start();
        const std::shared_ptr<TransferJob> job = TransferJob::start(worker, view, uiText, std::move(run));
        loop.exec();
        job->release();
        if (view.copied != 1)
            qFatal("the copy failed");
        progressCalls += view.calls;
    }
    state.counters["longest_gap_ms"] = longestWall;
    state.counters["its_cpu_ms"] = longestCpu;
    state.counters["progress_calls"] = double(progressCalls) / state.iterations();
}
BENCHMARK(BM_HandOverGapsDuring500MBCopy)->Arg(0)->Arg(1)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace
