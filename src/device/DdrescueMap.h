#pragma once

#include "transfer/ByteRange.h"

#include <QByteArrayView>
#include <QList>
#include <QString>

#include <optional>

// What GNU ddrescue could not read of a disk, from the mapfile it keeps
// beside the image: the image holds zeros there. The file is plain text:
// "#" comment lines, a status line, then one "pos size status" line per
// block (positions in hex or decimal); every status but "+" is unreadable.
class DdrescueMap
{
public:
    // Refused (nullopt, with the line and what is wrong in `error`) when a
    // line is not a status line or a block line.
    static std::optional<DdrescueMap> parse(QByteArrayView text, QString* error);

    // The unreadable stretches of the image, sorted, neighbours joined.
    const QList<ByteRange>& unreadable() const { return m_unreadable; }
    // The first unreadable stretch that `range` touches; nullopt when none.
    std::optional<ByteRange> firstUnreadableIn(ByteRange range) const;

private:
    QList<ByteRange> m_unreadable;
};
