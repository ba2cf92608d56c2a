#include "device/DemoShuffle.h"

#include "device/DemoSongs.h"
#include "library/ShuffleSdWriter.h"

#include <QDir>

namespace DemoShuffle {

namespace {

// 2024-03-01 12:00 UTC.
constexpr qint64 kPlayedAt = 1709294400;

} // namespace

bool write(const QString& root, ShuffleSd::Generation generation, QString* error)
{
    if (!DemoSongs::makeFolders(root, {QStringLiteral("iPod_Control/iTunes")}, error))
        return false;
    const QDir base(root);
    QList<ShuffleSdWriter::Track> tracks;
    ShuffleSd::Playlist master{int(ShuffleSd::PlaylistKind::Master), {}};
    ShuffleSd::Playlist jazzAndFolk{int(ShuffleSd::PlaylistKind::Normal), {}};
    ShuffleSd::Playlist openers{int(ShuffleSd::PlaylistKind::Normal), {}};
    ShuffleSd::Playlist podcasts{int(ShuffleSd::PlaylistKind::Podcasts), {}};
    for (int n = 0; n < DemoSongs::kCount; ++n) {
        const DemoSongs::Song demo = DemoSongs::song(n);
        const QString folder = QStringLiteral("Music/") + demo.tags.album;
        if (!DemoSongs::makeFolders(root, {folder}, error)
            || !DemoSongs::writeFile(base.filePath(folder + u'/' + demo.fileName), n, error))
            return false;
        ShuffleSdWriter::Track track;
        track.path = u'/' + folder + u'/' + demo.fileName;
        track.track = static_cast<qint32>(demo.tags.track);
        track.disc = demo.episode ? 0 : 1;
        track.dbId = 0x5A0000 + n;
        track.playCount = n % 5;
        track.skipCount = n % 2;
        track.lastPlayed = track.playCount > 0 ? kPlayedAt + n * 60 : 0;
        // The episodes were left part-way.
        track.remembersPosition = demo.episode;
        track.bookmarkMs = demo.episode ? 512 : 0;
        master.positions.append(n);
        if (demo.episode)
            podcasts.positions.append(n);
        else if (demo.tags.genre == u"Jazz" || demo.tags.genre == u"Folk")
            jazzAndFolk.positions.append(n);
        if (n % 5 == 0 && !demo.episode)
            openers.positions.append(n);
        tracks.append(track);
    }
    const QString iTunes = base.filePath(QStringLiteral("iPod_Control/iTunes/"));
    return DemoSongs::writeBytes(
               iTunes + QStringLiteral("iTunesSD"),
               ShuffleSdWriter::database(generation, tracks, {master, jazzAndFolk, openers, podcasts}), error)
           && DemoSongs::writeBytes(iTunes + QStringLiteral("iTunesStats"), ShuffleSdWriter::stats(generation, tracks),
                                    error);
}

} // namespace DemoShuffle
