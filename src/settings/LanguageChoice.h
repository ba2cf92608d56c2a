#pragma once

#include <QString>

class LanguagePrompt;
class SettingsStore;

// The "Language" setting: which language the program starts in, and the
// record of a choice made from the chooser or the language menu.
namespace LanguageChoice {

// The stored language, or, when none is stored, the chooser's answer, which
// is then stored. Gives the key for SetLanguage, or empty text when the
// chooser was closed (nothing is stored and it asks again next start).
QString startupLanguage(SettingsStore& store, LanguagePrompt& prompt);

// Stores a language key under "settings" (the chooser and the menu).
void remember(SettingsStore& store, const QString& languageKey);

} // namespace LanguageChoice
