#include "CompressedDatabaseWriter.h"

#include <QtEndian>

#include <zlib.h>

namespace CompressedDatabaseWriter {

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

QByteArray write(const ITunesDbWriter::Database& database)
{
    return compress(ITunesDbWriter::write(database), database.mhbdHeaderLength);
}

} // namespace CompressedDatabaseWriter
