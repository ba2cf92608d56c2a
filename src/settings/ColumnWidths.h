#pragma once

#include <array>
#include <optional>

// Widths in twips of the song list's columns 1 to 9 (Title to Source Path);
// the tenth column, Bytes, is never stored.
inline constexpr int kStoredColumnCount = 9;
using ColumnWidths = std::array<double, kStoredColumnCount>;
// A width that was not read (missing or not a number) leaves its column alone.
using StoredColumnWidths = std::array<std::optional<double>, kStoredColumnCount>;
