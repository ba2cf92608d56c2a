#pragma once

#include "transfer/ByteRange.h"
#include "transfer/RetryBudget.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

class SourceFile;

// Reads a block that failed as a whole again in small pieces, each tried a
// few times, so that a bad sector costs only its own bytes. A piece that
// stays unreadable is filled with zeros (a player skips it as a short gap)
// and listed; neighbouring unreadable pieces are listed as one stretch. A
// retry budget, when given, ends the salvage early (the rest of the song is
// given up).
class BlockSalvage
{
public:
    static constexpr qint64 kPieceBytes = 4096;
    static constexpr int kTries = 3;

    // `interrupted` is asked after every read returns; true ends the salvage.
    explicit BlockSalvage(SourceFile& source, std::function<bool()> interrupted = {}, RetryBudget* budget = nullptr);

    // Fills `length` bytes at `data` from `offset`: the count filled, fewer
    // than `length` when the budget ran out (gaveUp() says why), -1 when
    // interrupted.
    qint64 read(qint64 offset, char* data, qint64 length);
    // Lists the bytes from `offset` to `end` as unreadable without reading them.
    void giveUp(qint64 offset, qint64 end);

    const QList<ByteRange>& unreadable() const { return m_unreadable; }
    qint64 unreadableBytes() const;
    // Why the last unreadable piece failed, as the source said right then.
    QString lastError() const { return m_lastError; }
    std::optional<RetryBudget::Reason> gaveUp() const { return m_gaveUp; }

private:
    enum class Piece { Read, Unreadable, Interrupted };
    Piece readPiece(qint64 offset, char* data, qint64 length);
    Piece readOnce(qint64 offset, char* data, qint64 length);
    void markUnreadable(qint64 offset, qint64 length);

    SourceFile& m_source;
    std::function<bool()> m_interrupted;
    RetryBudget* m_budget;
    QList<ByteRange> m_unreadable;
    QString m_lastError;
    std::optional<RetryBudget::Reason> m_gaveUp;
};
