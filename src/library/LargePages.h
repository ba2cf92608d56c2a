#pragma once

#include <QList>
#include <QtGlobal>

// A hint that a large table just allocated will be written whole. Where the
// system offers it, the table's memory comes in large pages: a fresh page
// costs a fault when first written, and a table of 100,000 songs is written
// over some 8,000 small pages. Has no effect on what the memory holds.
namespace LargePages {

void prefer(const void* data, qint64 bytes);

// Makes room for `count` more items at the end of `list`, to be written whole.
template <typename T> void reserve(QList<T>& list, qsizetype count)
{
    list.reserve(list.size() + count);
    prefer(list.constData() + list.size(), count * qint64(sizeof(T)));
}

} // namespace LargePages
