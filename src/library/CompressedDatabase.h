#pragma once

#include "library/YieldFn.h"

#include <QByteArray>
#include <QByteArrayView>

class DatabaseBytes;

// The compressed database form of newer iPods (iTunesCDB): the database
// header stored plain, then one zlib stream that inflates to the records
// that follow it.
namespace CompressedDatabase {

// True when the bytes after a header of `headerLength` bytes begin a zlib
// stream rather than a record (every record tag begins with "mh", which is
// never a zlib stream header).
bool isCompressed(QByteArrayView database, qint64 headerLength);

// The largest inflated database kept: five times the largest real one (about
// 100,000 tracks, under 200 MB), so that a crafted stream cannot claim more.
constexpr qint64 kMaxInflatedSize = qint64(1) << 30;

struct Inflated
{
    QByteArray bytes;      // the header followed by the inflated stream
    bool complete = false; // false: the stream was damaged, cut off or too large
};

// Inflates the database, reading the compressed bytes a piece at a time. A
// damaged or cut-off stream gives what could be inflated before the damage.
Inflated inflate(DatabaseBytes& database, qint64 headerLength, const YieldFn& yield = {});

} // namespace CompressedDatabase
