#pragma once

#include <QString>

class QIODevice;

// The container of an audio file as its first bytes show it. Tags are
// written only into a file whose content is what its name says: a tag of the
// wrong kind (an ID3v2 tag in front of MP4 or WAV) damages its audio.
class AudioContainer
{
public:
    enum class Kind { Unknown, Mpeg, Mp4, Wav, Aiff, Flac, Ogg };

    // The kind a lower-case extension (no dot) names; Unknown for others.
    static Kind ofName(const QString& extension);
    // The kind the device's bytes show, read from its start.
    static Kind ofContent(QIODevice& device);
    // "MP3", "MP4", "WAV", ...: the kind as the log names it.
    static QString name(Kind kind);
};
