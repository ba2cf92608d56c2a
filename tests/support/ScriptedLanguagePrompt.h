#pragma once

#include "settings/LanguagePrompt.h"

// The language chooser answered with a fixed text; counts the showings.
class ScriptedLanguagePrompt : public LanguagePrompt
{
public:
    explicit ScriptedLanguagePrompt(QString answer = QString()) : answer(std::move(answer)) {}
    QString askLanguage() override
    {
        ++shown;
        return answer;
    }

    QString answer;
    int shown = 0;
};
