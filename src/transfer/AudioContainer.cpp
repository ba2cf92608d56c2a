#include "transfer/AudioContainer.h"

#include <QIODevice>

namespace {

using Kind = AudioContainer::Kind;

// How far past an ID3v2 tag padding is skipped to find the first frame.
constexpr qint64 kMaxPaddingAfterTag = 64 * 1024;

QByteArray readAt(QIODevice& device, qint64 offset, qint64 size)
{
    if (!device.seek(offset))
        return {};
    return device.read(size);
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
