#include "transfer/BlockSalvage.h"

#include "transfer/SourceFile.h"

#include <algorithm>
#include <cstring>

BlockSalvage::BlockSalvage(SourceFile& source, std::function<bool()> interrupted, RetryBudget* budget)
    : m_source(source)
    , m_interrupted(std::move(interrupted))
    , m_budget(budget)
{}

qint64 BlockSalvage::read(qint64 offset, char* data, qint64 length)
{
    for (qint64 done = 0; done < length; done += kPieceBytes) {
        const qint64 piece = std::min(kPieceBytes, length - done);
        switch (readPiece(offset + done, data + done, piece)) {
        case Piece::Interrupted:
            return -1;
        case Piece::Unreadable:
            std::memset(data + done, 0, size_t(piece));
            markUnreadable(offset + done, piece);
            if (m_budget)
                m_budget->pieceUnreadable();
            break;
        case Piece::Read:
            if (m_budget)
                m_budget->pieceRead();
            break;
        }
        if (m_budget && (m_gaveUp = m_budget->spent()))
            return done + piece;
    }
    return length;
}

void BlockSalvage::giveUp(qint64 offset, qint64 end)
{
    if (end > offset)
        markUnreadable(offset, end - offset);
}

qint64 BlockSalvage::unreadableBytes() const
{
    qint64 total = 0;
    for (const ByteRange& range : m_unreadable)
        total += range.length;
    return total;
}

BlockSalvage::Piece BlockSalvage::readPiece(qint64 offset, char* data, qint64 length)
{
    for (int attempt = 0; attempt < kTries; ++attempt) {
        const Piece piece = readOnce(offset, data, length);
        if (piece != Piece::Unreadable || (m_budget && m_budget->spent()))
            return piece;
    }
    return Piece::Unreadable;
}

// Every read that returns is followed by the question whether to stop. A
// piece that ends early (the file is shorter than it said) counts as
// unreadable: its bytes are not there to be had.
BlockSalvage::Piece BlockSalvage::readOnce(qint64 offset, char* data, qint64 length)
{
    while (length > 0) {
        const qint64 begun = m_budget ? m_budget->now() : 0;
        const qint64 got = m_source.readAt(offset, data, length);
        if (m_budget)
            m_budget->readReturned(begun);
        if (m_interrupted && m_interrupted())
            return Piece::Interrupted;
        if (got <= 0) {
            m_lastError = m_source.errorString();
            return Piece::Unreadable;
        }
        offset += got;
        data += got;
        length -= got;
    }
    return Piece::Read;
}

void BlockSalvage::markUnreadable(qint64 offset, qint64 length)
{
    if (!m_unreadable.isEmpty() && m_unreadable.back().end() == offset)
        m_unreadable.back().length += length;
    else
        m_unreadable.append({offset, length});
}
