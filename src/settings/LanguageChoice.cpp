#include "settings/LanguageChoice.h"

#include "settings/LanguagePrompt.h"
#include "settings/SettingsKeys.h"
#include "settings/SettingsStore.h"
#include "settings/UiText.h"

using namespace SettingsKeys;

namespace LanguageChoice {

Startup startupLanguage(SettingsStore& store, LanguagePrompt& prompt)
{
    // Keys compare without regard to case. A stored value that names no
    // language would leave every text empty, so it is asked for again.
    const QString stored = store.value(kSection, kLanguage, QString()).trimmed().toLower();
    if (UiText::isLanguageKey(stored))
        return {stored};

    const QString answer = prompt.askLanguage().trimmed().toLower();
    if (!UiText::isLanguageKey(answer))
        return {};
    return {answer, remember(store, answer)};
}

bool remember(SettingsStore& store, const QString& languageKey)
{
    return store.setValue(kSectionLower, kLanguage, languageKey);
}

} // namespace LanguageChoice
