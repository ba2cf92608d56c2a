#pragma once

#include "settings/TextId.h"

#include <array>
#include <optional>

// The file-name patterns offered beside the pattern box, the default first;
// each is shown as its example, with a note on what it suits where it needs one.
namespace ReadyPatterns {

struct ReadyPattern
{
    const char16_t* pattern;
    std::optional<int> noteText; // the text table's name of the note (Text::...)
};

inline constexpr auto kPatterns = std::to_array<ReadyPattern>({
    {u"%a\\%b\\%t", std::nullopt},
    {u"%r\\%b\\%d-%n %t", Text::ForCompilations},
    {u"%a\\%b\\%n %t", std::nullopt},
    {u"%g\\%a\\%t", std::nullopt},
});

} // namespace ReadyPatterns
