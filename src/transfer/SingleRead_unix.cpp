#include "transfer/SingleRead.h"

#include <QFile>

#include <cerrno>
#include <unistd.h>

namespace SingleRead {

// An interrupted read is not asked again: a stop request (Ctrl+C) interrupts
// a stalled read so that the copy sees the stop at once. Signals that are
// not such requests restart the read themselves (SA_RESTART).
qint64 at(QFile& file, qint64 offset, char* data, qint64 maxSize, QString* error)
{
    const ssize_t got = ::pread(file.handle(), data, size_t(maxSize), off_t(offset));
    if (got >= 0)
        return qint64(got);
    *error = qt_error_string(errno);
    return -1;
}

} // namespace SingleRead
