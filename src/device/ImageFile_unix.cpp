#include "device/ImageFile.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString errnoText(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

class UnixImageFile : public SourceFile
{
public:
    UnixImageFile(int fd, qint64 size, QDateTime modified) : m_fd(fd), m_size(size), m_modified(std::move(modified)) {}
    ~UnixImageFile() override { ::close(m_fd); }

    qint64 readAt(qint64 offset, char* data, qint64 maxSize) override
    {
        for (;;) {
            const ssize_t got = ::pread(m_fd, data, size_t(maxSize), off_t(offset));
            if (got >= 0)
                return got;
            if (errno != EINTR) {
                m_error = errnoText(errno);
                return -1;
            }
        }
    }
    qint64 size() const override { return m_size; }
    QDateTime modified() const override { return m_modified; }
    QString errorString() const override { return m_error; }

private:
    int m_fd;
    qint64 m_size;
    QDateTime m_modified;
    QString m_error;
};

} // namespace

namespace ImageFile {

std::unique_ptr<SourceFile> open(const QString& path, QString* error)
{
    // Not blocking: a named pipe would wait here for a writer.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        *error = errnoText(errno);
        return nullptr;
    }
    struct stat info = {};
    qint64 size = -1;
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode))
        size = info.st_size;
    else if (S_ISBLK(info.st_mode))
        size = ::lseek(fd, 0, SEEK_END);
    if (size < 0) {
        *error = QStringLiteral("not a disk image or a disk");
        ::close(fd);
        return nullptr;
    }
    const QDateTime modified = QDateTime::fromSecsSinceEpoch(info.st_mtime);
    return std::make_unique<UnixImageFile>(fd, size, modified);
}

bool isDisk(const QString& path)
{
    struct stat info = {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 && S_ISBLK(info.st_mode);
}

} // namespace ImageFile
