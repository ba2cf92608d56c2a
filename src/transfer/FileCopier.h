#pragma once

#include "library/YieldFn.h"

#include <QDateTime>
#include <QString>

#include <functional>

class QFileDevice;
class SourceFiles;

// How one copy ended.
struct CopyOutcome
{
    enum class End { Copied, Failed, Stopped };

    End end = End::Copied;
    QString failure;     // the platform's description when Failed
    QString timeNotKept; // set when the copy is complete but kept no time

    bool copied() const { return end == End::Copied; }
};

// Copies one song in chunks, handing over to the event loop between chunks
// so that the window stays live during a long file, and stopping there when
// asked. The copy goes to a temporary file beside the destination
// (TemporaryOutput) and replaces the destination only when complete: a failed
// or stopped copy leaves an existing file as it was and no partial file
// behind. The copy keeps the source's modification time; a file it replaces
// keeps its permission bits and is replaced only once the new data is on
// disk, so a crash leaves the old file or the new one.
class FileCopier
{
public:
    static constexpr qint64 kDefaultChunkBytes = qint64(256) << 10;

    explicit FileCopier(YieldFn yield = {}, std::function<bool()> stopRequested = {},
                        qint64 chunkBytes = kDefaultChunkBytes);
    virtual ~FileCopier() = default;

    // Told the bytes written so far after every chunk.
    using WrittenFn = std::function<void(qint64 written)>;
    void setWrittenListener(WrittenFn written) { m_written = std::move(written); }
    // Where the source is opened and read; null reads the file itself.
    void setSources(SourceFiles* sources) { m_sources = sources; }
    // Asked after every block read returns: true fails the copy with `why`.
    void setSkipCheck(std::function<bool()> skipRequested, QString why)
    {
        m_skipRequested = std::move(skipRequested);
        m_skipped = std::move(why);
    }

    // Paths are file-system paths.
    CopyOutcome copy(const QString& source, const QString& destination) const;

protected:
    // Sets the modification time of the open copy.
    virtual bool keepModificationTime(QFileDevice& file, const QDateTime& modified) const;

private:
    YieldFn m_yield;
    std::function<bool()> m_stopRequested;
    qint64 m_chunkBytes;
    WrittenFn m_written;
    SourceFiles* m_sources = nullptr;
    std::function<bool()> m_skipRequested;
    QString m_skipped;
};
