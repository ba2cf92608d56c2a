#pragma once

#include <QByteArray>
#include <QList>
#include <QtGlobal>

// One record of a database being written: its own bytes (the header; for a
// string record the whole record) and its children. The length field at
// offset 8 is filled in when the tree is laid out.
struct DbRecord
{
    // What the field at offset 8 holds: the total length of the record and
    // its children, or (list headers) the number of children.
    enum class Third { TotalLength, ChildCount };

    QByteArray bytes;
    QList<DbRecord> children;
    Third third = Third::TotalLength;

    // A zero-filled header of `headerLength` bytes with the tag and the
    // header length set.
    static DbRecord header(const char (&tag)[5], qint32 headerLength, Third third = Third::TotalLength);

    // Sets a little-endian field of the record's own bytes; a field past them
    // is not written.
    DbRecord& set32(qsizetype offset, qint32 value);
    DbRecord& set16(qsizetype offset, qint16 value);
    DbRecord& set8(qsizetype offset, quint8 value);
    DbRecord& set64(qsizetype offset, quint64 value);

    qsizetype size() const;

    // The record and its children laid out byte by byte. `offsets`, when
    // given, receives the start of every record in file order.
    QByteArray serialize(QList<qsizetype>* offsets = nullptr) const;

private:
    void appendTo(QByteArray& out, QList<qsizetype>* offsets) const;
};
