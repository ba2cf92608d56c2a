#include "library/SongFieldTexts.h"

#include <QDateTime>
#include <QTimeZone>

#include <algorithm>

namespace SongFieldTexts {

QStringList usualNames()
{
    return {QStringLiteral("TrackId"),    QStringLiteral("Title"),      QStringLiteral("Artist"),
            QStringLiteral("Album"),      QStringLiteral("Genre"),      QStringLiteral("FileSize"),
            QStringLiteral("Year"),       QStringLiteral("Track"),      QStringLiteral("BitRate"),
            QStringLiteral("SourcePath"), QStringLiteral("Description")};
}

QStringList usualValues(const SongRecord& song)
{
    return {QString::number(song.TrackId),
            song.Title,
            song.Artist,
            song.Album,
            song.Genre,
            QString::number(song.FileSize),
            song.Year,
            song.Track,
            song.BitRate,
            song.SourcePath,
            song.Description};
}

QStringList extraNames()
{
    return {QStringLiteral("AlbumArtist"), QStringLiteral("Composer"),   QStringLiteral("Disc"),
            QStringLiteral("Discs"),       QStringLiteral("LengthMs"),   QStringLiteral("Rating"),
            QStringLiteral("PlayCount"),   QStringLiteral("LastPlayed"), QStringLiteral("SkipCount"),
            QStringLiteral("Compilation")};
}

QStringList extraValues(const SongRecord& song)
{
    return {song.AlbumArtist,
            song.Composer,
            QString::number(song.Disc),
            QString::number(song.Discs),
            QString::number(song.LengthMs),
            QString::number(stars(song.Rating)),
            QString::number(song.PlayCount),
            timeText(song.LastPlayed),
            QString::number(song.SkipCount),
            song.Compilation ? QStringLiteral("1") : QStringLiteral("0")};
}

int stars(qint32 rating)
{
    // Devices store stars x 20; anything between rounds to the nearest star.
    return std::clamp((rating + 10) / 20, 0, 5);
}

QString timeText(qint64 unixTime)
{
    if (unixTime == 0)
        return {};
    return QDateTime::fromSecsSinceEpoch(unixTime, QTimeZone::utc()).toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"))
           + u'Z';
}

} // namespace SongFieldTexts
