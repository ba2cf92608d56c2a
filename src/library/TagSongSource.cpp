#include "library/TagSongSource.h"

#include "core/IPodPath.h"
#include "library/CheckedTagStream.h"
#include "library/MasterPlaylistName.h"
#include "library/ProgressSink.h"
#include "library/RegularFile.h"
#include "library/SongNumberText.h"
#include "library/TrimBlanks.h"
#include "library/ValidText.h"
#include "library/VolumeWalk.h"
#include "settings/UiText.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>

#include <fileref.h>
#include <tag.h>
#include <tpropertymap.h>

#include <algorithm>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

namespace {

// The start of a file, read before TagLib opens it, so that a disk that fails
// there is known to; the tags of most files lie in it.
constexpr qint64 kHeadBytes = 4096;

// Tag texts get what the reader gives database texts: a surrogate without
// its pair as U+FFFD, the right single quotation mark as an apostrophe,
// blanks trimmed.
QString songText(const TagLib::String& text)
{
    QString song = QString::fromStdWString(text.toWString());
    ValidText::mendSurrogates(song);
    return trimBlanks(song.replace(QChar(0x2019), u'\''));
}

QString songText(const TagLib::PropertyMap& properties, const char* key)
{
    const auto it = properties.find(key);
    return it == properties.end() || it->second.isEmpty() ? QString() : songText(it->second.front());
}

qint32 clamped(qint64 value)
{
    return static_cast<qint32>(std::clamp<qint64>(value, 0, std::numeric_limits<qint32>::max()));
}

// "2/3" or "2": the disc number and, when given, the count.
void setDiscs(SongRecord& song, const QString& discNumber)
{
    const QStringList parts = discNumber.split(u'/');
    song.Disc = parts.value(0).trimmed().toInt();
    song.Discs = parts.value(1).trimmed().toInt();
}

// What keeps a file from being a song: a file that is not a regular one
// (never opened for its tags), or one whose name did not come through from
// the file system.
std::optional<TagSongSource::LeftOutFile> leftOutUnread(const FoundFile& file)
{
    using Reason = TagSongSource::LeftOutReason;
    const QString shown = QDir::toNativeSeparators(file.path);
    const QFileInfo info(file.path);
    if (file.nameNotUtf8)
        return TagSongSource::LeftOutFile{shown, Reason::NameNotUtf8, {}};
    if (!file.notWalkedBecause.isEmpty())
        return TagSongSource::LeftOutFile{shown, Reason::NotWalked, file.notWalkedBecause};
    if (file.pathTooLong)
        return TagSongSource::LeftOutFile{shown, Reason::PathTooLong,
                                          file.folderNotListed ? QStringLiteral("a folder, its files were not listed")
                                                               : QString()};
    if (!info.isFile())
        return TagSongSource::LeftOutFile{shown, Reason::NotRegularFile, {}};
    return std::nullopt;
}

// False when the file cannot be opened or its first bytes read. The check is
// repeated on the opened file, which nothing can swap.
bool headReadable(const QString& path)
{
    QFile opened;
    if (!RegularFile::openForReading(opened, path))
        return false;
    char head[kHeadBytes];
    return opened.read(head, sizeof head) >= 0;
}

// What every song of a file has, whatever its tags say.
void setFileFields(const FoundFile& file, SongRecord& song)
{
    song.FileSize = clamped(QFileInfo(file.path).size());
    // Only for showing: a "\" in a file's own name reads as a folder here,
    // so the copy takes the file from SourceFile.
    song.SourcePath = u'\\' + QString::fromUtf8(file.relative).replace(u'/', u'\\');
    song.SourceFile = file.path;
}

QString fileTitle(const FoundFile& file)
{
    return songText(TagLib::String(QFileInfo(file.path).completeBaseName().toStdWString()));
}

// A file whose tags a read error kept from being read may hold audio all the
// same: it is a song named by its file, and the copy's retries and salvage
// take it from there (or name it when it fails).
void setUnreadSong(const FoundFile& file, SongRecord& song)
{
    song = SongRecord{};
    song.Title = fileTitle(file);
    setFileFields(file, song);
}

// The song of one file; false when TagLib does not open it as audio.
bool readSong(const FoundFile& file, SongRecord& song)
{
    if (!headReadable(file.path)) {
        setUnreadSong(file, song);
        return true;
    }
    CheckedTagStream stream(file.path);
    const TagLib::FileRef ref(&stream, true, TagLib::AudioProperties::Average);
    if (stream.readFailed()) {
        setUnreadSong(file, song);
        return true;
    }
    // TagLib gives a file named .mp3 properties even when it finds no frame
    // in it; a sample rate shows that audio was found.
    if (ref.isNull() || !ref.file()->isValid() || !ref.audioProperties() || ref.audioProperties()->sampleRate() <= 0)
        return false;
    const TagLib::AudioProperties* audio = ref.audioProperties();
    if (const TagLib::Tag* tag = ref.tag()) {
        song.Title = songText(tag->title());
        song.Artist = songText(tag->artist());
        song.Album = songText(tag->album());
        song.Genre = songText(tag->genre());
        song.Year = SongNumberText::year(tag->year());
        song.Track = SongNumberText::track(tag->track());
    }
    const TagLib::PropertyMap properties = ref.file()->properties();
    song.AlbumArtist = songText(properties, "ALBUMARTIST");
    song.Composer = songText(properties, "COMPOSER");
    setDiscs(song, songText(properties, "DISCNUMBER"));
    if (song.Title.isEmpty())
        song.Title = fileTitle(file);
    song.BitRate = SongNumberText::bitRate(audio->bitrate());
    song.LengthMs = clamped(audio->lengthInMilliseconds());
    setFileFields(file, song);
    return true;
}

// Where a song lies, for saying where songs were found: the iPod's music
// folder, else the first folder below the root, else the root.
QString placeOf(const QString& sourcePath)
{
    static const QRegularExpression separators(QStringLiteral("[\\\\/]"));
    const QStringList parts = sourcePath.split(separators, Qt::SkipEmptyParts);
    if (parts.size() > 2 && parts[0].compare(u"iPod_Control", Qt::CaseInsensitive) == 0
        && parts[1].compare(u"Music", Qt::CaseInsensitive) == 0)
        return u'\\' + parts[0] + u'\\' + parts[1];
    return parts.size() > 1 ? u'\\' + parts[0] : QStringLiteral("\\");
}

} // namespace

QString TagSongSource::reasonText(LeftOutReason reason)
{
    switch (reason) {
    case LeftOutReason::NotAudio:
        return QStringLiteral("not readable as audio");
    case LeftOutReason::NotRegularFile:
        return QStringLiteral("not a regular file");
    case LeftOutReason::NameNotUtf8:
        return QStringLiteral("name not valid UTF-8");
    case LeftOutReason::PathTooLong:
        return QStringLiteral("path too long");
    case LeftOutReason::NotWalked:
        return QStringLiteral("folder not searched");
    }
    return {};
}

QStringList TagSongSource::leftOutLines(const QList<LeftOutFile>& leftOut, bool eachFile)
{
    QStringList lines;
    if (eachFile) {
        for (const LeftOutFile& file : leftOut) {
            const QString detail = file.detail.isEmpty() ? QString() : QStringLiteral(": ") + file.detail;
            lines.append(QStringLiteral("left out: ") + file.path + QStringLiteral(" (") + reasonText(file.reason)
                         + detail + u')');
        }
    }
    using Reason = LeftOutReason;
    for (Reason reason : {Reason::NotAudio, Reason::NotRegularFile, Reason::NameNotUtf8, Reason::PathTooLong,
                          Reason::NotWalked}) {
        const auto count = std::count_if(leftOut.cbegin(), leftOut.cend(),
                                         [reason](const LeftOutFile& file) { return file.reason == reason; });
        if (count > 0 || reason == Reason::NotAudio)
            lines.append(QString::number(count) + QStringLiteral(" files left out: ") + reasonText(reason));
    }
    return lines;
}

bool TagSongSource::readTags(const QString& file, SongRecord& song)
{
    const FoundFile found{QByteArray(), file};
    return !leftOutUnread(found) && readSong(found, song);
}

bool TagSongSource::hasMusicFolder(const QString& iPodRoot)
{
    return !IPodPath::musicFolder(iPodRoot).isEmpty();
}

QList<TagSongSource::LeftOutFile> TagSongSource::load(const QString& iPodRoot, Library& library, const UiText& uiText,
                                                      ProgressSink* progress, const StopFn& stopRequested)
{
    library = Library{};
    const QString root = QDir(iPodRoot).absolutePath();
    const std::vector<FoundFile> files = hasMusicFolder(root)
                                             ? VolumeWalk::files(root, VolumeWalk::Scope::WholeVolume, stopRequested)
                                             : std::vector<FoundFile>{};
    DevicePlaylist master;
    library.IPodName = QFileInfo(root).fileName();
    master.PlayListName = masterPlaylistName(library.IPodName, uiText);
    QList<LeftOutFile> leftOut = readSongs(files, library.SongTable, progress, stopRequested);
    for (qsizetype i = 0; i < library.SongTable.size(); ++i) {
        library.SongTable[i].TrackId = static_cast<qint32>(i + 1);
        master.Songs.AddNumber(library.SongTable[i].TrackId);
    }
    library.PlaylistTable.append(std::move(master));
    library.SongCount = library.SongTable.size();
    return leftOut;
}

QList<TagSongSource::LeftOutFile> TagSongSource::readSongs(const std::vector<FoundFile>& files,
                                                           QList<SongRecord>& songs, ProgressSink* progress,
                                                           const StopFn& stopRequested)
{
    if (progress) {
        progress->setMinimum(0);
        progress->setMaximum(std::max<qint64>(1, static_cast<qint64>(files.size())));
    }
    QList<LeftOutFile> leftOut;
    for (qsizetype i = 0; i < qsizetype(files.size()); ++i) {
        if (stopRequested && stopRequested())
            break;
        SongRecord song;
        if (const auto refused = leftOutUnread(files[i])) {
            leftOut.append(*refused);
        } else if (!readSong(files[i], song)) {
            leftOut.append({QDir::toNativeSeparators(files[i].path), LeftOutReason::NotAudio, {}});
        } else {
            songs.append(std::move(song));
        }
        if (progress)
            progress->setValue(i + 1);
    }
    if (progress)
        progress->setValue(std::max<qint64>(1, static_cast<qint64>(files.size())));
    return leftOut;
}

QStringList TagSongSource::foundLines(const Library& library)
{
    QStringList places;
    QHash<QString, qsizetype> counts;
    for (qsizetype i = 0; i < library.SongCount && i < library.SongTable.size(); ++i) {
        const QString place = placeOf(library.SongTable[i].SourcePath);
        if (!counts.contains(place))
            places.append(place);
        ++counts[place];
    }
    QStringList lines;
    for (qsizetype i = 0; i < places.size(); ++i)
        lines.append(QStringLiteral("%1 songs found in %2").arg(counts.value(places[i])).arg(places[i]));
    return lines;
}
