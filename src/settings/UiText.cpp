#include "settings/UiText.h"

#include <iterator>

namespace {

struct Entry
{
    const char16_t* english;
    const char16_t* german;
    const char16_t* spanish;
};

constexpr Entry kEntries[] = {
#define ZOPRA_TEXT(name, english, german, spanish) {english, german, spanish},
#include "settings/UiTextEntries.h"
#undef ZOPRA_TEXT
};
static_assert(std::size(kEntries) == UiText::kEntryCount);

// The column of a language key: English, German or Spanish.
const char16_t* Entry::*columnFor(const QString& key)
{
    if (key == u"english")
        return &Entry::english;
    if (key == u"german")
        return &Entry::german;
    if (key == u"spanish")
        return &Entry::spanish;
    return nullptr;
}

} // namespace

const QString& UiText::operator[](int index) const
{
    static const QString empty;
    if (index < 0 || index >= kEntryCount)
        return empty;
    return m_entries[index];
}

bool UiText::isLanguageKey(const QString& key)
{
    return columnFor(key) != nullptr;
}

void UiText::SetLanguage(const QString& languageKey)
{
    const auto column = columnFor(languageKey);
    if (!column)
        return;
    for (int i = 0; i < kEntryCount; ++i)
        m_entries[i] = QString::fromUtf16(kEntries[i].*column);
    if (m_listener)
        m_listener(languageKey);
}
