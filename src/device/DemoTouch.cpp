#include "device/DemoTouch.h"

#include "device/DemoSongs.h"
#include "library/MediaLibraryWriter.h"

#include <QDir>
#include <QFileInfo>

namespace DemoTouch {

namespace {

constexpr qint64 kFirstPid = 7340032000000001;
// 2024-03-01 12:00 UTC in the device's seconds since 2001.
constexpr qint64 kPlayedAt = 730987200;

MediaLibraryWriter::Song songOf(int n, const DemoSongs::Song& demo, qint64 fileSize)
{
    MediaLibraryWriter::Song song;
    song.pid = kFirstPid + n;
    song.title = demo.tags.title;
    song.artist = demo.tags.artist;
    song.album = demo.tags.album;
    song.albumArtist = demo.tags.artist;
    song.genre = demo.tags.genre;
    song.year = static_cast<int>(demo.tags.year);
    song.track = static_cast<int>(demo.tags.track);
    song.disc = demo.episode ? 0 : 1;
    song.lengthMs = 1000;
    song.fileSize = fileSize;
    song.folder = QStringLiteral("iTunes_Control/Music/") + demo.folder;
    song.file = demo.fileName;
    // Some listening, so that the counts and stars have something to show.
    song.playCount = n % 7;
    song.lastPlayed = song.playCount > 0 ? kPlayedAt + n * 3600 : 0;
    song.rating = (n % 6) * 20;
    song.skipCount = n % 3;
    return song;
}

} // namespace

bool write(const QString& root, QString* error)
{
    if (!DemoSongs::makeFolders(root,
                                {QStringLiteral("iTunes_Control/iTunes"), QStringLiteral("iTunes_Control/Music/F00"),
                                 QStringLiteral("iTunes_Control/Music/F01"), QStringLiteral("iTunes_Control/Music/F02"),
                                 QStringLiteral("iTunes_Control/Music/F03")},
                                error))
        return false;
    const QDir base(root);
    MediaLibraryWriter::Database db;
    MediaLibraryWriter::Playlist jazzAndFolk{QStringLiteral("Jazz & Folk"), {}};
    MediaLibraryWriter::Playlist openers{QStringLiteral("Album Openers"), {}};
    MediaLibraryWriter::Playlist backwards{QStringLiteral("Zo\u00eb\u2019s Backwards Mix"), {}};
    for (int n = 0; n < DemoSongs::kCount; ++n) {
        const DemoSongs::Song demo = DemoSongs::song(n);
        const QString path =
            base.filePath(QStringLiteral("iTunes_Control/Music/%1/%2").arg(demo.folder, demo.fileName));
        if (!DemoSongs::writeFile(path, n, error))
            return false;
        const MediaLibraryWriter::Song song = songOf(n, demo, QFileInfo(path).size());
        if (demo.tags.genre == u"Jazz" || demo.tags.genre == u"Folk")
            jazzAndFolk.items.append(song.pid);
        if (n % 5 == 0 && !demo.episode)
            openers.items.append(song.pid);
        backwards.items.prepend(song.pid);
        db.songs.append(song);
    }
    // Bought on the device but never downloaded: the database names it, no
    // file holds it.
    MediaLibraryWriter::Song cloud;
    cloud.pid = kFirstPid + DemoSongs::kCount;
    cloud.title = QStringLiteral("Only in the Cloud");
    cloud.artist = QStringLiteral("The Lanterns");
    db.songs.append(cloud);
    db.playlists = {jazzAndFolk, openers, backwards};
    return MediaLibraryWriter::write(base.filePath(QStringLiteral("iTunes_Control/iTunes/MediaLibrary.sqlitedb")), db,
                                     error);
}

} // namespace DemoTouch
