#include "device/ImageFile.h"

#include <QFile>
#include <QFileInfo>

namespace {

class WinImageFile : public SourceFile
{
public:
    explicit WinImageFile(const QString& path) : m_file(path) {}

    bool open() { return m_file.open(QIODevice::ReadOnly | QIODevice::Unbuffered); }
    qint64 readAt(qint64 offset, char* data, qint64 maxSize) override
    {
        if (m_file.pos() != offset && !m_file.seek(offset))
            return -1;
        return m_file.read(data, maxSize);
    }
    qint64 size() const override { return m_file.size(); }
    QDateTime modified() const override { return m_file.fileTime(QFileDevice::FileModificationTime); }
    QString errorString() const override { return m_file.errorString(); }

private:
    QFile m_file;
};

} // namespace

namespace ImageFile {

// Only image files here: a disk is opened by its image.
std::unique_ptr<SourceFile> open(const QString& path, QString* error)
{
    if (!QFileInfo(path).isFile()) {
        *error = QStringLiteral("not a disk image");
        return nullptr;
    }
    auto file = std::make_unique<WinImageFile>(path);
    if (!file->open()) {
        *error = file->errorString();
        return nullptr;
    }
    return file;
}

bool isDisk(const QString&)
{
    return false;
}

} // namespace ImageFile
