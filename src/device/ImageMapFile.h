#pragma once

#include "device/DdrescueMap.h"

#include <QString>

#include <optional>

// Finds and reads ddrescue's mapfile of a disk image: the one named, else
// IMAGE.map or IMAGE.mapfile beside the image when one is there.
namespace ImageMapFile {

// Far more than the map of a disk with millions of bad stretches.
constexpr qint64 kMaxBytes = qint64(256) << 20;

// False, with the reason, when a map named or found cannot be read or is
// not a mapfile; true with `map` empty when there is none.
bool read(const QString& imagePath, const QString& mapPath, std::optional<DdrescueMap>* map, QString* error);

} // namespace ImageMapFile
