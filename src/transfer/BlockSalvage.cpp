#include "transfer/BlockSalvage.h"

#include "transfer/SourceFile.h"

#include <algorithm>
#include <cstring>

BlockSalvage::BlockSalvage(SourceFile& source, std::function<bool()> interrupted)
    : m_source(source)
    , m_interrupted(std::move(interrupted))
{}

bool BlockSalvage::read(qint64 offset, char* data, qint64 length)
{
    for (qint64 done = 0; done < length; done += kPieceBytes) {
        const qint64 piece = std::min(kPieceBytes, length - done);
        switch (readPiece(offset + done, data + done, piece)) {
        case Piece::Interrupted:
            return false;
        case Piece::Unreadable:
            std::memset(data + done, 0, size_t(piece));
            markUnreadable(offset + done, piece);
            break;
        case Piece::Read:
            break;
        }
    }
    return true;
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
        const bool read = readOnce(offset, data, length);
        if (m_interrupted && m_interrupted())
            return Piece::Interrupted;
        if (read)
            return Piece::Read;
    }
    return Piece::Unreadable;
}

// A piece that ends early (the file is shorter than it said) counts as
// unreadable: its bytes are not there to be had.
bool BlockSalvage::readOnce(qint64 offset, char* data, qint64 length)
{
    while (length > 0) {
        const qint64 got = m_source.readAt(offset, data, length);
        if (got <= 0) {
            m_lastError = m_source.errorString();
            return false;
        }
        offset += got;
        data += got;
        length -= got;
    }
    return true;
}

void BlockSalvage::markUnreadable(qint64 offset, qint64 length)
{
    if (!m_unreadable.isEmpty() && m_unreadable.back().end() == offset)
        m_unreadable.back().length += length;
    else
        m_unreadable.append({offset, length});
}
