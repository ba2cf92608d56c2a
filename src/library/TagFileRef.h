#pragma once

#include <QString>

#include <fileref.h>

// Opens a file with TagLib, its name in the form this platform's file
// system takes, with the audio properties read.
namespace TagFileRef {

TagLib::FileRef open(const QString& path);

} // namespace TagFileRef
