#pragma once

#include <functional>

// Long work calls this at its natural points so that the windows can repaint,
// timers fire and Cancel is seen. An empty function does nothing.
using YieldFn = std::function<void()>;
