#pragma once

#include "device/NoIPodPrompt.h"

#include <QList>

#include <functional>
#include <utility>

// Answers the missing-iPod question from a script, at once. `onAsk` runs
// before each answer, so a test can look at the window while the dialog would
// be open or attach an iPod before answering Retry. An exhausted script
// answers Quit. A `folder` set goes with the next answer, as the dialog's
// Open iPod Folder gives it.
class ScriptedNoIPodPrompt : public NoIPodPrompt
{
public:
    void askForIPod(Answered answered) override
    {
        ++asks;
        if (onAsk)
            onAsk(asks);
        const Answer answer = answers.isEmpty() ? Answer::Quit : answers.takeFirst();
        answered(answer, std::exchange(folder, QString()));
    }

    QList<Answer> answers;
    QString folder;
    std::function<void(int ask)> onAsk;
    int asks = 0;
};
