#pragma once

#include <functional>

// Asked by long work at its hand-overs: true ends the work there, keeping what
// it has done. An empty function never stops it.
using StopFn = std::function<bool()>;
