#include "transfer/ProcessProbe.h"

#include <cerrno>
#include <csignal>

namespace ProcessProbe {

// Signal 0 only asks: a process of another user answers EPERM, yet runs.
bool isRunning(qint64 processId)
{
    if (processId <= 0)
        return false;
    return ::kill(pid_t(processId), 0) == 0 || errno == EPERM;
}

} // namespace ProcessProbe
