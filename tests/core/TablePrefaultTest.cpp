#include "library/BackgroundPrefault.h"
#include "library/DatabaseLoad.h"
#include "settings/UiText.h"

#include "LargeDatabase.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A song table large enough that a helper makes its room present while the
// walk fills it. Whatever the track list's header claims, every song comes
// out whole: a table that outgrows its room moves, and the helper stops
// before it does.
struct ClaimCase
{
    const char* name;
    qint32 claimed; // the track list header's count; 0 keeps the true one
};

class LargeTableWalk : public ::testing::TestWithParam<ClaimCase>
{};

constexpr int kTracks = 30'000;

TEST_P(LargeTableWalk, KeepsEverySongWhole)
{
    ASSERT_GE(kTracks * qint64(sizeof(SongRecord)), BackgroundPrefault::kMinimumBytes);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("iTunesDB"));
    ASSERT_TRUE(LargeDatabase::ensure(path, kTracks));
    if (GetParam().claimed > 0) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        QByteArray bytes = file.readAll();
        const qsizetype header = bytes.indexOf("mhlt");
        ASSERT_GE(header, 0);
        const qint32 claimed = GetParam().claimed;
        for (int i = 0; i < 4; ++i)
            bytes[header + 8 + i] = static_cast<char>((claimed >> (8 * i)) & 0xff);
        ASSERT_TRUE(file.seek(0));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }
    UiText uiText;
    uiText.SetLanguage(QStringLiteral("english"));
    Library library;
    ASSERT_TRUE(DatabaseLoad::LoadDatabase(path, library, uiText).readable);

    ASSERT_EQ(library.SongCount, kTracks);
    for (int n = 0; n < kTracks; ++n) {
        const SongRecord& song = library.SongTable.at(n);
        ASSERT_EQ(song.TrackId, 50 + n * 2) << n;
        ASSERT_EQ(song.Title, QStringLiteral("Song number %1 of the library").arg(n)) << n;
        ASSERT_EQ(song.Artist, QStringLiteral("Artist %1").arg(n / 120)) << n;
    }
}

INSTANTIATE_TEST_SUITE_P(Table, LargeTableWalk,
                         ::testing::Values(ClaimCase{"TrueCount", 0}, ClaimCase{"FewerThanThereAre", 25'000}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
