#include "ProgramRun.h"
#include "QtPrinters.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

ProgramRun runCli(const QStringList& args)
{
    return runProgram(QStringLiteral(ZOPRA_CLI_PATH), args);
}

QStringList linesOf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    for (QString& line : lines)
        line = line.trimmed();
    return lines;
}

// The cells of library.csv's row whose Title is `title`; empty when none is.
QStringList csvRow(const QStringList& csv, const QString& title)
{
    if (csv.isEmpty())
        return {};
    const qsizetype titleColumn = csv[0].split(u',').indexOf(QStringLiteral("Title"));
    for (const QString& line : csv) {
        const QStringList cells = line.split(u',');
        if (cells.value(titleColumn) == title)
            return cells;
    }
    return {};
}

QString cell(const QStringList& csv, const QStringList& row, const QString& column)
{
    return row.value(csv.value(0).split(u',').indexOf(column));
}

// A demo device of each model, made by make-demo and copied whole: the
// songs under their names from the device's database or tags, the
// playlists as the device has them, the counts it keeps.
struct ModelCase
{
    const char* model;
    int songs;
    QStringList playlists; // besides the master, in order
    const char* playedTitle;
    const char* playCount;
    const char* rating;
};

class DemoDeviceCopy : public ::testing::TestWithParam<ModelCase>
{};

TEST_P(DemoDeviceCopy, CopiesEverySongWithItsNamesPlaylistsAndCounts)
{
    const ModelCase& c = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString root = dir.filePath(QStringLiteral("device"));
    ProgramRun run =
        runCli({QStringLiteral("make-demo"), QStringLiteral("--model"), QString::fromLatin1(c.model), root});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();

    run = runCli({QStringLiteral("playlists"), root});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    QStringList names;
    for (const QString& line : run.out.split(u'\n', Qt::SkipEmptyParts).mid(2))
        names.append(line.section(u'\t', 1, 1));
    EXPECT_EQ(names, c.playlists);

    const QString out = dir.filePath(QStringLiteral("out"));
    run = runCli({QStringLiteral("copy"), root, QStringLiteral("--out"), out, QStringLiteral("--all-playlists")});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    EXPECT_TRUE(run.out.contains(QStringLiteral("copied %1, damaged (kept) 0, skipped 0, failed 0").arg(c.songs)))
        << run.out.toStdString();
    // Names from the device: the album folders of the demo's artists.
    EXPECT_TRUE(QFile::exists(out + QStringLiteral("/The Lanterns/Harbour Lights/Low Tide.wav")));
    EXPECT_TRUE(QFile::exists(out + QStringLiteral("/Zo\u00eb Marchetti/Caf\u00e9 Lumi\u00e8re/Pr\u00e9lude.wav")));
    for (const QString& playlist : c.playlists)
        EXPECT_FALSE(linesOf(out + u'/' + playlist + QStringLiteral(".m3u8")).isEmpty()) << playlist.toStdString();

    const QStringList csv = linesOf(out + QStringLiteral("/library.csv"));
    EXPECT_EQ(csv.size(), c.songs + 1);
    const QStringList played = csvRow(csv, QString::fromLatin1(c.playedTitle));
    ASSERT_FALSE(played.isEmpty()) << c.playedTitle;
    EXPECT_EQ(cell(csv, played, QStringLiteral("PlayCount")), QString::fromLatin1(c.playCount));
    EXPECT_EQ(cell(csv, played, QStringLiteral("Rating")), QString::fromLatin1(c.rating));
}

INSTANTIATE_TEST_SUITE_P(Models, DemoDeviceCopy,
                         ::testing::Values(ModelCase{"touch",
                                                     40,
                                                     {QStringLiteral("Jazz & Folk"), QStringLiteral("Album Openers"),
                                                      QStringLiteral("Zo\u00eb's Backwards Mix")},
                                                     // Song 2: two plays, two stars.
                                                     "Driftwood",
                                                     "2",
                                                     "2"},
                                           ModelCase{"shuffle",
                                                     40,
                                                     {QStringLiteral("Playlist 1"), QStringLiteral("Playlist 2"),
                                                      QStringLiteral("Podcasts")},
                                                     // Song 2: two plays; a shuffle keeps no stars.
                                                     "Driftwood",
                                                     "2",
                                                     "0"},
                                           ModelCase{"shuffle2", 40, {}, "Driftwood", "2", "0"}),
                         [](const ::testing::TestParamInfo<ModelCase>& info) { return std::string(info.param.model); });

} // namespace
