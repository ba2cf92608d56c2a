#include "library/PlayCounts.h"
#include "library/MacTime.h"
#include "library/DatabaseLoad.h"
#include "settings/UiText.h"

#include "PlayCountsFile.h"
#include "QtPrinters.h"
#include "TestIPod.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using PlayCountsFile::Entry;

namespace {

constexpr qint64 kSynced = 1600000000;
constexpr qint64 kPlayedOnDevice = 1700000000;

// Two songs as the last sync left them: rated, played and skipped.
QList<SongRecord> synced()
{
    SongRecord first;
    first.Rating = 40;
    first.PlayCount = 10;
    first.LastPlayed = kSynced;
    first.SkipCount = 2;
    first.LastSkipped = kSynced;
    SongRecord second = first;
    second.Rating = 100;
    return {first, second};
}

struct Counts
{
    qint32 rating;
    qint32 plays;
    qint64 lastPlayed;
    qint32 skips;
    qint64 lastSkipped;
    // The entry held a rating, which is then the device's word, 0 included.
    bool ratingFromDevice = false;
};

struct MergeCase
{
    const char* name;
    QByteArray file;
    PlayCountsState state;
    Counts first;
    Counts second;
};

class PlayCountsMerge : public ::testing::TestWithParam<MergeCase>
{};

TEST_P(PlayCountsMerge, AddsPlaysReplacesTimesAndRatings)
{
    const MergeCase& c = GetParam();
    QList<SongRecord> songs = synced();
    EXPECT_EQ(PlayCounts::merge(c.file, songs), c.state) << c.name;
    const Counts expected[2] = {c.first, c.second};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(testing::Message() << c.name << ", song " << i);
        EXPECT_EQ(songs[i].Rating, expected[i].rating);
        EXPECT_EQ(songs[i].PlayCount, expected[i].plays);
        EXPECT_EQ(songs[i].LastPlayed, expected[i].lastPlayed);
        EXPECT_EQ(songs[i].SkipCount, expected[i].skips);
        EXPECT_EQ(songs[i].LastSkipped, expected[i].lastSkipped);
        EXPECT_EQ(songs[i].RatingFromPlayCounts, expected[i].ratingFromDevice);
    }
}

const quint32 kDeviceTime = MacTime::fromUnix(kPlayedOnDevice);
const Counts kUnchangedFirst{40, 10, kSynced, 2, kSynced};
const Counts kUnchangedSecond{100, 10, kSynced, 2, kSynced};
const Counts kRatedAgainSecond{100, 10, kSynced, 2, kSynced, true};
// The first song played 3 times and skipped once on the device, its rating
// taken away; the second not touched but its rating written again.
const QList<Entry> kEntries{{3, kDeviceTime, 0, 1, kDeviceTime}, {0, 0, 100, 0, 0}};

QByteArray withField(QByteArray bytes, qsizetype offset, const QByteArray& value)
{
    return bytes.replace(offset, value.size(), value);
}

INSTANTIATE_TEST_SUITE_P(
    Table, PlayCountsMerge,
    ::testing::Values(MergeCase{"newest entries",
                                PlayCountsFile::bytes(kEntries, 0x1c),
                                PlayCountsState::Merged,
                                {0, 13, kPlayedOnDevice, 3, kPlayedOnDevice, true},
                                kRatedAgainSecond},
                      MergeCase{"entries with a rating",
                                PlayCountsFile::bytes(kEntries, 0x10),
                                PlayCountsState::Merged,
                                {0, 13, kPlayedOnDevice, 2, kSynced, true},
                                kRatedAgainSecond},
                      MergeCase{"oldest entries",
                                PlayCountsFile::bytes(kEntries, 0x0c),
                                PlayCountsState::Merged,
                                {40, 13, kPlayedOnDevice, 2, kSynced},
                                kUnchangedSecond},
                      MergeCase{"one entry for two songs",
                                PlayCountsFile::bytes(kEntries.mid(0, 1)),
                                PlayCountsState::Merged,
                                {0, 13, kPlayedOnDevice, 3, kPlayedOnDevice, true},
                                kUnchangedSecond},
                      MergeCase{"plays past the count's range",
                                PlayCountsFile::bytes({{0xffffffffu, 0, 40, 0, 0}}),
                                PlayCountsState::Merged,
                                {40, 2147483647, kSynced, 2, kSynced, true},
                                kUnchangedSecond},
                      MergeCase{"empty", QByteArray(), PlayCountsState::Short, kUnchangedFirst, kUnchangedSecond},
                      MergeCase{"cut in its header", PlayCountsFile::bytes(kEntries).left(0x5f), PlayCountsState::Short,
                                kUnchangedFirst, kUnchangedSecond},
                      MergeCase{"cut in its entries", PlayCountsFile::bytes(kEntries).chopped(1),
                                PlayCountsState::Damaged, kUnchangedFirst, kUnchangedSecond},
                      MergeCase{"another tag", withField(PlayCountsFile::bytes(kEntries), 0, "mhbd"),
                                PlayCountsState::Damaged, kUnchangedFirst, kUnchangedSecond},
                      MergeCase{"header past the end",
                                withField(PlayCountsFile::bytes(kEntries), 4, QByteArray("\xff\x7f\0\0", 4)),
                                PlayCountsState::Damaged, kUnchangedFirst, kUnchangedSecond},
                      MergeCase{"entries too short for plays", PlayCountsFile::bytes(kEntries, 8),
                                PlayCountsState::Damaged, kUnchangedFirst, kUnchangedSecond},
                      MergeCase{"a count beyond the bytes",
                                withField(PlayCountsFile::bytes(kEntries), 12, QByteArray("\xff\xff\xff\xff", 4)),
                                PlayCountsState::Damaged, kUnchangedFirst, kUnchangedSecond}));

class PlayCountsBesideDatabase : public ::testing::Test
{
protected:
    PlayCountsBesideDatabase()
    {
        uiText.SetLanguage(QStringLiteral("english"));
        ITunesDbWriter::Database db = TestIPod::threeSongs();
        db.tracks[1].fields.playCount = 4;
        database = TestIPod::write(dir.path(), db);
    }

    DatabaseReport load() { return DatabaseLoad::LoadDatabase(database, library, uiText); }

    QTemporaryDir dir;
    QString database;
    UiText uiText;
    Library library;
};

TEST_F(PlayCountsBesideDatabase, IsMergedOnEveryLoadAndLeftAsItWas)
{
    const QByteArray bytes = PlayCountsFile::bytes({{1}, {2}, {3}});
    ASSERT_TRUE(PlayCountsFile::writeBeside(database, bytes));
    for (int load = 0; load < 2; ++load) {
        EXPECT_EQ(this->load().playCounts, PlayCountsState::Merged);
        ASSERT_EQ(library.SongTable.size(), 3);
        EXPECT_EQ(library.SongTable[0].PlayCount, 1);
        EXPECT_EQ(library.SongTable[1].PlayCount, 6);
        EXPECT_EQ(library.SongTable[2].PlayCount, 3);
    }
    QFile file(PlayCounts::fileBeside(database));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), bytes);
}

TEST_F(PlayCountsBesideDatabase, IsFoundWhateverTheCaseOfItsName)
{
    QFile file(QFileInfo(database).absoluteDir().filePath(QStringLiteral("PLAY COUNTS")));
    const QByteArray bytes = PlayCountsFile::bytes({{5}});
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    file.close();
    EXPECT_EQ(load().playCounts, PlayCountsState::Merged);
    EXPECT_EQ(library.SongTable.value(0).PlayCount, 5);
}

TEST_F(PlayCountsBesideDatabase, DamagedOrMissingLeavesTheSongsAsTheDatabaseHasThem)
{
    EXPECT_EQ(load().playCounts, PlayCountsState::Absent);
    EXPECT_EQ(library.SongTable.value(1).PlayCount, 4);
    ASSERT_TRUE(PlayCountsFile::writeBeside(database, QByteArray("mhdp", 4)));
    const DatabaseReport report = load();
    EXPECT_EQ(report.playCounts, PlayCountsState::Short);
    EXPECT_FALSE(report.damaged());
    EXPECT_EQ(library.SongTable.size(), 3);
    EXPECT_EQ(library.SongTable.value(1).PlayCount, 4);
    EXPECT_EQ(PlayCounts::ignoredLine(report.playCounts),
              QStringLiteral("Play Counts ignored: shorter than its header"));
}

} // namespace
