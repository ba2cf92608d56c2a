#pragma once

#include <QString>

// The update question window. Each call shows it and gives its answer,
// "yes" or "no", or empty text when it was closed without one.
class UpdatePrompt
{
public:
    virtual ~UpdatePrompt() = default;
    // "Would you like to check for updates each time you start Zopra?"
    virtual QString askCheckAtStart() = 0;
    // "There is a new version available, ...", naming the latest build and
    // this program's own.
    virtual QString offerNewBuild(double latestBuild, int ownBuild) = 0;
};
