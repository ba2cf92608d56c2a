#include "HostileDatabase.h"

#include "CompressedDatabaseWriter.h"

#include <QtEndian>

#include <limits>

namespace HostileDatabase {

namespace {

constexpr qint32 kHugeCount = std::numeric_limits<qint32>::max();

// Appends a record header of `length` bytes (at least 12) and returns its
// offset, so that fields can be set behind it.
qsizetype append(QByteArray& out, const char (&tag)[5], qint32 headerLength, qint32 third, qint32 length)
{
    const qsizetype at = out.size();
    out.append(QByteArray(length, '\0'));
    out.replace(at, 4, tag);
    qToLittleEndian<qint32>(headerLength, out.data() + at + 4);
    qToLittleEndian<qint32>(third, out.data() + at + 8);
    return at;
}

void set(QByteArray& out, qsizetype at, qint32 value)
{
    qToLittleEndian<qint32>(value, out.data() + at);
}

// The database header, the track dataset and its list header, claiming
// every possible track.
QByteArray trackSection()
{
    QByteArray out;
    append(out, "mhbd", 0x68, 0, 0x68);
    set(out, append(out, "mhsd", 96, 0, 96) + 12, 1);
    append(out, "mhlt", 92, kHugeCount, 92);
    return out;
}

QByteArray playlistSection(QByteArray out)
{
    set(out, append(out, "mhsd", 96, 0, 96) + 12, 2);
    append(out, "mhlp", 92, kHugeCount, 92);
    return out;
}

void finish(QByteArray& out)
{
    set(out, 8, static_cast<qint32>(out.size()));
}

// Tracks with the shortest header the walk reads, every number new.
QByteArray minimalTracks(qint64 size)
{
    QByteArray out = trackSection();
    out.reserve(size + 64);
    for (qint32 n = 1; out.size() + 60 <= size; ++n) {
        const qsizetype at = append(out, "mhit", 60, 60, 60);
        set(out, at + 16, n);
        set(out, at + 36, n);
        set(out, at + 44, n);
        set(out, at + 52, n);
        set(out, at + 56, n);
    }
    finish(out);
    return out;
}

// Track records of 8 bytes, each repeated: too short for the fields read.
QByteArray shortTracks(qint64 size)
{
    QByteArray out = trackSection();
    out.reserve(size + 64);
    while (out.size() + 8 <= size) {
        out.append("mhit", 4);
        out.append("\x08\0\0\0", 4);
    }
    finish(out);
    return out;
}

// One short track, then string records of one character each, every one a
// different text: titles, locations and (shared when equal) artists.
QByteArray shortTexts(qint64 size)
{
    QByteArray out = trackSection();
    out.reserve(size + 64);
    append(out, "mhit", 60, 60, 60);
    for (qint32 n = 0; out.size() + 44 <= size; ++n) {
        const qsizetype at = append(out, "mhod", 24, 44, 44);
        set(out, at + 12, n % 3 == 0 ? 1 : n % 3 == 1 ? 2 : 4);
        set(out, at + 28, 4);
        set(out, at + 40, n);
    }
    finish(out);
    return out;
}

// Playlists of the shortest header the walk reads, each claiming every
// possible item.
QByteArray tinyPlaylists(qint64 size)
{
    QByteArray out = playlistSection(trackSection());
    out.reserve(size + 64);
    while (out.size() + 20 <= size)
        set(out, append(out, "mhyp", 20, 20, 20) + 16, kHugeCount);
    finish(out);
    return out;
}

// One playlist whose items are as short as the walk allows, each naming a
// different track.
QByteArray tinyItems(qint64 size)
{
    QByteArray out = playlistSection(trackSection());
    out.reserve(size + 64);
    set(out, append(out, "mhyp", 20, 20, 20) + 16, kHugeCount);
    for (qint32 n = -1000000000; out.size() + 28 <= size; ++n)
        set(out, append(out, "mhip", 28, 28, 28) + 24, n);
    finish(out);
    return out;
}

} // namespace

QList<Shape> shapes(qint64 size)
{
    QList<Shape> all;
    for (const auto& [name, make] :
         {std::pair{"minimal-tracks", &minimalTracks}, std::pair{"short-tracks", &shortTracks},
          std::pair{"short-texts", &shortTexts}, std::pair{"tiny-playlists", &tinyPlaylists},
          std::pair{"tiny-items", &tinyItems}}) {
        QByteArray bytes = make(size);
        const qint64 inflated = bytes.size();
        all.append({QString::fromLatin1(name), std::move(bytes), inflated});
    }
    // A small file that inflates to the costliest plain shape.
    const QByteArray plain = minimalTracks(size);
    all.append(
        {QStringLiteral("compressed-minimal-tracks"), CompressedDatabaseWriter::compress(plain, 0x68), plain.size()});
    return all;
}

} // namespace HostileDatabase
