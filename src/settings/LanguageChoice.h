#pragma once

#include <QString>

class LanguagePrompt;
class SettingsStore;

// The "Language" setting: which language the program starts in, and the
// record of a choice made from the chooser or the language menu.
namespace LanguageChoice {

struct Startup
{
    QString key;       // for SetLanguage; empty when the chooser was closed
    bool saved = true; // false when the chooser's answer could not be stored
};

// The stored language, or, when none is stored, the chooser's answer, which
// is then stored. A chooser closed without an answer stores nothing, and it
// asks again next start.
Startup startupLanguage(SettingsStore& store, LanguagePrompt& prompt);

// Stores a language key under "settings" (the chooser and the menu); false
// when the store could not keep it.
bool remember(SettingsStore& store, const QString& languageKey);

} // namespace LanguageChoice
