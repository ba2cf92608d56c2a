#include "device/DemoIPod.h"

#include "device/DemoCovers.h"
#include "device/DemoSongs.h"
#include "library/ITunesDbWriter.h"
#include "library/artwork/ArtworkDbWriter.h"

#include <QDir>
#include <QFileInfo>

namespace DemoIPod {

namespace {

constexpr quint32 kFirstPicture = 100;

QList<ITunesDbWriter::Text> textsOf(const DemoSongs::Song& song, const QString& location)
{
    const AudioFileMaker::Tags& tags = song.tags;
    return {ITunesDbWriter::text(1, tags.title),
            ITunesDbWriter::text(4, tags.artist),
            ITunesDbWriter::text(3, tags.album),
            ITunesDbWriter::text(5, tags.genre),
            ITunesDbWriter::text(2, location),
            song.episode ? ITunesDbWriter::text(14, QStringLiteral("A short tone, one second long."))
                         : ITunesDbWriter::text(6, QStringLiteral("WAV audio file"))};
}

} // namespace

bool write(const QString& root, QString* error)
{
    if (!DemoSongs::makeFolders(root,
                                {QStringLiteral("iPod_Control/iTunes"), QStringLiteral("iPod_Control/Music/F00"),
                                 QStringLiteral("iPod_Control/Music/F01"), QStringLiteral("iPod_Control/Music/F02"),
                                 QStringLiteral("iPod_Control/Music/F03")},
                                error))
        return false;
    const QDir base(root);

    ITunesDbWriter::Database db;
    // One picture per album: its record names the album's first song, and
    // every song of the album links to it.
    ArtworkDbWriter art;
    QList<qint32> all;
    QList<qint32> jazzAndFolk;
    QList<qint32> openers;
    QList<qint32> episodes;
    for (int n = 0; n < DemoSongs::kCount; ++n) {
        const DemoSongs::Song song = DemoSongs::song(n);
        const qint32 id = 1001 + n;
        const QString path = base.filePath(QStringLiteral("iPod_Control/Music/%1/%2").arg(song.folder, song.fileName));
        if (!DemoSongs::writeFile(path, n, error))
            return false;

        ITunesDbWriter::Track track;
        track.fields = {id, static_cast<qint32>(QFileInfo(path).size()), static_cast<qint32>(song.tags.track),
                        static_cast<qint32>(song.tags.year), song.bitRate};
        track.texts = textsOf(song, QStringLiteral(":iPod_Control:Music:%1:%2").arg(song.folder, song.fileName));
        if (song.episode) {
            track.extras = {ITunesDbRecords::urlMhod(15, "http://localhost/zopra-hour.xml")};
            episodes.append(id);
        } else {
            if (song.tags.genre == u"Jazz" || song.tags.genre == u"Folk")
                jazzAndFolk.append(id);
            if (n % 5 == 0)
                openers.append(id);
            const quint32 picture = kFirstPicture + n / 5;
            track.fields.artworkLink = picture;
            if (n % 5 == 0)
                art.addPicture(picture, quint64(id), DemoCovers::album(n / 5), {1028, 1029});
        }
        all.append(id);
        db.tracks.append(track);
    }
    QList<qint32> reversed(all.rbegin(), all.rend());
    db.playlists = {{QStringLiteral("Demo iPod"), all, {}},
                    {QStringLiteral("Jazz & Folk"), jazzAndFolk, {}},
                    {QStringLiteral("Album Openers"), openers, {}},
                    {QStringLiteral("Zo\u00eb\u2019s Backwards Mix"), reversed, {}}};
    db.podcasts = {{QStringLiteral("The Zopra Hour"), episodes}};
    return art.writeTo(root, error)
           && DemoSongs::writeBytes(base.filePath(QStringLiteral("iPod_Control/iTunes/iTunesDB")),
                                    ITunesDbWriter::write(db), error);
}

} // namespace DemoIPod
