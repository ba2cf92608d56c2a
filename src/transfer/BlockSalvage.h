#pragma once

#include "transfer/ByteRange.h"

#include <QList>
#include <QString>

#include <functional>

class SourceFile;

// Reads a block that failed as a whole again in small pieces, each tried a
// few times, so that a bad sector costs only its own bytes. A piece that
// stays unreadable is filled with zeros (a player skips it as a short gap)
// and listed; neighbouring unreadable pieces are listed as one stretch.
class BlockSalvage
{
public:
    static constexpr qint64 kPieceBytes = 4096;
    static constexpr int kTries = 3;

    // `interrupted` is asked after every read returns; true ends the salvage.
    explicit BlockSalvage(SourceFile& source, std::function<bool()> interrupted = {});

    // Fills `length` bytes at `data` from `offset`. False when interrupted.
    bool read(qint64 offset, char* data, qint64 length);

    const QList<ByteRange>& unreadable() const { return m_unreadable; }
    qint64 unreadableBytes() const;
    // Why the last unreadable piece failed, as the source said right then.
    QString lastError() const { return m_lastError; }

private:
    enum class Piece { Read, Unreadable, Interrupted };
    Piece readPiece(qint64 offset, char* data, qint64 length);
    bool readOnce(qint64 offset, char* data, qint64 length);
    void markUnreadable(qint64 offset, qint64 length);

    SourceFile& m_source;
    std::function<bool()> m_interrupted;
    QList<ByteRange> m_unreadable;
    QString m_lastError;
};
