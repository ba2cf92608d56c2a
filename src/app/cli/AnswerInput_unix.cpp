#include "AnswerInput.h"

#include "StopSignals.h"

#include <cerrno>
#include <poll.h>
#include <unistd.h>

namespace {

// A stop that comes just before the read starts interrupts nothing, so the
// wait for an answer looks at the stop request at least this often.
constexpr int kStopCheckMs = 100;

} // namespace

qint64 AnswerInput::readData(char* data, qint64 maxSize)
{
    for (;;) {
        if (StopSignals::exitCode() != 0)
            return -1;
        pollfd input{STDIN_FILENO, POLLIN, 0};
        const int ready = ::poll(&input, 1, kStopCheckMs);
        if (ready < 0 && errno != EINTR)
            return -1;
        if (ready <= 0)
            continue;
        const ssize_t got = ::read(STDIN_FILENO, data, size_t(maxSize));
        if (got > 0)
            return qint64(got);
        if (got == 0 || errno != EINTR)
            return -1; // the input has ended, or cannot be read
    }
}
