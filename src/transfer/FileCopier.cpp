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

FileCopier::FileCopier(YieldFn yield, qint64 chunkBytes, StopFn stopRequested)
    : m_yield(std::move(yield))
    , m_chunkBytes(chunkBytes)
    , m_stopRequested(std::move(stopRequested))
{}

std::optional<QString> FileCopier::copy(const QString& source, const QString& destination) const
{
    QFile input(source);
    // A folder opens for reading here and fails only at the first read.
    if (QFileInfo(source).isDir())
        return QString::fromStdString(std::make_error_code(std::errc::is_a_directory).message());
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
    for (;;) {
        const qint64 got = input.read(chunk.data(), m_chunkBytes);
        if (got < 0)
            return fail(input.errorString());
        if (got == 0)
            break;
        if (output.write(chunk.constData(), got) != got)
            return fail(output.errorString());
        if (got < m_chunkBytes)
            continue;
        if (m_yield)
            m_yield();
        if (m_stopRequested && m_stopRequested())
            return fail(QString::fromStdString(std::make_error_code(std::errc::operation_canceled).message()));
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
