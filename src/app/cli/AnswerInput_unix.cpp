#include "AnswerInput.h"

#include "StopSignals.h"

#include <cerrno>
#include <unistd.h>

// The stop signals are caught without SA_RESTART, so a read waiting on the
// terminal or a pipe returns EINTR when one comes.
qint64 AnswerInput::readData(char* data, qint64 maxSize)
{
    for (;;) {
        const ssize_t got = ::read(STDIN_FILENO, data, size_t(maxSize));
        if (got >= 0)
            return got == 0 ? -1 : qint64(got); // -1: the input has ended
        if (errno != EINTR || StopSignals::exitCode() != 0)
            return -1;
    }
}
