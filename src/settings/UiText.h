#pragma once

#include "settings/TextId.h"

#include <QString>

#include <array>
#include <functional>

// The interface texts of the current language, one entry per line of UiTextEntries.h, named in TextId.h. Empty until
// SetLanguage is given a known key; entry 0 then holds that key.
class UiText
{
public:
    static constexpr int kEntryCount = Text::EntryCount;

    // Called as the last step of a successful SetLanguage (the language menu's
    // check marks follow it).
    using LanguageListener = std::function<void(const QString& languageKey)>;

    const QString& operator[](int index) const;
    QString language() const { return m_entries[0]; }

    // Keys are "english", "german" and "spanish", compared exactly; any other
    // key changes nothing.
    void SetLanguage(const QString& languageKey);
    void setLanguageListener(LanguageListener listener) { m_listener = std::move(listener); }

    static bool isLanguageKey(const QString& key);

private:
    std::array<QString, kEntryCount> m_entries;
    LanguageListener m_listener;
};
