#include "library/DatabaseWalk.h"

#include "library/DatabaseBytes.h"
#include "library/DatabaseText.h"
#include "library/ProgressSink.h"
#include "library/TrimBlanks.h"
#include "settings/UiText.h"

#include <QtEndian>

#include <algorithm>
#include <cstring>

namespace {

// Record headers are 12 bytes; the widest field the reader takes from any
// record but a string record ends at offset 100 (a track's disc count).
constexpr qint64 kRecordHeaderSize = 12;
constexpr qint64 kFieldSpan = 100;
constexpr qint64 kStringTextOffset = 40;

// A field that would lie past the bytes at hand reads as 0.
qint32 field(const uchar* record, qint64 available, qint64 offset)
{
    if (offset + 4 > available)
        return 0;
    return qFromLittleEndian<qint32>(record + offset);
}

bool hasTag(const uchar* record, const char (&tag)[5])
{
    return std::memcmp(record, tag, 4) == 0;
}

QString trackNumberText(qint32 number)
{
    if (number <= 0)
        return {};
    return number < 10 ? QStringLiteral("0") + QString::number(number) : QString::number(number);
}

QString yearText(qint32 year)
{
    return year > 0 ? QString::number(year) : QString();
}

QString bitRateText(qint32 bitRate)
{
    return QString::number(bitRate) + QStringLiteral(" Kbps");
}

// Room is made only for as many records as the bytes left could hold at the
// smallest size devices write (track 156 bytes, playlist item 76), so that a
// damaged count cannot claim much memory.
qint64 plausibleCount(qint32 count, qint64 remaining, qint64 smallestRecord)
{
    return count > 0 && count <= remaining / smallestRecord ? count : 0;
}

} // namespace

DatabaseWalk::DatabaseWalk(Library& library, const UiText& uiText, ProgressSink* progress, const YieldFn& yield,
                           const StopFn& stopRequested)
    : m_library(library)
    , m_uiText(uiText)
    , m_progress(progress)
    , m_yield(yield)
    , m_stopRequested(stopRequested)
{}

void DatabaseWalk::run(DatabaseBytes& bytes)
{
    const qint64 size = bytes.size();
    qint64 cursor = 0;
    bool valueSet = false;
    while (cursor < size - 1) {
        if (m_yield)
            m_yield();
        // Asked for every record, not only when the hand-over reached the
        // event loop: it is one test, and the stop comes as early as it can.
        if (m_stopRequested && m_stopRequested())
            break;
        const qint64 remaining = size - cursor;
        if (remaining < kRecordHeaderSize)
            break;
        const qint64 headerSpan = std::min(remaining, kFieldSpan);
        const uchar* record = bytes.at(cursor, headerSpan);
        if (!record)
            break;
        const bool isString = hasTag(record, "mhod");
        // A string record is stepped over whole, every other record by its
        // header alone, so that the walk enters its children.
        const qint64 step = field(record, headerSpan, isString ? 8 : 4);
        if (step <= 0 || step > remaining)
            break;

        if (isString) {
            record = bytes.at(cursor, step);
            if (!record)
                break;
            readString(record, step);
        } else if (hasTag(record, "mhsd")) {
            m_datasetType = field(record, headerSpan, 12);
        } else if (hasTag(record, "mhit")) {
            readTrack(record, headerSpan, step);
        } else if (hasTag(record, "mhlt")) {
            reserveSongs(record, headerSpan, remaining);
        } else if (hasTag(record, "mhlp")) {
            m_inPlaylistSection = true;
        } else if (hasTag(record, "mhyp")) {
            if (m_datasetType != 3) {
                m_currentPlaylist = m_library.PlaylistTable.size();
                m_library.PlaylistTable.append(clsPlayList{});
                reserveEntries(record, headerSpan, remaining);
            }
        } else if (hasTag(record, "mhip")) {
            if (m_datasetType != 3 && m_currentPlaylist >= 0)
                m_library.PlaylistTable[m_currentPlaylist].Songs.AddItem(
                    QString::number(field(record, headerSpan, 24)));
        }

        cursor += step;
        if (m_progress)
            m_progress->setValue(cursor + 1);
        valueSet = true;
    }
    m_library.SongCount = m_library.SongTable.size();
    if (m_progress) {
        if (!valueSet)
            m_progress->setMaximum(1);
        m_progress->setValue(valueSet ? size : 1);
    }
}

void DatabaseWalk::readTrack(const uchar* record, qint64 available, qint64 headerLength)
{
    m_currentSong = m_library.SongTable.size();
    m_library.SongTable.append(SongRecord{});
    SongRecord& song = m_library.SongTable.last();
    song.TrackId = field(record, available, 16);
    song.FileSize = field(record, available, 36);
    song.Track = numberText(m_trackTexts, field(record, available, 44), trackNumberText);
    song.Year = numberText(m_yearTexts, field(record, available, 52), yearText);
    song.BitRate = numberText(m_bitRateTexts, field(record, available, 56), bitRateText);
    // Older devices write shorter track headers; what lies past the header
    // belongs to the first string record, not to the track.
    const qint64 own = std::min(available, headerLength);
    song.LengthMs = field(record, own, 40);
    song.Disc = field(record, own, 92);
    song.Discs = field(record, own, 96);
}

const QString& DatabaseWalk::numberText(QHash<qint32, QString>& cache, qint32 number, QString (*make)(qint32))
{
    auto it = cache.find(number);
    if (it == cache.end())
        it = cache.insert(number, make(number));
    return it.value();
}

void DatabaseWalk::reserveSongs(const uchar* record, qint64 available, qint64 remaining)
{
    // The track list header counts its tracks: room for them at once.
    const qint64 count = plausibleCount(field(record, available, 8), remaining, 156);
    m_library.SongTable.reserve(m_library.SongTable.size() + count);
}

void DatabaseWalk::reserveEntries(const uchar* record, qint64 available, qint64 remaining)
{
    const qint64 count = plausibleCount(field(record, available, 16), remaining, 76);
    m_library.PlaylistTable.last().Songs.reserve(count);
}

void DatabaseWalk::readString(const uchar* record, qint64 length)
{
    const qint32 type = field(record, length, 12);
    if (m_inPlaylistSection && (m_datasetType == 3 || type != 1))
        return;
    // A string before any track, or a name before any playlist, has nothing
    // to belong to.
    if ((m_inPlaylistSection ? m_currentPlaylist : m_currentSong) < 0)
        return;
    const qint32 textLength = field(record, length, 28);
    if (textLength < 0 || textLength > length - kStringTextOffset)
        return;
    const auto encoding = field(record, length, 24) == 2 ? DatabaseText::Utf8 : DatabaseText::Utf16;
    const uchar* text = record + kStringTextOffset;

    if (m_inPlaylistSection) {
        setPlaylistName(DatabaseText::decode(text, textLength, encoding));
        return;
    }
    SongRecord& song = m_library.SongTable[m_currentSong];
    switch (type) {
    case 1:
        song.Title = trimBlanks(DatabaseText::songText(text, textLength, encoding));
        break;
    case 2:
        song.SourcePath = DatabaseText::songText(text, textLength, encoding).replace(u':', u'\\');
        break;
    case 3:
    case 4:
    case 5: {
        QString& target = type == 3 ? song.Album : type == 4 ? song.Artist : song.Genre;
        target = m_repeatedTexts[encoding][type - 3].get(
            text, textLength, [&] { return trimBlanks(DatabaseText::songText(text, textLength, encoding)); });
        break;
    }
    case 12:
    case 22: {
        QString& target = type == 12 ? song.Composer : song.AlbumArtist;
        target = m_creditTexts[encoding][type == 12 ? 0 : 1].get(
            text, textLength, [&] { return trimBlanks(DatabaseText::songText(text, textLength, encoding)); });
        break;
    }
    case 14:
        song.Description = trimBlanks(DatabaseText::songText(text, textLength, encoding));
        break;
    default:
        break;
    }
}

void DatabaseWalk::setPlaylistName(const QString& name)
{
    clsPlayList& playlist = m_library.PlaylistTable[m_currentPlaylist];
    if (m_masterNameTaken) {
        playlist.PlayListName = trimBlanks(name);
        return;
    }
    // The first playlist lists every song; it shows the device's name with
    // the label of the current language.
    m_library.IPodName = name;
    playlist.PlayListName = trimBlanks(name) + QStringLiteral(" [") + m_uiText[65] + QStringLiteral("]");
    m_masterNameTaken = true;
}
