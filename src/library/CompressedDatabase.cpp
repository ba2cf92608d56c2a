#include "library/CompressedDatabase.h"

#include "library/DatabaseBytes.h"

#include <zlib.h>

#include <algorithm>

namespace CompressedDatabase {

namespace {

constexpr qint64 kChunk = 1 << 20;

} // namespace

bool isCompressed(QByteArrayView database, qint64 headerLength)
{
    if (headerLength < 12 || database.size() < headerLength + 2)
        return false;
    const auto cmf = static_cast<uchar>(database[headerLength]);
    const auto flg = static_cast<uchar>(database[headerLength + 1]);
    return (cmf & 0x0F) == Z_DEFLATED && (cmf >> 4) <= 7 && (cmf * 256 + flg) % 31 == 0;
}

Inflated inflate(DatabaseBytes& database, qint64 headerLength, const YieldFn& yield)
{
    Inflated inflated;
    const uchar* header = database.at(0, headerLength);
    if (!header)
        return inflated;
    inflated.bytes = QByteArray(reinterpret_cast<const char*>(header), headerLength);
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK)
        return inflated;
    QByteArray& result = inflated.bytes;
    qint64 inputPos = headerLength;
    int status = Z_OK;
    while (status == Z_OK && result.size() < kMaxInflatedSize) {
        // zlib counts in 32-bit units, and the file is read in windows: feed
        // the input a piece at a time.
        if (stream.avail_in == 0 && inputPos < database.size()) {
            const qint64 piece = std::min<qint64>(database.size() - inputPos, kChunk);
            const uchar* input = database.at(inputPos, piece);
            if (!input)
                break;
            stream.next_in = const_cast<Bytef*>(input);
            stream.avail_in = static_cast<uInt>(piece);
            inputPos += piece;
        }
        const qint64 before = result.size();
        result.resize(before + kChunk);
        stream.next_out = reinterpret_cast<Bytef*>(result.data() + before);
        stream.avail_out = static_cast<uInt>(kChunk);
        status = ::inflate(&stream, Z_NO_FLUSH);
        result.resize(before + kChunk - stream.avail_out);
        if (status == Z_BUF_ERROR && stream.avail_in == 0 && inputPos < database.size())
            status = Z_OK;
        if (yield)
            yield();
    }
    inflated.complete = status == Z_STREAM_END;
    inflateEnd(&stream);
    return inflated;
}

} // namespace CompressedDatabase
