#pragma once

#include "device/FreeSpaceService.h"

// Reports the same free space for every path, and remembers the last path asked about.
class FixedFreeSpaceService : public FreeSpaceService
{
public:
    explicit FixedFreeSpaceService(qint64 bytes) : m_bytes(bytes) {}

    std::optional<qint64> bytesFree(const QString& path) const override
    {
        lastPath = path;
        return m_bytes;
    }

    mutable QString lastPath;

private:
    qint64 m_bytes;
};
