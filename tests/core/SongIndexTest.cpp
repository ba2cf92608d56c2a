#include "library/SongIndex.h"

#include "QtPrinters.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <vector>

namespace {

// The lookup as a plain scan of the table: every song whose id equals the
// entry's number, in table order.
QList<qsizetype> scan(const QList<SongRecord>& songs, const DevicePlaylist& playlist)
{
    QList<qsizetype> rows;
    for (qsizetype e = 0; e < playlist.Songs.ListCount(); ++e) {
        bool ok = false;
        const qint64 value = playlist.Songs.List(e).trimmed().toLongLong(&ok);
        if (!ok)
            continue;
        for (qsizetype i = 0; i < songs.size(); ++i) {
            if (songs[i].TrackId == value)
                rows.append(i);
        }
    }
    return rows;
}

// Compared as std::vector: Qt 6.4 compares two empty lists of numbers with
// memcmp on null pointers, which the sanitizer build rejects.
std::vector<qsizetype> rowsOf(const QList<qsizetype>& rows)
{
    return {rows.begin(), rows.end()};
}

QList<SongRecord> songsWithIds(const QList<qint32>& ids)
{
    QList<SongRecord> songs;
    for (qint32 id : ids) {
        SongRecord song;
        song.TrackId = id;
        songs.append(song);
    }
    return songs;
}

DevicePlaylist playlistOf(const QStringList& entries)
{
    DevicePlaylist playlist;
    for (const QString& entry : entries)
        playlist.Songs.AddItem(entry);
    return playlist;
}

struct LookupCase
{
    const char* name;
    QList<qint32> ids;
    QStringList entries;
};

class Lookup : public ::testing::TestWithParam<LookupCase>
{};

TEST_P(Lookup, EqualsAScanOfTheTable)
{
    const QList<SongRecord> songs = songsWithIds(GetParam().ids);
    const DevicePlaylist playlist = playlistOf(GetParam().entries);
    const SongIndex index(songs);
    EXPECT_EQ(rowsOf(index.songsOf(playlist)), rowsOf(scan(songs, playlist)));
}

INSTANTIATE_TEST_SUITE_P(
    Table, Lookup,
    ::testing::Values(LookupCase{"Unique", {10, 20, 30}, {"30", "10", "20"}},
                      LookupCase{"DuplicateIdsInTableOrder", {5, 7, 5, 9, 5}, {"5", "9"}},
                      LookupCase{"EntryTwice", {1, 2}, {"2", "2", "1"}},
                      LookupCase{"MissingIds", {1, 2}, {"3", "1", "-1"}},
                      LookupCase{"NegativeAndZero", {-4, 0, 4}, {"0", "-4"}},
                      LookupCase{"BlanksAround", {12}, {"  12", "12  "}},
                      LookupCase{"NotANumber", {0, 1}, {"abc", "", "1"}},
                      LookupCase{"OutOfRangeDoesNotWrap", {1, -2147483647 - 1}, {"4294967297", "-2147483648"}},
                      LookupCase{"EmptyTable", {}, {"1"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LookupAtRandom, EqualsAScanOnManyDuplicates)
{
    QRandomGenerator random(20240611);
    QList<qint32> ids;
    for (int i = 0; i < 600; ++i)
        ids.append(static_cast<qint32>(random.bounded(-20, 200)));
    QStringList entries;
    // The same entries as a device's database keeps them: as numbers.
    DevicePlaylist numbered;
    for (int i = 0; i < 300; ++i) {
        const qint32 id = static_cast<qint32>(random.bounded(-30, 260));
        entries.append(QString::number(id));
        numbered.Songs.AddNumber(id);
    }
    const QList<SongRecord> songs = songsWithIds(ids);
    const DevicePlaylist playlist = playlistOf(entries);
    const QList<qsizetype> expected = scan(songs, playlist);
    ASSERT_GT(expected.size(), entries.size() / 2);
    EXPECT_EQ(rowsOf(SongIndex(songs).songsOf(playlist)), rowsOf(expected));
    ASSERT_TRUE(numbered.Songs.Number(0).has_value());
    EXPECT_EQ(rowsOf(SongIndex(songs).songsOf(numbered)), rowsOf(expected));
}

TEST(LookupOfOneEntry, GivesEveryMatch)
{
    const SongIndex index(songsWithIds({3, 8, 3, 3}));
    EXPECT_EQ(rowsOf(index.songsFor(QStringLiteral("3"))), (std::vector<qsizetype>{0, 2, 3}));
    EXPECT_EQ(rowsOf(index.songsFor(QStringLiteral(" 8 "))), (std::vector<qsizetype>{1}));
    EXPECT_TRUE(index.songsFor(QStringLiteral("4")).isEmpty());
    EXPECT_TRUE(SongIndex().songsFor(QStringLiteral("3")).isEmpty());
}

} // namespace
