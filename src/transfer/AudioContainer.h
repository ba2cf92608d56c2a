#pragma once

#include <QString>

class QIODevice;

// The container of an audio file as its first bytes show it, and whether the
// sizes its chunks or boxes state match the file's length. Tags are written
// only into a file whose content is what its name says and whose sizes hold:
// writing a tag of the wrong kind, or rewriting the sizes of a file cut
// short, would damage its audio.
class AudioContainer
{
public:
    enum class Kind { Unknown, Mpeg, Mp4, Wav, Aiff, Flac, Ogg };

    // The kind a lower-case extension (no dot) names; Unknown for others.
    static Kind ofName(const QString& extension);
    // The kind the device's bytes show, read from its start.
    static Kind ofContent(QIODevice& device);
    // For WAV, AIFF and MP4, true when the chunks or boxes, walked from the
    // start, end exactly where the file does; always true for the others,
    // whose tags TagLib finds without trusting stated sizes.
    static bool sizesMatch(QIODevice& device, Kind kind);
    // "MP3", "MP4", "WAV", ...: the kind as the log names it.
    static QString name(Kind kind);
};
