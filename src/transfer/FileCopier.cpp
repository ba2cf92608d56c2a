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
    BlockSalvage salvage(
        source, [&] { return interruption.any(); }, mode.salvage ? m_retryBudget : nullptr);
    const qint64 size = source.size();
    QByteArray block(qsizetype(m_chunkBytes), Qt::Uninitialized);
    qint64 written = 0;
    // Each read is one read of the disk, and Skip and Cancel are asked as
    // soon as it returns: a stalling disk holds them for one read only.
    for (;;) {
        qint64 got = source.readAt(written, block.data(), m_chunkBytes);
        if (interruption.any())
            return interruption.outcome();
        if (got < 0 && mode.salvage && written < size) {
            got = salvage.read(written, block.data(), std::min(m_chunkBytes, size - written));
            if (got < 0)
                return interruption.outcome();
        } else if (got < 0) {
            return ended(CopyOutcome::End::ReadFailed, source.errorString());
        }
        if (got > 0 && !writeAll(file, block.constData(), got))
            return ended(CopyOutcome::End::Failed, file.errorString());
        written += got;
        if (got > 0 && m_written)
            m_written(written);
        if (got == 0 || salvage.gaveUp())
            break;
    }
    // What was read is kept; the rest of a song given up is not.
    if (salvage.gaveUp())
        salvage.giveUp(written, size);

    if (m_beforeCommit) {
        const QString failure = m_beforeCommit(file);
        if (!failure.isEmpty())
            return ended(CopyOutcome::End::Failed, failure);
    }
    CopyOutcome outcome;
    outcome.unreadable = salvage.unreadable();
    outcome.gaveUp = salvage.gaveUp();
    QString target = destination;
    if (!outcome.unreadable.isEmpty()) {
        if (mode.damagedDestination.isEmpty()) {
            CopyOutcome unkept = ended(CopyOutcome::End::ReadFailed, salvage.lastError());
            unkept.gaveUp = outcome.gaveUp;
            return unkept;
        }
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
