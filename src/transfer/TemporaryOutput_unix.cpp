#include "transfer/TemporaryOutput.h"

#include <QFileInfo>

#include <cerrno>
#include <cstdio>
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

QByteArray encoded(const QString& path)
{
    return QFile::encodeName(path);
}

// renameat2 with RENAME_NOREPLACE where the C library and the file system
// offer it; -1 with errno EINVAL or ENOSYS where they do not.
int renameNoReplaceCall(const QByteArray& from, const QByteArray& to)
{
#ifdef RENAME_NOREPLACE
    return ::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE);
#else
    errno = ENOSYS;
    return -1;
#endif
}

} // namespace

bool TemporaryOutput::openUnnamed(const QString& folder)
{
    if (kUnnamedFlag == 0)
        return false;
    const int fd = ::open(encoded(folder).constData(), kUnnamedFlag | O_RDWR | O_CLOEXEC, 0666);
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
TemporaryOutput::Commit TemporaryOutput::linkUnnamed(const QString& destination, bool replace)
{
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(m_file.handle());
    if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, encoded(destination).constData(), AT_SYMLINK_FOLLOW) == 0)
        return Commit::Placed;
    if (errno == EEXIST && !replace)
        return Commit::Occupied;
    if (errno != EEXIST) {
        m_error = errnoText(errno);
        return Commit::Failed;
    }
    const QString folder = QFileInfo(destination).absolutePath();
    for (int attempt = 0; attempt < 16; ++attempt) {
        const QString named = hiddenName(folder);
        if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, encoded(named).constData(), AT_SYMLINK_FOLLOW) == 0)
            return renameOver(named, destination) ? Commit::Placed : Commit::Failed;
        if (errno != EEXIST)
            break;
    }
    m_error = errnoText(errno);
    return Commit::Failed;
}

// Where the file system has no rename that refuses, a hard link (which never
// replaces) and the removal of the temporary name do the same.
TemporaryOutput::Commit TemporaryOutput::renameNoReplace(const QString& from, const QString& destination)
{
    const QByteArray source = encoded(from);
    const QByteArray target = encoded(destination);
    if (renameNoReplaceCall(source, target) == 0)
        return Commit::Placed;
    if (errno == EINVAL || errno == ENOSYS || errno == ENOTSUP) {
        if (::link(source.constData(), target.constData()) == 0) {
            ::unlink(source.constData());
            return Commit::Placed;
        }
    }
    if (errno == EEXIST)
        return Commit::Occupied;
    m_error = errnoText(errno);
    return Commit::Failed;
}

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
