#include "device/IPodFinder.h"

#include "core/DeviceDatabase.h"
#include "core/IPodPath.h"
#include "device/DriveList.h"

#include <algorithm>

IPodFinder::IPodFinder(const DriveList& driveList, StopFn stopRequested)
    : m_driveList(driveList)
    , m_stopRequested(std::move(stopRequested))
{}

void IPodFinder::readDrives()
{
    m_drives = m_driveList.drives();
}

void IPodFinder::preferRoot(const QString& root)
{
    m_preferred.removeAll(root);
    m_preferred.prepend(root);
}

QStringList IPodFinder::drives() const
{
    return m_preferred + m_drives;
}

std::optional<FoundIPod> IPodFinder::search() const
{
    const QStringList drives = this->drives();
    for (const QString& drive : drives) {
        if (stopped())
            return std::nullopt;
        const QString database = DeviceDatabase::find(drive).file;
        if (!database.isEmpty())
            return FoundIPod{drive, database};
    }
    for (const QString& drive : drives) {
        if (stopped())
            return std::nullopt;
        if (!IPodPath::musicFolder(drive).isEmpty())
            return FoundIPod{drive, QString()};
    }
    return std::nullopt;
}

std::optional<FoundIPod> IPodFinder::lookIn(const QString& root)
{
    const QString database = DeviceDatabase::find(root).file;
    if (!database.isEmpty())
        return FoundIPod{root, database};
    if (!IPodPath::musicFolder(root).isEmpty())
        return FoundIPod{root, QString()};
    return std::nullopt;
}

bool IPodFinder::iPodAttached() const
{
    const QStringList drives = m_preferred + m_driveList.drives();
    return std::any_of(drives.cbegin(), drives.cend(), [](const QString& drive) { return lookIn(drive).has_value(); });
}
