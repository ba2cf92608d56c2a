#pragma once

#include "library/DbRecord.h"

#include <QByteArray>
#include <QList>
#include <QString>

// Builders for the single records of an iTunesDB, with the header lengths
// and field places real devices use. ITunesDbWriter lays whole databases out
// from them; tests use them to place any record, or any fault, by hand.
namespace ITunesDbRecords {

enum class TextEncoding { Utf16, Utf8 };

struct TrackFields
{
    qint32 id = 0;
    qint32 fileSize = 0;
    qint32 trackNumber = 0;
    qint32 year = 0;
    qint32 bitRate = 0;
    qint32 lengthMs = 0;
    qint32 disc = 0;
    qint32 discs = 0;
    qint32 trackCount = 0;
    bool compilation = false;
    qint32 rating = 0; // stars x 20
    qint32 playCount = 0;
    quint32 lastPlayed = 0; // device time (seconds since 1904)
    qint32 skipCount = 0;
    quint32 lastSkipped = 0;
    quint64 dbid = 0; // 0: the id
    quint32 artworkLink = 0;
};

DbRecord mhbd(qint32 headerLength, QList<DbRecord> datasets);
DbRecord mhsd(qint32 type, QList<DbRecord> children);
DbRecord mhlt(QList<DbRecord> tracks);
DbRecord mhit(const TrackFields& fields, qint32 headerLength, QList<DbRecord> children);
DbRecord mhlp(QList<DbRecord> playlists);
// `master` marks the hidden playlist that lists every song.
DbRecord mhyp(bool master, qint32 itemCount, QList<DbRecord> children);
DbRecord mhip(qint32 trackId, QList<DbRecord> children);
// A podcast show's heading inside the podcast list: track id 0.
DbRecord podcastGroupMhip(qint32 groupId, QList<DbRecord> children);
DbRecord mhla(QList<DbRecord> albums);
DbRecord mhia(qint32 albumId, QList<DbRecord> children);
DbRecord mhli(QList<DbRecord> artists);
DbRecord mhii(qint32 artistId, QList<DbRecord> children);

// A string record: header 24 bytes, the text from offset 40.
DbRecord stringMhod(qint32 type, const QString& text, TextEncoding encoding = TextEncoding::Utf16);
// Podcast addresses (types 15 and 16): UTF-8 from offset 24, no length field.
DbRecord urlMhod(qint32 type, const QByteArray& utf8);
// Chapter data (17), smart-playlist rules (50, 51) and other opaque bodies.
DbRecord blobMhod(qint32 type, const QByteArray& body);
// A playlist's sorted index of its items (type 52).
DbRecord indexMhod(qint32 sortField, const QList<qint32>& order);
// The 44-byte position record that follows every playlist item (type 100).
DbRecord positionMhod(qint32 position);
// The 648-byte settings block that follows a playlist header (type 100).
DbRecord playlistSettingsMhod();
// A record of a kind the reader does not know.
DbRecord unknown(const char (&tag)[5], qint32 headerLength, QList<DbRecord> children = {});

} // namespace ITunesDbRecords
