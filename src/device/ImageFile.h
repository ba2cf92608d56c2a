#pragma once

#include "transfer/SourceFile.h"

#include <QString>

#include <memory>

// A disk image, or a disk itself, opened for reading only: a regular file,
// or where the platform has them a block device (whose size the file
// system does not tell). Anything else (a folder, a pipe) is refused.
namespace ImageFile {

std::unique_ptr<SourceFile> open(const QString& path, QString* error);

// True when the path names a disk (a block device); never opens it.
bool isDisk(const QString& path);

} // namespace ImageFile
