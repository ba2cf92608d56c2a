#include "library/TagSongSource.h"

#include "core/IPodPath.h"
#include "library/CheckedTagStream.h"
#include "library/LongPathFolder.h"
#include "library/MasterPlaylistName.h"
#include "library/PathLimit.h"
#include "library/ProgressSink.h"
#include "library/RegularFile.h"
#include "library/SongNumberText.h"
#include "library/TrimBlanks.h"
#include "library/UndecodableNames.h"
#include "library/ValidText.h"
#include "settings/UiText.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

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
// there is said as a read error; the tags of most files lie in it.
constexpr qint64 kHeadBytes = 4096;

// A file below the root: its path relative to the root with "/" separators,
// as UTF-8 (the order of the songs), and its full path. A name that is not
// valid UTF-8 is shown with U+FFFD and cannot be opened by it; a path too
// long for the platform cannot be opened (a file) or listed (a folder, whose
// files are then named from a walk that opens one folder at a time, or,
// where there is none, the folder stands for them).
struct FoundFile
{
    QByteArray relative;
    QString path;
    bool nameNotUtf8 = false;
    bool pathTooLong = false;
    bool folderNotListed = false;
};

std::vector<FoundFile> musicFiles(const QString& root, const QString& musicFolder)
{
    std::vector<FoundFile> files;
    const QDir rootDir(root);
    auto addUndecodable = [&](const QString& folder) {
        for (const QString& path : UndecodableNames::in(folder))
            files.push_back({rootDir.relativeFilePath(path).toUtf8(), path, true});
    };
    addUndecodable(musicFolder);
    // Links are not followed: nothing outside the root is read as a song.
    QDirIterator it(musicFolder,
                    QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System | QDir::NoSymLinks,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QString path = it.next();
        if (PathLimit::exceeded(path)) {
            const bool folder = it.fileInfo().isDir();
            const std::optional<QStringList> inside =
                folder ? LongPathFolder::filesUnder(path) : std::optional<QStringList>();
            for (const QString& file : inside.value_or(QStringList()))
                files.push_back({rootDir.relativeFilePath(file).toUtf8(), file, false, true});
            if (!inside)
                files.push_back({rootDir.relativeFilePath(path).toUtf8(), std::move(path), false, true, folder});
            continue;
        }
        if (it.fileInfo().isDir()) {
            addUndecodable(path);
            continue;
        }
        files.push_back({rootDir.relativeFilePath(path).toUtf8(), std::move(path)});
    }
    std::sort(files.begin(), files.end(),
              [](const FoundFile& a, const FoundFile& b) { return a.relative < b.relative; });
    return files;
}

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

// What stands in the way of reading a file's tags: a file that is not a
// regular one (never opened for its tags), one whose name did not come
// through from the file system, or one whose first bytes cannot be read.
std::optional<TagSongSource::LeftOutFile> unreadable(const FoundFile& file)
{
    using Reason = TagSongSource::LeftOutReason;
    const QString shown = QDir::toNativeSeparators(file.path);
    const QFileInfo info(file.path);
    if (file.nameNotUtf8)
        return TagSongSource::LeftOutFile{shown, Reason::NameNotUtf8, {}};
    if (file.pathTooLong)
        return TagSongSource::LeftOutFile{shown, Reason::PathTooLong,
                                          file.folderNotListed ? QStringLiteral("a folder, its files were not listed")
                                                               : QString()};
    if (!info.isFile())
        return TagSongSource::LeftOutFile{shown, Reason::NotRegularFile, {}};
    // The check is repeated on the opened file, which nothing can swap.
    QFile opened;
    if (!RegularFile::openForReading(opened, file.path))
        return TagSongSource::LeftOutFile{shown, Reason::ReadError, QStringLiteral("cannot be opened")};
    char head[kHeadBytes];
    if (opened.read(head, sizeof head) < 0)
        return TagSongSource::LeftOutFile{shown, Reason::ReadError, opened.errorString()};
    return std::nullopt;
}

// The song of one file; else why the file is none: TagLib does not open it
// as audio, or a read failed on the way.
std::optional<TagSongSource::LeftOutReason> readSong(const FoundFile& file, SongRecord& song)
{
    using Reason = TagSongSource::LeftOutReason;
    CheckedTagStream stream(file.path);
    const TagLib::FileRef ref(&stream, true, TagLib::AudioProperties::Average);
    if (stream.readFailed())
        return Reason::ReadError;
    // TagLib gives a file named .mp3 properties even when it finds no frame
    // in it; a sample rate shows that audio was found.
    if (ref.isNull() || !ref.file()->isValid() || !ref.audioProperties() || ref.audioProperties()->sampleRate() <= 0)
        return Reason::NotAudio;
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
        song.Title = songText(TagLib::String(QFileInfo(file.path).completeBaseName().toStdWString()));
    song.BitRate = SongNumberText::bitRate(audio->bitrate());
    song.LengthMs = clamped(audio->lengthInMilliseconds());
    song.FileSize = clamped(QFileInfo(file.path).size());
    // Only for showing: a "\" in a file's own name reads as a folder here,
    // so the copy takes the file from SourceFile.
    song.SourcePath = u'\\' + QString::fromUtf8(file.relative).replace(u'/', u'\\');
    song.SourceFile = file.path;
    return std::nullopt;
}

} // namespace

QString TagSongSource::reasonText(LeftOutReason reason)
{
    switch (reason) {
    case LeftOutReason::NotAudio:
        return QStringLiteral("not readable as audio");
    case LeftOutReason::NotRegularFile:
        return QStringLiteral("not a regular file");
    case LeftOutReason::ReadError:
        return QStringLiteral("read error");
    case LeftOutReason::NameNotUtf8:
        return QStringLiteral("name not valid UTF-8");
    case LeftOutReason::PathTooLong:
        return QStringLiteral("path too long");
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
    for (Reason reason :
         {Reason::NotAudio, Reason::NotRegularFile, Reason::ReadError, Reason::NameNotUtf8, Reason::PathTooLong}) {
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
    return !unreadable(found) && !readSong(found, song);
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
    const QString musicFolder = IPodPath::musicFolder(root);
    const std::vector<FoundFile> files =
        hasMusicFolder(root) ? musicFiles(root, musicFolder) : std::vector<FoundFile>{};
    if (progress) {
        progress->setMinimum(0);
        progress->setMaximum(std::max<qint64>(1, static_cast<qint64>(files.size())));
    }

    DevicePlaylist master;
    library.IPodName = QFileInfo(root).fileName();
    master.PlayListName = masterPlaylistName(library.IPodName, uiText);
    QList<LeftOutFile> leftOut;
    for (qsizetype i = 0; i < qsizetype(files.size()); ++i) {
        if (stopRequested && stopRequested())
            break;
        SongRecord song;
        if (const auto refused = unreadable(files[i])) {
            leftOut.append(*refused);
        } else if (const auto reason = readSong(files[i], song)) {
            leftOut.append(
                {QDir::toNativeSeparators(files[i].path), *reason,
                 *reason == LeftOutReason::ReadError ? QStringLiteral("while reading its tags") : QString()});
        } else {
            song.TrackId = static_cast<qint32>(library.SongTable.size() + 1);
            master.Songs.AddNumber(song.TrackId);
            library.SongTable.append(std::move(song));
        }
        if (progress)
            progress->setValue(i + 1);
    }
    library.PlaylistTable.append(std::move(master));
    library.SongCount = library.SongTable.size();
    if (progress)
        progress->setValue(std::max<qint64>(1, static_cast<qint64>(files.size())));
    return leftOut;
}
