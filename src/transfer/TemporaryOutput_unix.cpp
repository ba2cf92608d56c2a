#include "transfer/TemporaryOutput.h"

#include <cerrno>
#include <fcntl.h>
#include <system_error>
#include <unistd.h>

namespace {

QString errnoText(int code)
{
    return QString::fromStdString(std::generic_category().message(code));
}

} // namespace

bool TemporaryOutput::syncToDisk()
{
    if (::fsync(m_file.handle()) == 0)
        return true;
    m_error = errnoText(errno);
    return false;
}

// Starts writing the file's data without waiting for it; a file system that
// cannot (EINVAL, ENOSYS) leaves it to the flush at the end of the run.
void TemporaryOutput::startWriteBack()
{
#ifdef SYNC_FILE_RANGE_WRITE
    ::sync_file_range(m_file.handle(), 0, 0, SYNC_FILE_RANGE_WRITE);
#endif
}
