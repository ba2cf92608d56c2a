#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Real, decodable audio files made by ffmpeg, and the checksum of their
// decoded-stream packets, which tag changes must leave as they were.
namespace AudioFixtures {

// False when ffmpeg is not installed (scripts/setup installs it).
bool available();

// One second of a tone. The format follows the extension (.mp3, .flac, .m4a,
// .wav, .aiff, .ogg); `metadata` are "key=value" tags to write (none: the
// file has no tags).
bool make(const QString& path, const QStringList& metadata = {});

// ffmpeg's MD5 of the audio stream, copied without decoding; empty on failure.
QByteArray audioMd5(const QString& path);

// A small real JPEG picture of one colour.
QByteArray jpeg(const QString& colour, int size = 8);

} // namespace AudioFixtures
