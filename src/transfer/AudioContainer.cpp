#include "transfer/AudioContainer.h"

#include <QIODevice>
#include <QtEndian>

namespace {

using Kind = AudioContainer::Kind;

// How far past an ID3v2 tag padding is skipped to find the first frame.
constexpr qint64 kMaxPaddingAfterTag = 64 * 1024;
// A file with more top-level chunks than this is not walked to its end (the
// walk reads a header per chunk) and gets no tags.
constexpr int kMaxChunks = 4096;

QByteArray readAt(QIODevice& device, qint64 offset, qint64 size)
{
    if (!device.seek(offset))
        return {};
    return device.read(size);
}

quint32 bigEndian32(const QByteArray& bytes, int at)
{
    return qFromBigEndian<quint32>(bytes.constData() + at);
}

quint32 littleEndian32(const QByteArray& bytes, int at)
{
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

// An MPEG audio frame header: the sync bits, and no reserved version,
// layer, bit rate or sample rate. ADTS AAC has the sync but layer 0.
bool isMpegFrame(const QByteArray& header)
{
    if (header.size() < 4)
        return false;
    const auto b1 = quint8(header[1]);
    const auto b2 = quint8(header[2]);
    return quint8(header[0]) == 0xFF && (b1 & 0xE0) == 0xE0 && ((b1 >> 3) & 3) != 1 && ((b1 >> 1) & 3) != 0
           && (b2 >> 4) != 15 && ((b2 >> 2) & 3) != 3;
}

// The end of an ID3v2 tag that starts the file (its size is stored in 7-bit
// bytes), with the footer when it has one.
qint64 id3v2End(const QByteArray& header)
{
    qint64 size = 0;
    for (int i = 6; i < 10; ++i)
        size = (size << 7) | (quint8(header[i]) & 0x7F);
    const bool footer = (quint8(header[5]) & 0x10) != 0;
    return 10 + size + (footer ? 10 : 0);
}

// What follows an ID3v2 tag: MPEG frames (after zero padding) or FLAC.
Kind afterId3v2(QIODevice& device, qint64 offset)
{
    const QByteArray next = readAt(device, offset, kMaxPaddingAfterTag + 4);
    if (next.startsWith("fLaC"))
        return Kind::Flac;
    qsizetype start = 0;
    while (start < next.size() - 4 && next[start] == '\0')
        ++start;
    return isMpegFrame(next.mid(start, 4)) ? Kind::Mpeg : Kind::Unknown;
}

// Walks chunks of an 8-byte header (4-byte id, 4-byte size, padded to even)
// from `offset` to `end`.
bool chunksEndAt(QIODevice& device, qint64 offset, qint64 end, bool bigEndianSizes)
{
    for (int count = 0; offset < end && count < kMaxChunks; ++count) {
        const QByteArray header = readAt(device, offset, 8);
        if (header.size() < 8)
            return false;
        const quint32 size = bigEndianSizes ? bigEndian32(header, 4) : littleEndian32(header, 4);
        offset += 8 + qint64(size);
        // The pad byte of a last chunk of odd size is sometimes missing.
        if ((size & 1) != 0 && offset < end)
            ++offset;
    }
    return offset == end;
}

// RIFF and FORM: the outer size covers the whole file (its odd last byte
// perhaps a pad), and the chunks inside end where it does.
bool outerChunkMatches(QIODevice& device, bool bigEndianSizes)
{
    const QByteArray header = readAt(device, 0, 12);
    if (header.size() < 12)
        return false;
    const quint32 outer = bigEndianSizes ? bigEndian32(header, 4) : littleEndian32(header, 4);
    const qint64 end = 8 + qint64(outer);
    const qint64 length = device.size();
    if (end != length && !(end + 1 == length && (outer & 1) != 0))
        return false;
    return chunksEndAt(device, 12, end, bigEndianSizes);
}

// MP4 boxes: a 32-bit size, 1 for a 64-bit size after the type, 0 for "to
// the end of the file".
bool boxesEndAtLength(QIODevice& device)
{
    const qint64 length = device.size();
    qint64 offset = 0;
    for (int count = 0; offset < length && count < kMaxChunks; ++count) {
        const QByteArray header = readAt(device, offset, 16);
        if (header.size() < 8)
            return false;
        qint64 size = bigEndian32(header, 0);
        if (size == 0)
            return true;
        if (size == 1) {
            if (header.size() < 16)
                return false;
            size = qint64(qFromBigEndian<quint64>(header.constData() + 8) & 0x7FFFFFFFFFFFFFFFull);
        }
        if (size < 8 || size > length - offset)
            return false;
        offset += size;
    }
    return offset == length;
}

} // namespace

AudioContainer::Kind AudioContainer::ofName(const QString& extension)
{
    if (extension == u"mp3" || extension == u"mp2")
        return Kind::Mpeg;
    if (extension == u"m4a" || extension == u"m4b" || extension == u"m4p" || extension == u"mp4")
        return Kind::Mp4;
    if (extension == u"wav")
        return Kind::Wav;
    if (extension == u"aif" || extension == u"aiff" || extension == u"aifc")
        return Kind::Aiff;
    if (extension == u"flac")
        return Kind::Flac;
    if (extension == u"ogg")
        return Kind::Ogg;
    return Kind::Unknown;
}

AudioContainer::Kind AudioContainer::ofContent(QIODevice& device)
{
    const QByteArray head = readAt(device, 0, 12);
    if (head.size() < 12)
        return Kind::Unknown;
    const QByteArray form = head.mid(8, 4);
    if (head.startsWith("RIFF") && form == "WAVE")
        return Kind::Wav;
    if (head.startsWith("FORM") && (form == "AIFF" || form == "AIFC"))
        return Kind::Aiff;
    if (head.mid(4, 4) == "ftyp")
        return Kind::Mp4;
    if (head.startsWith("fLaC"))
        return Kind::Flac;
    if (head.startsWith("OggS"))
        return Kind::Ogg;
    if (head.startsWith("ID3"))
        return afterId3v2(device, id3v2End(head));
    return isMpegFrame(head) ? Kind::Mpeg : Kind::Unknown;
}

bool AudioContainer::sizesMatch(QIODevice& device, Kind kind)
{
    switch (kind) {
    case Kind::Wav:
        return outerChunkMatches(device, false);
    case Kind::Aiff:
        return outerChunkMatches(device, true);
    case Kind::Mp4:
        return boxesEndAtLength(device);
    default:
        return true;
    }
}

QString AudioContainer::name(Kind kind)
{
    switch (kind) {
    case Kind::Unknown:
        break;
    case Kind::Mpeg:
        return QStringLiteral("MP3");
    case Kind::Mp4:
        return QStringLiteral("MP4");
    case Kind::Wav:
        return QStringLiteral("WAV");
    case Kind::Aiff:
        return QStringLiteral("AIFF");
    case Kind::Flac:
        return QStringLiteral("FLAC");
    case Kind::Ogg:
        return QStringLiteral("Ogg");
    }
    return QStringLiteral("no audio format known here");
}
