#include "ProgramRun.h"

#include <QDirIterator>
#include <QStringList>
#include <QTemporaryDir>

#include "QtPrinters.h"

#include <gtest/gtest.h>

namespace {

QStringList songFilesBelow(const QString& folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next().mid(folder.size());
        if (!file.endsWith(QStringLiteral(".csv")))
            files << file;
    }
    files.sort();
    return files;
}

class CliSearch : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        ASSERT_EQ(runProgram(QStringLiteral(ZOPRA_CLI_PATH), {QStringLiteral("make-demo"), demo()}).exitCode, 0);
    }
    QString demo() const { return m_dir.filePath(QStringLiteral("demo")); }
    ProgramRun copy(const QString& search, const QString& out)
    {
        return runProgram(QStringLiteral(ZOPRA_CLI_PATH),
                          {QStringLiteral("copy"), demo(), QStringLiteral("--out"), m_dir.filePath(out),
                           QStringLiteral("--search"), search, QStringLiteral("--cover-jpg"), QStringLiteral("no")});
    }

    QTemporaryDir m_dir;
};

// The window's rule: accents and case do not count, so "zoe" finds what
// "Zoë" finds.
TEST_F(CliSearch, FindsTheSongsTheWindowFindsWithoutRegardToAccentsOrCase)
{
    const ProgramRun exact = copy(QStringLiteral("Zo\u00eb"), QStringLiteral("exact"));
    const ProgramRun plain = copy(QStringLiteral("zoe"), QStringLiteral("plain"));
    const ProgramRun upper = copy(QStringLiteral("ZOE"), QStringLiteral("upper"));
    ASSERT_EQ(exact.exitCode, 0) << exact.errors.toStdString();
    ASSERT_EQ(plain.exitCode, 0) << plain.errors.toStdString();
    ASSERT_EQ(upper.exitCode, 0) << upper.errors.toStdString();

    const QStringList found = songFilesBelow(m_dir.filePath(QStringLiteral("exact")));
    EXPECT_FALSE(found.isEmpty());
    EXPECT_EQ(songFilesBelow(m_dir.filePath(QStringLiteral("plain"))), found);
    EXPECT_EQ(songFilesBelow(m_dir.filePath(QStringLiteral("upper"))), found);
    EXPECT_TRUE(plain.out.startsWith(QStringLiteral("copied %1,").arg(found.size()))) << plain.out.toStdString();
}

TEST_F(CliSearch, ASearchOfNothingSaysSoAndWritesNothing)
{
    const ProgramRun run = copy(QStringLiteral("no such song anywhere"), QStringLiteral("none"));
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.errors.trimmed(), QStringLiteral("zopra-cli copy: No song matches the search."));
    EXPECT_TRUE(run.out.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(m_dir.filePath(QStringLiteral("none"))));
}

} // namespace
