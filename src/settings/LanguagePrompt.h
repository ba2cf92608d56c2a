#pragma once

#include <QString>

// Asks the user for the interface language (the first-run chooser). Gives
// "english", "german", "spanish", or empty text when the user closed it.
class LanguagePrompt
{
public:
    virtual ~LanguagePrompt() = default;
    virtual QString askLanguage() = 0;
};
