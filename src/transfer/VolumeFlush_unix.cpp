#include "transfer/VolumeFlush.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <system_error>
#include <unistd.h>

namespace VolumeFlush {

namespace {

bool failed(QString* error)
{
    *error = QString::fromStdString(std::generic_category().message(errno));
    return false;
}

} // namespace

bool flush(const QString& folder, QString* error)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return failed(error);
#ifdef __linux__
    const int result = ::syncfs(fd);
#else
    ::sync();
    const int result = ::fsync(fd);
#endif
    if (result != 0) {
        failed(error);
        ::close(fd);
        return false;
    }
    ::close(fd);
    return true;
}

} // namespace VolumeFlush
