#include "library/ITunesDbWriter.h"

#include "HostileDatabase.h"
#include "QtPrinters.h"
#include "SampleDatabase.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct CliRun
{
    bool finished = false;
    int exitCode = -1;
    QStringList lines;
    QStringList errorLines;
};

// Runs zopra-cli; a run that does not end within the time is killed.
CliRun runCli(const QStringList& args, int timeoutMs = 20000)
{
    QProcess process;
    process.start(QStringLiteral(ZOPRA_CLI_PATH), args);
    CliRun run;
    run.finished = process.waitForFinished(timeoutMs);
    if (!run.finished) {
        process.kill();
        process.waitForFinished();
        return run;
    }
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.lines = QString::fromUtf8(process.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    run.errorLines = QString::fromUtf8(process.readAllStandardError()).split(u'\n', Qt::SkipEmptyParts);
    return run;
}

class CliDamage : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    QString write(const QString& name, const QByteArray& bytes)
    {
        const QString path = dir.filePath(name);
        EXPECT_TRUE(SampleDatabase::writeFile(path, bytes));
        return path;
    }

    // An iPod folder whose database path is taken by a named pipe.
    QString pipeAt(const QString& path)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        if (QProcess::execute(QStringLiteral("mkfifo"), {path}) != 0)
            return {};
        return path;
    }

    QTemporaryDir dir;
};

TEST_F(CliDamage, AFileThatIsNoDatabaseEndsWithExitCodeTwo)
{
    const QString passwd = write(QStringLiteral("passwd"), "root:x:0:0:root:/root:/bin/bash\n");
    const QString capitals = write(QStringLiteral("notes.txt"), "MHBD and more");
    for (const auto& [command, path] : {std::pair{"songs", passwd}, std::pair{"playlists", capitals}}) {
        const CliRun run = runCli({QString::fromLatin1(command), path});
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(run.lines.isEmpty());
        ASSERT_EQ(run.errorLines.size(), 1);
        EXPECT_TRUE(
            run.errorLines[0].endsWith(QStringLiteral("not an iPod database: ") + QDir::toNativeSeparators(path)))
            << run.errorLines[0].toStdString();
    }
}

TEST_F(CliDamage, ADamagedDatabaseListsTheSongsBeforeTheDamageAndSaysWhere)
{
    QList<qsizetype> offsets;
    const QByteArray bytes = ITunesDbWriter::write(SampleDatabase::standard(), &offsets);
    // Cut inside the third track's header.
    qsizetype third = -1;
    int tracks = 0;
    for (qsizetype offset : offsets) {
        if (bytes.mid(offset, 4) == "mhit" && ++tracks == 3) {
            third = offset;
            break;
        }
    }
    ASSERT_GT(third, 0);
    const QString path = write(QStringLiteral("iTunesDB"), bytes.left(third + 20));

    const CliRun run = runCli({QStringLiteral("songs"), path});
    EXPECT_EQ(run.exitCode, 0);
    ASSERT_EQ(run.lines.size(), 1 + 2);
    EXPECT_TRUE(run.lines[2].startsWith(QStringLiteral("2\t")) || run.lines[2].contains(u'\t'));
    ASSERT_EQ(run.errorLines.size(), 1);
    EXPECT_TRUE(run.errorLines[0].endsWith(
        QStringLiteral("database damaged at byte %1: the songs after it are missing").arg(third)))
        << run.errorLines[0].toStdString();

    const CliRun whole = runCli({QStringLiteral("songs"), write(QStringLiteral("whole"), bytes)});
    EXPECT_EQ(whole.exitCode, 0);
    EXPECT_TRUE(whole.errorLines.isEmpty());
    EXPECT_EQ(whole.lines.mid(0, 3), run.lines);
}

TEST_F(CliDamage, APipeOrADeviceIsNoDatabaseAndNeverBlocks)
{
    const QString rootPipe = pipeAt(dir.filePath(QStringLiteral("pipe")));
    const QString innerPipe = pipeAt(dir.filePath(QStringLiteral("ipod/iPod_Control/iTunes/iTunesDB")));
    if (rootPipe.isEmpty() || innerPipe.isEmpty())
        GTEST_SKIP() << "no mkfifo here";
    for (const QString& root :
         {rootPipe, dir.filePath(QStringLiteral("ipod")), innerPipe, QStringLiteral("/dev/zero")}) {
        SCOPED_TRACE(root.toStdString());
        if (!QFileInfo::exists(root))
            continue;
        const CliRun run = runCli({QStringLiteral("songs"), root}, 10000);
        ASSERT_TRUE(run.finished);
        EXPECT_EQ(run.exitCode, 2);
        ASSERT_EQ(run.errorLines.size(), 1);
        EXPECT_TRUE(run.errorLines[0].contains(QStringLiteral("no iPod database"))) << run.errorLines[0].toStdString();
    }
}

// The whole process's peak memory on the costliest databases that can be
// built stays within twice the (inflated) database plus 64 MB.
TEST_F(CliDamage, PeakMemoryStaysWithinTwiceTheDatabaseOnTheWorstInputs)
{
    const QString time = QStringLiteral("/usr/bin/time");
    if (!QFileInfo(time).isExecutable())
        GTEST_SKIP() << "GNU time is not installed";
    constexpr qint64 kSize = 48 * 1024 * 1024;
    for (const HostileDatabase::Shape& shape : HostileDatabase::shapes(kSize)) {
        SCOPED_TRACE(shape.name.toStdString());
        const QString path = write(shape.name, shape.bytes);
        QProcess process;
        process.setStandardOutputFile(QProcess::nullDevice());
        process.start(time, {QStringLiteral("-f"), QStringLiteral("peak %M"), QStringLiteral(ZOPRA_CLI_PATH),
                             QStringLiteral("songs"), path});
        ASSERT_TRUE(process.waitForFinished(120000));
        EXPECT_EQ(process.exitCode(), 0);
        const QStringList errors = QString::fromUtf8(process.readAllStandardError()).split(u'\n', Qt::SkipEmptyParts);
        ASSERT_FALSE(errors.isEmpty());
        ASSERT_TRUE(errors.last().startsWith(QStringLiteral("peak "))) << errors.last().toStdString();
        const qint64 peakBytes = errors.last().mid(5).toLongLong() * 1024;
        const qint64 bound = 2 * shape.inflatedSize + 64 * 1024 * 1024;
        EXPECT_LE(peakBytes, bound) << "peak " << peakBytes / 1048576 << " MB, bound " << bound / 1048576 << " MB";
        QFile::remove(path);
    }
}

} // namespace
