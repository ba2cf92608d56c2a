#pragma once

#include <QList>
#include <QtGlobal>

#include <algorithm>

// A hint that a large table just allocated will be written whole. Where the
// system offers it, the table's memory comes in large pages: a fresh page
// costs a fault when first written, and a table of 100,000 songs is written
// over some 8,000 small pages. Has no effect on what the memory holds.
namespace LargePages {

void prefer(const void* data, qint64 bytes);

// Makes the memory of [data, data + bytes) present at once where the system
// offers it: one call instead of a fault per page, which a virtual machine
// makes costly. Has no effect on what the memory holds.
void prefault(const void* data, qint64 bytes);

// Makes room for `count` more items at the end of `list`, to be written whole.
template <typename T> void reserve(QList<T>& list, qsizetype count)
{
    list.reserve(list.size() + count);
    prefer(list.constData() + list.size(), count * qint64(sizeof(T)));
}

// Makes the room for the next `count` items of `list` (no more than it has)
// present before they are written: done a part at a time as a table grows,
// so that room reserved but never used costs no memory.
template <typename T> void prefaultNext(const QList<T>& list, qsizetype count)
{
    const qsizetype room = std::min(count, list.capacity() - list.size());
    if (room > 0)
        prefault(list.constData() + list.size(), room * qint64(sizeof(T)));
}

} // namespace LargePages
