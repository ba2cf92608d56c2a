#pragma once

#include "device/BoundedCalls.h"
#include "device/FreeSpaceService.h"

#include <QHash>

#include <memory>
#include <mutex>

// Free space through QStorageInfo, asked of the nearest folder of the path
// that exists (the output folder may not have been created yet). The volume
// is asked on a thread of its own and waited for only briefly: a share whose
// server went away gives the last figure known for the path (or nothing),
// and a late answer is kept for the next time.
class QtFreeSpaceService : public FreeSpaceService
{
public:
    QtFreeSpaceService();

    std::optional<qint64> bytesFree(const QString& path) const override;

private:
    struct Known
    {
        std::mutex mutex;
        QHash<QString, std::optional<qint64>> byPath;
    };

    static std::optional<qint64> ask(const QString& path);

    mutable BoundedCalls m_calls;
    std::shared_ptr<Known> m_known = std::make_shared<Known>();
};
