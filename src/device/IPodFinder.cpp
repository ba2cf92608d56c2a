#include "device/IPodFinder.h"

#include "core/IPodPath.h"
#include "device/DriveList.h"

#include <algorithm>

IPodFinder::IPodFinder(const DriveList& driveList, NoIPodPrompt& prompt, StopFn stopRequested)
    : m_driveList(driveList)
    , m_prompt(prompt)
    , m_stopRequested(std::move(stopRequested))
    , m_drives(driveList.drives())
{}

bool IPodFinder::stopped() const
{
    return m_stopRequested && m_stopRequested();
}

std::optional<FoundIPod> IPodFinder::FindIPod()
{
    for (;;) {
        for (const QString& drive : std::as_const(m_drives)) {
            // Asked before each drive: probing a slow volume can take a while.
            if (stopped())
                return std::nullopt;
            const QString database = IPodPath::databaseFile(drive);
            if (!database.isEmpty())
                return FoundIPod{drive, database};
        }
        for (const QString& drive : std::as_const(m_drives)) {
            if (!IPodPath::musicFolder(drive).isEmpty())
                return FoundIPod{drive, QString()};
        }
        // An empty drive list asks as well, so the search never ends without
        // an iPod or a Quit.
        if (m_prompt.askForIPod() == NoIPodPrompt::Answer::Quit)
            return std::nullopt;
        m_drives = m_driveList.drives();
        if (stopped())
            return std::nullopt;
    }
}

bool IPodFinder::iPodAttached() const
{
    const QStringList drives = m_driveList.drives();
    return std::any_of(drives.cbegin(), drives.cend(), [](const QString& drive) {
        return !IPodPath::databaseFile(drive).isEmpty() || !IPodPath::musicFolder(drive).isEmpty();
    });
}
