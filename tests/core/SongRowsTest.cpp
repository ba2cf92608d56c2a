#include "library/SongRows.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

namespace {

// A library of `count` songs; every song's texts name its place.
Library libraryOf(qsizetype count)
{
    Library library;
    library.SongTable.reserve(count);
    for (qsizetype i = 0; i < count; ++i) {
        SongRecord song;
        song.TrackId = qint32(1000 + i);
        song.Title = QStringLiteral("Title %1").arg(i);
        song.Artist = QStringLiteral("Artist %1").arg(i % 97);
        song.Description = i % 2 ? QStringLiteral("Live %1").arg(i) : QString();
        song.FileSize = 1024 * i + 512;
        library.SongTable.append(song);
    }
    library.SongCount = count;
    DevicePlaylist all;
    for (qsizetype i = count - 1; i >= 0; i -= 3)
        all.Songs.AddNumber(qint32(1000 + i));
    library.PlaylistTable.append(all);
    return library;
}

class SongRowsTest : public ::testing::TestWithParam<qsizetype>
{};

// Small and large libraries (a large one is built by two threads) give one
// row per song in table order, each the row of its own song, and an index
// that finds the songs of a playlist.
TEST_P(SongRowsTest, EverySongHasItsOwnRowInTableOrder)
{
    const qsizetype count = GetParam();
    const Library library = libraryOf(count);
    const SongRows built = SongRows::of(library);

    ASSERT_EQ(built.rows.size(), count);
    for (qsizetype i = 0; i < count; ++i) {
        const SongRow& row = built.rows.at(i);
        SongRow expected = SongRow::fromRecord(library.SongTable.at(i));
        ASSERT_EQ(row.songIndex, i);
        ASSERT_EQ(row.Title, expected.Title) << i;
        ASSERT_EQ(row.Artist, expected.Artist) << i;
        ASSERT_EQ(row.bytes, expected.bytes) << i;
        ASSERT_EQ(row.Description, library.SongTable.at(i).Description) << i;
    }
    const QList<qsizetype> listed = built.index.songsOf(library.PlaylistTable.at(0));
    ASSERT_EQ(listed.size(), (count + 2) / 3);
    EXPECT_EQ(listed.first(), count - 1);
    EXPECT_EQ(listed.last(), (count - 1) % 3);
    EXPECT_NE(SongRows::of(library).id, built.id);
}

INSTANTIATE_TEST_SUITE_P(Sizes, SongRowsTest, ::testing::Values(qsizetype(1), qsizetype(7), qsizetype(50001)));

} // namespace
