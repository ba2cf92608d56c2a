#include "library/SongsFromFiles.h"
#include "library/SongIndex.h"

#include <gtest/gtest.h>

namespace {

SongRecord song(qint32 id, const char* path, const char* title)
{
    SongRecord s;
    s.TrackId = id;
    s.SourcePath = QString::fromLatin1(path);
    s.Title = QString::fromLatin1(title);
    return s;
}

Library library(QList<SongRecord> songs, const char* masterName)
{
    Library l;
    DevicePlaylist master;
    master.PlayListName = QString::fromLatin1(masterName);
    for (const SongRecord& s : songs)
        master.Songs.AddNumber(s.TrackId);
    l.SongTable = std::move(songs);
    l.SongCount = l.SongTable.size();
    l.PlaylistTable.append(master);
    return l;
}

QStringList titles(const Library& l)
{
    QStringList result;
    for (const SongRecord& s : l.SongTable)
        result << s.Title;
    return result;
}

struct MergeCase
{
    const char* name;
    QList<SongRecord> database;
    QList<SongRecord> files;
    QStringList titles;
    qsizetype fromDatabase;
    qsizetype fromFiles;
};

class SongsFromFilesTest : public ::testing::TestWithParam<MergeCase>
{};

TEST_P(SongsFromFilesTest, TheDatabaseSongsStayAndOnlyUnnamedFilesAreAdded)
{
    const MergeCase& c = GetParam();
    Library database = library(c.database, "Bob [All Songs]");
    const Library files = library(c.files, "ipod [All Songs]");

    const SongsFromFiles counts = SongsFromFiles::addUnnamed(database, files);

    EXPECT_EQ(titles(database), c.titles);
    EXPECT_EQ(counts.fromDatabase, c.fromDatabase);
    EXPECT_EQ(counts.fromFiles, c.fromFiles);
    EXPECT_EQ(database.SongCount, database.SongTable.size());
    // The first playlist lists every song once, each through its own id.
    ASSERT_EQ(database.PlaylistTable.size(), 1);
    EXPECT_EQ(database.PlaylistTable.first().PlayListName, QStringLiteral("Bob [All Songs]"));
    const PlaylistEntries& master = database.PlaylistTable.first().Songs;
    ASSERT_EQ(master.ListCount(), database.SongTable.size());
    const SongIndex index(database.SongTable);
    for (qsizetype i = 0; i < master.ListCount(); ++i) {
        const auto found = index.songsFor(master.List(i));
        ASSERT_EQ(found.size(), 1) << "entry " << i;
        EXPECT_EQ(found.front(), i);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SongsFromFilesTest,
    ::testing::Values(
        MergeCase{"OnlyNewFiles",
                  {song(7, "\\iPod_Control\\Music\\F00\\A.mp3", "Full A")},
                  {song(1, "\\iPod_Control\\Music\\F00\\A.mp3", "A.mp3"),
                   song(2, "\\iPod_Control\\Music\\F01\\B.mp3", "B from tags")},
                  {"Full A", "B from tags"},
                  1,
                  1},
        MergeCase{"PathsMatchWithoutCase",
                  {song(1, "\\IPOD_CONTROL\\MUSIC\\F00\\A.MP3", "Full A")},
                  {song(1, "\\iPod_Control\\Music\\f00\\a.mp3", "a.mp3")},
                  {"Full A"},
                  1,
                  0},
        MergeCase{
            "IdsDoNotMeet",
            {song(1, "\\iPod_Control\\Music\\F00\\A.mp3", "Full A"),
             song(2, "\\iPod_Control\\Music\\F00\\B.mp3", "Full B")},
            {song(1, "\\iPod_Control\\Music\\F02\\C.mp3", "C"), song(2, "\\iPod_Control\\Music\\F02\\D.mp3", "D")},
            {"Full A", "Full B", "C", "D"},
            2,
            2},
        MergeCase{"NothingReadFromTheDatabase", {}, {song(1, "\\iPod_Control\\Music\\F02\\C.mp3", "C")}, {"C"}, 0, 1},
        MergeCase{"HighestIdTaken",
                  {song(2147483647, "\\iPod_Control\\Music\\F00\\A.mp3", "Full A")},
                  {song(1, "\\iPod_Control\\Music\\F02\\C.mp3", "C")},
                  {"Full A", "C"},
                  1,
                  1}),
    [](const ::testing::TestParamInfo<MergeCase>& info) { return std::string(info.param.name); });

TEST(SongsFromFilesCutTest, ARecordCutShortByTheDamageIsDropped)
{
    Library database = library({song(1, "\\a.mp3", "A"), song(2, "\\b.mp3", "half")}, "Bob");
    database.SongCount = 1;
    const Library files = library({song(1, "\\b.mp3", "B from tags")}, "ipod");

    const SongsFromFiles counts = SongsFromFiles::addUnnamed(database, files);

    EXPECT_EQ(titles(database), (QStringList{"A", "B from tags"}));
    EXPECT_EQ(counts.fromDatabase, 1);
    EXPECT_EQ(counts.fromFiles, 1);
    // The cut record's id stays in the first playlist; the added song takes another.
    EXPECT_NE(database.SongTable.at(1).TrackId, 2);
    const SongIndex index(database.SongTable);
    const PlaylistEntries& master = database.PlaylistTable.first().Songs;
    qsizetype listed = 0;
    for (qsizetype i = 0; i < master.ListCount(); ++i)
        listed += index.songsFor(master.List(i)).size();
    EXPECT_EQ(listed, 2);
}

} // namespace
