#include "transfer/QtSourceFiles.h"

#include "transfer/SingleRead.h"

#include <QFile>
#include <QFileInfo>

#include <system_error>

namespace {

class QtSourceFile : public SourceFile
{
public:
    explicit QtSourceFile(const QString& path) : m_file(path) {}

    bool open() { return m_file.open(QIODevice::ReadOnly | QIODevice::Unbuffered); }

    qint64 readAt(qint64 offset, char* data, qint64 maxSize) override
    {
        m_error.clear();
        return SingleRead::at(m_file, offset, data, maxSize, &m_error);
    }
    qint64 size() const override { return m_file.size(); }
    QDateTime modified() const override { return m_file.fileTime(QFileDevice::FileModificationTime); }
    QString errorString() const override { return m_error.isEmpty() ? m_file.errorString() : m_error; }

private:
    QFile m_file;
    QString m_error; // of the last read
};

QString errcText(std::errc code)
{
    return QString::fromStdString(std::make_error_code(code).message());
}

} // namespace

std::unique_ptr<SourceFile> QtSourceFiles::open(const QString& path, QString* error)
{
    const QFileInfo info(path);
    if (info.exists() && !info.isFile()) {
        *error = errcText(info.isDir() ? std::errc::is_a_directory : std::errc::operation_not_supported);
        return nullptr;
    }
    auto file = std::make_unique<QtSourceFile>(path);
    if (!file->open()) {
        *error = file->errorString();
        return nullptr;
    }
    return file;
}
