#include "transfer/FileCopier.h"
#include "QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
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

TEST_F(FileCopierTest, CopiesInChunksAskingBetweenThemAndReplacesOnlyWhenComplete)
{
    QByteArray content(10 * 1024 + 7, '\0');
    for (int i = 0; i < content.size(); ++i)
        content[i] = char(i * 31);
    const QDateTime modified(QDate(2003, 1, 2), QTime(3, 4, 5), Qt::UTC);
    write(QStringLiteral("src/song.mp3"), content, modified);
    write(QStringLiteral("dst/song.mp3"), "old");

    int stopAsks = 0;
    QByteArray seenDuringCopy;
    FileCopier copier(
        [&] {
            ++stopAsks;
            seenDuringCopy = read(QStringLiteral("dst/song.mp3"));
            return false;
        },
        1024);
    const CopyOutcome outcome = copier.copy(path(QStringLiteral("src/song.mp3")), path(QStringLiteral("dst/song.mp3")));

    ASSERT_TRUE(outcome.copied()) << outcome.failure.toStdString();
    EXPECT_TRUE(outcome.timeNotKept.isEmpty());
    EXPECT_EQ(read(QStringLiteral("dst/song.mp3")), content);
    // Ten full chunks, the short last one and the read that finds the end.
    EXPECT_EQ(stopAsks, 12);
    EXPECT_EQ(seenDuringCopy, QByteArray("old"));
    EXPECT_EQ(QFileInfo(path(QStringLiteral("dst/song.mp3"))).lastModified(), modified);
    EXPECT_TRUE(leftovers(QStringLiteral("dst")).isEmpty());
}

TEST_F(FileCopierTest, EmptyFileIsCopied)
{
    write(QStringLiteral("src/empty.mp3"), {});
    QDir().mkpath(path(QStringLiteral("dst")));
    EXPECT_TRUE(
        FileCopier().copy(path(QStringLiteral("src/empty.mp3")), path(QStringLiteral("dst/empty.mp3"))).copied());
    EXPECT_EQ(read(QStringLiteral("dst/empty.mp3")), QByteArray());
}

// A named pipe would block the open until a writer comes, a device could be
// read for ever: only a regular file is opened.
TEST_F(FileCopierTest, ASourceThatIsNotARegularFileIsRefusedBeforeItIsOpened)
{
    QDir().mkpath(path(QStringLiteral("src")));
    QDir().mkpath(path(QStringLiteral("dst")));
    QStringList sources;
    if (QProcess::execute(QStringLiteral("mkfifo"), {path(QStringLiteral("src/pipe.mp3"))}) == 0)
        sources << path(QStringLiteral("src/pipe.mp3"));
    if (QFileInfo::exists(QStringLiteral("/dev/null")))
        sources << QStringLiteral("/dev/null");
    if (sources.isEmpty())
        GTEST_SKIP() << "this platform offers neither mkfifo nor /dev/null";

    for (const QString& source : std::as_const(sources)) {
        const CopyOutcome outcome = FileCopier().copy(source, path(QStringLiteral("dst/song.mp3")));
        ASSERT_EQ(outcome.end, CopyOutcome::End::ReadFailed) << source.toStdString();
        EXPECT_EQ(outcome.failure, QStringLiteral("Operation not supported"));
        EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("dst/song.mp3"))));
        EXPECT_TRUE(leftovers(QStringLiteral("dst")).isEmpty());
    }
}

// A failure of the source is a read failure (the iPod's), any other the
// output's.
struct CopyFailureCase
{
    const char* name;
    const char* source;
    const char* destination;
    CopyOutcome::End end;
    const char* description;
};

class FileCopierFailureTest : public FileCopierTest, public ::testing::WithParamInterface<CopyFailureCase>
{};

TEST_P(FileCopierFailureTest, LeavesTheDestinationAsItWasAndNoPartialFile)
{
    write(QStringLiteral("src/song.mp3"), "new");
    QDir().mkpath(path(QStringLiteral("src/folder.mp3")));
    write(QStringLiteral("dst/song.mp3"), "old");

    const CopyOutcome outcome =
        FileCopier().copy(path(QLatin1String(GetParam().source)), path(QLatin1String(GetParam().destination)));

    ASSERT_EQ(outcome.end, GetParam().end);
    EXPECT_EQ(outcome.failure, QLatin1String(GetParam().description));
    EXPECT_EQ(read(QStringLiteral("dst/song.mp3")), QByteArray("old"));
    EXPECT_TRUE(leftovers(QStringLiteral("dst")).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Cases, FileCopierFailureTest,
                         ::testing::Values(CopyFailureCase{"MissingSource", "src/gone.mp3", "dst/song.mp3",
                                                           CopyOutcome::End::ReadFailed, "No such file or directory"},
                                           CopyFailureCase{"SourceIsAFolder", "src/folder.mp3", "dst/song.mp3",
                                                           CopyOutcome::End::ReadFailed, "Is a directory"},
                                           CopyFailureCase{"DestinationFolderMissing", "src/song.mp3",
                                                           "nowhere/song.mp3", CopyOutcome::End::Failed,
                                                           "No such file or directory"},
                                           CopyFailureCase{"DestinationIsAFolder", "src/song.mp3", "dst",
                                                           CopyOutcome::End::Failed, "Is a directory"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FileCopierTest, AStopRequestEndsTheCopyAtTheNextChunkLeavingNothing)
{
    write(QStringLiteral("src/song.mp3"), QByteArray(10 * 1024, 'x'));
    write(QStringLiteral("dst/song.mp3"), "old");
    write(QStringLiteral("dst/other.mp3"), "kept");
    int asks = 0;
    const FileCopier copier([&] { return ++asks == 3; }, 1024);

    const CopyOutcome outcome = copier.copy(path(QStringLiteral("src/song.mp3")), path(QStringLiteral("dst/song.mp3")));

    EXPECT_EQ(outcome.end, CopyOutcome::End::Stopped);
    EXPECT_EQ(asks, 3);
    EXPECT_EQ(read(QStringLiteral("dst/song.mp3")), QByteArray("old"));
    EXPECT_EQ(QDir(path(QStringLiteral("dst"))).entryList(QDir::Files | QDir::Hidden),
              QStringList({QStringLiteral("other.mp3"), QStringLiteral("song.mp3")}));
}

TEST_F(FileCopierTest, AReplacedFileKeepsItsPermissionBits)
{
    write(QStringLiteral("src/song.mp3"), "new");
    write(QStringLiteral("dst/song.mp3"), "old");
    const QFileDevice::Permissions chosen = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                            | QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser
                                            | QFileDevice::ReadOther;
    ASSERT_TRUE(QFile::setPermissions(path(QStringLiteral("dst/song.mp3")), chosen));

    ASSERT_TRUE(FileCopier().copy(path(QStringLiteral("src/song.mp3")), path(QStringLiteral("dst/song.mp3"))).copied());
    ASSERT_TRUE(
        FileCopier().copy(path(QStringLiteral("src/song.mp3")), path(QStringLiteral("dst/fresh.mp3"))).copied());

    EXPECT_EQ(read(QStringLiteral("dst/song.mp3")), QByteArray("new"));
    EXPECT_EQ(QFile::permissions(path(QStringLiteral("dst/song.mp3"))), chosen);
    EXPECT_NE(QFile::permissions(path(QStringLiteral("dst/fresh.mp3"))), chosen);
}

// A file system that refuses to take the time: the complete copy stays.
class TimelessCopier : public FileCopier
{
protected:
    bool keepModificationTime(QFileDevice&, const QDateTime&) const override { return false; }
};

TEST_F(FileCopierTest, ATimeThatCannotBeSetKeepsTheCompleteCopy)
{
    write(QStringLiteral("src/song.mp3"), "new");
    write(QStringLiteral("dst/song.mp3"), "old");

    const CopyOutcome outcome =
        TimelessCopier().copy(path(QStringLiteral("src/song.mp3")), path(QStringLiteral("dst/song.mp3")));

    EXPECT_TRUE(outcome.copied());
    EXPECT_FALSE(outcome.timeNotKept.isEmpty());
    EXPECT_EQ(read(QStringLiteral("dst/song.mp3")), QByteArray("new"));
    EXPECT_TRUE(leftovers(QStringLiteral("dst")).isEmpty());
}

} // namespace
