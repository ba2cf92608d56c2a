#include "transfer/FileCopier.h"

#include "transfer/BlockSalvage.h"
#include "transfer/QtSourceFiles.h"
#include "transfer/SourceFile.h"
#include "transfer/TemporaryOutput.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>

namespace {

CopyOutcome ended(CopyOutcome::End end, const QString& description = {})
{
    return {end, description, {}, {}};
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

// Asks the skip and stop checks after a read returns and keeps what it
// found: a skip request is given once per press, so it is asked only once.
class FileCopier::Interruption
{
public:
    explicit Interruption(const FileCopier& copier) : m_copier(copier) {}

    bool skipped()
    {
        if (!m_skipped && m_copier.m_skipRequested)
            m_skipped = m_copier.m_skipRequested();
        return m_skipped;
    }
    bool stopped()
    {
        if (!m_stopped && m_copier.m_stopRequested)
            m_stopped = m_copier.m_stopRequested();
        return m_stopped;
    }
    bool any() { return skipped() || stopped(); }
    CopyOutcome outcome() const { return ended(m_skipped ? CopyOutcome::End::Skipped : CopyOutcome::End::Stopped); }

private:
    const FileCopier& m_copier;
    bool m_skipped = false;
    bool m_stopped = false;
};

FileCopier::FileCopier(std::function<bool()> stopRequested, qint64 chunkBytes)
    : m_stopRequested(std::move(stopRequested))
    , m_chunkBytes(chunkBytes)
{}

CopyOutcome FileCopier::copy(const QString& source, const QString& destination) const
{
    QString error;
    const std::unique_ptr<SourceFile> input = QtSourceFiles().open(source, &error);
    if (!input)
        return ended(CopyOutcome::End::ReadFailed, error);
    return copy(*input, destination, {});
}

CopyOutcome FileCopier::copy(SourceFile& source, const QString& destination, CopyMode mode) const
{
    QFileInfo existing(destination);
    TemporaryOutput output;
    if (!output.open(existing.absolutePath()))
        return ended(CopyOutcome::End::Failed, output.errorString());
    QFile& file = output.file();

    Interruption interruption(*this);
    BlockSalvage salvage(source, [&] { return interruption.any(); });
    const qint64 size = source.size();
    QByteArray block(qsizetype(m_chunkBytes), Qt::Uninitialized);
    qint64 written = 0;
    for (;;) {
        qint64 got = source.readAt(written, block.data(), m_chunkBytes);
        if (got < 0 && mode.salvage && written < size) {
            got = std::min(m_chunkBytes, size - written);
            if (!salvage.read(written, block.data(), got))
                return interruption.outcome();
        } else if (interruption.skipped()) {
            return interruption.outcome();
        } else if (got < 0) {
            return ended(CopyOutcome::End::ReadFailed, source.errorString());
        }
        if (got == 0)
            break;
        if (!writeAll(file, block.constData(), got))
            return ended(CopyOutcome::End::Failed, file.errorString());
        written += got;
        if (m_written)
            m_written(written);
        // A short block ends the file: the song in hand is then finished.
        if (got == m_chunkBytes && interruption.stopped())
            return interruption.outcome();
    }

    if (m_beforeCommit) {
        const QString failure = m_beforeCommit(file);
        if (!failure.isEmpty())
            return ended(CopyOutcome::End::Failed, failure);
    }
    CopyOutcome outcome;
    outcome.unreadable = salvage.unreadable();
    QString target = destination;
    if (!outcome.unreadable.isEmpty()) {
        if (mode.damagedDestination.isEmpty())
            return ended(CopyOutcome::End::ReadFailed, salvage.lastError());
        target = mode.damagedDestination;
    }
    if (!keepModificationTime(file, source.modified()))
        outcome.timeNotKept = file.errorString();
    existing.setFile(target);
    // A file system without permission bits (FAT, exFAT) gives every file the
    // same ones and refuses to change them: only bits that differ are set.
    if (existing.exists() && !existing.isDir() && mode.replace && existing.permissions() != file.permissions()
        && !file.setPermissions(existing.permissions()))
        return ended(CopyOutcome::End::Failed, file.errorString());
    switch (output.commit(target, mode.replace)) {
    case TemporaryOutput::Commit::Placed:
        return outcome;
    case TemporaryOutput::Commit::Occupied:
        return ended(CopyOutcome::End::Occupied);
    case TemporaryOutput::Commit::Failed:
        break;
    }
    return ended(CopyOutcome::End::Failed, output.errorString());
}

bool FileCopier::keepModificationTime(QFileDevice& file, const QDateTime& modified) const
{
    return file.setFileTime(modified, QFileDevice::FileModificationTime);
}
