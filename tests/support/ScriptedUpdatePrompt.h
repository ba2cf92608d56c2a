#pragma once

#include "web/UpdatePrompt.h"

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
    QString offerNewBuild() override
    {
        asked << QStringLiteral("offer");
        return offerAnswer;
    }

    QString checkAtStartAnswer;
    QString offerAnswer;
    QStringList asked;
};
