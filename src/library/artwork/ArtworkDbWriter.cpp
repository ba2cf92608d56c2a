#include "library/artwork/ArtworkDbWriter.h"

#include "core/WholeFileWriter.h"
#include "library/DbRecord.h"

#include <QDir>
#include <QtEndian>

namespace {

using Pixels = ArtworkFormat::Pixels;

quint16 packed(const uchar* rgb, Pixels pixels)
{
    if (pixels == Pixels::Rgb555Little)
        return quint16(0x8000 | ((rgb[0] >> 3) << 10) | ((rgb[1] >> 3) << 5) | (rgb[2] >> 3));
    return quint16(((rgb[0] >> 3) << 11) | ((rgb[1] >> 2) << 5) | (rgb[2] >> 3));
}

qint64 quadrantIndex(int x, int y)
{
    qint64 index = 0;
    for (int bit = 0; bit < 16; ++bit)
        index |= (qint64((y >> bit) & 1) << (2 * bit)) | (qint64((x >> bit) & 1) << (2 * bit + 1));
    return index;
}

DbRecord fileNameRecord(const QString& name)
{
    QByteArray text(reinterpret_cast<const char*>(name.utf16()), name.size() * 2);
    DbRecord record = DbRecord::header("mhod", 0x18);
    record.set16(12, 3);
    record.bytes.resize(36, '\0');
    record.set32(24, qint32(text.size()));
    record.bytes[28] = 2; // UTF-16LE
    text.resize((text.size() + 3) / 4 * 4, '\0');
    record.bytes.append(text);
    return record;
}

DbRecord pictureRecord(const ArtworkPicture& picture)
{
    DbRecord record = DbRecord::header("mhii", 0x98);
    record.set32(12, qint32(picture.sizes.size())).set32(16, qint32(picture.id));
    record.set32(20, qint32(picture.songId)).set32(24, qint32(picture.songId >> 32));
    for (const ArtworkSlot& slot : picture.sizes) {
        DbRecord where = DbRecord::header("mhni", 0x4c);
        where.set32(12, 1).set32(16, qint32(slot.formatId)).set32(20, qint32(slot.offset));
        where.set32(24, qint32(slot.byteCount)).set16(28, slot.verticalPadding).set16(30, slot.horizontalPadding);
        where.set16(32, qint16(slot.height)).set16(34, qint16(slot.width));
        where.children.append(fileNameRecord(slot.file));
        DbRecord container = DbRecord::header("mhod", 0x18);
        container.set16(12, 2);
        container.children.append(where);
        record.children.append(container);
    }
    return record;
}

DbRecord section(qint16 index, DbRecord list)
{
    DbRecord record = DbRecord::header("mhsd", 0x60);
    record.set16(12, index);
    record.children.append(std::move(list));
    return record;
}

} // namespace

CoverPixels ArtworkDbWriter::scaledToFit(const CoverPixels& cover, int side)
{
    const int longer = qMax(cover.width, cover.height);
    if (longer <= 0)
        return {};
    CoverPixels out;
    out.width = qMax(1, cover.width * side / longer);
    out.height = qMax(1, cover.height * side / longer);
    out.rgb.resize(qsizetype(out.width) * out.height * 3);
    for (int y = 0; y < out.height; ++y) {
        for (int x = 0; x < out.width; ++x) {
            const qsizetype from =
                (qsizetype(y * cover.height / out.height) * cover.width + x * cover.width / out.width) * 3;
            const qsizetype to = (qsizetype(y) * out.width + x) * 3;
            for (int c = 0; c < 3; ++c)
                out.rgb[to + c] = cover.rgb[from + c];
        }
    }
    return out;
}

QByteArray ArtworkDbWriter::placeInSlot(const CoverPixels& cover, const ArtworkFormat& format, ArtworkSlot& slot)
{
    const CoverPixels fitted = scaledToFit(cover, qMin(format.width, format.height));
    const int left = (format.width - fitted.width) / 2;
    const int top = (format.height - fitted.height) / 2;
    slot.horizontalPadding = qint16(left);
    slot.verticalPadding = qint16(top);
    slot.width = quint16(left + fitted.width);
    slot.height = quint16(top + fitted.height);
    QByteArray bytes(format.bytesNeeded(), '\0'); // black around the picture
    const auto* rgb = reinterpret_cast<const uchar*>(fitted.rgb.constData());
    for (int y = 0; y < fitted.height; ++y) {
        for (int x = 0; x < fitted.width; ++x) {
            const quint16 word = packed(rgb + (qsizetype(y) * fitted.width + x) * 3, format.pixels);
            const int sx = left + x;
            const int sy = top + y;
            const qint64 index = format.quadrants ? quadrantIndex(sx, sy) : qint64(sy) * format.width + sx;
            if (format.pixels == Pixels::Rgb565Big)
                qToBigEndian(word, bytes.data() + 2 * index);
            else
                qToLittleEndian(word, bytes.data() + 2 * index);
        }
    }
    return bytes;
}

void ArtworkDbWriter::addPicture(quint32 id, quint64 songId, const CoverPixels& cover, const QList<quint32>& formatIds)
{
    ArtworkPicture picture{id, songId, {}};
    for (quint32 formatId : formatIds) {
        const std::optional<ArtworkFormat> format = ArtworkFormat::known(formatId);
        if (!format)
            continue;
        ArtworkSlot slot;
        slot.formatId = formatId;
        slot.file = QStringLiteral(":F%1_1.ithmb").arg(formatId);
        QByteArray& file = m_files[slot.file];
        slot.offset = file.size();
        const QByteArray bytes = placeInSlot(cover, *format, slot);
        slot.byteCount = bytes.size();
        file.append(bytes);
        picture.sizes.append(slot);
        m_index.slotBytesByFormat.insert(formatId, slot.byteCount);
    }
    m_index.pictures.append(picture);
}

QByteArray ArtworkDbWriter::database() const
{
    DbRecord images = DbRecord::header("mhli", 0x5c, DbRecord::Third::ChildCount);
    for (const ArtworkPicture& picture : m_index.pictures)
        images.children.append(pictureRecord(picture));
    DbRecord formats = DbRecord::header("mhlf", 0x5c, DbRecord::Third::ChildCount);
    for (auto it = m_index.slotBytesByFormat.cbegin(); it != m_index.slotBytesByFormat.cend(); ++it) {
        DbRecord format = DbRecord::header("mhif", 0x7c);
        format.set32(16, qint32(it.key())).set32(20, qint32(it.value()));
        formats.children.append(format);
    }
    DbRecord file = DbRecord::header("mhfd", 0x84);
    file.set32(16, 2).set32(20, 3).set32(48, 2);
    file.children = {section(1, images), section(2, DbRecord::header("mhla", 0x5c, DbRecord::Third::ChildCount)),
                     section(3, formats)};
    return file.serialize();
}

bool ArtworkDbWriter::writeTo(const QString& root, QString* error) const
{
    const QString folder = QDir(root).filePath(QStringLiteral("iPod_Control/Artwork"));
    if (!QDir().mkpath(folder)) {
        if (error)
            *error = QStringLiteral("cannot make %1").arg(folder);
        return false;
    }
    QMap<QString, QByteArray> all = m_files;
    all.insert(QStringLiteral("ArtworkDB"), database());
    for (auto it = all.cbegin(); it != all.cend(); ++it) {
        QString name = it.key();
        name.remove(0, name.startsWith(u':') ? 1 : 0).replace(u':', u'/');
        const QString path = QDir(folder).filePath(name);
        const WholeFileWriter::Outcome written = WholeFileWriter::write(path, it.value());
        if (!written.ok()) {
            if (error)
                *error = QStringLiteral("cannot write %1: %2").arg(QDir::toNativeSeparators(path), written.reason);
            return false;
        }
    }
    return true;
}
