#include "library/AudioFileMaker.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include <benchmark/benchmark.h>

// zopra-cli songs --from-files, the whole program, on an iPod folder of
// tagged MPEG files without a database: the time for 10,000 files with the
// files in the page cache, and the peak memory (through /usr/bin/time) for
// 100,000 (ZOPRA_FROMFILES_BENCH_MEMORY_FILES changes that). The folders are
// made once by TagLib and kept in the user's cache folder.

namespace {

int envNumber(const char* name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok && value > 0 ? value : fallback;
}

// An iPod root with `files` songs of one frame each, 20 folders as a device
// spreads them, every song with its own title.
QString taggedIPod(int files)
{
    const QString root = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation)
                         + QStringLiteral("/zopra-bench/tagged-%1").arg(files);
    const QString done = root + QStringLiteral("/complete");
    if (QFile::exists(done))
        return root;
    QDir(root).removeRecursively();
    const QString music = root + QStringLiteral("/iPod_Control/Music");
    for (int i = 0; i < files; ++i) {
        const QString folder = music + QStringLiteral("/F%1").arg(i % 20, 2, 10, QChar(u'0'));
        if (i < 20)
            QDir().mkpath(folder);
        const QString path = folder + QStringLiteral("/S%1.mp3").arg(i, 6, 10, QChar(u'0'));
        AudioFileMaker::Tags tags;
        tags.title = QStringLiteral("Song %1").arg(i);
        tags.artist = QStringLiteral("Artist %1").arg(i % 300);
        tags.album = QStringLiteral("Album %1").arg(i % 1000);
        tags.genre = QStringLiteral("Rock");
        tags.year = 1990 + i % 30;
        tags.track = 1 + i % 12;
        if (!AudioFileMaker::writeMpeg(path, 1) || !AudioFileMaker::setTags(path, tags))
            qFatal("cannot write %s", qPrintable(path));
    }
    QFile(done).open(QIODevice::WriteOnly);
    return root;
}

void runCli(const QStringList& program, const QStringList& args, QByteArray* errors = nullptr)
{
    QProcess process;
    process.setStandardOutputFile(QProcess::nullDevice());
    process.start(program.first(), program.mid(1) + args);
    if (!process.waitForFinished(-1) || process.exitCode() != 0)
        qFatal("%s failed", qPrintable(program.join(u' ')));
    if (errors)
        *errors = process.readAllStandardError();
}

void BM_SongsFromFiles(benchmark::State& state)
{
    const int files = static_cast<int>(state.range(0));
    const QString root = taggedIPod(files);
    const QStringList cli{QStringLiteral(ZOPRA_CLI_PATH)};
    const QStringList args{QStringLiteral("songs"), root, QStringLiteral("--from-files")};
    runCli(cli, args); // warms the page cache
    for (auto _ : state)
        runCli(cli, args);
    state.counters["files"] = files;
}
BENCHMARK(BM_SongsFromFiles)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

void BM_SongsFromFilesPeakMemory(benchmark::State& state)
{
    const int files = envNumber("ZOPRA_FROMFILES_BENCH_MEMORY_FILES", 100000);
    const QString root = taggedIPod(files);
    const QStringList timed{QStringLiteral("/usr/bin/time"), QStringLiteral("-f"), QStringLiteral("peakKB=%M"),
                            QStringLiteral(ZOPRA_CLI_PATH)};
    QByteArray errors;
    for (auto _ : state)
        runCli(timed, {QStringLiteral("songs"), root, QStringLiteral("--from-files")}, &errors);
    const qsizetype at = errors.lastIndexOf("peakKB=");
    state.counters["files"] = files;
    state.counters["peakMB"] = at < 0 ? -1.0 : errors.mid(at + 7).trimmed().toDouble() / 1024.0;
}
BENCHMARK(BM_SongsFromFilesPeakMemory)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

} // namespace
