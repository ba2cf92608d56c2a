#pragma once

#include "web/VersionSource.h"

// A version page that always names the same build; counts the fetches.
class FixedVersionSource : public VersionSource
{
public:
    explicit FixedVersionSource(double build = 0) : build(build) {}
    double latestBuild() override
    {
        ++fetches;
        return build;
    }

    double build;
    int fetches = 0;
};
