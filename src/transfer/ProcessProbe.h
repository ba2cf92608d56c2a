#pragma once

#include <QtGlobal>

// Whether a process of this machine still runs; platform parts in
// ProcessProbe_unix.cpp and ProcessProbe_win.cpp.
namespace ProcessProbe {

bool isRunning(qint64 processId);

} // namespace ProcessProbe
