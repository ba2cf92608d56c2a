#include "transfer/FileCopier.h"

#include "transfer/SourceFile.h"
#include "transfer/TemporaryOutput.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>

#include <system_error>

namespace {

CopyOutcome failed(const QString& description)
{
    return {CopyOutcome::End::Failed, description, {}};
}

// A short write sets no error; writing the rest again gives the platform's
// reason (a full disk then reads "No space left on device").
bool writeAll(QFile& file, const char* data, qint64 size)
{
    while (size > 0) {
        const qint64 written = file.write(data, size);
        if (written <= 0)
            return false;
        data += written;
        size -= written;
    }
    return true;
}

} // namespace

FileCopier::FileCopier(YieldFn yield, std::function<bool()> stopRequested, qint64 chunkBytes)
    : m_yield(std::move(yield))
    , m_stopRequested(std::move(stopRequested))
    , m_chunkBytes(chunkBytes)
{}

CopyOutcome FileCopier::copy(const QString& source, const QString& destination) const
{
    std::unique_ptr<SourceFile> given;
    if (m_sources) {
        QString error;
        given = m_sources->open(source, &error);
        if (!given)
            return failed(error);
    }
    QFile input(source);
    // Only a regular file is opened: a folder would fail only at the first
    // read, a named pipe would wait for a writer, a device might never end.
    const QFileInfo sourceInfo(source);
    if (!given && sourceInfo.exists() && !sourceInfo.isFile())
        return failed(QString::fromStdString(
            std::make_error_code(sourceInfo.isDir() ? std::errc::is_a_directory : std::errc::operation_not_supported)
                .message()));
    if (!given && !input.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return failed(input.errorString());
    const QDateTime modified = given ? given->modified() : input.fileTime(QFileDevice::FileModificationTime);
    const QFileInfo existing(destination);
    const bool replacing = existing.exists() && !existing.isDir();

    TemporaryOutput output;
    if (!output.open(existing.absolutePath()))
        return failed(output.errorString());
    QFile& file = output.file();

    QByteArray chunk(qsizetype(m_chunkBytes), Qt::Uninitialized);
    qint64 written = 0;
    for (;;) {
        const qint64 got =
            given ? given->readAt(written, chunk.data(), m_chunkBytes) : input.read(chunk.data(), m_chunkBytes);
        if (m_skipRequested && m_skipRequested())
            return failed(m_skipped);
        if (got < 0)
            return failed(given ? given->errorString() : input.errorString());
        if (got == 0)
            break;
        if (!writeAll(file, chunk.constData(), got))
            return failed(file.errorString());
        written += got;
        if (m_written)
            m_written(written);
        if (got == m_chunkBytes) {
            if (m_yield)
                m_yield();
            if (m_stopRequested && m_stopRequested())
                return {CopyOutcome::End::Stopped, {}, {}};
        }
    }

    CopyOutcome outcome;
    if (!keepModificationTime(file, modified))
        outcome.timeNotKept = file.errorString();
    // New files need no sync: nothing is lost if they are cut short.
    if (replacing) {
        if (!file.setPermissions(existing.permissions()))
            return failed(file.errorString());
        if (!output.syncToDisk())
            return failed(output.errorString());
    }
    if (!output.commit(destination))
        return failed(output.errorString());
    return outcome;
}

bool FileCopier::keepModificationTime(QFileDevice& file, const QDateTime& modified) const
{
    return file.setFileTime(modified, QFileDevice::FileModificationTime);
}
