#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// Databases built to cost the reader as much as they can: records as short
// as the walk allows (or shorter), each making a table entry, with numbers
// and texts that never repeat so that nothing can be shared, and counts that
// claim far more than the file holds. For memory tests and fuzzing seeds.
namespace HostileDatabase {

struct Shape
{
    QString name;
    QByteArray bytes;
    qint64 inflatedSize; // the size the walk sees: the bytes, or their inflated form
};

// Every shape at about `size` bytes (the compressed one inflates to that).
QList<Shape> shapes(qint64 size);

} // namespace HostileDatabase
