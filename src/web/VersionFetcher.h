#pragma once

#include "web/VersionSource.h"

#include <QUrl>

#include <chrono>

// Loads the version page and reads the build number from it. The wait lets
// the event loop run (windows repaint, timers fire) and ends after the time
// limit at the latest; a time-out, an error page or a body that does not
// begin with a number gives 0. The page is never taken from a cache. Only
// its first kPageLimit bytes are read: the number stands at its start, and
// an endless or huge answer costs no more memory than that.
class VersionFetcher : public VersionSource
{
public:
    static constexpr std::chrono::milliseconds kDefaultTimeLimit{10000};
    static constexpr qint64 kPageLimit = 64 * 1024;

    explicit VersionFetcher(QUrl versionPage, std::chrono::milliseconds timeLimit = kDefaultTimeLimit);

    double latestBuild() override;

private:
    QUrl m_versionPage;
    std::chrono::milliseconds m_timeLimit;
};
