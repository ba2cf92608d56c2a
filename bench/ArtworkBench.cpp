#include "device/DemoCovers.h"
#include "library/artwork/ArtworkDbWriter.h"
#include "library/artwork/ArtworkLibrary.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <benchmark/benchmark.h>

// The cover art of 2,000 albums as an iPod classic keeps it (three sizes per
// picture, the largest 320 x 320): reading the index alone, which is what a
// load does, and decoding every album's largest picture. Target: all 2,000
// decoded in under a second.

namespace {

constexpr int kAlbums = 2000;

const QString& ipodRoot()
{
    static const QString root = [] {
        QString folder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
        if (folder.isEmpty())
            folder = QDir::tempPath();
        const QString path = QDir(folder).filePath(QStringLiteral("zopra-bench-art-%1").arg(kAlbums));
        if (QFileInfo::exists(path + QStringLiteral("/iPod_Control/Artwork/ArtworkDB")))
            return path;
        ArtworkDbWriter writer;
        for (int album = 0; album < kAlbums; ++album)
            writer.addPicture(100 + album, 0x1000 + album, DemoCovers::album(album), {1061, 1055, 1060});
        QString error;
        if (!QDir().mkpath(path) || !writer.writeTo(path, &error))
            qFatal("cannot write %s: %s", qPrintable(path), qPrintable(error));
        return path;
    }();
    return root;
}

void BM_ArtworkIndexLoad(benchmark::State& state)
{
    const QString& root = ipodRoot();
    for (auto _ : state) {
        ArtworkLibrary library;
        library.load(root);
        if (library.pictureCount() != kAlbums)
            state.SkipWithError("pictures missing");
    }
}
BENCHMARK(BM_ArtworkIndexLoad)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ArtworkDecodeAllAlbums(benchmark::State& state)
{
    const QString& root = ipodRoot();
    qint64 pixels = 0;
    for (auto _ : state) {
        ArtworkLibrary library;
        library.load(root);
        for (qsizetype i = 0; i < library.pictureCount(); ++i) {
            const auto picture = library.pictureAt(i);
            if (!picture) {
                state.SkipWithError("picture not decoded");
                return;
            }
            pixels += qint64(picture->width) * picture->height;
        }
    }
    state.counters["albums"] = kAlbums;
    state.counters["pixels/s"] = benchmark::Counter(double(pixels), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ArtworkDecodeAllAlbums)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

} // namespace
