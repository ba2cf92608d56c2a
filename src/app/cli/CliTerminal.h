#pragma once

#include <cstdio>

namespace CliTerminal {

// True when the stream is attached to a terminal (not a pipe or a file).
bool isTerminal(std::FILE* stream);

} // namespace CliTerminal
