#pragma once

#include "web/UpdatePrompt.h"

#include <QList>
#include <QStringList>

// Answers the update questions with fixed texts and records which were asked.
class ScriptedUpdatePrompt : public UpdatePrompt
{
public:
    QString askCheckAtStart() override
    {
        asked << QStringLiteral("checkAtStart");
        return checkAtStartAnswer;
    }
    QString offerNewBuild(double latestBuild, int ownBuild) override
    {
        asked << QStringLiteral("offer");
        offeredBuilds << latestBuild;
        offeredOwnBuild = ownBuild;
        return offerAnswer;
    }

    QString checkAtStartAnswer;
    QString offerAnswer;
    QStringList asked;
    QList<double> offeredBuilds;
    int offeredOwnBuild = 0;
};
