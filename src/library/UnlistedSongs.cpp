#include "library/UnlistedSongs.h"

#include "library/AudioFileNames.h"
#include "library/FreeTrackIds.h"
#include "library/VolumeWalk.h"

#include <QSet>

namespace {

// "\iPod_Control\Music\F00\A.mp3" and "iPod_Control/Music/F00/A.mp3" alike:
// the parts joined by "\", without empty parts. One pass, for a walk of a
// hundred thousand files.
QString pathKey(const QString& path)
{
    // The usual form, "\" before each part, needs no rebuilding.
    if (path.startsWith(u'\\') && !path.contains(u'/') && !path.contains(QStringLiteral("\\\\"))
        && !path.endsWith(u'\\'))
        return path.mid(1);
    QString key;
    key.reserve(path.size());
    for (const QChar c : path) {
        const bool separator = c == u'\\' || c == u'/';
        if (!separator)
            key.append(c);
        else if (!key.isEmpty() && !key.endsWith(u'\\'))
            key.append(u'\\');
    }
    if (key.endsWith(u'\\'))
        key.chop(1);
    return key;
}

QString fileNameOf(const FoundFile& file)
{
    return file.path.mid(file.path.lastIndexOf(u'/') + 1);
}

} // namespace

QString UnlistedSongs::playlistName()
{
    return QStringLiteral("Not in the database");
}

std::vector<FoundFile> UnlistedSongs::find(const QString& iPodRoot, const Library& library, const StopFn& stopRequested)
{
    std::vector<FoundFile> files = VolumeWalk::files(iPodRoot, VolumeWalk::Scope::MusicFolder, stopRequested);
    std::erase_if(files, [](const FoundFile& file) {
        return !file.notWalkedBecause.isEmpty() || !AudioFileNames::isAudio(fileNameOf(file));
    });

    // A found path is relative, with "/" between clean parts.
    std::vector<QString> keys;
    keys.reserve(files.size());
    QSet<QString> onDisk;
    onDisk.reserve(qsizetype(files.size()));
    for (const FoundFile& file : files) {
        keys.push_back(QString::fromUtf8(file.relative).replace(u'/', u'\\'));
        onDisk.insert(keys.back());
    }
    // A song's exact spelling claims its file; the others claim a file
    // spelled otherwise, one each, in path order.
    QSet<QString> named;
    QHash<QString, qsizetype> namedOtherwise;
    const qsizetype songs = std::min(library.SongCount, library.SongTable.size());
    named.reserve(songs);
    for (qsizetype i = 0; i < songs; ++i) {
        const QString key = pathKey(library.SongTable[i].SourcePath);
        if (onDisk.contains(key))
            named.insert(key);
        else if (!key.isEmpty())
            ++namedOtherwise[key.toCaseFolded()];
    }
    std::vector<FoundFile> unlisted;
    for (std::size_t i = 0; i < files.size(); ++i) {
        const QString& key = keys[i];
        if (named.contains(key))
            continue;
        const auto otherwise = namedOtherwise.find(key.toCaseFolded());
        if (otherwise != namedOtherwise.end() && otherwise.value() > 0) {
            --otherwise.value();
            continue;
        }
        unlisted.push_back(std::move(files[i]));
    }
    return unlisted;
}

UnlistedSongs::Added UnlistedSongs::add(const std::vector<FoundFile>& files, Library& library, ProgressSink* progress,
                                        const StopFn& stopRequested)
{
    Added added;
    Library read;
    added.leftOut = TagSongSource::readSongs(files, read.SongTable, progress, stopRequested);
    if (read.SongTable.isEmpty())
        return added;
    // A record cut short by damage is not a song.
    library.SongTable.resize(std::min(library.SongCount, library.SongTable.size()));
    FreeTrackIds ids(library);
    DevicePlaylist own{playlistName(), {}};
    for (SongRecord& song : read.SongTable) {
        song.TrackId = ids.next();
        own.Songs.AddNumber(song.TrackId);
        if (!library.PlaylistTable.isEmpty())
            library.PlaylistTable.first().Songs.AddNumber(song.TrackId);
        library.SongTable.append(std::move(song));
    }
    library.SongCount = library.SongTable.size();
    added.songs = read.SongTable.size();
    library.PlaylistTable.append(std::move(own));
    return added;
}
