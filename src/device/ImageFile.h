#pragma once

#include "transfer/SourceFile.h"

#include <QString>

#include <memory>

// A disk image, or a disk itself, opened for reading only: a regular file,
// or where the platform has them a block device (whose size the file
// system does not tell). Anything else (a folder, a pipe) is refused.
namespace ImageFile {

std::unique_ptr<SourceFile> open(const QString& path, QString* error);

} // namespace ImageFile
