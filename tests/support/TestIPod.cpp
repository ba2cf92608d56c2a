#include "TestIPod.h"

#include "library/AudioFileMaker.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace TestIPod {

QString write(const QString& root, const ITunesDbWriter::Database& database, bool withSongFiles)
{
    const QString folder = root + QStringLiteral("/iPod_Control/iTunes");
    if (!QDir().mkpath(folder))
        return {};
    const QString path = folder + QStringLiteral("/iTunesDB");
    QFile file(path);
    const QByteArray bytes = ITunesDbWriter::write(database);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return {};
    if (withSongFiles) {
        for (const ITunesDbWriter::Track& track : database.tracks) {
            for (const ITunesDbWriter::Text& text : track.texts) {
                if (text.type != 2 || text.text.isEmpty())
                    continue;
                QString relative = text.text;
                relative.replace(u':', u'/');
                const QString songPath = root + relative;
                QDir().mkpath(QFileInfo(songPath).path());
                QFile song(songPath);
                if (!song.open(QIODevice::WriteOnly))
                    return {};
                song.write(QByteArray(16, 'x'));
            }
        }
    }
    return path;
}

ITunesDbWriter::Track song(qint32 id, const QString& title, const QString& artist, const QString& album,
                           const QString& genre, const QString& location, qint32 fileSize, qint32 year)
{
    ITunesDbWriter::Track track;
    track.fields = {id, fileSize, static_cast<qint32>(id % 20), year, 192};
    track.texts = {ITunesDbWriter::text(1, title), ITunesDbWriter::text(4, artist), ITunesDbWriter::text(3, album),
                   ITunesDbWriter::text(5, genre), ITunesDbWriter::text(2, location)};
    return track;
}

ITunesDbWriter::Database numberedSongs(const QString& master, int count)
{
    ITunesDbWriter::Database db;
    ITunesDbWriter::Playlist all{master, {}, {}};
    for (int i = 1; i <= count; ++i) {
        db.tracks.append(song(i, QStringLiteral("Song %1").arg(i), QStringLiteral("Artist"), QStringLiteral("Album"),
                              QStringLiteral("Rock"), QStringLiteral(":iPod_Control:Music:F00:S%1.mp3").arg(i)));
        all.trackIds.append(i);
    }
    db.playlists = {all};
    return db;
}

ITunesDbWriter::Database threeSongs()
{
    ITunesDbWriter::Database db;
    db.tracks = {
        song(10, QStringLiteral("Rockaway"), QStringLiteral("Ann"), QStringLiteral("One"), QStringLiteral("Pop"),
             QStringLiteral(":iPod_Control:Music:F00:A.mp3")),
        song(11, QStringLiteral("Blue"), QStringLiteral("Bo"), QStringLiteral("Two"), QStringLiteral("Jazz"),
             QStringLiteral(":iPod_Control:Music:F01:B.m4a")),
        song(12, QStringLiteral("Green"), QStringLiteral("Cy"), QStringLiteral("Three"), QStringLiteral("Folk"),
             QStringLiteral(":iPod_Control:Music:F02:C.wav")),
    };
    db.playlists = {{QStringLiteral("Bob"), {10, 11, 12}, {}}};
    return db;
}

qint64 writeCutInRecord(const QString& root, const QByteArray& tag, int nth)
{
    const ITunesDbWriter::Database db = threeSongs();
    QList<qsizetype> offsets;
    const QByteArray bytes = ITunesDbWriter::write(db, &offsets);
    QList<qsizetype> places;
    for (qsizetype offset : offsets) {
        if (bytes.mid(offset, 4) == tag)
            places.append(offset);
    }
    const qint64 cutRecord = places.value(nth < 0 ? places.size() + nth : nth, -1);
    const QString file = write(root, db);
    if (cutRecord <= 0 || file.isEmpty() || !QFile::resize(file, cutRecord + 10))
        return -1;
    return cutRecord;
}

namespace {

bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return QDir().mkpath(QFileInfo(path).path()) && file.open(QIODevice::WriteOnly)
           && file.write(bytes) == bytes.size();
}

bool writeSong(const QString& path, const QString& title)
{
    AudioFileMaker::Tags tags;
    tags.title = title;
    return QDir().mkpath(QFileInfo(path).path()) && AudioFileMaker::writeMpeg(path, 10)
           && (title.isEmpty() || AudioFileMaker::setTags(path, tags));
}

} // namespace

QString writeWithUnlistedSongs(const QString& root)
{
    const QString database = write(root, threeSongs());
    const QString mixedCase = root + QStringLiteral("/iPod_Control/music");
    const bool written = !database.isEmpty() && writeSong(mixedCase + QStringLiteral("/f00/a.MP3"), {})
                         && writeBytes(mixedCase + QStringLiteral("/F01/b.M4A"), "m4a")
                         && writeBytes(mixedCase + QStringLiteral("/F02/C.wav"), "wav")
                         && writeSong(mixedCase + QStringLiteral("/f00/Forgotten.mp3"), QStringLiteral("Forgotten"))
                         && writeSong(mixedCase + QStringLiteral("/F03/Lost.MP3"), {})
                         && writeBytes(mixedCase + QStringLiteral("/F03/Junk.mp3"), QByteArray(600, '\x01'))
                         && writeBytes(mixedCase + QStringLiteral("/F01/notes.txt"), "notes")
                         && writeBytes(mixedCase + QStringLiteral("/f00/._Forgotten.mp3"), "resource fork");
    return written ? database : QString();
}

} // namespace TestIPod
