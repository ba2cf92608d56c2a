#include "device/DiskImageVolume.h"
#include "transfer/FileCopier.h"
#include "transfer/QtSourceFiles.h"

#include "DiskImages.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

// An iPod read from a FAT32 image beside the same files in a folder: by
// default 20 music folders of 250 songs of 64 KB (ZOPRA_IMAGE_BENCH_SONGS
// changes the count), listed (every folder's entries) and copied (every song
// through the copy's engine, to an emptied destination). The image is opened
// anew for each listing, so its folders are read from the image every time.

namespace {

constexpr int kFolders = 20;
constexpr qint64 kSongBytes = 64 * 1024;

int songCount()
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue("ZOPRA_IMAGE_BENCH_SONGS", &ok);
    return ok && value > 0 ? value : 5000;
}

struct BenchIPod
{
    QTemporaryDir dir;
    QString tree;
    QString image;
    QStringList songs; // paths below the root, "/" between parts
    bool ready = false;
};

const BenchIPod& benchIPod()
{
    static BenchIPod ipod = [] {
        BenchIPod made;
        made.tree = made.dir.filePath(QStringLiteral("tree"));
        made.image = made.dir.filePath(QStringLiteral("ipod.img"));
        if (!DiskImages::missingTools({QStringLiteral("mkfs.fat"), QStringLiteral("mcopy")}).isEmpty())
            return made;
        QByteArray bytes(kSongBytes, '\0');
        for (int i = 0; i < songCount(); ++i) {
            const QString path =
                QStringLiteral("iPod_Control/Music/F%1/ZP%2.mp3").arg(i % kFolders, 2, 10, QChar(u'0')).arg(i);
            QDir().mkpath(QFileInfo(made.tree + u'/' + path).path());
            std::fill(bytes.begin(), bytes.end(), char(i));
            QFile file(made.tree + u'/' + path);
            if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
                return made;
            made.songs << path;
        }
        QString error;
        made.ready =
            DiskImages::fat32(made.tree, made.image, &error, qint64(songCount()) * kSongBytes / 1024 * 2 + 40000);
        return made;
    }();
    return ipod;
}

QStringList folders()
{
    QStringList names;
    for (int i = 0; i < kFolders; ++i)
        names << QStringLiteral("iPod_Control/Music/F%1").arg(i, 2, 10, QChar(u'0'));
    return names;
}

void BM_ListFolder(benchmark::State& state)
{
    const BenchIPod& ipod = benchIPod();
    if (!ipod.ready) {
        state.SkipWithError("mkfs.fat or mcopy missing");
        return;
    }
    for (auto _ : state) {
        qsizetype entries = 0;
        for (const QString& folder : folders())
            entries += QDir(ipod.tree + u'/' + folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size();
        benchmark::DoNotOptimize(entries);
    }
}
BENCHMARK(BM_ListFolder)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ListImage(benchmark::State& state)
{
    const BenchIPod& ipod = benchIPod();
    if (!ipod.ready) {
        state.SkipWithError("mkfs.fat or mcopy missing");
        return;
    }
    for (auto _ : state) {
        QString error;
        bool notAnImage = false;
        auto volume = DiskImageVolume::open(ipod.image, {}, &error, &notAnImage);
        qsizetype entries = 0;
        QList<IPodVolume::Entry> listed;
        for (const QString& folder : folders()) {
            if (volume && volume->list(folder, &listed, &error))
                entries += listed.size();
        }
        if (entries != ipod.songs.size())
            state.SkipWithError("the image lists other songs");
    }
}
BENCHMARK(BM_ListImage)->Unit(benchmark::kMillisecond)->UseRealTime();

// Arg 0: the folder's files, arg 1: the image's.
void BM_CopySongs(benchmark::State& state)
{
    const BenchIPod& ipod = benchIPod();
    if (!ipod.ready) {
        state.SkipWithError("mkfs.fat or mcopy missing");
        return;
    }
    QString error;
    bool notAnImage = false;
    std::unique_ptr<DiskImageVolume> volume;
    QtSourceFiles folderFiles;
    if (state.range(0) == 1)
        volume = DiskImageVolume::open(ipod.image, {}, &error, &notAnImage);
    SourceFiles& files = volume ? static_cast<SourceFiles&>(*volume) : folderFiles;
    const QString prefix = volume ? QString() : ipod.tree + u'/';
    QTemporaryDir out;
    const FileCopier copier;
    for (auto _ : state) {
        for (qsizetype i = 0; i < ipod.songs.size(); ++i) {
            const std::unique_ptr<SourceFile> source = files.open(prefix + ipod.songs[i], &error);
            if (!source || !copier.copy(*source, out.filePath(QString::number(i)), {}).copied()) {
                state.SkipWithError("a copy failed");
                return;
            }
        }
        state.PauseTiming();
        for (qsizetype i = 0; i < ipod.songs.size(); ++i)
            QFile::remove(out.filePath(QString::number(i)));
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * ipod.songs.size() * kSongBytes);
}
BENCHMARK(BM_CopySongs)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

} // namespace
