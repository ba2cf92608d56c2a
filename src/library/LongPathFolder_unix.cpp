#include "library/LongPathFolder.h"

#include <QFile>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace LongPathFolder {

namespace {

// The folder `name` in the open folder `at`. Below the given folder a link
// is not followed, as in the listing that found it; above it, the path may
// pass through links (a mount point's alias).
int openFolder(int at, const QByteArray& name, bool followLink)
{
    return ::openat(at, name.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | (followLink ? 0 : O_NOFOLLOW));
}

// Adds the files below the open folder `at`, whose path is `path`; the
// folder is closed on return.
void addFiles(int at, const QByteArray& path, QStringList& files)
{
    DIR* dir = ::fdopendir(at);
    if (!dir) {
        ::close(at);
        return;
    }
    while (const dirent* entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (name == "." || name == "..")
            continue;
        struct stat info;
        if (::fstatat(at, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0 || S_ISLNK(info.st_mode))
            continue;
        const QByteArray inner = path + '/' + name;
        if (!S_ISDIR(info.st_mode)) {
            files.append(QFile::decodeName(inner));
            continue;
        }
        const int folder = openFolder(at, name, false);
        if (folder >= 0)
            addFiles(folder, inner, files);
    }
    ::closedir(dir);
}

} // namespace

std::optional<QStringList> filesUnder(const QString& folder)
{
    const QByteArray path = QFile::encodeName(folder);
    if (!path.startsWith('/'))
        return std::nullopt;
    int at = ::open("/", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    for (const QByteArray& name : path.split('/')) {
        if (at < 0)
            return std::nullopt;
        if (name.isEmpty())
            continue;
        const int inner = openFolder(at, name, true);
        ::close(at);
        at = inner;
    }
    if (at < 0)
        return std::nullopt;
    QStringList files;
    addFiles(at, path, files);
    return files;
}

} // namespace LongPathFolder
