#include "CopyCommandTest.h"
#include "DiskImages.h"

#include <QCryptographicHash>

namespace {

// The demo iPod's folder beside images of it; the copies from both compared.
class DiskImageCopyTest : public CopyCommandTest
{
protected:
    QString imagePath(const char* name) const { return m_dir.filePath(QString::fromLatin1(name)); }

    CopyRun cli(const QStringList& args) const { return runProgram(m_cli, args); }

    // Every file below the folder by its path inside it, with its bytes; the
    // playlists' absolute paths are given relative to the folder.
    QMap<QString, QByteArray> tree(const QString& folder) const
    {
        QMap<QString, QByteArray> files;
        for (const QString& path : filesBelow(folder)) {
            QByteArray bytes = read(path);
            if (path.endsWith(QStringLiteral(".m3u")) || path.endsWith(QStringLiteral(".m3u8")))
                bytes.replace(QDir::toNativeSeparators(folder).toUtf8(), "OUT");
            files.insert(QDir(folder).relativeFilePath(path), bytes);
        }
        return files;
    }

    static QByteArray digest(const QString& path)
    {
        QFile file(path);
        QCryptographicHash hash(QCryptographicHash::Sha256);
        return file.open(QIODevice::ReadOnly) && hash.addData(&file) ? hash.result() : QByteArray();
    }
};

TEST_F(DiskImageCopyTest, AnImageCopiedEndToEndGivesTheFolderCopyAndStaysUntouched)
{
    if (const QString missing = DiskImages::missingTools({"mkfs.fat", "mcopy", "xorriso"}); !missing.isEmpty())
        GTEST_SKIP() << "missing: " << missing.toStdString();
    QString error;
    ASSERT_TRUE(DiskImages::fat32(root(), imagePath("volume.img"), &error)) << error.toStdString();
    ASSERT_TRUE(DiskImages::behindMbr(imagePath("volume.img"), imagePath("fat.img")));
    ASSERT_TRUE(DiskImages::hfsPlus(root(), imagePath("hfs.img"), &error)) << error.toStdString();

    const QString fromFolder = m_dir.filePath(QStringLiteral("from-folder"));
    const CopyRun folderRun = cli({QStringLiteral("copy"), root(), QStringLiteral("--out"), fromFolder,
                                   QStringLiteral("--all-playlists"), QStringLiteral("--m3u")});
    ASSERT_EQ(folderRun.exitCode, 0) << folderRun.errors.toStdString();
    const QMap<QString, QByteArray> expected = tree(fromFolder);
    ASSERT_GT(expected.size(), 40);

    for (const char* name : {"fat.img", "hfs.img"}) {
        SCOPED_TRACE(name);
        const QString image = imagePath(name);
        const QByteArray before = digest(image);
        // A time well in the past, so that any write would show.
        {
            QFile file(image);
            ASSERT_TRUE(file.open(QIODevice::ReadWrite));
            ASSERT_TRUE(file.setFileTime(QDateTime(QDate(2020, 1, 2), QTime(3, 4, 5), Qt::UTC),
                                         QFileDevice::FileModificationTime));
        }
        const QDateTime modified = QFileInfo(image).lastModified();

        const QString fromImage = m_dir.filePath(QStringLiteral("from-") + QString::fromLatin1(name));
        const CopyRun run = cli({QStringLiteral("copy"), image, QStringLiteral("--out"), fromImage,
                                 QStringLiteral("--all-playlists"), QStringLiteral("--m3u")});
        EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
        EXPECT_EQ(run.out.trimmed(), folderRun.out.trimmed());
        EXPECT_TRUE(tree(fromImage) == expected);

        for (const char* command : {"songs", "playlists"}) {
            const CopyRun listed = cli({QString::fromLatin1(command), image});
            EXPECT_EQ(listed.exitCode, 0) << listed.errors.toStdString();
            EXPECT_EQ(listed.out, cli({QString::fromLatin1(command), root()}).out);
        }
        EXPECT_EQ(digest(image), before);
        EXPECT_EQ(QFileInfo(image).lastModified(), modified);
    }
}

TEST_F(DiskImageCopyTest, SongsInBlocksDdrescueCouldNotReadAreKeptAsDamagedAndNamed)
{
    if (const QString missing = DiskImages::missingTools({"mkfs.fat", "mcopy"}); !missing.isEmpty())
        GTEST_SKIP() << "missing: " << missing.toStdString();
    QString error;
    const QString image = imagePath("ipod.img");
    ASSERT_TRUE(DiskImages::fat32(root(), image, &error)) << error.toStdString();
    const SongRecord& song = m_library.SongTable[3];
    const QByteArray bytes = sourceBytes(song);
    const qint64 at = DiskImages::offsetOf(image, bytes.left(4096));
    ASSERT_GT(at, 0);
    const qint64 imageSize = QFileInfo(image).size();
    // As ddrescue writes it: a bad sector inside the song's second 4 KiB.
    const QString map = QStringLiteral("# Mapfile. Created by GNU ddrescue version 1.27\n"
                                       "# current_pos  current_status  current_pass\n"
                                       "0x%1     +               1\n"
                                       "#      pos        size  status\n"
                                       "0x%2  0x%3  +\n"
                                       "0x%4  0x00000200  -\n"
                                       "0x%5  0x%6  +\n")
                            .arg(0, 8, 16, QChar(u'0'))
                            .arg(0, 8, 16, QChar(u'0'))
                            .arg(at + 4608, 8, 16, QChar(u'0'))
                            .arg(at + 4608, 8, 16, QChar(u'0'))
                            .arg(at + 5120, 8, 16, QChar(u'0'))
                            .arg(imageSize - at - 5120, 8, 16, QChar(u'0'));
    for (const char* mapName : {"ipod.img.map", "elsewhere.map"}) {
        SCOPED_TRACE(mapName);
        QFile file(imagePath(mapName));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(map.toLatin1());
        file.close();
        QStringList args{QStringLiteral("copy"), image, QStringLiteral("--out"), out()};
        if (QLatin1String(mapName) == QLatin1String("elsewhere.map")) {
            QFile::remove(imagePath("ipod.img.map"));
            args << QStringLiteral("--map") << imagePath(mapName);
        }
        QDir(out()).removeRecursively();
        const CopyRun run = cli(args);
        EXPECT_EQ(run.exitCode, 1) << run.errors.toStdString();
        EXPECT_TRUE(run.out.contains(QStringLiteral("copied 39, damaged (kept) 1, skipped 0, failed 0"))) << run.out.toStdString();
        EXPECT_TRUE(run.errors.contains(song.Title)) << run.errors.toStdString();
        EXPECT_TRUE(run.errors.contains(QStringLiteral("unreadable at 4096"))) << run.errors.toStdString();
        const QString destination = destinationOf(song);
        const QString damaged = destination.left(destination.lastIndexOf(u'.')) + QStringLiteral(" (damaged)")
                                + destination.mid(destination.lastIndexOf(u'.'));
        EXPECT_FALSE(QFileInfo::exists(destination));
        const QByteArray copy = read(damaged);
        ASSERT_EQ(copy.size(), bytes.size());
        EXPECT_TRUE(copy.left(4096) == bytes.left(4096));
        EXPECT_TRUE(copy.mid(4096, 4096) == QByteArray(4096, '\0'));
        EXPECT_TRUE(copy.mid(8192) == bytes.mid(8192));
    }
}

TEST_F(DiskImageCopyTest, WhatIsNoImageOrNoIPodIsRefusedClearly)
{
    const QString notes = imagePath("notes.img");
    QFile file(notes);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    for (int i = 0; i < 1000; ++i)
        file.write("Not a disk, only notes about one.\n");
    file.close();
    CopyRun run = cli({QStringLiteral("songs"), notes});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.errors.contains(QStringLiteral("not a disk image that Zopra reads")));
    EXPECT_TRUE(run.errors.trimmed().endsWith(QStringLiteral("and not an iPod database: ") + notes))
        << run.errors.toStdString();

    QFile badMap(imagePath("notes.img.map"));
    ASSERT_TRUE(badMap.open(QIODevice::WriteOnly));
    badMap.write("0x0 + 1\n0x0 0x200 q\n");
    badMap.close();
    run = cli({QStringLiteral("songs"), notes});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.errors.contains(QStringLiteral("not a ddrescue mapfile: ") + imagePath("notes.img.map")))
        << run.errors.toStdString();

    if (!DiskImages::missingTools({"mkfs.fat"}).isEmpty())
        return;
    const QString empty = imagePath("empty.img");
    QString error;
    QDir().mkpath(m_dir.filePath(QStringLiteral("nothing")));
    ASSERT_TRUE(DiskImages::fat32(m_dir.filePath(QStringLiteral("nothing")), empty, &error)) << error.toStdString();
    run = cli({QStringLiteral("playlists"), empty});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.errors.contains(QStringLiteral("no iPod database in ") + empty)) << run.errors.toStdString();
    run = cli({QStringLiteral("songs"), empty, QStringLiteral("--from-files")});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.errors.contains(QStringLiteral("not a disk image"))) << run.errors.toStdString();
}

} // namespace
