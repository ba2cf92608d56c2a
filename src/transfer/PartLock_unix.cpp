#include "transfer/PartLock.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace PartLock {

// flock locks the open file, not the process: a second open of the same file
// (in this process or another) sees it, and closing the file ends it. Linux
// carries it to the server on NFS and SMB mounts.
bool hold(QFileDevice& file)
{
    return ::flock(file.handle(), LOCK_EX | LOCK_NB) == 0;
}

State of(const QString& path)
{
    const int handle = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (handle < 0)
        return State::Unknown;
    State state = State::Free;
    if (::flock(handle, LOCK_SH | LOCK_NB) != 0)
        state = errno == EWOULDBLOCK ? State::Held : State::Unknown;
    ::close(handle);
    return state;
}

} // namespace PartLock
