#pragma once

#include <QByteArrayView>
#include <QList>
#include <QString>

// The iTunesSD file of an iPod shuffle: the songs in play order and, from
// the 3rd generation on, the playlists, but no titles, artists or albums.
// Two layouts exist, told apart by the file's first bytes:
// - 1st/2nd generation: big-endian numbers of 3 bytes, an 18-byte header
//   with the song count, then one 558-byte entry per song (its path in
//   UTF-16, 522 bytes, "/" between folders; bookmark flag).
// - 3rd/4th generation: little-endian chunks, "bdhs" (header) > "hths" >
//   "rths" per song (path in UTF-8, 256 bytes; bookmark, track and disc
//   numbers, database id) and "hphs" > "lphs" per playlist (kind and the
//   songs' positions).
// The field offsets follow public format notes; a file that does not fit
// them is reported damaged, never guessed at.
namespace ShuffleSd {

enum class Generation { Unknown, First, Third };

enum class PlaylistKind { Master = 1, Normal = 2, Podcasts = 3, Audiobooks = 4 };

struct Track
{
    QString path; // "/iPod_Control/Music/F00/A.mp3" or anywhere on the volume
    qint32 bookmarkMs = 0;
    bool remembersPosition = false;
    qint32 track = 0;
    qint32 disc = 0;
    quint64 dbId = 0;
};

struct Playlist
{
    qint32 kind = 0;         // a PlaylistKind, or what the file said
    QList<qint32> positions; // indices into the tracks
};

struct Parsed
{
    Generation generation = Generation::Unknown;
    QList<Track> tracks;
    QList<Playlist> playlists;
    // Where the file did not fit its layout; the tracks read before stay.
    QString damage;
};

Parsed parse(QByteArrayView bytes);

} // namespace ShuffleSd
