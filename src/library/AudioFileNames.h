#pragma once

#include <QString>

// Which file names are taken for songs by their name alone, where opening
// every file would cost too much: the extensions the tag reader opens, and
// not the "._" companions a Mac writes beside each file on a FAT volume.
namespace AudioFileNames {

bool isAudio(const QString& fileName);

} // namespace AudioFileNames
