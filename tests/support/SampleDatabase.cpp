#include "SampleDatabase.h"

#include <QFile>

namespace SampleDatabase {

ITunesDbWriter::Track track(qint32 id, const QString& title, const QString& artist, const QString& album,
                            const QString& genre, const QString& location)
{
    ITunesDbWriter::Track track;
    track.fields = {id, 1000 + id, id % 20, 1990 + id % 30, 128};
    track.texts = {ITunesDbWriter::text(1, title), ITunesDbWriter::text(4, artist), ITunesDbWriter::text(3, album),
                   ITunesDbWriter::text(5, genre), ITunesDbWriter::text(2, location)};
    return track;
}

ITunesDbWriter::Database standard()
{
    ITunesDbWriter::Database db;
    db.tracks = {
        track(11, QStringLiteral("First Light"), QStringLiteral("Anna"), QStringLiteral("Dawn"), QStringLiteral("Pop"),
              QStringLiteral(":iPod_Control:Music:F00:AAAA.mp3")),
        track(12, QStringLiteral("Second Wind"), QStringLiteral("Anna"), QStringLiteral("Dawn"), QStringLiteral("Pop"),
              QStringLiteral(":iPod_Control:Music:F01:BBBB.mp3")),
        track(13, QStringLiteral("Café Noir"), QStringLiteral("Émile"), QStringLiteral("Nuit"), QStringLiteral("Jazz"),
              QStringLiteral(":iPod_Control:Music:F02:CCCC.m4a")),
        track(14, QStringLiteral("Episode 1"), QStringLiteral("Talk Show"), {}, QStringLiteral("Podcast"),
              QStringLiteral(":iPod_Control:Music:F03:DDDD.mp3")),
    };
    db.playlists = {
        {QStringLiteral("Bob's iPod"), {11, 12, 13, 14}, {}},
        {QStringLiteral("Favourites"), {13, 99, 11}, {}},
        {QStringLiteral("Twice"), {12, 12}, {}},
    };
    db.podcasts = {{QStringLiteral("Talk Show"), {14}}};
    return db;
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace SampleDatabase
