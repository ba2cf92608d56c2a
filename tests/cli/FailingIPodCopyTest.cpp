#include "core/IPodPath.h"
#include "device/DemoIPod.h"
#include "library/DatabaseLoad.h"
#include "settings/UiText.h"
#include "transfer/OutputPath.h"

#include "QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// zopra-cli copy over a FUSE file system (tests/fuse/failing_ipod_fs.py) that
// fails reads, stalls a read until the test releases it, and takes the whole
// disk away on command. Skipped where FUSE or fusepy is missing.
namespace {

// A Python that has fusepy; empty when none has.
QString pythonWithFusepy()
{
    for (const QString& python : {QStringLiteral("/usr/bin/python3"), QStringLiteral("python3")}) {
        QProcess probe;
        probe.start(python, {QStringLiteral("-c"), QStringLiteral("import fusepy")});
        if (probe.waitForFinished(30000) && probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0)
            return python;
    }
    return {};
}

class FailingIPodCopyTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!QFileInfo::exists(QStringLiteral("/dev/fuse")))
            GTEST_SKIP() << "no /dev/fuse";
        const QString python = pythonWithFusepy();
        if (python.isEmpty())
            GTEST_SKIP() << "no python3-fusepy";
        QString error;
        ASSERT_TRUE(DemoIPod::write(source(), &error)) << error.toStdString();
        UiText uiText;
        uiText.SetLanguage(QStringLiteral("english"));
        ASSERT_TRUE(DatabaseLoad::LoadDatabase(IPodPath::databaseFile(source()), m_library, uiText).readable);
        ASSERT_GE(m_library.SongCount, 3);
        ASSERT_TRUE(QDir().mkpath(mountPoint()));
        m_fs.start(python, {QStringLiteral(ZOPRA_FUSE_SCRIPT), source(), mountPoint()});
        if (nextEvent() != u"ready")
            GTEST_SKIP() << "FUSE cannot mount here: " << m_fs.readAllStandardError().toStdString();
    }

    void TearDown() override
    {
        if (m_fs.state() == QProcess::NotRunning)
            return;
        m_fs.closeWriteChannel(); // the file system unmounts and ends
        if (!m_fs.waitForFinished(30000))
            m_fs.kill();
    }

    QString source() const { return m_dir.filePath(QStringLiteral("source")); }
    QString mountPoint() const { return m_dir.filePath(QStringLiteral("ipod")); }
    QString out() const { return m_dir.filePath(QStringLiteral("out")); }

    // Sends a command and waits until the file system holds to it.
    void command(const QString& line)
    {
        m_fs.write((line + u'\n').toUtf8());
        ASSERT_TRUE(m_fs.waitForBytesWritten(30000));
        ASSERT_EQ(nextEvent(), QStringLiteral("ok")) << line.toStdString();
    }

    // The file system's next line; empty when it has ended.
    QString nextEvent()
    {
        while (!m_fs.canReadLine()) {
            if (!m_fs.waitForReadyRead(30000))
                return {};
        }
        return QString::fromUtf8(m_fs.readLine()).trimmed();
    }

    // The song's file below the iPod's root, "/" separated.
    QString fileOf(int song) const
    {
        return QDir(source()).relativeFilePath(IPodPath::resolve(source(), m_library.SongTable[song].SourcePath));
    }
    QByteArray sourceBytes(int song) const { return read(source() + u'/' + fileOf(song)); }

    QString destinationOf(int song, const QString& suffix = {}) const
    {
        const SongRecord& record = m_library.SongTable[song];
        QStringList parts = {record.Artist, record.Album, record.Title};
        for (QString& part : parts)
            OutputPath::ensureValidFileString(part, false);
        return out() + u'/' + parts.join(u'/') + suffix + OutputPath::sourceExtension(record.SourcePath);
    }

    static QByteArray read(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    void startCopy(QProcess& cli, const QStringList& extra)
    {
        cli.start(QStringLiteral(ZOPRA_CLI_PATH),
                  QStringList{QStringLiteral("copy"), mountPoint(), QStringLiteral("--out"), out()} + extra);
        cli.closeWriteChannel();
        ASSERT_TRUE(cli.waitForStarted());
    }

    QTemporaryDir m_dir;
    Library m_library;
    QProcess m_fs;
};

struct KeepDamagedCase
{
    const char* keep;
    bool kept;
    const char* failure;
    const char* counts; // the end line after the healthy songs' count
};

class FailingIPodKeepDamaged : public FailingIPodCopyTest, public ::testing::WithParamInterface<KeepDamagedCase>
{};

// Song 0 has a bad first sector; song 1 stalls until released.
TEST_P(FailingIPodKeepDamaged, CopiesEveryHealthySongAndKeepsOrFailsTheDamagedOne)
{
    command(QStringLiteral("fail %1 0 1").arg(fileOf(0)));
    command(QStringLiteral("stall %1").arg(fileOf(1)));
    QProcess cli;
    startCopy(cli, {QStringLiteral("--keep-damaged"), QLatin1String(GetParam().keep)});
    ASSERT_EQ(nextEvent(), QStringLiteral("stalled ") + fileOf(1));
    command(QStringLiteral("release"));
    ASSERT_TRUE(cli.waitForFinished(60000));

    const QString errors = QString::fromUtf8(cli.readAllStandardError());
    EXPECT_EQ(cli.exitCode(), 1) << errors.toStdString();
    // A song kept damaged is not counted as failed; either way the exit code says something went wrong.
    EXPECT_EQ(QString::fromUtf8(cli.readAllStandardOutput()),
              QStringLiteral("copied %1, ").arg(m_library.SongCount - 1) + QLatin1String(GetParam().counts));
    EXPECT_TRUE(errors.contains(m_library.SongTable[0].Title)) << errors.toStdString();
    EXPECT_TRUE(errors.contains(QLatin1String(GetParam().failure))) << errors.toStdString();
    for (int song = 1; song < m_library.SongCount; ++song)
        EXPECT_TRUE(read(destinationOf(song)) == sourceBytes(song)) << song;
    EXPECT_FALSE(QFileInfo::exists(destinationOf(0)));
    const QByteArray damaged = read(destinationOf(0, QStringLiteral(" (damaged)")));
    if (GetParam().kept) {
        QByteArray expected = sourceBytes(0);
        expected.replace(0, std::min<qsizetype>(4096, expected.size()), QByteArray(4096, '\0'));
        EXPECT_TRUE(damaged == expected.left(sourceBytes(0).size()));
    } else {
        EXPECT_EQ(damaged, QByteArray("<missing>"));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, FailingIPodKeepDamaged,
                         ::testing::Values(KeepDamagedCase{"yes", true, "copied with 4 KB unreadable at 0",
                                                           "damaged (kept) 1, skipped 0, failed 0\n"},
                                           KeepDamagedCase{"no", false, "Input/output error",
                                                           "damaged (kept) 0, skipped 0, failed 1\n"}));

TEST_F(FailingIPodCopyTest, APulledIPodStopsTheRunOnceWithExitCode1)
{
    command(QStringLiteral("vanish-on %1").arg(fileOf(1)));
    QProcess cli;
    startCopy(cli, {});
    ASSERT_TRUE(cli.waitForFinished(60000));

    const QString errors = QString::fromUtf8(cli.readAllStandardError());
    EXPECT_EQ(cli.exitCode(), 1) << errors.toStdString();
    EXPECT_EQ(errors.count(QStringLiteral("The iPod was disconnected. Songs copied before that: 1 Songs not copied: %1")
                               .arg(m_library.SongCount - 1)),
              1)
        << errors.toStdString();
    EXPECT_TRUE(read(destinationOf(0)) == sourceBytes(0));
    EXPECT_FALSE(QFileInfo::exists(destinationOf(1)));
}

// Where song 0's file fails to read while its tags are read from it, from
// its first bytes to its last.
struct TagReadCase
{
    const char* name;
    qint64 fromEnd; // the bad bytes start this far before the file's end; 0: at its start
    qint64 length;
};

void PrintTo(const TagReadCase& place, std::ostream* out)
{
    *out << place.name;
}

class FailingIPodTagRead : public FailingIPodCopyTest, public ::testing::WithParamInterface<TagReadCase>
{
protected:
    QString run(QProcess& cli, const QStringList& arguments)
    {
        cli.start(QStringLiteral(ZOPRA_CLI_PATH), arguments);
        cli.closeWriteChannel();
        EXPECT_TRUE(cli.waitForFinished(60000));
        return QString::fromUtf8(cli.readAllStandardError());
    }
};

// A read error is no sign that a file holds no audio: the file is a song
// named by its file, goes through the copy's retries and salvage, and fails
// there by its name.
TEST_P(FailingIPodTagRead, AFileThatFailsToReadIsASongNamedByItsFileThatTheCopyFails)
{
    const qint64 size = sourceBytes(0).size();
    const qint64 start = GetParam().fromEnd ? size - GetParam().fromEnd : 0;
    command(QStringLiteral("fail %1 %2 %3").arg(fileOf(0)).arg(start).arg(GetParam().length));
    const QString title = QFileInfo(fileOf(0)).completeBaseName();

    QProcess songs;
    const QString scanErrors = run(
        songs, {QStringLiteral("songs"), mountPoint(), QStringLiteral("--from-files"), QStringLiteral("--verbose")});
    EXPECT_FALSE(scanErrors.contains(QStringLiteral("left out: ") + QDir::toNativeSeparators(mountPoint())))
        << scanErrors.toStdString();
    EXPECT_TRUE(scanErrors.contains(QStringLiteral("0 files left out: not readable as audio\n")))
        << scanErrors.toStdString();
    const QString listed = QString::fromUtf8(songs.readAllStandardOutput());
    EXPECT_EQ(listed.count(u'\n'), m_library.SongCount + 1) << "a header and every song";
    EXPECT_TRUE(listed.contains(title)) << listed.toStdString();

    QProcess copy;
    const QString copyErrors = run(
        copy, {QStringLiteral("copy"), mountPoint(), QStringLiteral("--from-files"), QStringLiteral("--out"), out()});
    EXPECT_EQ(copy.exitCode(), 1) << copyErrors.toStdString();
    // A file with no readable byte has nothing to keep; the others keep what was read.
    const bool nothingReadable = std::string(GetParam().name) == "Whole";
    EXPECT_EQ(QString::fromUtf8(copy.readAllStandardOutput()),
              QStringLiteral("copied %1, damaged (kept) %2, skipped 0, failed %3\n")
                  .arg(m_library.SongCount - 1)
                  .arg(nothingReadable ? 0 : 1)
                  .arg(nothingReadable ? 1 : 0));
    EXPECT_TRUE(copyErrors.contains(title)) << copyErrors.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Places, FailingIPodTagRead,
                         ::testing::Values(TagReadCase{"FirstByte", 0, 1}, TagReadCase{"Whole", 0, 1 << 30},
                                           TagReadCase{"LastBytes", 128, 128}, TagReadCase{"LastByte", 1, 1}),
                         [](const ::testing::TestParamInfo<TagReadCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
