#pragma once

#include "device/FreeSpaceService.h"

// Free space through QStorageInfo, asked of the nearest folder of the path
// that exists (the output folder may not have been created yet).
class QtFreeSpaceService : public FreeSpaceService
{
public:
    std::optional<qint64> bytesFree(const QString& path) const override;
};
