#include "library/ITunesDbRecords.h"

#include <QtEndian>

namespace ITunesDbRecords {

namespace {

using Third = DbRecord::Third;

DbRecord withChildren(DbRecord record, QList<DbRecord> children)
{
    record.children = std::move(children);
    return record;
}

DbRecord mhodHeader(qint32 type)
{
    return DbRecord::header("mhod", 24).set32(12, type);
}

} // namespace

DbRecord mhbd(qint32 headerLength, QList<DbRecord> datasets)
{
    DbRecord record = DbRecord::header("mhbd", headerLength).set32(12, 1).set32(16, 0x75);
    record.set32(20, static_cast<qint32>(datasets.size()));
    return withChildren(std::move(record), std::move(datasets));
}

DbRecord mhsd(qint32 type, QList<DbRecord> children)
{
    return withChildren(DbRecord::header("mhsd", 96).set32(12, type), std::move(children));
}

DbRecord mhlt(QList<DbRecord> tracks)
{
    return withChildren(DbRecord::header("mhlt", 92, Third::ChildCount), std::move(tracks));
}

DbRecord mhit(const TrackFields& fields, qint32 headerLength, QList<DbRecord> children)
{
    DbRecord record = DbRecord::header("mhit", headerLength);
    record.set32(12, static_cast<qint32>(children.size()))
        .set32(16, fields.id)
        .set32(20, 1)
        .set32(36, fields.fileSize)
        .set32(40, fields.lengthMs)
        .set32(44, fields.trackNumber)
        .set32(52, fields.year)
        .set32(56, fields.bitRate)
        .set32(60, 44100 << 16)
        .set32(92, fields.disc)
        .set32(96, fields.discs)
        .set32(48, fields.trackCount)
        .set8(30, fields.compilation ? 1 : 0)
        .set8(31, static_cast<quint8>(fields.rating))
        .set32(80, fields.playCount)
        .set32(88, static_cast<qint32>(fields.lastPlayed))
        .set64(112, fields.dbid != 0 ? fields.dbid : static_cast<quint32>(fields.id))
        .set32(156, fields.skipCount)
        .set32(160, static_cast<qint32>(fields.lastSkipped))
        .set32(352, static_cast<qint32>(fields.artworkLink));
    return withChildren(std::move(record), std::move(children));
}

DbRecord mhlp(QList<DbRecord> playlists)
{
    return withChildren(DbRecord::header("mhlp", 92, Third::ChildCount), std::move(playlists));
}

DbRecord mhyp(bool master, qint32 itemCount, QList<DbRecord> children)
{
    qint32 stringCount = 0;
    for (const DbRecord& child : children)
        stringCount += child.bytes.startsWith("mhod") ? 1 : 0;
    DbRecord record = DbRecord::header("mhyp", 108);
    record.set32(12, stringCount).set32(16, itemCount).set32(20, master ? 1 : 0);
    return withChildren(std::move(record), std::move(children));
}

DbRecord mhip(qint32 trackId, QList<DbRecord> children)
{
    DbRecord record = DbRecord::header("mhip", 76);
    record.set32(12, static_cast<qint32>(children.size())).set32(24, trackId);
    return withChildren(std::move(record), std::move(children));
}

DbRecord podcastGroupMhip(qint32 groupId, QList<DbRecord> children)
{
    DbRecord record = DbRecord::header("mhip", 76);
    record.set32(12, static_cast<qint32>(children.size())).set32(16, 0x100).set32(20, groupId).set32(24, 0);
    return withChildren(std::move(record), std::move(children));
}

DbRecord mhla(QList<DbRecord> albums)
{
    return withChildren(DbRecord::header("mhla", 92, Third::ChildCount), std::move(albums));
}

DbRecord mhia(qint32 albumId, QList<DbRecord> children)
{
    DbRecord record = DbRecord::header("mhia", 88);
    record.set32(12, static_cast<qint32>(children.size())).set32(16, albumId);
    return withChildren(std::move(record), std::move(children));
}

DbRecord mhli(QList<DbRecord> artists)
{
    return withChildren(DbRecord::header("mhli", 92, Third::ChildCount), std::move(artists));
}

DbRecord mhii(qint32 artistId, QList<DbRecord> children)
{
    DbRecord record = DbRecord::header("mhii", 80);
    record.set32(12, static_cast<qint32>(children.size())).set32(16, artistId);
    return withChildren(std::move(record), std::move(children));
}

DbRecord stringMhod(qint32 type, const QString& text, TextEncoding encoding)
{
    QByteArray body;
    if (encoding == TextEncoding::Utf8) {
        body = text.toUtf8();
    } else {
        body.resize(text.size() * 2);
        qToLittleEndian<char16_t>(text.utf16(), text.size(), body.data());
    }
    DbRecord record = mhodHeader(type);
    record.bytes.append(16, '\0');
    record.set32(24, encoding == TextEncoding::Utf8 ? 2 : 1).set32(28, static_cast<qint32>(body.size())).set32(32, 1);
    record.bytes.append(body);
    return record;
}

DbRecord urlMhod(qint32 type, const QByteArray& utf8)
{
    DbRecord record = mhodHeader(type);
    record.bytes.append(utf8);
    return record;
}

DbRecord blobMhod(qint32 type, const QByteArray& body)
{
    DbRecord record = mhodHeader(type);
    record.bytes.append(body);
    return record;
}

DbRecord indexMhod(qint32 sortField, const QList<qint32>& order)
{
    DbRecord record = mhodHeader(52);
    record.bytes.append(48, '\0');
    record.set32(24, sortField).set32(28, static_cast<qint32>(order.size()));
    for (qint32 index : order) {
        char bytes[4];
        qToLittleEndian(index, bytes);
        record.bytes.append(bytes, 4);
    }
    return record;
}

DbRecord positionMhod(qint32 position)
{
    DbRecord record = mhodHeader(100);
    record.bytes.append(20, '\0');
    return record.set32(24, position);
}

DbRecord playlistSettingsMhod()
{
    DbRecord record = mhodHeader(100);
    record.bytes.append(648 - 24, '\0');
    return record.set32(24, 0x008c0000).set32(32, 1);
}

DbRecord unknown(const char (&tag)[5], qint32 headerLength, QList<DbRecord> children)
{
    return withChildren(DbRecord::header(tag, headerLength), std::move(children));
}

} // namespace ITunesDbRecords
