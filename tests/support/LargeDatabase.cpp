#include "LargeDatabase.h"

#include "library/ITunesDbWriter.h"

#include <QFileInfo>
#include <QSaveFile>

namespace LargeDatabase {

namespace {

constexpr int kPlaylists = 100;
constexpr int kEntriesPerPlaylist = 500;

ITunesDbWriter::Database build(int trackCount)
{
    ITunesDbWriter::Database db;
    db.mhitHeaderLength = 584;
    db.tracks.reserve(trackCount);
    QList<qint32> all;
    all.reserve(trackCount);
    for (int n = 0; n < trackCount; ++n) {
        const qint32 id = 50 + n * 2;
        const int artist = n / 120;
        const int album = n / 12;
        ITunesDbWriter::Track track;
        track.fields = {id, 3000000 + n * 37, n % 12 + 1, 1960 + n % 60, n % 3 ? 256 : 128};
        track.texts = {
            ITunesDbWriter::text(1, QStringLiteral("Song number %1 of the library").arg(n)),
            ITunesDbWriter::text(4, QStringLiteral("Artist %1").arg(artist)),
            ITunesDbWriter::text(3, QStringLiteral("Album title %1").arg(album)),
            ITunesDbWriter::text(5, QStringLiteral("Genre %1").arg(n % 25)),
            ITunesDbWriter::text(2, QStringLiteral(":iPod_Control:Music:F%1:Z%2.mp3")
                                        .arg(n % 50, 2, 10, QLatin1Char('0'))
                                        .arg(n, 8, 36, QLatin1Char('0'))
                                        .toUpper()),
            ITunesDbWriter::text(6, QStringLiteral("MPEG audio file")),
            ITunesDbWriter::text(12, QStringLiteral("Composer %1").arg(artist)),
            ITunesDbWriter::text(8, QStringLiteral("Ripped from CD %1").arg(album)),
            ITunesDbWriter::text(23, QStringLiteral("Artist %1").arg(artist)),
        };
        db.tracks.append(std::move(track));
        all.append(id);
    }
    db.playlists.append({QStringLiteral("Large iPod"), all, {}});
    for (int p = 1; p < kPlaylists; ++p) {
        ITunesDbWriter::Playlist playlist{QStringLiteral("Playlist %1").arg(p), {}, {}};
        for (int e = 0; e < kEntriesPerPlaylist && trackCount > 0; ++e)
            playlist.trackIds.append(all[(p * 7919 + e * 104729) % trackCount]);
        db.playlists.append(std::move(playlist));
    }
    ITunesDbWriter::PodcastShow show{QStringLiteral("Large Show"), {}};
    for (int e = 0; e < 20 && e < trackCount; ++e)
        show.trackIds.append(all[e]);
    db.podcasts.append(show);
    return db;
}

} // namespace

bool ensure(const QString& path, int trackCount)
{
    // The size marks a complete file of this layout; anything else is rewritten.
    const QString sizeNote = path + QStringLiteral(".size");
    QFile note(sizeNote);
    const QFileInfo info(path);
    if (info.exists() && note.open(QIODevice::ReadOnly) && note.readAll().toLongLong() == info.size())
        return true;
    note.close();

    const QByteArray bytes = ITunesDbWriter::write(build(trackCount));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return false;
    QSaveFile sizeFile(sizeNote);
    return sizeFile.open(QIODevice::WriteOnly) && sizeFile.write(QByteArray::number(bytes.size())) > 0
           && sizeFile.commit();
}

} // namespace LargeDatabase
