#pragma once

// Gives the latest build number named by the update server, or 0 when it
// cannot be had.
class VersionSource
{
public:
    virtual ~VersionSource() = default;
    virtual double latestBuild() = 0;
};
