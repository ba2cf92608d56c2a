#include "library/ShuffleSd.h"

#include <QtEndian>

#include <algorithm>

namespace ShuffleSd {

namespace {

constexpr qsizetype kOldHeader = 18;
constexpr qsizetype kOldEntry = 558;
constexpr qsizetype kOldPathAt = 33;
constexpr qsizetype kOldPathBytes = 522;
constexpr qsizetype kOldBookmarkFlagAt = 556;

constexpr qsizetype kTrackPathAt = 24;
constexpr qsizetype kTrackPathBytes = 256;
constexpr qsizetype kTrackBookmarkAt = 280;
constexpr qsizetype kTrackRememberAt = 285;
constexpr qsizetype kTrackNumberAt = 320;
constexpr qsizetype kTrackDiscAt = 322;
constexpr qsizetype kTrackDbIdAt = 332;
constexpr qsizetype kTrackLeast = 340;
constexpr qsizetype kPlaylistPositionsAt = 44;

quint32 big24(QByteArrayView bytes, qsizetype at)
{
    const auto* p = reinterpret_cast<const uchar*>(bytes.data()) + at;
    return (quint32(p[0]) << 16) | (quint32(p[1]) << 8) | p[2];
}

template <typename T> T little(QByteArrayView bytes, qsizetype at)
{
    return qFromLittleEndian<T>(bytes.data() + at);
}

bool fits(QByteArrayView bytes, qint64 at, qint64 length)
{
    return at >= 0 && length >= 0 && at <= bytes.size() && length <= bytes.size() - at;
}

// A text up to its first U+0000.
QString utf16Until0(QByteArrayView bytes)
{
    QString text;
    for (qsizetype i = 0; i + 1 < bytes.size(); i += 2) {
        const char16_t unit = little<char16_t>(bytes, i);
        if (unit == 0)
            break;
        text.append(QChar(unit));
    }
    return text;
}

QString utf8Until0(QByteArrayView bytes)
{
    const qsizetype end = bytes.indexOf('\0');
    return QString::fromUtf8(end < 0 ? bytes : bytes.first(end));
}

Parsed parseFirst(QByteArrayView bytes)
{
    Parsed parsed;
    parsed.generation = Generation::First;
    const qint64 count = big24(bytes, 0);
    const qint64 headerLength = big24(bytes, 6);
    if (headerLength < kOldHeader || headerLength > bytes.size()) {
        parsed.damage = QStringLiteral("the header's length does not fit the file");
        return parsed;
    }
    const qint64 room = (bytes.size() - headerLength) / kOldEntry;
    if (count > room)
        parsed.damage = QStringLiteral("it lists %1 songs, its length holds %2").arg(count).arg(room);
    for (qint64 i = 0; i < std::min(count, room); ++i) {
        const QByteArrayView entry = bytes.sliced(headerLength + i * kOldEntry, kOldEntry);
        Track track;
        track.path = utf16Until0(entry.sliced(kOldPathAt, kOldPathBytes));
        track.remembersPosition = entry[kOldBookmarkFlagAt] != 0;
        parsed.tracks.append(track);
    }
    return parsed;
}

// The chunk offsets a list header ends with: `count` of them, in its last
// 4 x count bytes.
QList<qint64> offsetsIn(QByteArrayView bytes, qint64 at, const char* tag, QString* damage)
{
    if (!fits(bytes, at, 12) || bytes.sliced(at, 4) != QByteArrayView(tag, 4)) {
        *damage = QStringLiteral("no %1 list where the header points").arg(QLatin1String(tag));
        return {};
    }
    const qint64 length = little<quint32>(bytes, at + 4);
    const qint64 count = little<quint32>(bytes, at + 8);
    if (length < 12 || !fits(bytes, at, length) || count > (length - 12) / 4) {
        *damage = QStringLiteral("the %1 list does not fit the file").arg(QLatin1String(tag));
        return {};
    }
    QList<qint64> offsets;
    offsets.reserve(count);
    for (qint64 i = 0; i < count; ++i)
        offsets.append(little<quint32>(bytes, at + length - 4 * (count - i)));
    return offsets;
}

bool readTrack(QByteArrayView bytes, qint64 at, Track& track)
{
    if (!fits(bytes, at, kTrackLeast) || bytes.sliced(at, 4) != "rths")
        return false;
    const QByteArrayView chunk = bytes.sliced(at, kTrackLeast);
    track.path = utf8Until0(chunk.sliced(kTrackPathAt, kTrackPathBytes));
    track.bookmarkMs = static_cast<qint32>(std::min<quint32>(little<quint32>(chunk, kTrackBookmarkAt), INT32_MAX));
    track.remembersPosition = chunk[kTrackRememberAt] != 0;
    track.track = little<quint16>(chunk, kTrackNumberAt);
    track.disc = little<quint16>(chunk, kTrackDiscAt);
    track.dbId = little<quint64>(chunk, kTrackDbIdAt);
    return true;
}

bool readPlaylist(QByteArrayView bytes, qint64 at, qint64 trackCount, Playlist& playlist)
{
    if (!fits(bytes, at, kPlaylistPositionsAt) || bytes.sliced(at, 4) != "lphs")
        return false;
    const qint64 count = little<quint32>(bytes, at + 8);
    if (!fits(bytes, at + kPlaylistPositionsAt, count * 4))
        return false;
    playlist.kind = static_cast<qint32>(little<quint32>(bytes, at + 24));
    for (qint64 i = 0; i < count; ++i) {
        const quint32 position = little<quint32>(bytes, at + kPlaylistPositionsAt + 4 * i);
        if (position < trackCount)
            playlist.positions.append(static_cast<qint32>(position));
    }
    return true;
}

Parsed parseThird(QByteArrayView bytes)
{
    Parsed parsed;
    parsed.generation = Generation::Third;
    if (!fits(bytes, 0, 44)) {
        parsed.damage = QStringLiteral("the header is cut short");
        return parsed;
    }
    const QList<qint64> trackOffsets = offsetsIn(bytes, little<quint32>(bytes, 36), "hths", &parsed.damage);
    // Songs do not share their chunks: a list that says more than the file
    // holds points many times at the same bytes.
    if (trackOffsets.size() > bytes.size() / kTrackLeast) {
        parsed.damage = QStringLiteral("it lists more songs than its length holds");
        return parsed;
    }
    for (const qint64 at : trackOffsets) {
        Track track;
        if (!readTrack(bytes, at, track)) {
            parsed.damage = QStringLiteral("song %1 is not where its list says").arg(parsed.tracks.size() + 1);
            return parsed;
        }
        parsed.tracks.append(track);
    }
    if (!parsed.damage.isEmpty())
        return parsed;
    // Nor do playlists: all their entries together fit in the file.
    qint64 entries = 0;
    for (const qint64 at : offsetsIn(bytes, little<quint32>(bytes, 40), "hphs", &parsed.damage)) {
        Playlist playlist;
        const bool read = readPlaylist(bytes, at, parsed.tracks.size(), playlist);
        entries += playlist.positions.size() + 1;
        if (!read || entries > bytes.size() / 4) {
            parsed.damage = QStringLiteral("playlist %1 is not where its list says").arg(parsed.playlists.size() + 1);
            return parsed;
        }
        parsed.playlists.append(playlist);
    }
    return parsed;
}

} // namespace

Parsed parse(QByteArrayView bytes)
{
    if (bytes.size() >= 4 && bytes.first(4) == "bdhs")
        return parseThird(bytes);
    if (bytes.size() >= kOldHeader)
        return parseFirst(bytes);
    Parsed parsed;
    parsed.damage = QStringLiteral("it is too short to be an iTunesSD file");
    return parsed;
}

} // namespace ShuffleSd
