#pragma once

#include "library/ShuffleSd.h"

#include <QByteArrayView>
#include <QList>
#include <QString>

// The iTunesStats file an iPod shuffle writes beside its iTunesSD: for each
// song, in the same order, what was played and skipped and where playback
// stopped. 1st/2nd generation: a 6-byte header with the entry count, then
// entries of little-endian 3-byte numbers (entry length, bookmark, two
// unknown, play count, skip count). 3rd/4th generation: the same with 4-byte
// numbers and the last time played (seconds since 1904) after the skips.
// Each entry says its own length, which is followed.
namespace ShuffleStats {

struct Entry
{
    qint32 playCount = 0;
    qint32 skipCount = 0;
    qint64 lastPlayed = 0; // seconds since 1970 UTC; 0 for never or not kept
    qint32 bookmarkMs = 0;
};

struct Parsed
{
    QList<Entry> entries;
    QString damage; // empty when the file fit its layout
};

Parsed parse(QByteArrayView bytes, ShuffleSd::Generation generation);

} // namespace ShuffleStats
