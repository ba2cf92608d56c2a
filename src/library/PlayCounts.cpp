#include "library/PlayCounts.h"

#include "library/MacTime.h"
#include "library/RegularFile.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <algorithm>
#include <cstring>
#include <limits>

namespace PlayCounts {

namespace {

constexpr qint64 kHeaderLength = 0x60;
// The entry lengths at which the later fields appear.
constexpr qint64 kPlaysEntry = 0x0c;
constexpr qint64 kRatingEntry = 0x10;
constexpr qint64 kSkipsEntry = 0x1c;
// Far more than a device holds (100,000 songs of 0x1c bytes are under 3 MB):
// a larger file is not read into memory.
constexpr qint64 kMaxFileBytes = 64 * 1024 * 1024;

quint32 u32(const char* at)
{
    return qFromLittleEndian<quint32>(at);
}

// Counts are added; a sum past the field's range stays at its top.
qint32 added(qint32 count, quint32 more)
{
    const qint64 sum = qint64(std::max(count, 0)) + more;
    return static_cast<qint32>(std::min<qint64>(sum, std::numeric_limits<qint32>::max()));
}

void mergeEntry(const char* entry, qint64 length, SongRecord& song)
{
    song.PlayCount = added(song.PlayCount, u32(entry));
    if (const quint32 lastPlayed = u32(entry + 4))
        song.LastPlayed = MacTime::toUnix(lastPlayed);
    // The entry's rating is the song's rating, not a change: 0 means it was
    // taken away on the device.
    if (length >= kRatingEntry)
        song.Rating = static_cast<qint32>(std::min<quint32>(u32(entry + 12), 100));
    if (length >= kSkipsEntry) {
        song.SkipCount = added(song.SkipCount, u32(entry + 20));
        if (const quint32 lastSkipped = u32(entry + 24))
            song.LastSkipped = MacTime::toUnix(lastSkipped);
    }
}

} // namespace

QString fileBeside(const QString& databasePath)
{
    const QDir folder = QFileInfo(databasePath).absoluteDir();
    const QString name = QStringLiteral("Play Counts");
    if (QFileInfo(folder.filePath(name)).isFile())
        return folder.filePath(name);
    // Another spelling of the name: compared here rather than through a
    // name filter, which would build a pattern on every load.
    QStringList found;
    QDirIterator entries(folder.path(), QDir::Files | QDir::Hidden);
    while (entries.hasNext()) {
        entries.next();
        if (entries.fileName().compare(name, Qt::CaseInsensitive) == 0)
            found.append(entries.fileName());
    }
    found.sort();
    return found.isEmpty() ? QString() : folder.filePath(found.first());
}

PlayCountsState merge(QByteArrayView bytes, QList<SongRecord>& songs)
{
    const qint64 size = bytes.size();
    if (size < kHeaderLength)
        return PlayCountsState::Short;
    const char* data = bytes.data();
    if (std::memcmp(data, "mhdp", 4) != 0)
        return PlayCountsState::Damaged;
    const qint64 headerLength = u32(data + 4);
    const qint64 entryLength = u32(data + 8);
    const qint64 count = u32(data + 12);
    if (headerLength < kHeaderLength || entryLength < kPlaysEntry || headerLength > size
        || count > (size - headerLength) / entryLength)
        return PlayCountsState::Damaged;
    const qint64 merged = std::min<qint64>(count, songs.size());
    for (qint64 i = 0; i < merged; ++i)
        mergeEntry(data + headerLength + i * entryLength, entryLength, songs[i]);
    return PlayCountsState::Merged;
}

PlayCountsState mergeFileBeside(const QString& databasePath, QList<SongRecord>& songs)
{
    const QString path = fileBeside(databasePath);
    if (path.isEmpty())
        return PlayCountsState::Absent;
    QFile file;
    if (!RegularFile::openForReading(file, path))
        return PlayCountsState::Unreadable;
    if (file.size() > kMaxFileBytes)
        return PlayCountsState::Damaged;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return PlayCountsState::Unreadable;
    return merge(bytes, songs);
}

QString ignoredLine(PlayCountsState state)
{
    switch (state) {
    case PlayCountsState::Short:
        return QStringLiteral("Play Counts ignored: shorter than its header");
    case PlayCountsState::Damaged:
        return QStringLiteral("Play Counts ignored: damaged");
    case PlayCountsState::Unreadable:
        return QStringLiteral("Play Counts ignored: not readable");
    case PlayCountsState::Absent:
    case PlayCountsState::Merged:
        break;
    }
    return {};
}

} // namespace PlayCounts
