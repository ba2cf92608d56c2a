#include "library/AudioFileMaker.h"

#include "library/TagFileRef.h"

#include <QFile>
#include <QtEndian>

#include <tpropertymap.h>

namespace AudioFileMaker {

namespace {

// MPEG-1 Layer III, no CRC, 128 kbps, 44.1 kHz, no padding, joint stereo:
// 144 * 128000 / 44100 bytes a frame.
constexpr char kFrameHeader[] = {'\xFF', '\xFB', '\x90', '\x64'};
constexpr int kFrameBytes = 417;

bool writeAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

void append32(QByteArray& bytes, quint32 value)
{
    char le[4];
    qToLittleEndian(value, le);
    bytes.append(le, 4);
}

void append16(QByteArray& bytes, quint16 value)
{
    char le[2];
    qToLittleEndian(value, le);
    bytes.append(le, 2);
}

TagLib::String tagText(const QString& text)
{
    return TagLib::String(text.toStdWString());
}

} // namespace

bool writeMpeg(const QString& path, int frames)
{
    QByteArray frame(kFrameBytes, '\0');
    frame.replace(0, 4, QByteArray(kFrameHeader, 4));
    return writeAll(path, frame.repeated(frames));
}

bool writeWave(const QString& path, int milliseconds)
{
    const quint32 dataBytes = quint32(milliseconds) * 16; // 8000 samples of 2 bytes a second
    QByteArray bytes("RIFF");
    append32(bytes, 36 + dataBytes);
    bytes.append("WAVEfmt ");
    append32(bytes, 16);
    append16(bytes, 1); // PCM
    append16(bytes, 1); // mono
    append32(bytes, 8000);
    append32(bytes, 16000);
    append16(bytes, 2);
    append16(bytes, 16);
    bytes.append("data");
    append32(bytes, dataBytes);
    bytes.append(QByteArray(dataBytes, '\0'));
    return writeAll(path, bytes);
}

bool setTags(const QString& path, const Tags& tags)
{
    TagLib::FileRef ref = TagFileRef::open(path);
    if (ref.isNull())
        return false;
    TagLib::PropertyMap properties;
    auto put = [&properties](const char* key, const QString& value) {
        if (!value.isEmpty())
            properties.insert(key, TagLib::StringList(tagText(value)));
    };
    put("TITLE", tags.title);
    put("ARTIST", tags.artist);
    put("ALBUM", tags.album);
    put("GENRE", tags.genre);
    put("ALBUMARTIST", tags.albumArtist);
    put("COMPOSER", tags.composer);
    put("DATE", tags.year ? QString::number(tags.year) : QString());
    put("TRACKNUMBER", tags.track ? QString::number(tags.track) : QString());
    if (tags.disc)
        put("DISCNUMBER",
            QString::number(tags.disc) + (tags.discs ? QStringLiteral("/%1").arg(tags.discs) : QString()));
    ref.file()->setProperties(properties);
    return ref.save();
}

} // namespace AudioFileMaker
