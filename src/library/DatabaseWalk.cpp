#include "library/DatabaseWalk.h"

#include "library/DatabaseBytes.h"
#include "library/DatabaseText.h"
#include "library/LargePages.h"
#include "library/MacTime.h"
#include "library/MasterPlaylistName.h"
#include "library/ProgressSink.h"
#include "library/SongNumberText.h"
#include "library/TrimBlanks.h"
#include "settings/UiText.h"

#include <QSet>
#include <QtEndian>

#include <algorithm>
#include <cstring>

namespace {

// Record headers are 12 bytes; the widest field the reader takes from any
// record but a string record ends at offset 356 (a track's picture link).
constexpr qint64 kRecordHeaderSize = 12;
constexpr qint64 kFieldSpan = 356;
// A track's picture link is there only in headers at least this long.
constexpr qint64 kArtworkLinkHeader = 0x184;
constexpr qint64 kStringTypeEnd = 16;
constexpr qint64 kStringTextOffset = 40;

// What the tables take for each thing the walk adds, counted generously
// (a malloc header and rounding included); a text adds its characters.
constexpr qint64 kNumberTextCost = 48;
constexpr qint64 kSongCost = sizeof(SongRecord) + 3 * kNumberTextCost;
constexpr qint64 kPlaylistCost = sizeof(DevicePlaylist);
constexpr qint64 kEntryCost = sizeof(QString) + kNumberTextCost;
constexpr qint64 kTextCost = 48;
// The song table's room is made present this many songs at a time (about
// 1.5 MB), ahead of the songs written into it.
constexpr qsizetype kSongsPerPrefault = 4096;

// A field that would lie past the bytes at hand reads as 0.
qint32 field(const uchar* record, qint64 available, qint64 offset)
{
    if (offset + 4 > available)
        return 0;
    return qFromLittleEndian<qint32>(record + offset);
}

quint8 byteField(const uchar* record, qint64 available, qint64 offset)
{
    return offset < available ? record[offset] : 0;
}

quint64 field64(const uchar* record, qint64 available, qint64 offset)
{
    if (offset + 8 > available)
        return 0;
    return qFromLittleEndian<quint64>(record + offset);
}

bool hasTag(const uchar* record, const char (&tag)[5])
{
    return std::memcmp(record, tag, 4) == 0;
}

// How long a record's header (a string record: the whole record) must be to
// hold the fields the walk reads from it. A track's length and disc fields
// are read only when its header holds them; the text fields of a string
// record are checked by the types that are kept.
qint64 fieldsEnd(const uchar* record)
{
    if (hasTag(record, "mhit"))
        return 60;
    if (hasTag(record, "mhip"))
        return 28;
    if (hasTag(record, "mhyp"))
        return 20;
    if (hasTag(record, "mhsd") || hasTag(record, "mhod"))
        return kStringTypeEnd;
    return kRecordHeaderSize;
}

// The most a text of `length` bytes can take once decoded: UTF-8 of one
// byte a character doubles as UTF-16.
qint64 textCost(qint64 length)
{
    return kTextCost + 2 * length;
}

// Room is made only for as many records as the bytes left could hold at the
// smallest size devices write (track 156 bytes, playlist item 76), so that a
// damaged count cannot claim much memory.
qint64 plausibleCount(qint32 count, qint64 remaining, qint64 smallestRecord)
{
    return count > 0 && count <= remaining / smallestRecord ? count : 0;
}

} // namespace

DatabaseWalk::DatabaseWalk(Library& library, const UiText& uiText, ProgressSink* progress, const StopFn& stopRequested,
                           qint64 tableAllowance, bool keepSongs)
    : m_library(library)
    , m_uiText(uiText)
    , m_progress(progress)
    , m_stopRequested(stopRequested)
    , m_allowanceLeft(tableAllowance)
    , m_keepSongs(keepSongs)
{}

qint64 DatabaseWalk::run(DatabaseBytes& bytes)
{
    const qint64 size = bytes.size();
    // All playlists together hold at most as many items as the bytes could.
    m_reservableEntries = size / 76;
    qint64 cursor = 0;
    bool valueSet = false;
    while (cursor < size - 1) {
        // Asked for every record: it is one test, and the stop comes as
        // early as it can.
        if (m_stopRequested && m_stopRequested()) {
            m_stoppedOnRequest = true;
            break;
        }
        qint64 step = 0;
        if (!readRecord(bytes, cursor, size - cursor, &step)) {
            m_stoppedAtDamage = true;
            break;
        }
        cursor += step;
        if (m_progress)
            m_progress->setValue(cursor + 1);
        valueSet = true;
    }
    // What follows the walk may move the table.
    m_tablePrefault.stop();
    m_library.SongCount = m_library.SongTable.size();
    if (m_progress) {
        if (!valueSet)
            m_progress->setMaximum(1);
        m_progress->setValue(valueSet ? size : 1);
    }
    return cursor;
}

bool DatabaseWalk::readRecord(DatabaseBytes& bytes, qint64 cursor, qint64 remaining, qint64* step)
{
    if (remaining < kRecordHeaderSize)
        return false;
    const qint64 headerSpan = std::min(remaining, kFieldSpan);
    const uchar* record = bytes.at(cursor, headerSpan);
    if (!record)
        return false;
    const bool isString = hasTag(record, "mhod");
    // A string record is stepped over whole, every other record by its
    // header alone, so that the walk enters its children.
    *step = field(record, headerSpan, isString ? 8 : 4);
    if (*step < fieldsEnd(record) || *step > remaining)
        return false;
    const qint64 available = std::min(*step, headerSpan);

    if (isString) {
        record = bytes.at(cursor, *step);
        return record && readString(record, *step);
    }
    if (hasTag(record, "mhsd"))
        m_datasetType = field(record, available, 12);
    else if (hasTag(record, "mhit"))
        return readTrack(record, available, *step);
    else if (hasTag(record, "mhlt"))
        reserveSongs(record, available, remaining);
    else if (hasTag(record, "mhlp"))
        m_inPlaylistSection = true;
    else if (hasTag(record, "mhyp"))
        return readPlaylist(record, available);
    else if (hasTag(record, "mhip"))
        return readItem(record, available);
    return true;
}

bool DatabaseWalk::charge(qint64 bytes)
{
    if (bytes > m_allowanceLeft)
        return false;
    m_allowanceLeft -= bytes;
    return true;
}

bool DatabaseWalk::readTrack(const uchar* record, qint64 available, qint64 headerLength)
{
    if (!charge(kSongCost))
        return false;
    m_currentSong = m_keepSongs ? m_library.SongTable.size() : m_unkeptTrackIds.size();
    if (!m_keepSongs) {
        m_unkeptTrackIds.append(field(record, available, 16));
        return true;
    }
    if (m_library.SongTable.size() % kSongsPerPrefault == 0)
        LargePages::prefaultNext(m_library.SongTable, kSongsPerPrefault);
    // A table that outgrows its room moves: the helper must not go on with
    // the memory it leaves.
    if (m_library.SongTable.size() == m_library.SongTable.capacity())
        m_tablePrefault.stop();
    SongRecord& song = m_library.SongTable.emplaceBack();
    song.TrackId = field(record, available, 16);
    song.FileSize = field(record, available, 36);
    song.Track = m_trackTexts.get(field(record, available, 44));
    song.Year = m_yearTexts.get(field(record, available, 52));
    song.BitRate = m_bitRateTexts.get(field(record, available, 56));
    // Older devices write shorter track headers; what lies past the header
    // belongs to the first string record, not to the track.
    const qint64 own = std::min(available, headerLength);
    song.LengthMs = field(record, own, 40);
    song.Disc = field(record, own, 92);
    song.Discs = field(record, own, 96);
    song.Tracks = field(record, own, 48);
    song.Compilation = byteField(record, own, 30) != 0;
    song.Rating = byteField(record, own, 31);
    song.PlayCount = field(record, own, 80);
    song.LastPlayed = MacTime::toUnix(static_cast<quint32>(field(record, own, 88)));
    song.DbId = field64(record, own, 112);
    song.SkipCount = field(record, own, 156);
    song.LastSkipped = MacTime::toUnix(static_cast<quint32>(field(record, own, 160)));
    if (headerLength >= kArtworkLinkHeader)
        song.ArtworkLink = static_cast<quint32>(field(record, own, 352));
    return true;
}

void DatabaseWalk::reserveSongs(const uchar* record, qint64 available, qint64 remaining)
{
    // The track list header counts its tracks: room for them at once.
    const qint64 count = m_keepSongs ? plausibleCount(field(record, available, 8), remaining, 156) : 0;
    m_tablePrefault.stop(); // the table may move
    LargePages::reserve(m_library.SongTable, count);
    m_tablePrefault.start(m_library.SongTable.constData() + m_library.SongTable.size(),
                          (m_library.SongTable.capacity() - m_library.SongTable.size()) * qint64(sizeof(SongRecord)));
}

bool DatabaseWalk::readPlaylist(const uchar* record, qint64 available)
{
    if (m_datasetType == 3)
        return true;
    if (!charge(kPlaylistCost))
        return false;
    m_currentPlaylist = m_library.PlaylistTable.size();
    m_library.PlaylistTable.append(DevicePlaylist{});
    reserveEntries(record, available);
    return true;
}

void DatabaseWalk::reserveEntries(const uchar* record, qint64 available)
{
    const qint32 claimed = field(record, available, 16);
    const qint64 count = claimed > 0 ? std::min<qint64>(claimed, m_reservableEntries) : 0;
    m_reservableEntries -= count;
    m_library.PlaylistTable.last().Songs.reserve(count);
}

bool DatabaseWalk::readItem(const uchar* record, qint64 available)
{
    if (m_datasetType == 3 || m_currentPlaylist < 0)
        return true;
    if (!charge(kEntryCost))
        return false;
    m_library.PlaylistTable[m_currentPlaylist].Songs.AddNumber(field(record, available, 24));
    return true;
}

bool DatabaseWalk::readString(const uchar* record, qint64 length)
{
    const qint32 type = field(record, length, 12);
    if (m_inPlaylistSection && (m_datasetType == 3 || type != 1))
        return true;
    if (!m_inPlaylistSection && type != 1 && type != 2 && type != 3 && type != 4 && type != 5 && type != 12
        && type != 14 && type != 22)
        return true;
    // The types kept read the text's encoding, length and bytes.
    if (length < kStringTextOffset)
        return false;
    // A string before any track, or a name before any playlist, has nothing
    // to belong to.
    if ((m_inPlaylistSection ? m_currentPlaylist : m_currentSong) < 0)
        return true;
    const qint32 textLength = field(record, length, 28);
    if (textLength < 0 || textLength > length - kStringTextOffset)
        return true;
    const auto encoding = field(record, length, 24) == 2 ? DatabaseText::Utf8 : DatabaseText::Utf16;
    const uchar* text = record + kStringTextOffset;

    if (m_inPlaylistSection) {
        if (!charge(textCost(textLength)))
            return false;
        setPlaylistName(DatabaseText::decode(text, textLength, encoding));
        return true;
    }
    if (type == 3 || type == 4 || type == 5 || type == 12 || type == 22) {
        // A text new to the cache is kept twice: its bytes and its text.
        TextCache& cache = type == 12   ? m_creditTexts[encoding][0]
                           : type == 22 ? m_creditTexts[encoding][1]
                                        : m_repeatedTexts[encoding][type - 3];
        bool affordable = true;
        const QString& shared = cache.get(text, textLength, [&] {
            affordable = charge(textCost(textLength) + kTextCost + textLength);
            return affordable && m_keepSongs ? DatabaseText::songText(text, textLength, encoding) : QString();
        });
        if (!affordable)
            return false;
        if (!m_keepSongs)
            return true;
        SongRecord& song = m_library.SongTable[m_currentSong];
        (type == 3    ? song.Album
         : type == 4  ? song.Artist
         : type == 5  ? song.Genre
         : type == 12 ? song.Composer
                      : song.AlbumArtist) = shared;
        return true;
    }
    if (!charge(textCost(textLength)))
        return false;
    if (!m_keepSongs)
        return true;
    SongRecord& song = m_library.SongTable[m_currentSong];
    switch (type) {
    case 1:
        song.Title = DatabaseText::songText(text, textLength, encoding);
        break;
    case 2:
        song.SourcePath = DatabaseText::songPath(text, textLength, encoding);
        break;
    default:
        song.Description = DatabaseText::songText(text, textLength, encoding);
        break;
    }
    return true;
}

void DatabaseWalk::listEverySongRead()
{
    QList<qint32> ids = m_unkeptTrackIds;
    for (const SongRecord& song : std::as_const(m_library.SongTable))
        ids.append(song.TrackId);
    if (ids.isEmpty())
        return;
    if (m_library.PlaylistTable.isEmpty())
        m_library.PlaylistTable.append(DevicePlaylist{});
    // A master playlist whose name lay past the damage shows the label alone.
    if (!m_masterNameTaken) {
        if (m_library.IPodName.isEmpty())
            m_library.IPodName = QStringLiteral("iPod");
        m_library.PlaylistTable.first().PlayListName = masterPlaylistName(m_library.IPodName, m_uiText);
        m_masterNameTaken = true;
    }
    PlaylistEntries& master = m_library.PlaylistTable.first().Songs;
    QSet<QString> named;
    for (qsizetype i = 0; i < master.ListCount(); ++i)
        named.insert(master.List(i));
    for (const qint32 id : std::as_const(ids)) {
        // One entry lists every song of its id.
        const QString entry = QString::number(id);
        if (!named.contains(entry)) {
            master.AddNumber(id);
            named.insert(entry);
        }
    }
}

void DatabaseWalk::setPlaylistName(const QString& name)
{
    DevicePlaylist& playlist = m_library.PlaylistTable[m_currentPlaylist];
    if (m_masterNameTaken) {
        playlist.PlayListName = trimBlanks(name);
        return;
    }
    // The first playlist lists every song.
    m_library.IPodName = name;
    playlist.PlayListName = masterPlaylistName(name, m_uiText);
    m_masterNameTaken = true;
}
