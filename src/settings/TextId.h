#pragma once

// The entries of the interface text table by name (UiTextEntries.h).
namespace Text {
enum : int {
#define ZOPRA_TEXT(name, english, german, spanish) name,
#include "settings/UiTextEntries.h"
#undef ZOPRA_TEXT
    EntryCount
};
} // namespace Text
