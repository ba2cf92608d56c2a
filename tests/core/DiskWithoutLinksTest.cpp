#include "FuseDiskImage.h"
#include "QtPrinters.h"
#include "TransferRunFixture.h"
#include "transfer/FileCopier.h"
#include "transfer/QtSourceFiles.h"
#include "transfer/SourceFile.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

// Copies onto FAT32 and exFAT disks mounted through FUSE, which have neither
// hard links nor a rename that refuses an existing name.
class DiskWithoutLinksTest : public TransferRunFixture, public ::testing::WithParamInterface<FuseDiskImage::Kind>
{
protected:
    void SetUp() override
    {
        if (!m_disk.mounted())
            GTEST_SKIP() << m_disk.whyNotMounted().toStdString();
    }

    QByteArray onDisk(const QString& name) const
    {
        QFile file(QDir(m_disk.mountPoint()).filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    QStringList diskFiles(const QString& folder = {}) const
    {
        return QDir(QDir(m_disk.mountPoint()).filePath(folder))
            .entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    }

    CopyOutcome copy(const QByteArray& content, const QString& name, bool replace)
    {
        const QString source = m_box.programFolder() + QStringLiteral("/source.mp3");
        QFile file(source);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
        file.close();
        QString error;
        const std::unique_ptr<SourceFile> input = QtSourceFiles().open(source, &error);
        CopyMode mode;
        mode.replace = replace;
        return FileCopier().copy(*input, QDir(m_disk.mountPoint()).filePath(name), mode);
    }

    FuseDiskImage m_disk{GetParam()};
};

TEST_P(DiskWithoutLinksTest, ANewFileIsPlacedAndAFileThereReplacedOnlyWhenChosen)
{
    EXPECT_EQ(copy("first", QStringLiteral("song.mp3"), false).end, CopyOutcome::End::Copied);
    EXPECT_EQ(copy("second", QStringLiteral("song.mp3"), false).end, CopyOutcome::End::Occupied);
    EXPECT_EQ(onDisk(QStringLiteral("song.mp3")), QByteArray("first"));
    EXPECT_EQ(copy("third", QStringLiteral("song.mp3"), true).end, CopyOutcome::End::Copied);
    EXPECT_EQ(onDisk(QStringLiteral("song.mp3")), QByteArray("third"));
    EXPECT_EQ(diskFiles(), QStringList{QStringLiteral("song.mp3")});
}

TEST_P(DiskWithoutLinksTest, ARunCopiesEverySong)
{
    m_request.outputFolderText = m_disk.mountPoint();
    for (const char* title : {"One", "Two", "Three"})
        append(m_box.addSong(QStringLiteral("\\iPod_Control\\Music\\F00\\%1.mp3").arg(QLatin1String(title)),
                             QLatin1String(title), QStringLiteral("Artist"), QStringLiteral("Album"), title));

    const TransferResult result = run();

    EXPECT_EQ(result.copied, 3);
    EXPECT_TRUE(m_messages.failures.isEmpty()) << m_messages.failures.join(u'\n').toStdString();
    EXPECT_EQ(diskFiles(QStringLiteral("Artist/Album")),
              QStringList({QStringLiteral("One.mp3"), QStringLiteral("Three.mp3"), QStringLiteral("Two.mp3")}));
    EXPECT_EQ(onDisk(QStringLiteral("Artist/Album/Two.mp3")), QByteArray("Two"));
}

INSTANTIATE_TEST_SUITE_P(Disks, DiskWithoutLinksTest,
                         ::testing::Values(FuseDiskImage::Kind::Fat32, FuseDiskImage::Kind::ExFat),
                         [](const auto& info) {
                             return std::string(info.param == FuseDiskImage::Kind::Fat32 ? "Fat32" : "ExFat");
                         });

} // namespace
