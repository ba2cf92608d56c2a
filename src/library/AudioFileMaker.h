#pragma once

#include <QString>

// Small valid audio files with chosen tags, for the demo iPod, the tests
// and the benchmark of the songs read from files.
namespace AudioFileMaker {

struct Tags
{
    QString title;
    QString artist;
    QString album;
    QString genre;
    QString albumArtist;
    QString composer;
    unsigned year = 0;
    unsigned track = 0;
    unsigned disc = 0;
    unsigned discs = 0;
};

// Silent MPEG-1 Layer III at 128 kbps, 44.1 kHz: `frames` frames of 26 ms.
bool writeMpeg(const QString& path, int frames);

// Silent 16-bit mono PCM at 8 kHz in a RIFF WAVE file.
bool writeWave(const QString& path, int milliseconds);

// Writes the tags into an existing audio file; an empty text or a 0 is
// not written.
bool setTags(const QString& path, const Tags& tags);

} // namespace AudioFileMaker
