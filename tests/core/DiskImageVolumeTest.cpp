#include "device/DiskImageVolume.h"
#include "device/DemoIPod.h"
#include "library/DatabaseLoad.h"
#include "library/VolumeDatabaseLoad.h"
#include "library/artwork/ArtworkLibrary.h"
#include "settings/UiText.h"
#include "transfer/BlockSalvage.h"

#include "DiskImages.h"
#include "MemorySourceFile.h"
#include "core/IPodPath.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include "QtPrinters.h"

#include <gtest/gtest.h>

namespace {

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every byte of a file on the volume, or a null array with the reason.
QByteArray volumeBytes(IPodVolume& volume, const QString& path, QString* error)
{
    const std::optional<QByteArray> bytes = volume.readWhole(path, qint64(1) << 30, error);
    return bytes ? *bytes : QByteArray();
}

std::unique_ptr<DiskImageVolume> openImage(const QString& path, std::optional<DdrescueMap> map = {},
                                           QString* error = nullptr, bool* notAnImage = nullptr)
{
    QString reason;
    bool refused = false;
    auto volume =
        DiskImageVolume::open(path, std::move(map), error ? error : &reason, notAnImage ? notAnImage : &refused);
    return volume;
}

// The demo iPod as a folder, and images of it made by the tools.
class DiskImageVolumeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        QString error;
        ASSERT_TRUE(DemoIPod::write(root(), &error)) << error.toStdString();
        uiText.SetLanguage(QStringLiteral("english"));
        ASSERT_TRUE(DatabaseLoad::LoadDatabase(IPodPath::databaseFile(root()), folderLibrary, uiText).readable);
    }

    QString root() const { return dir.filePath(QStringLiteral("ipod")); }
    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }

    // A FAT32 image of the demo, or empty when the tools are missing.
    QString fatImage()
    {
        if (!DiskImages::missingTools({QStringLiteral("mkfs.fat"), QStringLiteral("mcopy")}).isEmpty())
            return {};
        QString error;
        EXPECT_TRUE(DiskImages::fat32(root(), path("fat.img"), &error)) << error.toStdString();
        return path("fat.img");
    }

    // The songs of the image are the folder's, byte for byte.
    void expectSameSongs(IPodVolume& volume)
    {
        Library library;
        QString error;
        const QString database = VolumeDatabaseLoad::databasePath(volume);
        ASSERT_FALSE(database.isEmpty());
        const DatabaseReport report = VolumeDatabaseLoad::load(volume, database, library, uiText, &error);
        ASSERT_TRUE(report.readable) << error.toStdString();
        ASSERT_EQ(library.SongCount, folderLibrary.SongCount);
        ASSERT_EQ(library.PlaylistTable.size(), folderLibrary.PlaylistTable.size());
        for (qsizetype i = 0; i < library.SongCount; ++i) {
            const SongRecord& song = library.SongTable[i];
            ASSERT_EQ(song.SourcePath, folderLibrary.SongTable[i].SourcePath);
            const QByteArray bytes = volumeBytes(volume, song.SourcePath, &error);
            EXPECT_FALSE(bytes.isEmpty()) << song.SourcePath.toStdString() << ": " << error.toStdString();
            EXPECT_TRUE(bytes == fileBytes(IPodPath::resolve(root(), song.SourcePath)))
                << song.SourcePath.toStdString();
        }
    }

    QTemporaryDir dir;
    UiText uiText;
    Library folderLibrary;
};

TEST_F(DiskImageVolumeTest, EveryPartitionMapAndVolumeKindServesTheSameSongsAndCovers)
{
    const QString fat = fatImage();
    if (fat.isEmpty())
        GTEST_SKIP() << "mkfs.fat or mcopy missing";
    const bool haveXorriso = DiskImages::missingTools({QStringLiteral("xorriso")}).isEmpty();
    QString error;
    ASSERT_TRUE(DiskImages::behindMbr(fat, path("mbr.img")));
    ASSERT_TRUE(DiskImages::behindGpt(fat, path("gpt.img")));
    QList<std::pair<QString, const char*>> images{
        {fat, "no partition map, FAT"}, {path("mbr.img"), "partition 2, FAT"}, {path("gpt.img"), "FAT"}};
    if (haveXorriso) {
        ASSERT_TRUE(DiskImages::hfsPlus(root(), path("hfs.img"), &error)) << error.toStdString();
        ASSERT_TRUE(QFile::copy(path("hfs.img"), path("journaled.img")));
        ASSERT_TRUE(DiskImages::setJournaled(path("journaled.img")));
        images.append({path("hfs.img"), "HFS+"});
        images.append({path("journaled.img"), "HFS+"});
    }
    ArtworkLibrary folderArt;
    folderArt.load(root());
    ASSERT_TRUE(folderArt.hasArt());

    for (const auto& [image, kind] : images) {
        SCOPED_TRACE(image.toStdString());
        std::shared_ptr<DiskImageVolume> volume = openImage(image, {}, &error);
        ASSERT_TRUE(volume) << error.toStdString();
        EXPECT_TRUE(volume->hasIPodControl());
        EXPECT_TRUE(volume->description().contains(QLatin1String(kind))) << volume->description().toStdString();
        expectSameSongs(*volume);

        ArtworkLibrary art;
        art.load(std::static_pointer_cast<IPodVolume>(volume));
        ASSERT_EQ(art.pictureCount(), folderArt.pictureCount());
        EXPECT_TRUE(art.report().problems.isEmpty());
        const SongRecord& first = folderLibrary.SongTable[0];
        EXPECT_TRUE(art.jpegFor(first.ArtworkLink, first.DbId) == folderArt.jpegFor(first.ArtworkLink, first.DbId));
    }
    if (!haveXorriso)
        GTEST_SKIP() << "xorriso missing: HFS+ not tried";
}

TEST_F(DiskImageVolumeTest, ListsFoldersMatchingNamesWithoutRegardToCaseAndRefusesPathsOut)
{
    const QString fat = fatImage();
    if (fat.isEmpty())
        GTEST_SKIP() << "mkfs.fat or mcopy missing";
    auto volume = openImage(fat);
    ASSERT_TRUE(volume);
    QList<IPodVolume::Entry> entries;
    QString error;
    ASSERT_TRUE(volume->list(QStringLiteral("IPOD_CONTROL\\music"), &entries, &error)) << error.toStdString();
    QStringList names;
    for (const IPodVolume::Entry& entry : entries) {
        EXPECT_TRUE(entry.folder);
        names << entry.name;
    }
    names.sort();
    EXPECT_EQ(names, (QStringList{"F00", "F01", "F02", "F03"}));
    for (const char* refused : {"iPod_Control/../iPod_Control/iTunes/iTunesDB", "./iPod_Control/iTunes/iTunesDB",
                                "iPod_Control/Music/F00/nothing.mp3", "iPod_Control/Music"}) {
        EXPECT_FALSE(volume->open(QString::fromLatin1(refused), &error)) << refused;
        EXPECT_FALSE(error.isEmpty());
    }
    EXPECT_FALSE(volume->list(QStringLiteral("iPod_Control/iTunes/iTunesDB"), &entries, &error));
}

TEST_F(DiskImageVolumeTest, AFileThatIsNoDiskImageIsRefusedAsSuch)
{
    QFile text(path("notes.img"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    for (int i = 0; i < 20000; ++i)
        text.write("These are notes, not a disk.\n");
    text.close();
    QFile tiny(path("tiny.img"));
    ASSERT_TRUE(tiny.open(QIODevice::WriteOnly));
    tiny.write("mhbX");
    tiny.close();
    for (const char* name : {"notes.img", "tiny.img"}) {
        QString error;
        bool notAnImage = false;
        EXPECT_FALSE(openImage(path(name), {}, &error, &notAnImage));
        EXPECT_TRUE(notAnImage) << name;
        EXPECT_TRUE(error.startsWith(QStringLiteral("not a disk image"))) << error.toStdString();
    }
    QString error;
    bool notAnImage = true;
    EXPECT_FALSE(openImage(root(), {}, &error, &notAnImage));
    EXPECT_FALSE(notAnImage);
    EXPECT_FALSE(openImage(path("missing.img"), {}, &error, &notAnImage));
    EXPECT_FALSE(notAnImage);
}

// The image read through a source that fails where the test says.
std::unique_ptr<DiskImageVolume> openFailing(const QString& image, QList<ByteRange> bad, QString* error)
{
    auto source = std::make_unique<MemorySourceFile>(fileBytes(image), std::move(bad));
    bool notAnImage = false;
    return DiskImageVolume::open(std::move(source), image, {}, error, &notAnImage);
}

TEST_F(DiskImageVolumeTest, AnUnreadableSongIsSalvagedAroundItsBadBytesAndTheOthersRead)
{
    const QString fat = fatImage();
    if (fat.isEmpty())
        GTEST_SKIP() << "mkfs.fat or mcopy missing";
    const QString songPath = folderLibrary.SongTable[5].SourcePath;
    const QByteArray song = fileBytes(IPodPath::resolve(root(), songPath));
    ASSERT_GT(song.size(), 8192);
    const qint64 at = DiskImages::offsetOf(fat, song.left(4096));
    ASSERT_GT(at, 0);
    // The demo's clusters are 512 bytes: the third 4 KiB piece lies in a contiguous file
    // only when mcopy laid it so, which a fresh volume does.
    ASSERT_EQ(DiskImages::offsetOf(fat, song.mid(8192, 512)), at + 8192);

    const std::optional<DdrescueMap> map =
        DdrescueMap::parse(QStringLiteral("0 +\n%1 512 -\n").arg(at + 8192).toLatin1(), nullptr);
    for (bool throughMap : {false, true}) {
        SCOPED_TRACE(throughMap ? "ddrescue map" : "failing reads");
        QString error;
        std::unique_ptr<DiskImageVolume> volume =
            throughMap ? openImage(fat, map, &error) : openFailing(fat, {{at + 8192, 512}}, &error);
        ASSERT_TRUE(volume) << error.toStdString();
        std::unique_ptr<SourceFile> file = volume->open(songPath, &error);
        ASSERT_TRUE(file) << error.toStdString();
        QByteArray whole(song.size(), '\x7f');
        EXPECT_EQ(file->readAt(0, whole.data(), whole.size()), -1);
        EXPECT_FALSE(file->errorString().isEmpty());
        if (throughMap)
            EXPECT_TRUE(file->errorString().contains(QStringLiteral("ddrescue"))) << file->errorString().toStdString();

        BlockSalvage salvage(*file);
        ASSERT_TRUE(salvage.read(0, whole.data(), whole.size()));
        EXPECT_EQ(salvage.unreadable(), (QList<ByteRange>{{8192, 4096}}));
        EXPECT_TRUE(whole.left(8192) == song.left(8192));
        EXPECT_TRUE(whole.mid(12288) == song.mid(12288));
        EXPECT_TRUE(whole.mid(8192, 4096) == QByteArray(4096, '\0'));

        const QString other = folderLibrary.SongTable[6].SourcePath;
        EXPECT_TRUE(volumeBytes(*volume, other, &error) == fileBytes(IPodPath::resolve(root(), other)));
    }
}

TEST_F(DiskImageVolumeTest, AnUnreadableFolderLosesOnlyItsOwnFilesAndIsNamed)
{
    const QString fat = fatImage();
    if (fat.isEmpty())
        GTEST_SKIP() << "mkfs.fat or mcopy missing";
    // F01's entries name its songs in 8.3 form; their first entry lies in the folder's cluster.
    const qint64 at = DiskImages::offsetOf(fat, QByteArray("ZP01    WAV"));
    ASSERT_GT(at, 0);
    QString error;
    auto volume = openFailing(fat, {{at - at % 512, 512}}, &error);
    ASSERT_TRUE(volume) << error.toStdString();
    int lost = 0;
    for (const SongRecord& song : std::as_const(folderLibrary.SongTable)) {
        const bool inF01 = song.SourcePath.contains(QStringLiteral("\\F01\\"));
        const std::unique_ptr<SourceFile> file = volume->open(song.SourcePath, &error);
        EXPECT_EQ(!file, inF01) << song.SourcePath.toStdString();
        if (!file) {
            ++lost;
            EXPECT_TRUE(error.contains(QStringLiteral("/iPod_Control/Music/F01 cannot be read")))
                << error.toStdString();
        }
    }
    EXPECT_EQ(lost, 10);
}

TEST_F(DiskImageVolumeTest, DamagedImagesEndAndKeepWhatIsReadable)
{
    const QString fat = fatImage();
    if (fat.isEmpty())
        GTEST_SKIP() << "mkfs.fat or mcopy missing";
    QString error;

    // A partition that claims more than the image holds is cut at its end.
    ASSERT_TRUE(DiskImages::behindMbr(fat, path("long.img"), 4'000'000));
    {
        auto volume = openImage(path("long.img"), {}, &error);
        ASSERT_TRUE(volume) << error.toStdString();
        expectSameSongs(*volume);
    }
    // One cut after its first sector holds no iPod.
    ASSERT_TRUE(DiskImages::behindMbr(fat, path("past.img"), 0));
    ASSERT_TRUE(QFile::resize(path("past.img"), 1024 * 1024 + 512));
    {
        auto volume = openImage(path("past.img"), {}, &error);
        EXPECT_TRUE(!volume || !volume->hasIPodControl());
    }

    // A song's cluster chain that loops back to its own start ends.
    const QString looped = path("looped.img");
    ASSERT_TRUE(QFile::copy(fat, looped));
    const QString songPath = folderLibrary.SongTable[7].SourcePath;
    const QByteArray song = fileBytes(IPodPath::resolve(root(), songPath));
    const QByteArray boot = fileBytes(looped).left(512);
    const qint64 sectorBytes = qFromLittleEndian<quint16>(boot.constData() + 11);
    const qint64 clusterBytes = sectorBytes * quint8(boot[13]);
    const qint64 fatStart = sectorBytes * qFromLittleEndian<quint16>(boot.constData() + 14);
    const qint64 fatBytes = sectorBytes * qFromLittleEndian<quint32>(boot.constData() + 36);
    const qint64 dataStart = fatStart + fatBytes * quint8(boot[16]);
    const qint64 songAt = DiskImages::offsetOf(looped, song.left(512));
    const quint32 firstCluster = quint32((songAt - dataStart) / clusterBytes + 2);
    const quint32 secondCluster = firstCluster + 1;
    QByteArray entry(4, '\0');
    qToLittleEndian(firstCluster, entry.data());
    for (int copy = 0; copy < quint8(boot[16]); ++copy)
        ASSERT_TRUE(DiskImages::patch(looped, fatStart + copy * fatBytes + 4 * secondCluster, entry));
    {
        auto volume = openImage(looped, {}, &error);
        ASSERT_TRUE(volume) << error.toStdString();
        const QByteArray read = volumeBytes(*volume, songPath, &error);
        EXPECT_FALSE(read == song);
        const QString other = folderLibrary.SongTable[8].SourcePath;
        EXPECT_TRUE(volumeBytes(*volume, other, &error) == fileBytes(IPodPath::resolve(root(), other)));
    }

    // A truncated image reads what lies before the cut, and says where the rest went.
    const QString truncated = path("truncated.img");
    ASSERT_TRUE(QFile::copy(fat, truncated));
    const QString lastPath = folderLibrary.SongTable.last().SourcePath;
    const QByteArray last = fileBytes(IPodPath::resolve(root(), lastPath));
    const qint64 lastAt = DiskImages::offsetOf(truncated, last.left(512));
    ASSERT_GT(lastAt, 0);
    ASSERT_TRUE(QFile::resize(truncated, lastAt + 1024));
    {
        auto volume = openImage(truncated, {}, &error);
        ASSERT_TRUE(volume) << error.toStdString();
        EXPECT_FALSE(volume->readWhole(lastPath, qint64(1) << 30, &error));
        EXPECT_FALSE(error.isEmpty());
        int whole = 0;
        const QByteArray image = fileBytes(fat);
        for (const SongRecord& song : std::as_const(folderLibrary.SongTable)) {
            const QByteArray bytes = fileBytes(IPodPath::resolve(root(), song.SourcePath));
            const qint64 at = image.indexOf(bytes.left(512));
            if (at + bytes.size() <= lastAt) {
                EXPECT_TRUE(volumeBytes(*volume, song.SourcePath, &error) == bytes) << song.SourcePath.toStdString();
                ++whole;
            }
        }
        EXPECT_GT(whole, 10);
    }
}

} // namespace
