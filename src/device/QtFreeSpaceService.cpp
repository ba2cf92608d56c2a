#include "device/QtFreeSpaceService.h"

#include "device/ExistingFolder.h"

#include <QStorageInfo>

namespace {

// Long enough for any volume that answers at all.
constexpr std::chrono::milliseconds kWait{50};

} // namespace

QtFreeSpaceService::QtFreeSpaceService()
    : m_calls(kWait)
{}

std::optional<qint64> QtFreeSpaceService::ask(const QString& path)
{
    const QString folder = ExistingFolder::nearest(path);
    if (folder.isEmpty())
        return std::nullopt;
    const QStorageInfo volume(folder);
    if (!volume.isValid() || !volume.isReady())
        return std::nullopt;
    return volume.bytesFree();
}

std::optional<qint64> QtFreeSpaceService::bytesFree(const QString& path) const
{
    const std::optional<std::optional<qint64>> answer =
        m_calls.run<std::optional<qint64>>(path, [known = m_known, path] {
            const std::optional<qint64> free = ask(path);
            const std::lock_guard lock(known->mutex);
            known->byPath.insert(path, free);
            return free;
        });
    if (answer)
        return *answer;
    const std::lock_guard lock(m_known->mutex);
    return m_known->byPath.value(path);
}
