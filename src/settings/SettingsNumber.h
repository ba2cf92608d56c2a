#pragma once

#include <QString>

#include <optional>

// Numeric settings are kept as text; leading and trailing blanks and leading
// zeros do not matter (" 01" is 1). A text that is not a number gives nothing,
// and the step that wanted it is skipped.
namespace SettingsNumber {

std::optional<double> parse(const QString& text);

} // namespace SettingsNumber
