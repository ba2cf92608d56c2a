#include "library/ITunesDbWriter.h"
#include "library/MacTime.h"
#include "library/DatabaseLoad.h"
#include "settings/UiText.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

using DatabaseLoad::LoadDatabaseFromBytes;

namespace {

// 2021-06-01T12:00:00Z and 2022-01-02T03:04:05Z in the device's count.
constexpr qint64 kPlayed = 1622548800;
constexpr qint64 kSkipped = 1641092645;

ITunesDbRecords::TrackFields countedFields()
{
    ITunesDbRecords::TrackFields fields{7, 1000, 3, 1999, 128};
    fields.trackCount = 12;
    fields.compilation = true;
    fields.rating = 80;
    fields.playCount = 41;
    fields.lastPlayed = MacTime::fromUnix(kPlayed);
    fields.skipCount = 5;
    fields.lastSkipped = MacTime::fromUnix(kSkipped);
    fields.dbid = 0x1122334455667788ULL;
    fields.artworkLink = 0x64;
    return fields;
}

struct HeaderCase
{
    qint32 headerLength;
    bool plays; // play count and last played, +80..+92
    bool dbid;  // +112..+120
    bool skips; // +156..+164
    bool link;  // +352, read only from headers of 0x184 bytes or more
};

class TrackDetails : public ::testing::TestWithParam<HeaderCase>
{};

// A field past a short header is not the track's: the bytes there belong to
// the track's first string record.
TEST_P(TrackDetails, AreKeptWhereTheHeaderHoldsThem)
{
    const HeaderCase& c = GetParam();
    ITunesDbWriter::Database db;
    db.mhitHeaderLength = c.headerLength;
    // A long title puts text bytes wherever a short header ends.
    db.tracks = {ITunesDbWriter::Track{countedFields(), {ITunesDbWriter::text(1, QString(200, u'\u7777'))}, {}}};
    UiText uiText;
    uiText.SetLanguage(QStringLiteral("english"));
    Library library;
    LoadDatabaseFromBytes(ITunesDbWriter::write(db), library, uiText);
    ASSERT_EQ(library.SongTable.size(), 1);
    const SongRecord& song = library.SongTable[0];
    EXPECT_EQ(song.Rating, 80);
    EXPECT_EQ(song.Tracks, 12);
    EXPECT_TRUE(song.Compilation);
    EXPECT_EQ(song.PlayCount, c.plays ? 41 : 0);
    EXPECT_EQ(song.LastPlayed, c.plays ? kPlayed : 0);
    EXPECT_EQ(song.DbId, c.dbid ? 0x1122334455667788ULL : 0);
    EXPECT_EQ(song.SkipCount, c.skips ? 5 : 0);
    EXPECT_EQ(song.LastSkipped, c.skips ? kSkipped : 0);
    EXPECT_EQ(song.ArtworkLink, c.link ? 0x64u : 0u);
    EXPECT_EQ(song.Title, QString(200, u'\u7777'));
}

INSTANTIATE_TEST_SUITE_P(
    Table, TrackDetails,
    ::testing::Values(HeaderCase{0x248, true, true, true, true}, HeaderCase{0x184, true, true, true, true},
                      HeaderCase{0x180, true, true, true, false}, HeaderCase{0x9c, true, true, false, false},
                      HeaderCase{0x74, true, false, false, false}, HeaderCase{0x50, false, false, false, false}));

TEST(MacTime, CountsFrom1904AndKeepsNeverAsZero)
{
    EXPECT_EQ(MacTime::toUnix(0), 0);
    EXPECT_EQ(MacTime::toUnix(3705393600u), kPlayed);
    EXPECT_EQ(MacTime::fromUnix(kPlayed), 3705393600u);
}

} // namespace
