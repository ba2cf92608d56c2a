#pragma once

#include "device/NoIPodPrompt.h"

#include <QList>

#include <functional>

// Answers the missing-iPod question from a script. `onAsk` runs before each
// answer, so a test can look at the window while the dialog would be open or
// attach an iPod before answering Retry. An exhausted script answers Quit.
class ScriptedNoIPodPrompt : public NoIPodPrompt
{
public:
    Answer askForIPod() override
    {
        ++asks;
        if (onAsk)
            onAsk(asks);
        return answers.isEmpty() ? Answer::Quit : answers.takeFirst();
    }

    QList<Answer> answers;
    std::function<void(int ask)> onAsk;
    int asks = 0;
};
