#include "transfer/FilePlacementCalls.h"

#include <QFile>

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

QByteArray encoded(const QString& path)
{
    return QFile::encodeName(path);
}

// What a file system without the call answers: EINVAL or ENOSYS for a
// rename flag it does not know, EPERM or ENOTSUP for hard links on FAT.
bool unsupported(int code)
{
    return code == EINVAL || code == ENOSYS || code == ENOTSUP || code == EOPNOTSUPP || code == EPERM;
}

FilePlacementCalls::Result ended(int code)
{
    using End = FilePlacementCalls::Result::End;
    const QString error = QString::fromStdString(std::generic_category().message(code));
    if (code == EEXIST)
        return {End::Exists, error};
    return {unsupported(code) ? End::Unsupported : End::Failed, error};
}

} // namespace

int FilePlacementCalls::openUnnamed(const QString& folder) const
{
    if (kUnnamedFlag == 0)
        return -1;
    return ::open(encoded(folder).constData(), kUnnamedFlag | O_RDWR | O_CLOEXEC, 0666);
}

// The kernel links an unnamed file through its /proc entry.
FilePlacementCalls::Result FilePlacementCalls::linkUnnamed(int handle, const QString& destination) const
{
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(handle);
    if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, encoded(destination).constData(), AT_SYMLINK_FOLLOW) == 0)
        return {};
    return ended(errno);
}

FilePlacementCalls::Result FilePlacementCalls::renameNoReplace(const QString& from, const QString& destination) const
{
#ifdef RENAME_NOREPLACE
    if (::renameat2(AT_FDCWD, encoded(from).constData(), AT_FDCWD, encoded(destination).constData(), RENAME_NOREPLACE)
        == 0)
        return {};
    return ended(errno);
#else
    return ended(ENOSYS);
#endif
}

FilePlacementCalls::Result FilePlacementCalls::link(const QString& from, const QString& destination) const
{
    if (::link(encoded(from).constData(), encoded(destination).constData()) == 0)
        return {};
    return ended(errno);
}
