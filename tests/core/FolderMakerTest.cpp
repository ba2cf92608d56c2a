#include "transfer/FolderMaker.h"
#include "QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(MakeFolderPath, CreatesEveryMissingLevelButNeverTheLastPart)
{
    QTemporaryDir dir;
    QDir(dir.path()).mkdir(QStringLiteral("Out"));
    const QString base = dir.path() + QStringLiteral("/Out");

    EXPECT_TRUE(FolderMaker::makeFolderPath(base + QStringLiteral("\\A\\B\\Title")).isEmpty());

    EXPECT_TRUE(QFileInfo(base + QStringLiteral("/A/B")).isDir());
    EXPECT_FALSE(QFileInfo::exists(base + QStringLiteral("/A/B/Title")));
}

TEST(MakeFolderPath, SlashesOfTheOutputFolderAreLevelsToo)
{
    QTemporaryDir dir;
    EXPECT_TRUE(FolderMaker::makeFolderPath(dir.path() + QStringLiteral("/x/y\\z\\\\Title")).isEmpty());
    EXPECT_TRUE(QFileInfo(dir.path() + QStringLiteral("/x/y/z")).isDir());
}

TEST(MakeFolderPath, ALevelThatCannotBeMadeIsReportedAndTheWalkGoesOn)
{
    QTemporaryDir dir;
    QFile blocker(dir.filePath(QStringLiteral("file")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    const QList<TransferFailure> failures =
        FolderMaker::makeFolderPath(dir.path() + QStringLiteral("\\file\\B\\Title"));

    ASSERT_EQ(failures.size(), 2);
    EXPECT_EQ(failures[0].message(), QStringLiteral("File exists\r\nin Zopra.frmCopy.makeFolderPath at line 110"));
    EXPECT_EQ(failures[1].description, QStringLiteral("Not a directory"));
}

} // namespace
