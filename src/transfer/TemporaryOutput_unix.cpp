#include "transfer/TemporaryOutput.h"

#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <system_error>
#include <unistd.h>

namespace {

// O_TMPFILE is Linux's; elsewhere every temporary file has a name.
#ifdef O_TMPFILE
constexpr int kUnnamedFlag = O_TMPFILE;
#else
constexpr int kUnnamedFlag = 0;
#endif

QString errnoText(int code)
{
    return QString::fromStdString(std::generic_category().message(code));
}

} // namespace

bool TemporaryOutput::openUnnamed(const QString& folder)
{
    if (kUnnamedFlag == 0)
        return false;
    const int fd = ::open(QFile::encodeName(folder).constData(), kUnnamedFlag | O_RDWR | O_CLOEXEC, 0666);
    // A file system without unnamed files falls back to a named one.
    if (fd < 0)
        return false;
    if (!m_file.open(fd, QIODevice::ReadWrite | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
}

// The kernel links an unnamed file through its /proc entry; a link never
// replaces a file, so an existing destination is replaced by a rename from a
// short-lived hidden name.
bool TemporaryOutput::linkUnnamed(const QString& destination)
{
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(m_file.handle());
    if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, QFile::encodeName(destination).constData(), AT_SYMLINK_FOLLOW)
        == 0)
        return true;
    if (errno != EEXIST) {
        m_error = errnoText(errno);
        return false;
    }
    const QString folder = QFileInfo(destination).absolutePath();
    for (int attempt = 0; attempt < 16; ++attempt) {
        const QString named = hiddenName(folder);
        if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, QFile::encodeName(named).constData(), AT_SYMLINK_FOLLOW)
            == 0)
            return renameOver(named, destination);
        if (errno != EEXIST)
            break;
    }
    m_error = errnoText(errno);
    return false;
}

bool TemporaryOutput::syncToDisk()
{
    if (::fsync(m_file.handle()) == 0)
        return true;
    m_error = errnoText(errno);
    return false;
}
