#pragma once

#include "library/YieldFn.h"

#include <QByteArray>
#include <QByteArrayView>

// The compressed database form of newer iPods (iTunesCDB): the database
// header stored plain, then one zlib stream that inflates to the records
// that follow it.
namespace CompressedDatabase {

// True when the bytes after a header of `headerLength` bytes begin a zlib
// stream rather than a record (every record tag begins with "mh", which is
// never a zlib stream header).
bool isCompressed(QByteArrayView database, qint64 headerLength);

// The header followed by the inflated stream. A damaged or cut-off stream
// gives what could be inflated before the damage.
QByteArray inflate(QByteArrayView database, qint64 headerLength, const YieldFn& yield = {});

// The compressed form of a plain database whose first record has a header
// of `headerLength` bytes; the header's total length becomes the file size.
QByteArray compress(QByteArrayView plainDatabase, qint64 headerLength);

} // namespace CompressedDatabase
