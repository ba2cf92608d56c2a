#pragma once

#include "transfer/ByteRange.h"
#include "transfer/RetryBudget.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

class QFileDevice;
class SourceFile;

// How one copy ended. A read that fails (ReadFailed) is the iPod's fault,
// any other failure (Failed) the output's; Occupied: a file appeared at a
// destination that was not to be replaced, and was kept.
struct CopyOutcome
{
    enum class End { Copied, Failed, ReadFailed, Skipped, Stopped, Occupied };

    End end = End::Copied;
    QString failure;             // the platform's description when Failed or ReadFailed
    QString timeNotKept;         // set when the copy is complete but kept no time
    QList<ByteRange> unreadable; // a salvaged copy: the stretches written as zeros or left out
    // The retries ran out: the copy holds what was read up to there.
    std::optional<RetryBudget::Reason> gaveUp;

    bool copied() const { return end == End::Copied; }
};

// How a copy reads and where it goes.
struct CopyMode
{
    // Read failures are salvaged (BlockSalvage) instead of ending the copy.
    bool salvage = false;
    // A file at the destination is replaced; otherwise it is kept (Occupied).
    bool replace = true;
    // Where a salvaged copy with unreadable parts goes; empty: such a copy
    // is not kept and ends as ReadFailed.
    QString damagedDestination;
};

// Copies one song block by block, stopping after any read when asked. The copy
// goes to a temporary file beside the destination (TemporaryOutput), is
// flushed to its disk and only then given its name: a failed or stopped copy
// leaves an existing file as it was and no partial file behind, and a copy
// reported copied survives an unplug right after. The copy keeps the
// source's modification time; a file it replaces keeps its permission bits.
class FileCopier
{
public:
    static constexpr qint64 kDefaultChunkBytes = qint64(64) << 10;

    explicit FileCopier(std::function<bool()> stopRequested = {}, qint64 chunkBytes = kDefaultChunkBytes);
    virtual ~FileCopier() = default;

    // Told the bytes read and written so far after every block.
    using WrittenFn = std::function<void(qint64 written)>;
    void setWrittenListener(WrittenFn written) { m_written = std::move(written); }
    // Asked after every read returns; true fails the copy as Skipped.
    void setSkipCheck(std::function<bool()> skipRequested) { m_skipRequested = std::move(skipRequested); }
    // Bounds the salvage of a failing song; none: every piece is tried.
    void setRetryBudget(RetryBudget* budget) { m_retryBudget = budget; }

    // A step given the complete copy, open for reading and writing, before it
    // gets its name; a text it returns fails the copy with that reason.
    using BeforeCommitFn = std::function<QString(QFileDevice& file)>;
    void setBeforeCommit(BeforeCommitFn step) { m_beforeCommit = std::move(step); }

    // Paths are file-system paths; the source is opened as a QtSourceFiles.
    CopyOutcome copy(const QString& source, const QString& destination) const;
    CopyOutcome copy(SourceFile& source, const QString& destination, CopyMode mode) const;

protected:
    // Sets the modification time of the open copy.
    virtual bool keepModificationTime(QFileDevice& file, const QDateTime& modified) const;

private:
    class Interruption;

    std::function<bool()> m_stopRequested;
    std::function<bool()> m_skipRequested;
    qint64 m_chunkBytes;
    WrittenFn m_written;
    BeforeCommitFn m_beforeCommit;
    RetryBudget* m_retryBudget = nullptr;
};
