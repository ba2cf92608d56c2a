#include "CopyCommandTest.h"
#include "QtPrinters.h"

namespace {

TEST_F(CopyCommandTest, CopiesTheMasterPlaylistFileByFileWithPlaylistAndLog)
{
    QFile log(m_dir.filePath(QStringLiteral("bin/debug.txt")));
    ASSERT_TRUE(log.open(QIODevice::WriteOnly));
    log.close();

    const CopyRun run = copy({QStringLiteral("--out"), out(), QStringLiteral("--m3u")});

    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    const QList<const SongRecord*> songs = playlistSongs(0);
    ASSERT_FALSE(songs.isEmpty());
    EXPECT_EQ(run.out, QStringLiteral("copied %1, damaged (kept) 0, skipped 0, failed 0\n").arg(songs.size()));

    const QString playlistFile = out() + u'/' + m_library.PlaylistTable[0].PlayListName + QStringLiteral(".m3u");
    QByteArray expectedPlaylist = "#EXTM3U\r\n";
    QStringList expectedFiles = {playlistFile, out() + QStringLiteral("/library.csv")};
    for (const SongRecord* song : songs) {
        const QString destination = destinationOf(*song);
        EXPECT_EQ(read(destination), sourceBytes(*song)) << destination.toStdString();
        EXPECT_EQ(QFileInfo(destination).lastModified(),
                  QFileInfo(IPodPath::resolve(root(), song->SourcePath)).lastModified());
        expectedFiles.append(destination);
        QString title = song->Title;
        OutputPath::ensureValidFileString(title, false);
        expectedPlaylist +=
            "#EXTINF:0," + title.toUtf8() + "\r\n" + QDir::toNativeSeparators(destination).toUtf8() + "\r\n";
    }
    // Each album folder gets the iPod's cover (the demo's podcast has none).
    const QHash<QString, QByteArray> covers = coversOf(songs);
    ASSERT_FALSE(covers.isEmpty());
    for (auto cover = covers.begin(); cover != covers.end(); ++cover) {
        EXPECT_EQ(read(cover.key()), cover.value()) << cover.key().toStdString();
        expectedFiles.append(cover.key());
    }
    QStringList actualFiles = filesBelow(out());
    actualFiles.sort();
    expectedFiles.sort();
    EXPECT_EQ(actualFiles, expectedFiles);
    EXPECT_EQ(read(playlistFile), expectedPlaylist);

    const QStringList logLines =
        QString::fromUtf8(read(log.fileName())).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(logLines.size(), 8 + 4 * songs.size());
    EXPECT_TRUE(logLines.first().endsWith(QStringLiteral(" - ** Starting Copy Routine ***")));
    EXPECT_TRUE(logLines.last().contains(QStringLiteral(" - 13 Destination folder exists = [")));
}

TEST_F(CopyCommandTest, ExistingFilesAreSkippedWithoutATerminalAndOverwrittenOnRequest)
{
    ASSERT_EQ(copy({QStringLiteral("--out"), out()}).exitCode, 0);
    const QList<const SongRecord*> songs = playlistSongs(0);
    QFile changed(destinationOf(*songs[0]));
    ASSERT_TRUE(changed.open(QIODevice::WriteOnly | QIODevice::Truncate));
    changed.write("old");
    changed.close();

    const CopyRun skipped = copy({QStringLiteral("--out"), out()});
    EXPECT_EQ(skipped.exitCode, 0);
    EXPECT_EQ(skipped.out, QStringLiteral("copied 0, damaged (kept) 0, skipped %1, failed 0\n").arg(songs.size()));
    EXPECT_EQ(read(changed.fileName()), QByteArray("old"));

    const CopyRun overwritten = copy({QStringLiteral("--out"), out(), QStringLiteral("--existing=overwrite")});
    EXPECT_EQ(overwritten.exitCode, 0);
    EXPECT_EQ(overwritten.out, QStringLiteral("copied %1, damaged (kept) 0, skipped 0, failed 0\n").arg(songs.size()));
    EXPECT_EQ(read(changed.fileName()), sourceBytes(*songs[0]));
}

// With --verbose each song that is copied is named once, in the order of the
// copy, as its first bytes are written; a skipped song is not.
TEST_F(CopyCommandTest, VerboseNamesEachSongAsItsCopyBegins)
{
    const QList<const SongRecord*> songs = playlistSongs(0);
    QStringList expected;
    for (const SongRecord* song : songs)
        expected << QStringLiteral("copying: ") + song->Artist + QStringLiteral(" - ") + song->Title;
    const auto copyingLines = [](const QString& errors) {
        return errors.split(u'\n').filter(QRegularExpression(QStringLiteral("^copying: ")));
    };

    const CopyRun first = copy({QStringLiteral("--out"), out(), QStringLiteral("--verbose")});
    ASSERT_EQ(first.exitCode, 0) << first.errors.toStdString();
    EXPECT_EQ(copyingLines(first.errors), expected);

    const CopyRun skipped = copy({QStringLiteral("--out"), out(), QStringLiteral("--verbose")});
    EXPECT_EQ(skipped.out, QStringLiteral("copied 0, damaged (kept) 0, skipped %1, failed 0\n").arg(songs.size()));
    EXPECT_EQ(copyingLines(skipped.errors), QStringList());
}

TEST_F(CopyCommandTest, AskReadsTheFourAnswersFromStandardInput)
{
    const QList<const SongRecord*> songs = playlistSongs(0);
    ASSERT_GE(songs.size(), 4);
    QStringList ids;
    for (int i = 0; i < 4; ++i)
        ids.append(QString::number(songs[i]->TrackId));
    const QStringList args = {QStringLiteral("--out"), out(), QStringLiteral("--only"), ids.join(u',')};
    ASSERT_EQ(copy(args).exitCode, 0);
    for (int i = 0; i < 4; ++i) {
        QFile file(destinationOf(*songs[i]));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("old");
    }

    // "x" is no answer and is asked again; then No, then Yes to All.
    const CopyRun run = copy(args + QStringList{QStringLiteral("--existing"), QStringLiteral("ask")}, "x\nn\na\n");

    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, QStringLiteral("copied 3, damaged (kept) 0, skipped 1, failed 0\n"));
    EXPECT_EQ(run.errors.count(QStringLiteral("[a] Yes to All")), 3);
    EXPECT_EQ(read(destinationOf(*songs[0])), QByteArray("old"));
    for (int i = 1; i < 4; ++i)
        EXPECT_EQ(read(destinationOf(*songs[i])), sourceBytes(*songs[i]));
}

TEST_F(CopyCommandTest, PlaylistSearchOnlyAndPatternChooseWhatIsCopiedAndWhere)
{
    const QStringList noCovers = {QStringLiteral("--cover-jpg"), QStringLiteral("no")};
    const QList<const SongRecord*> second = playlistSongs(2);
    const CopyRun byPlaylist = copy(
        {QStringLiteral("--out"), out(), QStringLiteral("--playlist"), QStringLiteral("2"), noCovers[0], noCovers[1]});
    EXPECT_EQ(byPlaylist.exitCode, 0);
    EXPECT_EQ(filesBelow(out()).size(), second.size() + 1); // and library.csv
    for (const SongRecord* song : second)
        EXPECT_TRUE(QFileInfo::exists(destinationOf(*song))) << destinationOf(*song).toStdString();

    const QString patterned = m_dir.filePath(QStringLiteral("patterned"));
    const SongRecord& first = *playlistSongs(0).first();
    const CopyRun byPattern =
        copy({QStringLiteral("--out"), patterned, QStringLiteral("--pattern"), QStringLiteral("%A - %T"),
              QStringLiteral("--only"), QString::number(first.TrackId), noCovers[0], noCovers[1]});
    EXPECT_EQ(byPattern.exitCode, 0);
    QStringList patternedFiles = filesBelow(patterned);
    patternedFiles.sort();
    EXPECT_EQ(patternedFiles, QStringList({patterned + u'/' + first.Artist + QStringLiteral(" - ") + first.Title
                                               + OutputPath::sourceExtension(first.SourcePath),
                                           patterned + QStringLiteral("/library.csv")}));

    const QString searched = m_dir.filePath(QStringLiteral("searched"));
    const QString text = first.Album.left(4).toUpper();
    qsizetype matching = 0;
    for (const SongRecord& song : m_library.SongTable) {
        for (const QString& field : {song.Title, song.Artist, song.Album, song.Genre}) {
            if (field.contains(text, Qt::CaseInsensitive)) {
                ++matching;
                break;
            }
        }
    }
    const CopyRun bySearch =
        copy({QStringLiteral("--out"), searched, QStringLiteral("--search"), text, noCovers[0], noCovers[1]});
    EXPECT_EQ(bySearch.exitCode, 0);
    EXPECT_EQ(filesBelow(searched).size(), matching + 1);
    EXPECT_TRUE(QFileInfo::exists(searched + u'/' + first.Artist + u'/' + first.Album));
}

TEST_F(CopyCommandTest, AFailedCopyGivesExitCodeOneAndItsMessage)
{
    const QList<const SongRecord*> songs = playlistSongs(0);
    ASSERT_TRUE(QFile::remove(IPodPath::resolve(root(), songs[1]->SourcePath)));

    const CopyRun run = copy({QStringLiteral("--out"), out(), QStringLiteral("--m3u")});

    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, QStringLiteral("copied %1, damaged (kept) 0, skipped 0, failed 1\n").arg(songs.size() - 1));
    EXPECT_TRUE(
        run.errors.contains(QStringLiteral("No such file or directory in Zopra.frmCopy.Form_Activate at line 394")))
        << run.errors.toStdString();
    EXPECT_FALSE(QFileInfo::exists(destinationOf(*songs[1])));
}

TEST_F(CopyCommandTest, ARepeatedCopyKeepsThePlaylist)
{
    const QStringList args = {QStringLiteral("--out"), out(), QStringLiteral("--m3u")};
    ASSERT_EQ(copy(args).exitCode, 0);
    const QString playlistFile = out() + u'/' + m_library.PlaylistTable[0].PlayListName + QStringLiteral(".m3u");
    const QByteArray first = read(playlistFile);
    ASSERT_EQ(first.count("#EXTINF"), playlistSongs(0).size());

    const CopyRun again = copy(args);

    EXPECT_EQ(again.out,
              QStringLiteral("copied 0, damaged (kept) 0, skipped %1, failed 0\n").arg(playlistSongs(0).size()));
    EXPECT_EQ(read(playlistFile), first);
}

TEST_F(CopyCommandTest, AFailureNamesItsSongInTheSummary)
{
    const QList<const SongRecord*> songs = playlistSongs(0);
    ASSERT_TRUE(QFile::remove(IPodPath::resolve(root(), songs[1]->SourcePath)));

    const CopyRun run = copy({QStringLiteral("--out"), out()});

    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(
        run.errors.contains(songs[1]->Artist + QStringLiteral(" - ") + songs[1]->Title + QStringLiteral(" [")
                            + QDir::toNativeSeparators(root() + QString(songs[1]->SourcePath).replace(u'\\', u'/'))
                            + QStringLiteral("] No such file or directory in Zopra.frmCopy.Form_Activate")))
        << run.errors.toStdString();
}

struct BadArguments
{
    const char* name;
    QStringList args;
};

class CopyCommandArguments : public CopyCommandTest, public ::testing::WithParamInterface<BadArguments>
{};

TEST_P(CopyCommandArguments, AreRefusedWithExitCodeTwoBeforeAnythingIsWritten)
{
    QStringList args = GetParam().args;
    args.replaceInStrings(QStringLiteral("OUT"), out());
    const CopyRun run = copy(args);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.errors.startsWith(QStringLiteral("zopra-cli copy: "))) << run.errors.toStdString();
    EXPECT_TRUE(run.out.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(out()));
}

INSTANTIATE_TEST_SUITE_P(Cases, CopyCommandArguments,
                         ::testing::Values(BadArguments{"NoOut", {}}, BadArguments{"BlankOut", {"--out", "  "}},
                                           BadArguments{"OutWithoutValue", {"--out"}},
                                           BadArguments{"PlaylistOutOfRange", {"--out", "OUT", "--playlist", "99"}},
                                           BadArguments{"PlaylistNotANumber", {"--out", "OUT", "--playlist", "x"}},
                                           BadArguments{"PlaylistAndSearch",
                                                        {"--out", "OUT", "--playlist", "1", "--search", "a"}},
                                           BadArguments{"UnknownExisting", {"--out", "OUT", "--existing", "always"}},
                                           BadArguments{"OnlyNotIds", {"--out", "OUT", "--only", "1,x"}},
                                           BadArguments{"OnlyEmpty", {"--out", "OUT", "--only", ""}},
                                           BadArguments{"OnlyOnlyCommas", {"--out", "OUT", "--only", ",,"}},
                                           BadArguments{"OnlyIdNotListed", {"--out", "OUT", "--only", "999999"}},
                                           BadArguments{"UnknownOption", {"--out", "OUT", "--fast"}},
                                           BadArguments{"UnknownLanguage", {"--out", "OUT", "--lang", "klingon"}},
                                           BadArguments{"ExtraArgument", {"--out", "OUT", "more"}},
                                           BadArguments{"UnknownTags", {"--out", "OUT", "--tags", "all"}},
                                           BadArguments{"LibraryCsvNotYesOrNo", {"--out", "OUT", "--library-csv", "1"}},
                                           BadArguments{"CoverJpgNotYesOrNo", {"--out", "OUT", "--cover-jpg", "on"}},
                                           BadArguments{"EmptyPattern", {"--out", "OUT", "--pattern", ""}},
                                           BadArguments{"BlankPattern", {"--out", "OUT", "--pattern", "  "}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CopyCommandTest, SongDetailsOptionsChooseWhatTheCopiesCarry)
{
    const QList<const SongRecord*> songs = playlistSongs(0);
    ASSERT_FALSE(songs.isEmpty());
    CopyRun run = copy({QStringLiteral("--out"), out(), QStringLiteral("--tags"), QStringLiteral("ipod"),
                        QStringLiteral("--library-csv"), QStringLiteral("no")});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    EXPECT_FALSE(QFileInfo::exists(out() + QStringLiteral("/library.csv")));
    EXPECT_EQ(run.out, QStringLiteral("copied %1, damaged (kept) 0, skipped 0, failed 0\n").arg(songs.size()));

    const QString kept = m_dir.filePath(QStringLiteral("kept"));
    run = copy({QStringLiteral("--out"), kept, QStringLiteral("--tags"), QStringLiteral("keep")});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    const QStringList rows = QString::fromUtf8(read(kept + QStringLiteral("/library.csv")))
                                 .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(rows.size(), songs.size() + 1);
    EXPECT_EQ(read(kept + u'/' + destinationOf(*songs[0]).mid(out().size() + 1)), sourceBytes(*songs[0]));
    EXPECT_TRUE(rows[0].startsWith(QStringLiteral("Path,TrackId,Title,"))) << rows[0].toStdString();
    EXPECT_TRUE(rows[0].endsWith(QStringLiteral(",Rating,PlayCount,LastPlayed,SkipCount,Compilation,Damaged")));
}

TEST_F(CopyCommandTest, AnOutputFolderOnTheIPodIsRefusedAndNothingIsWrittenThere)
{
    const QStringList musicBefore = QDir(root() + QStringLiteral("/iPod_Control/Music/F00")).entryList(QDir::Files);
    for (const QString below : {QString(), QStringLiteral("/"), QStringLiteral("/Backup"),
                                QStringLiteral("/iPod_Control/Music/F00"), QStringLiteral("/x/../iPod_Control")}) {
        const CopyRun run =
            copy({QStringLiteral("--out"), root() + below, QStringLiteral("--existing"), QStringLiteral("overwrite"),
                  QStringLiteral("--m3u"), QStringLiteral("--all-playlists")});
        EXPECT_EQ(run.exitCode, 2) << below.toStdString();
        EXPECT_TRUE(run.errors.startsWith(QStringLiteral("zopra-cli copy: The output folder ")))
            << run.errors.toStdString();
        EXPECT_TRUE(run.errors.contains(QStringLiteral("inside the iPod"))) << run.errors.toStdString();
        EXPECT_TRUE(run.out.isEmpty());
    }
    EXPECT_FALSE(QFileInfo::exists(root() + QStringLiteral("/Backup")));
    EXPECT_EQ(QDir(root()).entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList());
    EXPECT_EQ(QDir(root() + QStringLiteral("/iPod_Control/Music/F00")).entryList(QDir::Files), musicBefore);
}

TEST_F(CopyCommandTest, AllPlaylistsWritesEveryPlaylistOfTheSongsThatLandedWithRelativePaths)
{
    const CopyRun run = copy({QStringLiteral("--out"), out(), QStringLiteral("--playlist"), QStringLiteral("1"),
                              QStringLiteral("--all-playlists"), QStringLiteral("--cover-jpg"), QStringLiteral("no")});

    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    const QList<const SongRecord*> copied = playlistSongs(1);
    QStringList expectedFiles{out() + QStringLiteral("/library.csv")};
    for (const SongRecord* song : copied)
        expectedFiles.append(destinationOf(*song));
    for (qsizetype playlist = 0; playlist < m_library.PlaylistCount(); ++playlist) {
        const QString file = out() + u'/' + m_library.PlaylistTable[playlist].PlayListName + QStringLiteral(".m3u8");
        expectedFiles.append(file);
        QByteArray expected = "#EXTM3U\n";
        for (const SongRecord* song : playlistSongs(playlist)) {
            if (!copied.contains(song))
                continue;
            const QString seconds = song->LengthMs > 0 ? QString::number(song->LengthMs / 1000) : QStringLiteral("-1");
            expected += "#EXTINF:" + seconds.toUtf8() + ','
                        + (song->Artist + QStringLiteral(" - ") + song->Title).toUtf8() + '\n'
                        + destinationOf(*song).mid(out().size() + 1).toUtf8() + '\n';
        }
        EXPECT_EQ(read(file), expected) << file.toStdString();
    }
    QStringList actualFiles = filesBelow(out());
    actualFiles.sort();
    expectedFiles.removeDuplicates();
    expectedFiles.sort();
    EXPECT_EQ(actualFiles, expectedFiles);
}

} // namespace
