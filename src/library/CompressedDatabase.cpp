#include "library/CompressedDatabase.h"

#include <QtEndian>

#include <zlib.h>

#include <algorithm>

namespace CompressedDatabase {

namespace {

constexpr qint64 kChunk = 1 << 20;
// Far above any real database; keeps a crafted stream from exhausting memory.
constexpr qint64 kMaxInflatedSize = qint64(1) << 30;

} // namespace

bool isCompressed(QByteArrayView database, qint64 headerLength)
{
    if (headerLength < 12 || database.size() < headerLength + 2)
        return false;
    const auto cmf = static_cast<uchar>(database[headerLength]);
    const auto flg = static_cast<uchar>(database[headerLength + 1]);
    return (cmf & 0x0F) == Z_DEFLATED && (cmf >> 4) <= 7 && (cmf * 256 + flg) % 31 == 0;
}

QByteArray inflate(QByteArrayView database, qint64 headerLength, const YieldFn& yield)
{
    QByteArray result(database.first(headerLength).toByteArray());
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK)
        return result;
    QByteArrayView input = database.sliced(headerLength);
    int status = Z_OK;
    while (status == Z_OK && result.size() < kMaxInflatedSize) {
        // zlib counts in 32-bit units; feed large inputs in pieces.
        if (stream.avail_in == 0 && !input.isEmpty()) {
            const qint64 piece = std::min<qint64>(input.size(), kChunk);
            stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(input.data()));
            stream.avail_in = static_cast<uInt>(piece);
            input = input.sliced(piece);
        }
        const qint64 before = result.size();
        result.resize(before + kChunk);
        stream.next_out = reinterpret_cast<Bytef*>(result.data() + before);
        stream.avail_out = static_cast<uInt>(kChunk);
        status = ::inflate(&stream, Z_NO_FLUSH);
        result.resize(before + kChunk - stream.avail_out);
        if (status == Z_BUF_ERROR && stream.avail_in == 0 && !input.isEmpty())
            status = Z_OK;
        if (yield)
            yield();
    }
    inflateEnd(&stream);
    return result;
}

QByteArray compress(QByteArrayView plainDatabase, qint64 headerLength)
{
    const QByteArrayView body = plainDatabase.sliced(headerLength);
    uLongf bound = compressBound(static_cast<uLong>(body.size()));
    QByteArray packed(bound, Qt::Uninitialized);
    compress2(reinterpret_cast<Bytef*>(packed.data()), &bound, reinterpret_cast<const Bytef*>(body.data()),
              static_cast<uLong>(body.size()), Z_BEST_SPEED);
    packed.resize(static_cast<qsizetype>(bound));
    QByteArray result = plainDatabase.first(headerLength).toByteArray() + packed;
    if (headerLength >= 12)
        qToLittleEndian<qint32>(static_cast<qint32>(result.size()), result.data() + 8);
    return result;
}

} // namespace CompressedDatabase
