#include "library/DbRecord.h"

#include <QtEndian>

#include <algorithm>

DbRecord DbRecord::header(const char (&tag)[5], qint32 headerLength, Third third)
{
    DbRecord record;
    record.bytes = QByteArray(qMax(headerLength, 12), '\0');
    std::copy(tag, tag + 4, record.bytes.begin());
    record.third = third;
    return record.set32(4, headerLength);
}

DbRecord& DbRecord::set32(qsizetype offset, qint32 value)
{
    if (offset >= 0 && offset + 4 <= bytes.size())
        qToLittleEndian(value, bytes.data() + offset);
    return *this;
}

DbRecord& DbRecord::set16(qsizetype offset, qint16 value)
{
    if (offset >= 0 && offset + 2 <= bytes.size())
        qToLittleEndian(value, bytes.data() + offset);
    return *this;
}

DbRecord& DbRecord::set8(qsizetype offset, quint8 value)
{
    if (offset >= 0 && offset < bytes.size())
        bytes[offset] = static_cast<char>(value);
    return *this;
}

DbRecord& DbRecord::set64(qsizetype offset, quint64 value)
{
    if (offset >= 0 && offset + 8 <= bytes.size())
        qToLittleEndian(value, bytes.data() + offset);
    return *this;
}

qsizetype DbRecord::size() const
{
    qsizetype total = bytes.size();
    for (const DbRecord& child : children)
        total += child.size();
    return total;
}

QByteArray DbRecord::serialize(QList<qsizetype>* offsets) const
{
    QByteArray out;
    out.reserve(size());
    appendTo(out, offsets);
    return out;
}

void DbRecord::appendTo(QByteArray& out, QList<qsizetype>* offsets) const
{
    const qsizetype start = out.size();
    if (offsets)
        offsets->append(start);
    out.append(bytes);
    for (const DbRecord& child : children)
        child.appendTo(out, offsets);
    if (bytes.size() >= 12) {
        const qint64 third = this->third == Third::TotalLength ? out.size() - start : children.size();
        qToLittleEndian(static_cast<qint32>(third), out.data() + start + 8);
    }
}
