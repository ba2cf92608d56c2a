#include "library/artwork/ArtworkDbParser.h"

#include <QStringDecoder>
#include <QtEndian>

#include <algorithm>
#include <functional>

namespace ArtworkDbParser {

namespace {

// The smallest headers that hold the fields read from them.
constexpr qint64 kChunkMin = 12;
constexpr qint64 kSectionMin = 14;
constexpr qint64 kPictureMin = 28;
constexpr qint64 kPropertyMin = 14;
constexpr qint64 kSlotMin = 36;
constexpr qint64 kFormatMin = 24;
constexpr qint64 kStringBody = 36;
constexpr quint16 kImageSection = 1;
constexpr quint16 kFileSection = 3;
constexpr quint16 kContainer = 2;
constexpr quint16 kString = 3;

// A chunk: its tag and header length at +0 and +4, and at +8 either its
// total length or (lists) a count.
struct Chunk
{
    qint64 pos = 0;
    qint64 headerLength = 0;
    qint64 end = 0; // the end of the chunk and its children
};

class Walk
{
public:
    Walk(QByteArrayView bytes, ArtworkReport& report) : m_bytes(bytes), m_report(report) {}

    ArtworkIndex run();

private:
    quint16 u16(qint64 pos) const { return qFromLittleEndian<quint16>(m_bytes.data() + pos); }
    quint32 u32(qint64 pos) const { return qFromLittleEndian<quint32>(m_bytes.data() + pos); }
    quint64 u64(qint64 pos) const { return qFromLittleEndian<quint64>(m_bytes.data() + pos); }
    bool hasTag(qint64 pos, const char* tag) const { return m_bytes.sliced(pos, 4) == QByteArrayView(tag, 4); }

    // The chunk at `pos` when its tag is `tag`, its header holds at least
    // `minHeader` bytes and it ends by `limit`. A list's extent is its
    // parent's rest, since its third field is a count.
    bool chunk(qint64 pos, qint64 limit, const char* tag, qint64 minHeader, bool isList, Chunk& out);
    bool damage(qint64 pos);
    bool readSections(const Chunk& file);
    // The list chunk `listTag` at `pos` and the children its count names,
    // each a `childTag` chunk of at least `minChild` header bytes given to
    // `read`. A child that is missing or that `read` refuses is damage; the
    // walk ends there.
    void readList(qint64 pos, qint64 limit, const char* listTag, const char* childTag, qint64 minChild,
                  const std::function<bool(const Chunk&)>& read);
    bool readPicture(const Chunk& picture);
    bool readContainer(const Chunk& property, ArtworkPicture& picture);
    QString readFileName(const Chunk& slot);
    bool readFormat(const Chunk& format);

    QByteArrayView m_bytes;
    ArtworkReport& m_report;
    ArtworkIndex m_index;
};

bool Walk::chunk(qint64 pos, qint64 limit, const char* tag, qint64 minHeader, bool isList, Chunk& out)
{
    if (pos < 0 || limit > m_bytes.size() || pos + qMax(minHeader, kChunkMin) > limit || !hasTag(pos, tag))
        return false;
    const qint64 headerLength = u32(pos + 4);
    if (headerLength < minHeader || pos + headerLength > limit)
        return false;
    const qint64 total = isList ? limit - pos : qint64(u32(pos + 8));
    if (total < headerLength || pos + total > limit)
        return false;
    out = {pos, headerLength, pos + total};
    return true;
}

bool Walk::damage(qint64 pos)
{
    if (m_report.damagedAt < 0)
        m_report.damagedAt = pos;
    return false;
}

ArtworkIndex Walk::run()
{
    Chunk file;
    if (!chunk(0, m_bytes.size(), "mhfd", kChunkMin, true, file)) {
        m_report.isArtworkDb = m_bytes.size() >= 4 && hasTag(0, "mhfd");
        if (m_report.isArtworkDb)
            damage(0);
        return {};
    }
    m_report.isArtworkDb = true;
    // The file length, when it fits, leaves out whatever follows the database.
    const qint64 length = u32(8);
    if (length >= file.headerLength && length <= file.end)
        file.end = length;
    readSections(file);
    m_report.pictureCount = m_index.pictures.size();
    return std::move(m_index);
}

bool Walk::readSections(const Chunk& file)
{
    for (qint64 pos = file.pos + file.headerLength; pos < file.end;) {
        Chunk section;
        if (!chunk(pos, file.end, "mhsd", kSectionMin, false, section))
            return damage(pos);
        const qint64 listPos = section.pos + section.headerLength;
        switch (u16(section.pos + 12)) {
        case kImageSection:
            readList(listPos, section.end, "mhli", "mhii", kPictureMin,
                     [this](const Chunk& picture) { return readPicture(picture); });
            break;
        case kFileSection:
            readList(listPos, section.end, "mhlf", "mhif", kFormatMin,
                     [this](const Chunk& format) { return readFormat(format); });
            break;
        default:
            break; // the album list holds nothing for cover art
        }
        pos = section.end;
    }
    return true;
}

void Walk::readList(qint64 pos, qint64 limit, const char* listTag, const char* childTag, qint64 minChild,
                    const std::function<bool(const Chunk&)>& read)
{
    Chunk list;
    if (!chunk(pos, limit, listTag, kChunkMin, true, list)) {
        damage(pos);
        return;
    }
    qint64 at = list.pos + list.headerLength;
    // A count past what the rest of the list can hold walks only as far as
    // the bytes go, however large it claims to be.
    const qint64 count = std::min<qint64>(u32(list.pos + 8), (limit - at) / minChild + 1);
    for (qint64 i = 0; i < count; ++i) {
        Chunk child;
        if (!chunk(at, limit, childTag, minChild, false, child) || !read(child)) {
            damage(at);
            return;
        }
        at = child.end;
    }
}

bool Walk::readPicture(const Chunk& chunk)
{
    ArtworkPicture picture;
    picture.id = u32(chunk.pos + 16);
    picture.songId = u64(chunk.pos + 20);
    // Children follow in no fixed order; only the containers say where pixels are.
    for (qint64 pos = chunk.pos + chunk.headerLength; pos < chunk.end;) {
        Chunk property;
        if (!this->chunk(pos, chunk.end, "mhod", kPropertyMin, false, property))
            return false;
        if (u16(property.pos + 12) == kContainer && !readContainer(property, picture))
            return false;
        pos = property.end;
    }
    m_index.pictures.append(std::move(picture));
    return true;
}

bool Walk::readContainer(const Chunk& property, ArtworkPicture& picture)
{
    Chunk slot;
    if (!chunk(property.pos + property.headerLength, property.end, "mhni", kSlotMin, false, slot))
        return false;
    ArtworkSlot size;
    size.formatId = u32(slot.pos + 16);
    size.offset = u32(slot.pos + 20);
    size.byteCount = u32(slot.pos + 24);
    size.verticalPadding = qint16(u16(slot.pos + 28));
    size.horizontalPadding = qint16(u16(slot.pos + 30));
    size.height = u16(slot.pos + 32);
    size.width = u16(slot.pos + 34);
    size.file = readFileName(slot);
    picture.sizes.append(size);
    return true;
}

QString Walk::readFileName(const Chunk& slot)
{
    for (qint64 pos = slot.pos + slot.headerLength; pos < slot.end;) {
        Chunk property;
        if (!chunk(pos, slot.end, "mhod", kPropertyMin, false, property))
            return {};
        if (u16(property.pos + 12) == kString && property.end - property.pos >= kStringBody) {
            const qint64 length = u32(property.pos + 24);
            if (length > kMaxFileNameBytes || property.pos + kStringBody + length > property.end)
                return {};
            const char* text = m_bytes.data() + property.pos + kStringBody;
            // 2 is UTF-16LE; the byte-swapped databases of phones write UTF-8.
            const auto encoding = m_bytes[property.pos + 28] == 2 ? QStringConverter::Utf16LE : QStringConverter::Utf8;
            return QStringDecoder(encoding)(QByteArrayView(text, length));
        }
        pos = property.end;
    }
    return {};
}

bool Walk::readFormat(const Chunk& format)
{
    m_index.slotBytesByFormat.insert(u32(format.pos + 16), u32(format.pos + 20));
    return true;
}

} // namespace

ArtworkIndex parse(QByteArrayView bytes, ArtworkReport& report)
{
    return Walk(bytes, report).run();
}

} // namespace ArtworkDbParser
