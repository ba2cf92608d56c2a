#include "library/ShuffleSdWriter.h"

#include "library/MacTime.h"

#include <QtEndian>

namespace ShuffleSdWriter {

namespace {

constexpr int kOldEntry = 558;
constexpr int kTrackChunk = 372;

void putBig24(QByteArray& bytes, qsizetype at, quint32 value)
{
    bytes[at] = char(value >> 16);
    bytes[at + 1] = char(value >> 8);
    bytes[at + 2] = char(value);
}

void putLittle24(QByteArray& bytes, qsizetype at, quint32 value)
{
    bytes[at] = char(value);
    bytes[at + 1] = char(value >> 8);
    bytes[at + 2] = char(value >> 16);
}

template <typename T> void put(QByteArray& bytes, qsizetype at, T value)
{
    qToLittleEndian(value, bytes.data() + at);
}

QByteArray firstGeneration(const QList<Track>& tracks)
{
    QByteArray bytes(18 + tracks.size() * kOldEntry, '\0');
    putBig24(bytes, 0, quint32(tracks.size()));
    putBig24(bytes, 3, 0x010800);
    putBig24(bytes, 6, 18);
    for (qsizetype i = 0; i < tracks.size(); ++i) {
        const qsizetype at = 18 + i * kOldEntry;
        putBig24(bytes, at, kOldEntry);
        putBig24(bytes, at + 3, 0x5aa501);
        putBig24(bytes, at + 24, 0x64); // volume
        putBig24(bytes, at + 27, 1);    // MP3
        putBig24(bytes, at + 30, 0x200);
        const QString path = tracks[i].path.left(260);
        for (qsizetype c = 0; c < path.size(); ++c)
            put<char16_t>(bytes, at + 33 + 2 * c, path[c].unicode());
        bytes[at + 555] = 1; // in the shuffle
        bytes[at + 556] = tracks[i].remembersPosition ? 1 : 0;
    }
    return bytes;
}

QByteArray trackChunk(const Track& track)
{
    QByteArray chunk(kTrackChunk, '\0');
    chunk.replace(0, 4, "rths");
    put<quint32>(chunk, 4, kTrackChunk);
    put<quint32>(chunk, 20, 1); // MP3
    const QByteArray path = track.path.toUtf8().left(255);
    chunk.replace(24, path.size(), path);
    put<quint32>(chunk, 280, quint32(track.bookmarkMs));
    chunk[285] = track.remembersPosition ? 1 : 0;
    put<quint16>(chunk, 320, quint16(track.track));
    put<quint16>(chunk, 322, quint16(track.disc));
    put<quint64>(chunk, 332, track.dbId);
    return chunk;
}

QByteArray listHeader(const char* tag, qsizetype headerLength, const QList<quint32>& offsets)
{
    QByteArray header(headerLength + offsets.size() * 4, '\0');
    header.replace(0, 4, tag);
    put<quint32>(header, 4, quint32(header.size()));
    put<quint32>(header, 8, quint32(offsets.size()));
    for (qsizetype i = 0; i < offsets.size(); ++i)
        put<quint32>(header, headerLength + 4 * i, offsets[i]);
    return header;
}

QByteArray playlistChunk(const ShuffleSd::Playlist& playlist)
{
    QByteArray chunk(44 + playlist.positions.size() * 4, '\0');
    chunk.replace(0, 4, "lphs");
    put<quint32>(chunk, 4, quint32(chunk.size()));
    put<quint32>(chunk, 8, quint32(playlist.positions.size()));
    put<quint32>(chunk, 24, quint32(playlist.kind));
    for (qsizetype i = 0; i < playlist.positions.size(); ++i)
        put<quint32>(chunk, 44 + 4 * i, quint32(playlist.positions[i]));
    return chunk;
}

QByteArray thirdGeneration(const QList<Track>& tracks, const QList<ShuffleSd::Playlist>& playlists)
{
    QByteArray header(64, '\0');
    header.replace(0, 4, "bdhs");
    put<quint32>(header, 4, 0x02000003);
    put<quint32>(header, 8, 64);
    put<quint32>(header, 12, quint32(tracks.size()));
    put<quint32>(header, 16, quint32(playlists.size()));
    put<quint32>(header, 36, 64);

    const qsizetype tracksAt = 64;
    const qsizetype firstTrack = tracksAt + 20 + tracks.size() * 4;
    QList<quint32> trackOffsets;
    QByteArray trackChunks;
    for (const Track& track : tracks) {
        trackOffsets.append(quint32(firstTrack + trackChunks.size()));
        trackChunks += trackChunk(track);
    }
    const qsizetype playlistsAt = firstTrack + trackChunks.size();
    put<quint32>(header, 40, quint32(playlistsAt));
    const qsizetype firstPlaylist = playlistsAt + 20 + playlists.size() * 4;
    QList<quint32> playlistOffsets;
    QByteArray playlistChunks;
    for (const ShuffleSd::Playlist& playlist : playlists) {
        playlistOffsets.append(quint32(firstPlaylist + playlistChunks.size()));
        playlistChunks += playlistChunk(playlist);
    }
    return header + listHeader("hths", 20, trackOffsets) + trackChunks + listHeader("hphs", 20, playlistOffsets)
           + playlistChunks;
}

} // namespace

QByteArray database(ShuffleSd::Generation generation, const QList<Track>& tracks,
                    const QList<ShuffleSd::Playlist>& playlists)
{
    return generation == ShuffleSd::Generation::Third ? thirdGeneration(tracks, playlists) : firstGeneration(tracks);
}

QByteArray stats(ShuffleSd::Generation generation, const QList<Track>& tracks)
{
    const bool third = generation == ShuffleSd::Generation::Third;
    const int field = third ? 4 : 3;
    const int entryLength = field * (third ? 8 : 6);
    QByteArray bytes((third ? 8 : 6) + tracks.size() * entryLength, '\0');
    const auto putField = [&](qsizetype at, quint32 value) {
        if (third)
            put<quint32>(bytes, at, value);
        else
            putLittle24(bytes, at, value);
    };
    putField(0, quint32(tracks.size()));
    for (qsizetype i = 0; i < tracks.size(); ++i) {
        const qsizetype at = (third ? 8 : 6) + i * entryLength;
        putField(at, quint32(entryLength));
        putField(at + field, quint32(third ? tracks[i].bookmarkMs : tracks[i].bookmarkMs / 256));
        putField(at + 4 * field, quint32(tracks[i].playCount));
        putField(at + 5 * field, quint32(tracks[i].skipCount));
        if (third)
            putField(at + 6 * field, MacTime::fromUnix(tracks[i].lastPlayed));
    }
    return bytes;
}

} // namespace ShuffleSdWriter
