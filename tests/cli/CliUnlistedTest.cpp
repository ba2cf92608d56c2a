#include "ProgramRun.h"
#include "QtPrinters.h"
#include "TestIPod.h"

#include <QDirIterator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QString kAddedLine =
    QStringLiteral("added 2 songs that are not in the database (playlist \"Not in the database\")\n");

// An iPod whose database names three of its five songs (see TestIPod).
class CliUnlisted : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        root = dir.filePath(QStringLiteral("iPod"));
        ASSERT_FALSE(TestIPod::writeWithUnlistedSongs(root).isEmpty());
    }

    ProgramRun run(QStringList args) const
    {
        args.insert(1, root);
        return runProgram(QStringLiteral(ZOPRA_CLI_PATH), args);
    }

    ProgramRun copy(const QStringList& options) const
    {
        return run(QStringList{QStringLiteral("copy"), QStringLiteral("--out"), dir.filePath(QStringLiteral("out"))}
                   + options);
    }

    QStringList copiedFiles() const
    {
        QStringList files;
        QDirIterator it(dir.filePath(QStringLiteral("out")), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            files.append(it.next().section(u'/', -1));
        files.sort();
        return files;
    }

    QTemporaryDir dir;
    QString root;
};

TEST_F(CliUnlisted, SongsListsOnlyTheSongsTheDatabaseForgot)
{
    const ProgramRun listed = run({QStringLiteral("songs"), QStringLiteral("--unlisted")});
    ASSERT_EQ(listed.exitCode, 0) << listed.errors.toStdString();
    const QStringList lines = listed.out.split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("1\tLost\t"))) << lines[1].toStdString();
    EXPECT_TRUE(lines[1].contains(QStringLiteral("\\iPod_Control\\music\\F03\\Lost.MP3")));
    EXPECT_TRUE(lines[2].startsWith(QStringLiteral("2\tForgotten\t"))) << lines[2].toStdString();
    EXPECT_EQ(listed.errors, QStringLiteral("1 files left out: not readable as audio\n") + kAddedLine);

    // Without the option the database's songs alone, as before.
    const ProgramRun all = run({QStringLiteral("songs")});
    ASSERT_EQ(all.exitCode, 0);
    EXPECT_EQ(all.out.split(u'\n', Qt::SkipEmptyParts).size(), 4);
    EXPECT_TRUE(all.errors.isEmpty());
}

TEST_F(CliUnlisted, PlaylistsShowTheirOwnPlaylistWhenAsked)
{
    const ProgramRun listed = run({QStringLiteral("playlists"), QStringLiteral("--unlisted"), QStringLiteral("add")});
    ASSERT_EQ(listed.exitCode, 0) << listed.errors.toStdString();
    EXPECT_EQ(listed.out, QStringLiteral("Index\tName\tEntries\n0\tBob [All Songs]\t5\n1\tNot in the database\t2\n"));
    const ProgramRun own =
        run({QStringLiteral("playlist"), QStringLiteral("1"), QStringLiteral("--unlisted"), QStringLiteral("add")});
    ASSERT_EQ(own.exitCode, 0) << own.errors.toStdString();
    EXPECT_EQ(own.out.split(u'\n', Qt::SkipEmptyParts).size(), 3);
    // By default the database's playlists alone.
    EXPECT_EQ(run({QStringLiteral("playlists")}).out, QStringLiteral("Index\tName\tEntries\n0\tBob [All Songs]\t3\n"));
}

TEST_F(CliUnlisted, ACopyOfTheWholeIPodAddsThemAndSaysHowMany)
{
    const ProgramRun copied = copy({});
    ASSERT_EQ(copied.exitCode, 0) << copied.errors.toStdString();
    EXPECT_EQ(copied.out, QStringLiteral("copied 5, damaged (kept) 0, skipped 0, failed 0\n"));
    EXPECT_TRUE(copied.errors.contains(kAddedLine)) << copied.errors.toStdString();
    EXPECT_TRUE(copiedFiles().contains(QStringLiteral("Forgotten.mp3"))) << copiedFiles().join(u' ').toStdString();
    EXPECT_TRUE(copiedFiles().contains(QStringLiteral("Lost.MP3")));
}

TEST_F(CliUnlisted, SkipOrAChosenListLeavesThemOut)
{
    for (const QStringList& options : {QStringList{QStringLiteral("--unlisted"), QStringLiteral("skip")},
                                       QStringList{QStringLiteral("--playlist"), QStringLiteral("0")},
                                       QStringList{QStringLiteral("--search"), QStringLiteral("Blue")}}) {
        const ProgramRun copied = copy(options);
        ASSERT_EQ(copied.exitCode, 0) << copied.errors.toStdString();
        EXPECT_FALSE(copied.errors.contains(QStringLiteral("added"))) << options.join(u' ').toStdString();
        EXPECT_FALSE(copiedFiles().contains(QStringLiteral("Forgotten.mp3"))) << options.join(u' ').toStdString();
    }
    // Asked for, they join a chosen list's copy too: the master lists them.
    const ProgramRun copied =
        copy({QStringLiteral("--playlist"), QStringLiteral("0"), QStringLiteral("--unlisted"), QStringLiteral("add")});
    ASSERT_EQ(copied.exitCode, 0) << copied.errors.toStdString();
    EXPECT_TRUE(copiedFiles().contains(QStringLiteral("Forgotten.mp3")));
}

TEST_F(CliUnlisted, ABadChoiceOrOneWithFromFilesIsRefused)
{
    ProgramRun refused = copy({QStringLiteral("--unlisted"), QStringLiteral("maybe")});
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_EQ(refused.errors, QStringLiteral("zopra-cli copy: --unlisted is add or skip, not maybe\n"));
    refused = copy({QStringLiteral("--unlisted"), QStringLiteral("add"), QStringLiteral("--from-files")});
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_TRUE(refused.errors.contains(QStringLiteral("cannot be combined")));
    refused = run({QStringLiteral("songs"), QStringLiteral("--unlisted"), QStringLiteral("--from-files")});
    EXPECT_EQ(refused.exitCode, 2);
}

} // namespace
