#include "transfer/FileCopier.h"
#include "QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class FileCopierTest : public ::testing::Test
{
protected:
    QString path(const QString& name) const { return m_dir.filePath(name); }

    void write(const QString& name, const QByteArray& content, const QDateTime& modified = {}) const
    {
        QDir().mkpath(QFileInfo(path(name)).absolutePath());
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
        file.flush();
        if (modified.isValid())
            file.setFileTime(modified, QFileDevice::FileModificationTime);
    }

    QByteArray read(const QString& name) const
    {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    QStringList leftovers(const QString& folder) const
    {
        return QDir(path(folder)).entryList({QStringLiteral("*.part")}, QDir::Files | QDir::Hidden);
    }

    QTemporaryDir m_dir;
};

TEST_F(FileCopierTest, CopiesInChunksHandingOverBetweenThemAndReplacesOnlyWhenComplete)
{
    QByteArray content(10 * 1024 + 7, '\0');
    for (int i = 0; i < content.size(); ++i)
        content[i] = char(i * 31);
    const QDateTime modified(QDate(2003, 1, 2), QTime(3, 4, 5), Qt::UTC);
    write(QStringLiteral("src/song.mp3"), content, modified);
    write(QStringLiteral("dst/song.mp3"), "old");

    int handOvers = 0;
    QByteArray seenDuringCopy;
    FileCopier copier(
        [&] {
            ++handOvers;
            seenDuringCopy = read(QStringLiteral("dst/song.mp3"));
        },
        1024);
    const auto error = copier.copy(path(QStringLiteral("src/song.mp3")), path(QStringLiteral("dst/song.mp3")));

    ASSERT_FALSE(error.has_value()) << error->toStdString();
    EXPECT_EQ(read(QStringLiteral("dst/song.mp3")), content);
    EXPECT_EQ(handOvers, 10);
    EXPECT_EQ(seenDuringCopy, QByteArray("old"));
    EXPECT_EQ(QFileInfo(path(QStringLiteral("dst/song.mp3"))).lastModified(), modified);
    EXPECT_TRUE(leftovers(QStringLiteral("dst")).isEmpty());
}

TEST_F(FileCopierTest, AStopBetweenChunksEndsTheCopyLeavingTheDestinationAsItWas)
{
    write(QStringLiteral("src/song.mp3"), QByteArray(10 * 1024, 'n'));
    write(QStringLiteral("dst/song.mp3"), "old");
    int handOvers = 0;
    QStringList partsDuringCopy;
    FileCopier copier(
        [&] {
            ++handOvers;
            partsDuringCopy = leftovers(QStringLiteral("dst"));
        },
        1024, [&handOvers] { return handOvers == 2; });

    const auto error = copier.copy(path(QStringLiteral("src/song.mp3")), path(QStringLiteral("dst/song.mp3")));

    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(*error, QStringLiteral("Operation canceled"));
    EXPECT_EQ(handOvers, 2);
    EXPECT_EQ(partsDuringCopy.size(), 1);
    EXPECT_EQ(read(QStringLiteral("dst/song.mp3")), QByteArray("old"));
    EXPECT_TRUE(leftovers(QStringLiteral("dst")).isEmpty());
}

TEST_F(FileCopierTest, EmptyFileIsCopied)
{
    write(QStringLiteral("src/empty.mp3"), {});
    QDir().mkpath(path(QStringLiteral("dst")));
    EXPECT_FALSE(FileCopier().copy(path(QStringLiteral("src/empty.mp3")), path(QStringLiteral("dst/empty.mp3"))));
    EXPECT_EQ(read(QStringLiteral("dst/empty.mp3")), QByteArray());
}

struct CopyFailureCase
{
    const char* name;
    const char* source;
    const char* destination;
    const char* description;
};

class FileCopierFailureTest : public FileCopierTest, public ::testing::WithParamInterface<CopyFailureCase>
{};

TEST_P(FileCopierFailureTest, LeavesTheDestinationAsItWasAndNoPartialFile)
{
    write(QStringLiteral("src/song.mp3"), "new");
    QDir().mkpath(path(QStringLiteral("src/folder.mp3")));
    write(QStringLiteral("dst/song.mp3"), "old");

    const auto error =
        FileCopier().copy(path(QLatin1String(GetParam().source)), path(QLatin1String(GetParam().destination)));

    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(*error, QLatin1String(GetParam().description));
    EXPECT_EQ(read(QStringLiteral("dst/song.mp3")), QByteArray("old"));
    EXPECT_TRUE(leftovers(QStringLiteral("dst")).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FileCopierFailureTest,
    ::testing::Values(CopyFailureCase{"MissingSource", "src/gone.mp3", "dst/song.mp3", "No such file or directory"},
                      CopyFailureCase{"SourceIsAFolder", "src/folder.mp3", "dst/song.mp3", "Is a directory"},
                      CopyFailureCase{"DestinationFolderMissing", "src/song.mp3", "nowhere/song.mp3",
                                      "No such file or directory"},
                      CopyFailureCase{"DestinationIsAFolder", "src/song.mp3", "dst", "Is a directory"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
