#include "library/DatabaseLoad.h"
#include "library/UnlistedSongs.h"
#include "settings/UiText.h"

#include "LargeDatabase.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <benchmark/benchmark.h>

// Finding the songs a database forgot on an iPod of 100,000 songs: the
// database of LargeDatabase, an empty file for each of its songs,
// and 1,000 files no entry names, 20 in each of its 50 folders. The folder
// is made once and kept in the user's cache folder; its listing is in the
// page cache after the first run, as it is right after a load.

namespace {

constexpr int kTracks = 100000;
constexpr int kUnlisted = 1000;

bool touch(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly);
}

QString largeIPod(Library& library)
{
    const QString root = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation)
                         + QStringLiteral("/zopra-bench/unlisted-%1").arg(kTracks);
    const QString database = root + QStringLiteral("/iPod_Control/iTunes/iTunesDB");
    UiText uiText;
    uiText.SetLanguage(QStringLiteral("english"));
    if (!QDir().mkpath(QFileInfo(database).path()) || !LargeDatabase::ensure(database, kTracks)
        || !DatabaseLoad::LoadDatabase(database, library, uiText).isDatabase)
        qFatal("cannot write %s", qPrintable(database));
    const QString done = root + QStringLiteral("/complete");
    if (QFile::exists(done))
        return root;
    // The database spells its paths in capitals; the folders are spelled as
    // the iTunes folder beside them, so each path is matched without regard
    // to case, the slower way.
    for (const SongRecord& song : std::as_const(library.SongTable)) {
        const QString below = song.SourcePath.section(u'\\', 3).replace(u'\\', u'/');
        const QString path = root + QStringLiteral("/iPod_Control/Music/") + below;
        if (!QDir().mkpath(QFileInfo(path).path()) || !touch(path))
            qFatal("cannot write %s", qPrintable(path));
    }
    for (int i = 0; i < kUnlisted; ++i) {
        const QString path = root
                             + QStringLiteral("/iPod_Control/Music/F%1/UNLISTED%2.mp3")
                                   .arg(i % 50, 2, 10, QLatin1Char('0'))
                                   .arg(i, 4, 10, QLatin1Char('0'));
        if (!touch(path))
            qFatal("cannot write %s", qPrintable(path));
    }
    touch(done);
    return root;
}

void BM_FindUnlistedSongs(benchmark::State& state)
{
    Library library;
    const QString root = largeIPod(library);
    std::size_t found = 0;
    for (auto _ : state) {
        const std::vector<FoundFile> unlisted = UnlistedSongs::find(root, library);
        found = unlisted.size();
        benchmark::DoNotOptimize(unlisted.data());
    }
    if (found != kUnlisted)
        state.SkipWithError("the walk did not find the files no entry names");
    state.counters["songs"] = static_cast<double>(library.SongCount);
    state.counters["unlisted"] = static_cast<double>(found);
}
BENCHMARK(BM_FindUnlistedSongs)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace
