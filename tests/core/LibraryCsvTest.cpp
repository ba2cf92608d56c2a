#include "transfer/LibraryCsv.h"
#include "library/MacTime.h"
#include "transfer/CsvRecords.h"

#include "FakeCoverSource.h"
#include "QtPrinters.h"
#include "TransferRunFixture.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <memory>

namespace {

const QString kMusic = QStringLiteral("\\iPod_Control\\Music\\F00\\");

struct RowCase
{
    QStringList cells;
    QByteArray row;
};

class CsvRows : public ::testing::TestWithParam<RowCase>
{};

TEST_P(CsvRows, AreQuotedOnlyWhereTheyMustBeAndNeverStartAFormula)
{
    EXPECT_EQ(LibraryCsv::row(GetParam().cells), GetParam().row);
}

INSTANTIATE_TEST_SUITE_P(
    Table, CsvRows,
    ::testing::Values(
        RowCase{{QStringLiteral("plain")}, "plain\r\n"},
        RowCase{{QStringLiteral("a"), QString(), QStringLiteral("b")}, "a,,b\r\n"},
        RowCase{{QStringLiteral("Hello, World")}, "\"Hello, World\"\r\n"},
        RowCase{{QStringLiteral("say \"hi\"")}, "\"say \"\"hi\"\"\"\r\n"},
        RowCase{{QStringLiteral("two\nlines"), QStringLiteral("cr\rhere")}, "\"two\nlines\",\"cr\rhere\"\r\n"},
        RowCase{{QStringLiteral("Caf\u00e9 \u266a")}, "Caf\xc3\xa9 \xe2\x99\xaa\r\n"},
        // What a spreadsheet would run is made text.
        RowCase{{QStringLiteral("=cmd|' /C calc'!A0"), QStringLiteral("+1"), QStringLiteral("-2"),
                 QStringLiteral("@SUM(A1)")},
                "'=cmd|' /C calc'!A0,'+1,'-2,'@SUM(A1)\r\n"},
        RowCase{{QStringLiteral("\t=1"), QStringLiteral("\r=1"), QStringLiteral("=1,2")},
                "'\t=1,\"'\r=1\",\"'=1,2\"\r\n"},
        // Only the first character counts.
        RowCase{{QStringLiteral("a=b"), QStringLiteral(" =1"), QStringLiteral("'=1"), QStringLiteral("1-2")},
                "a=b, =1,'=1,1-2\r\n"}));

// A run over songs of two albums, one song of each album carrying counts.
class RunDetails : public TransferRunFixture
{
protected:
    RunDetails()
    {
        m_request.details = {SongTags::Keep, true, true};
        m_request.covers = m_covers;
        m_covers->byAlbum.insert(QStringLiteral("Blue"), "blue picture");
        m_covers->byAlbum.insert(QStringLiteral("Red"), "red picture");
    }

    SongRecord& add(const QString& file, const QString& title, const QString& album)
    {
        append(m_box.addSong(kMusic + file, title, QStringLiteral("Ann"), album, file.toUtf8()));
        return m_request.songTable.last();
    }

    std::shared_ptr<FakeCoverSource> m_covers = std::make_shared<FakeCoverSource>();
};

TEST_F(RunDetails, LibraryCsvHasARowForEverySongInPlace)
{
    SongRecord& first = add(QStringLiteral("A.mp3"), QStringLiteral("One, Two"), QStringLiteral("Blue"));
    first.TrackId = 7;
    first.Rating = 80;
    first.PlayCount = 12;
    first.LastPlayed = 1622548800;
    first.SkipCount = 1;
    first.Compilation = true;
    first.Composer = QStringLiteral("Say \"Yes\"");
    add(QStringLiteral("B.m4a"), QStringLiteral("Three"), QStringLiteral("Red")).TrackId = 8;
    // Its file is missing on the iPod: no copy, no row.
    add(QStringLiteral("C.mp3"), QStringLiteral("Gone"), QStringLiteral("Red"));
    QFile::remove(m_box.ipodRoot() + QStringLiteral("/iPod_Control/Music/F00/C.mp3"));

    const TransferResult result = run();
    EXPECT_EQ(result.copied, 2);
    EXPECT_EQ(result.failed, 1);
    const QByteArray expected =
        "Path,TrackId,Title,Artist,Album,Genre,FileSize,Year,Track,BitRate,SourcePath,Description,AlbumArtist,"
        "Composer,Disc,Discs,LengthMs,Rating,PlayCount,LastPlayed,SkipCount,Compilation,Damaged\r\n"
        "\"Ann/Blue/One, Two.mp3\",7,\"One, Two\",Ann,Blue,,5,,,,\\iPod_Control\\Music\\F00\\A.mp3,,,\"Say "
        "\"\"Yes\"\"\",0,0,0,4,12,2021-06-01T12:00:00Z,1,1,0\r\n"
        "Ann/Red/Three.m4a,8,Three,Ann,Red,,5,,,,\\iPod_Control\\Music\\F00\\B.m4a,,,,0,0,0,0,0,,0,0,0\r\n";
    EXPECT_EQ(m_box.readOutput(QStringLiteral("library.csv")).toStdString(), expected.toStdString());
}

TEST_F(RunDetails, NothingBesideTheSongsWhenBothAreOff)
{
    add(QStringLiteral("A.mp3"), QStringLiteral("One"), QStringLiteral("Blue"));
    m_request.details = {SongTags::Keep, false, false};
    EXPECT_EQ(run().copied, 1);
    EXPECT_EQ(m_box.outputFiles(), QStringList{QStringLiteral("Ann/Blue/One.mp3")});
    EXPECT_TRUE(m_covers->asked.isEmpty());
}

TEST_F(RunDetails, ACoverJpgGoesIntoEachAlbumFolderOnce)
{
    add(QStringLiteral("A.mp3"), QStringLiteral("One"), QStringLiteral("Blue"));
    add(QStringLiteral("B.mp3"), QStringLiteral("Two"), QStringLiteral("Blue"));
    add(QStringLiteral("C.mp3"), QStringLiteral("Three"), QStringLiteral("Red"));
    add(QStringLiteral("D.mp3"), QStringLiteral("Four"), QStringLiteral("Bare"));
    m_request.details.libraryCsv = false;
    EXPECT_EQ(run().copied, 4);
    EXPECT_EQ(m_box.readOutput(QStringLiteral("Ann/Blue/cover.jpg")), QByteArray("blue picture"));
    EXPECT_EQ(m_box.readOutput(QStringLiteral("Ann/Red/cover.jpg")), QByteArray("red picture"));
    EXPECT_FALSE(m_box.outputFiles().contains(QStringLiteral("Ann/Bare/cover.jpg")));
    EXPECT_EQ(m_covers->asked, (QStringList{QStringLiteral("One"), QStringLiteral("Three"), QStringLiteral("Four")}));
}

TEST_F(RunDetails, AnExistingCoverJpgIsReplacedOnlyWhenExistingFilesAreOverwritten)
{
    add(QStringLiteral("A.mp3"), QStringLiteral("One"), QStringLiteral("Blue"));
    m_box.writeOutput(QStringLiteral("Ann/Blue/cover.jpg"), "the user's own");
    EXPECT_EQ(run().copied, 1);
    EXPECT_EQ(m_box.readOutput(QStringLiteral("Ann/Blue/cover.jpg")), QByteArray("the user's own"));

    m_hooks.unattendedOptions = [] { return UnattendedOptions{true, ConflictPolicy::Overwrite}; };
    EXPECT_EQ(run().copied, 1);
    EXPECT_EQ(m_box.readOutput(QStringLiteral("Ann/Blue/cover.jpg")), QByteArray("blue picture"));
}

TEST_F(RunDetails, SongsInTheOutputFolderItselfGetNoCover)
{
    add(QStringLiteral("A.mp3"), QStringLiteral("One"), QStringLiteral("Blue"));
    m_request.pattern = QStringLiteral("%t");
    EXPECT_EQ(run().copied, 1);
    EXPECT_EQ(m_box.outputFiles(), (QStringList{QStringLiteral("One.mp3"), QStringLiteral("library.csv")}));
}

// A run over a few songs of the list keeps what is in place: the list's
// other songs there (as the playlist lists them), and the rows of an earlier
// file for files still there that the list does not speak for, under the
// columns by name; a row for a file that is gone, or for one of the list's
// songs, goes.
TEST_F(RunDetails, ARunOverAFewSongsKeepsTheRowsOfFilesCopiedBefore)
{
    m_request.details.coverJpg = false;
    m_request.exportPlaylist = true;
    m_request.playlistBoxText = QStringLiteral("Mix");
    add(QStringLiteral("A.mp3"), QStringLiteral("One"), QStringLiteral("Blue"));
    add(QStringLiteral("B.mp3"), QStringLiteral("Two"), QStringLiteral("Blue"));
    add(QStringLiteral("C.mp3"), QStringLiteral("Three"), QStringLiteral("Blue"));
    m_request.rows[0].ticked = false;
    m_request.rows[2].ticked = false;
    m_box.writeOutput(QStringLiteral("Ann/Blue/One.mp3"), "copied before");
    m_box.writeOutput(QStringLiteral("Other/Song.mp3"), "another list's");
    m_box.writeOutput(QStringLiteral("=Odd/Song.mp3"), "a guarded path");
    // An earlier file with fewer columns, in another order.
    m_box.writeOutput(QStringLiteral("library.csv"), "Title,Path,Artist\r\n"
                                                     "Old title,Ann/Blue/One.mp3,Ann\r\n"
                                                     "\"Song, old\",Other/Song.mp3,Bob\r\n"
                                                     "Lost,Gone/Song.mp3,Bob\r\n"
                                                     "Odd,'=Odd/Song.mp3,=Bob\r\n"
                                                     "Three,Ann/Blue/Three.mp3,Ann\r\n");

    const TransferResult result = run();

    EXPECT_EQ(result.copied, 1);
    const QList<QStringList> rows =
        CsvRecords::parse(QString::fromUtf8(m_box.readOutput(QStringLiteral("library.csv"))));
    ASSERT_EQ(rows.size(), 5);
    EXPECT_EQ(rows[0], LibraryCsv::header());
    const qsizetype title = rows[0].indexOf(QStringLiteral("Title"));
    const qsizetype artist = rows[0].indexOf(QStringLiteral("Artist"));
    const qsizetype trackId = rows[0].indexOf(QStringLiteral("TrackId"));
    const auto cells = [&](const QStringList& row) {
        return QStringList{row[0], row[title], row[artist], row[trackId], row.last()};
    };
    EXPECT_EQ(cells(rows[1]), QStringList({"Ann/Blue/One.mp3", "One", "Ann", "0", "0"}));
    EXPECT_EQ(cells(rows[2]), QStringList({"Ann/Blue/Two.mp3", "Two", "Ann", "0", "0"}));
    EXPECT_EQ(cells(rows[3]), QStringList({"Other/Song.mp3", "Song, old", "Bob", "", ""}));
    EXPECT_EQ(cells(rows[4]), QStringList({"'=Odd/Song.mp3", "Odd", "'=Bob", "", ""}));
    for (const QStringList& row : rows)
        EXPECT_EQ(row.size(), rows[0].size());

    QStringList playlistTitles;
    for (const QString& line : QString::fromUtf8(m_box.readOutput(QStringLiteral("Mix.m3u"))).split(u'\n'))
        if (line.startsWith(QStringLiteral("#EXTINF:0,")))
            playlistTitles.append(line.mid(10).trimmed());
    EXPECT_EQ(playlistTitles, QStringList({"One", "Two"}));
}

TEST_F(RunDetails, ALibraryCsvThatCannotBeWrittenIsReported)
{
    add(QStringLiteral("A.mp3"), QStringLiteral("One"), QStringLiteral("Blue"));
    // A folder where the file would go.
    ASSERT_TRUE(QDir().mkpath(m_box.outputFolder() + QStringLiteral("/library.csv")));
    EXPECT_EQ(run().copied, 1);
    ASSERT_EQ(m_messages.failures.size(), 1);
    EXPECT_TRUE(m_messages.failures[0].endsWith(QStringLiteral("at line 420"))) << m_messages.failures[0].toStdString();
}

} // namespace
