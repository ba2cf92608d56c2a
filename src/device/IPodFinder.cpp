#include "device/IPodFinder.h"

#include "core/DeviceDatabase.h"
#include "core/IPodPath.h"
#include "device/DriveList.h"

#include <algorithm>

IPodFinder::IPodFinder(const DriveList& driveList, StopFn stopRequested)
    : IPodFinder(driveList, std::move(stopRequested), Options{})
{}

IPodFinder::IPodFinder(const DriveList& driveList, StopFn stopRequested, Options options)
    : m_driveList(driveList)
    , m_stopRequested(std::move(stopRequested))
    , m_options(std::move(options))
    , m_calls(std::make_unique<BoundedCalls>(m_options.probeLimit))
{
    if (!m_options.look)
        m_options.look = &IPodFinder::lookIn;
}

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
    // One look per drive; a drive with only a music folder wins only when no
    // drive has a database.
    std::optional<FoundIPod> musicOnly;
    for (const QString& drive : drives()) {
        if (stopped())
            return std::nullopt;
        std::optional<FoundIPod> found = probe(drive);
        if (found && !found->databaseFile.isEmpty())
            return found;
        if (found && !musicOnly)
            musicOnly = std::move(found);
    }
    return stopped() ? std::nullopt : musicOnly;
}

std::optional<std::optional<FoundIPod>> IPodFinder::probeOnce(const QString& root) const
{
    return m_calls->run<std::optional<FoundIPod>>(root, [look = m_options.look, root] { return look(root); });
}

std::optional<FoundIPod> IPodFinder::probe(const QString& root) const
{
    std::optional<std::optional<FoundIPod>> answer = probeOnce(root);
    if (!answer) {
        if (m_options.noAnswer)
            m_options.noAnswer(root);
        return std::nullopt;
    }
    return std::move(*answer);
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
    return std::any_of(drives.cbegin(), drives.cend(),
                       [this](const QString& drive) { return probe(drive).has_value(); });
}

QString IPodFinder::noAnswerLine(const QString& root)
{
    return QStringLiteral("The volume at %1 did not answer; the search went on without it and asks again next time.")
        .arg(root.isEmpty() ? QStringLiteral("/") : root);
}
