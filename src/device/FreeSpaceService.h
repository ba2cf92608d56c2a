#pragma once

#include <QString>

#include <optional>

// Tells how many bytes are free on the volume that holds a path.
class FreeSpaceService
{
public:
    virtual ~FreeSpaceService() = default;
    // All free bytes of the volume, or nothing when the path names no volume.
    virtual std::optional<qint64> bytesFree(const QString& path) const = 0;
};
