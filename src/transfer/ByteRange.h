#pragma once

#include <QtGlobal>

// A stretch of a file: `length` bytes from `offset`.
struct ByteRange
{
    qint64 offset = 0;
    qint64 length = 0;

    qint64 end() const { return offset + length; }
    bool operator==(const ByteRange&) const = default;
};
