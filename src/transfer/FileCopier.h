#pragma once

#include "library/YieldFn.h"

#include <QString>

#include <optional>

// Copies one song in chunks, handing over to the event loop between chunks
// so that the window stays live during a long file. The copy goes to a
// temporary file beside the destination and replaces the destination only
// when complete: a failed copy leaves an existing file as it was and no
// partial file behind. The copy keeps the source's modification time.
class FileCopier
{
public:
    static constexpr qint64 kDefaultChunkBytes = qint64(256) << 10;

    // `stopRequested` is asked after each hand-over between chunks: true ends
    // the copy there, its temporary file removed, as a failure.
    explicit FileCopier(YieldFn yield = {}, qint64 chunkBytes = kDefaultChunkBytes, StopFn stopRequested = {});

    // Paths are file-system paths. Returns the platform's description of the
    // failure, or nothing on success.
    std::optional<QString> copy(const QString& source, const QString& destination) const;

private:
    YieldFn m_yield;
    qint64 m_chunkBytes;
    StopFn m_stopRequested;
};
