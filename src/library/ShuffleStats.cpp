#include "library/ShuffleStats.h"

#include "library/MacTime.h"

#include <QtEndian>

#include <algorithm>

namespace ShuffleStats {

namespace {

// The old layout's fields, each 3 bytes; the newer one's, each 4.
struct Layout
{
    qsizetype header;
    qsizetype field;
    int fields; // in the shortest entry
};

constexpr Layout kOld{6, 3, 6};
constexpr Layout kNew{8, 4, 7};

// The old bookmark counts in units of 256 ms.
constexpr qint64 kOldBookmarkUnitMs = 256;

qint64 number(QByteArrayView bytes, qsizetype at, qsizetype width)
{
    const auto* p = reinterpret_cast<const uchar*>(bytes.data()) + at;
    return width == 3 ? (qint64(p[0]) | (qint64(p[1]) << 8) | (qint64(p[2]) << 16)) : qFromLittleEndian<quint32>(p);
}

qint32 clamped(qint64 value)
{
    return static_cast<qint32>(std::clamp<qint64>(value, 0, INT32_MAX));
}

} // namespace

Parsed parse(QByteArrayView bytes, ShuffleSd::Generation generation)
{
    const Layout layout = generation == ShuffleSd::Generation::Third ? kNew : kOld;
    Parsed parsed;
    if (bytes.size() < layout.header) {
        parsed.damage = QStringLiteral("it is too short");
        return parsed;
    }
    const qint64 count = number(bytes, 0, layout.field);
    const qsizetype least = layout.field * layout.fields;
    if (count > (bytes.size() - layout.header) / least) {
        parsed.damage = QStringLiteral("it lists %1 entries, more than its length holds").arg(count);
        return parsed;
    }
    qsizetype at = layout.header;
    for (qint64 i = 0; i < count; ++i) {
        const qint64 length = at + least <= bytes.size() ? number(bytes, at, layout.field) : 0;
        if (length < least || length > bytes.size() - at) {
            parsed.damage = QStringLiteral("entry %1 does not fit the file").arg(i + 1);
            parsed.entries.clear();
            return parsed;
        }
        const auto field = [&](int n) { return number(bytes, at + n * layout.field, layout.field); };
        Entry entry;
        entry.bookmarkMs = clamped(layout.field == 3 ? field(1) * kOldBookmarkUnitMs : field(1));
        entry.playCount = clamped(field(4));
        entry.skipCount = clamped(field(5));
        if (layout.fields > 6)
            entry.lastPlayed = MacTime::toUnix(static_cast<quint32>(field(6)));
        parsed.entries.append(entry);
        at += length;
    }
    return parsed;
}

} // namespace ShuffleStats
