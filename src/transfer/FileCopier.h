#pragma once

#include "library/YieldFn.h"

#include <QString>

#include <functional>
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

    // Told the bytes written so far after every chunk.
    using WrittenFn = std::function<void(qint64 written)>;

    explicit FileCopier(YieldFn yield = {}, qint64 chunkBytes = kDefaultChunkBytes);

    void setWrittenListener(WrittenFn written) { m_written = std::move(written); }

    // Paths are file-system paths. Returns the platform's description of the
    // failure, or nothing on success.
    std::optional<QString> copy(const QString& source, const QString& destination) const;

private:
    YieldFn m_yield;
    qint64 m_chunkBytes;
    WrittenFn m_written;
};
