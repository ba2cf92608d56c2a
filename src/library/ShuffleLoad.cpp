#include "library/ShuffleLoad.h"

#include "core/IPodPath.h"
#include "library/MasterPlaylistName.h"
#include "library/ProgressSink.h"
#include "library/RegularFile.h"
#include "library/ShuffleSd.h"
#include "library/ShuffleStats.h"
#include "library/SongNumberText.h"
#include "library/TagSongSource.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace ShuffleLoad {

namespace {

// A real iTunesSD of a few thousand songs takes about a megabyte.
constexpr qint64 kLargestFile = 64 * 1024 * 1024;

QByteArray readSmallFile(const QString& path, QString* error)
{
    QFile file;
    if (!RegularFile::openForReading(file, path)) {
        *error = QStringLiteral("cannot be opened");
        return {};
    }
    if (file.size() > kLargestFile) {
        *error = QStringLiteral("it is larger than any such file (%1 bytes)").arg(file.size());
        return {};
    }
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        *error = file.errorString();
    return bytes;
}

// The file named `name` in `folder`, its name matched without regard to case.
QString fileBeside(const QString& folder, const QString& name)
{
    const QStringList entries = QDir(folder).entryList({name}, QDir::Files | QDir::Hidden | QDir::System);
    return entries.isEmpty() ? QString() : QDir(folder).filePath(entries.first());
}

QList<ShuffleStats::Entry> statsFor(const QString& databasePath, const ShuffleSd::Parsed& parsed, QStringList* notes)
{
    const QString path = fileBeside(QFileInfo(databasePath).absolutePath(), QStringLiteral("iTunesStats"));
    if (path.isEmpty())
        return {};
    QString error;
    const QByteArray bytes = readSmallFile(path, &error);
    if (!error.isEmpty()) {
        notes->append(QStringLiteral("iTunesStats could not be read: %1").arg(error));
        return {};
    }
    const ShuffleStats::Parsed stats = ShuffleStats::parse(bytes, parsed.generation);
    if (!stats.damage.isEmpty()) {
        notes->append(QStringLiteral("iTunesStats is damaged (%1): its counts were not merged").arg(stats.damage));
        return {};
    }
    // Entry i belongs to song i: with another count the order cannot be trusted.
    if (stats.entries.size() != parsed.tracks.size()) {
        notes->append(QStringLiteral("iTunesStats lists %1 songs, iTunesSD %2: its counts were not merged")
                          .arg(stats.entries.size())
                          .arg(parsed.tracks.size()));
        return {};
    }
    return stats.entries;
}

bool leavesTheVolume(const QString& path)
{
    const QStringList parts = QString(path).replace(u'\\', u'/').split(u'/', Qt::SkipEmptyParts);
    return parts.isEmpty() || parts.contains(QStringLiteral("..")) || parts.contains(QStringLiteral("."));
}

struct Counts
{
    int outside = 0;
    int missing = 0;
};

SongRecord songOf(const QString& root, const ShuffleSd::Track& track, const ShuffleStats::Entry* stats, Counts& counts)
{
    SongRecord song;
    const QString file = IPodPath::resolve(root, track.path);
    if (!IPodPath::fileExists(file) || !TagSongSource::readTags(file, song))
        ++counts.missing;
    if (song.Title.isEmpty())
        song.Title = QFileInfo(QString(track.path).replace(u'\\', u'/')).completeBaseName();
    song.SourcePath = QString(track.path).replace(u'/', u'\\');
    if (!song.SourcePath.startsWith(u'\\'))
        song.SourcePath.prepend(u'\\');
    song.SourceFile.clear();
    if (track.track > 0)
        song.Track = SongNumberText::track(track.track);
    if (track.disc > 0)
        song.Disc = track.disc;
    song.DbId = track.dbId;
    song.BookmarkMs = track.remembersPosition ? track.bookmarkMs : 0;
    if (stats) {
        song.PlayCount = stats->playCount;
        song.SkipCount = stats->skipCount;
        song.LastPlayed = stats->lastPlayed;
        if (track.remembersPosition && stats->bookmarkMs > 0)
            song.BookmarkMs = stats->bookmarkMs;
    }
    return song;
}

void addPlaylists(const ShuffleSd::Parsed& parsed, const QList<qint32>& trackIds, Library& library)
{
    int normal = 0;
    for (const ShuffleSd::Playlist& playlist : parsed.playlists) {
        DevicePlaylist shown;
        switch (ShuffleSd::PlaylistKind(playlist.kind)) {
        case ShuffleSd::PlaylistKind::Master:
            continue; // the library's own master lists every song
        case ShuffleSd::PlaylistKind::Podcasts:
            shown.PlayListName = QStringLiteral("Podcasts");
            break;
        case ShuffleSd::PlaylistKind::Audiobooks:
            shown.PlayListName = QStringLiteral("Audiobooks");
            break;
        default:
            shown.PlayListName = QStringLiteral("Playlist %1").arg(++normal);
        }
        for (const qint32 position : playlist.positions) {
            if (trackIds[position] > 0)
                shown.Songs.AddNumber(trackIds[position]);
        }
        library.PlaylistTable.append(std::move(shown));
    }
}

} // namespace

DatabaseReport load(const QString& path, Library& library, const UiText& uiText, ProgressSink* progress,
                    const StopFn& stopRequested)
{
    library = Library{};
    DatabaseReport report;
    QString error;
    const QByteArray bytes = readSmallFile(path, &error);
    if (!error.isEmpty()) {
        report.notes.append(QStringLiteral("%1 could not be read: %2").arg(QDir::toNativeSeparators(path), error));
        return report;
    }
    report.readable = true;
    const ShuffleSd::Parsed parsed = ShuffleSd::parse(bytes);
    if (!parsed.damage.isEmpty())
        report.notes.append(QStringLiteral("%1 is damaged: %2").arg(QDir::toNativeSeparators(path), parsed.damage));
    if (parsed.tracks.isEmpty() && !parsed.damage.isEmpty())
        return report;
    report.isDatabase = true;
    const QList<ShuffleStats::Entry> stats = statsFor(path, parsed, &report.notes);

    QDir rootDir = QFileInfo(path).absoluteDir();
    const QString root = rootDir.cdUp() && rootDir.cdUp() ? rootDir.absolutePath() : QFileInfo(path).absolutePath();
    library.IPodName = QFileInfo(root).fileName();
    if (progress) {
        progress->setMinimum(0);
        progress->setMaximum(std::max<qint64>(1, parsed.tracks.size()));
    }
    Counts counts;
    QList<qint32> trackIds(parsed.tracks.size(), 0);
    DevicePlaylist master{masterPlaylistName(library.IPodName, uiText), {}};
    for (qsizetype i = 0; i < parsed.tracks.size(); ++i) {
        if (stopRequested && stopRequested())
            break;
        if (leavesTheVolume(parsed.tracks[i].path)) {
            ++counts.outside;
            continue;
        }
        SongRecord song = songOf(root, parsed.tracks[i], stats.isEmpty() ? nullptr : &stats[i], counts);
        song.TrackId = static_cast<qint32>(library.SongTable.size() + 1);
        trackIds[i] = song.TrackId;
        master.Songs.AddNumber(song.TrackId);
        library.SongTable.append(std::move(song));
        if (progress)
            progress->setValue(i + 1);
    }
    library.SongCount = library.SongTable.size();
    library.PlaylistTable.append(std::move(master));
    addPlaylists(parsed, trackIds, library);
    if (stats.isEmpty() && report.notes.filter(QStringLiteral("iTunesStats")).isEmpty())
        report.notes.append(QStringLiteral("play counts are not on this iPod shuffle (no iTunesStats)"));
    if (counts.outside > 0)
        report.notes.append(QStringLiteral("songs whose path leaves the iPod, not listed: %1").arg(counts.outside));
    if (counts.missing > 0)
        report.notes.append(
            QStringLiteral("songs whose file could not be read, named by their file: %1").arg(counts.missing));
    return report;
}

} // namespace ShuffleLoad
