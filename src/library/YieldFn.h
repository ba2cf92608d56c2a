#pragma once

#include <functional>

// Long work calls this at its natural points so that the windows can repaint,
// timers fire and Cancel is seen. An empty function does nothing.
using YieldFn = std::function<void()>;

// Asked by long work at its hand-overs: true ends the work there, keeping what
// it has done. An empty function never stops it.
using StopFn = std::function<bool()>;
