#pragma once

#include "library/ShuffleSd.h"

#include <QByteArray>
#include <QList>
#include <QString>

// Writes an iPod shuffle's iTunesSD and iTunesStats in either generation's
// layout, as ShuffleSd and ShuffleStats read them: for the demo shuffle and
// the tests.
namespace ShuffleSdWriter {

struct Track
{
    QString path; // "/Music/Album/Song.mp3"
    bool remembersPosition = false;
    qint32 bookmarkMs = 0;
    qint32 track = 0;
    qint32 disc = 0;
    quint64 dbId = 0;
    qint32 playCount = 0;
    qint32 skipCount = 0;
    qint64 lastPlayed = 0; // seconds since 1970 UTC; kept by the 3rd generation only
};

QByteArray database(ShuffleSd::Generation generation, const QList<Track>& tracks,
                    const QList<ShuffleSd::Playlist>& playlists = {});
QByteArray stats(ShuffleSd::Generation generation, const QList<Track>& tracks);

} // namespace ShuffleSdWriter
