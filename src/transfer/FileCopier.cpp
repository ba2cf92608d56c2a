#include "transfer/FileCopier.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <filesystem>
#include <system_error>

namespace {

// A short hidden name, so that a destination name already at the file
// system's limit still leaves room for it.
bool openTemporary(QFile& file, const QString& folder)
{
    for (int attempt = 0; attempt < 16; ++attempt) {
        file.setFileName(QDir(folder).filePath(
            QStringLiteral(".zopra-%1.part").arg(QRandomGenerator::global()->generate(), 8, 16, QChar(u'0'))));
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered))
            return true;
        if (!file.exists())
            return false;
    }
    return false;
}

std::filesystem::path fsPath(const QString& path)
{
    return std::filesystem::path(path.toStdU16String());
}

} // namespace

FileCopier::FileCopier(YieldFn yield, qint64 chunkBytes) : m_yield(std::move(yield)), m_chunkBytes(chunkBytes) {}

std::optional<QString> FileCopier::copy(const QString& source, const QString& destination) const
{
    QFile input(source);
    // Only a regular file is opened: a folder would fail only at the first
    // read, a named pipe would wait for a writer, a device might never end.
    const QFileInfo sourceInfo(source);
    if (sourceInfo.exists() && !sourceInfo.isFile())
        return QString::fromStdString(
            std::make_error_code(sourceInfo.isDir() ? std::errc::is_a_directory : std::errc::operation_not_supported)
                .message());
    if (!input.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return input.errorString();
    const QDateTime modified = QFileInfo(input).lastModified();

    QFile output;
    if (!openTemporary(output, QFileInfo(destination).absolutePath()))
        return output.errorString();

    auto fail = [&output](const QString& description) {
        output.remove();
        return std::make_optional(description);
    };

    QByteArray chunk(qsizetype(m_chunkBytes), Qt::Uninitialized);
    qint64 written = 0;
    for (;;) {
        const qint64 got = input.read(chunk.data(), m_chunkBytes);
        if (got < 0)
            return fail(input.errorString());
        if (got == 0)
            break;
        if (output.write(chunk.constData(), got) != got)
            return fail(output.errorString());
        written += got;
        if (m_written)
            m_written(written);
        if (got == m_chunkBytes && m_yield)
            m_yield();
    }
    if (!output.setFileTime(modified, QFileDevice::FileModificationTime))
        return fail(output.errorString());
    output.close();
    if (output.error() != QFileDevice::NoError)
        return fail(output.errorString());

    std::error_code error;
    std::filesystem::rename(fsPath(output.fileName()), fsPath(destination), error);
    if (error)
        return fail(QString::fromStdString(error.message()));
    return std::nullopt;
}
