#include "library/DatabaseBytes.h"
#include "library/DatabaseWalk.h"
#include "library/ITunesDbWriter.h"
#include "library/DatabaseLoad.h"
#include "settings/UiText.h"

#include "HostileDatabase.h"
#include "QtPrinters.h"
#include "SampleDatabase.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using DatabaseLoad::LoadDatabase;
using DatabaseLoad::Tables;

namespace {

struct Input
{
    QString name;
    QByteArray bytes;
};

// The sample database whole and cut at a few places, and every costly shape
// the allowance stops: a load without songs must stop where the full load
// stops, or a listing of the playlists would hide damage the songs show.
QList<Input> inputs()
{
    const QByteArray standard = ITunesDbWriter::write(SampleDatabase::standard());
    QList<Input> list{{QStringLiteral("standard"), standard}};
    for (const qsizetype cut : {standard.size() / 3, standard.size() / 2, standard.size() - 30})
        list.append({QStringLiteral("cut at %1").arg(cut), standard.left(cut)});
    for (const HostileDatabase::Shape& shape : HostileDatabase::shapes(2 * 1024 * 1024))
        list.append({shape.name, shape.bytes});
    return list;
}

QList<QStringList> playlistEntries(const Library& library)
{
    QList<QStringList> lists;
    for (const DevicePlaylist& playlist : library.PlaylistTable) {
        QStringList entries{playlist.PlayListName};
        for (qsizetype i = 0; i < playlist.Songs.ListCount(); ++i)
            entries.append(playlist.Songs.List(i));
        lists.append(entries);
    }
    return lists;
}

TEST(LoadPlaylistsOnly, StopsWhereTheFullLoadStopsAndBuildsNoSongs)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    UiText uiText;
    uiText.SetLanguage(QStringLiteral("english"));
    for (const Input& input : inputs()) {
        SCOPED_TRACE(input.name.toStdString());
        const QString path = dir.filePath(QStringLiteral("iTunesDB"));
        ASSERT_TRUE(SampleDatabase::writeFile(path, input.bytes));

        Library full;
        const DatabaseReport fullReport = LoadDatabase(path, full, uiText);
        Library lean;
        const DatabaseReport leanReport = LoadDatabase(path, lean, uiText, nullptr, {}, Tables::PlaylistsOnly);

        EXPECT_EQ(leanReport.readable, fullReport.readable);
        EXPECT_EQ(leanReport.isDatabase, fullReport.isDatabase);
        EXPECT_EQ(leanReport.damagedAt, fullReport.damagedAt);
        EXPECT_EQ(lean.IPodName, full.IPodName);
        EXPECT_EQ(playlistEntries(lean), playlistEntries(full));
        EXPECT_TRUE(lean.SongTable.isEmpty());
        EXPECT_EQ(lean.SongCount, 0);
    }
}

// The allowance for the tables is what stops the walk on the costly shapes;
// small allowances make every kind of record the one that runs out.
TEST(LoadPlaylistsOnly, TheWalkWithoutSongsStopsAtTheSameByteForEveryAllowance)
{
    UiText uiText;
    uiText.SetLanguage(QStringLiteral("english"));
    QList<Input> plain{{QStringLiteral("standard"), ITunesDbWriter::write(SampleDatabase::standard())}};
    for (const HostileDatabase::Shape& shape : HostileDatabase::shapes(256 * 1024)) {
        if (shape.inflatedSize == shape.bytes.size())
            plain.append({shape.name, shape.bytes});
    }
    for (const Input& input : plain) {
        for (const qint64 allowance : {0, 300, 1000, 3000, 10000, 30000, 100000, 300000, 1000000}) {
            SCOPED_TRACE(input.name.toStdString() + " allowance " + std::to_string(allowance));
            Library full;
            DatabaseBytes fullBytes{QByteArrayView(input.bytes)};
            DatabaseWalk fullWalk(full, uiText, nullptr, {}, allowance, true);
            const qint64 fullEnd = fullWalk.run(fullBytes);
            Library lean;
            DatabaseBytes leanBytes{QByteArrayView(input.bytes)};
            DatabaseWalk leanWalk(lean, uiText, nullptr, {}, allowance, false);

            EXPECT_EQ(leanWalk.run(leanBytes), fullEnd);
            EXPECT_EQ(leanWalk.stoppedAtDamage(), fullWalk.stoppedAtDamage());
            EXPECT_EQ(playlistEntries(lean), playlistEntries(full));
            EXPECT_TRUE(lean.SongTable.isEmpty());
        }
    }
}

// Without it the comparison above could pass on inputs that all load nothing.
TEST(LoadPlaylistsOnly, InputsCoverSongsPlaylistsAndDamage)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    UiText uiText;
    uiText.SetLanguage(QStringLiteral("english"));
    bool sawPlaylists = false;
    bool sawDamage = false;
    for (const Input& input : inputs()) {
        const QString path = dir.filePath(QStringLiteral("iTunesDB"));
        ASSERT_TRUE(SampleDatabase::writeFile(path, input.bytes));
        Library full;
        const DatabaseReport report = LoadDatabase(path, full, uiText);
        sawPlaylists = sawPlaylists || (full.SongCount > 0 && full.PlaylistCount() > 1);
        sawDamage = sawDamage || report.damaged();
    }
    EXPECT_TRUE(sawPlaylists);
    EXPECT_TRUE(sawDamage);
}

} // namespace
