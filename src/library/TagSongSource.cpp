#include "library/TagSongSource.h"

#include "device/IPodPath.h"
#include "library/MasterPlaylistName.h"
#include "library/ProgressSink.h"
#include "library/SongNumberText.h"
#include "library/TagFileRef.h"
#include "library/TrimBlanks.h"
#include "settings/UiText.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

#include <tpropertymap.h>

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

namespace {

const QString kMusicFolder = QStringLiteral("\\iPod_Control\\Music");

// A file below the root: its path relative to the root with "/" separators,
// as UTF-8 (the order of the songs), and its full path.
struct FoundFile
{
    QByteArray relative;
    QString path;
};

std::vector<FoundFile> musicFiles(const QString& root, const QString& musicFolder)
{
    std::vector<FoundFile> files;
    const QDir rootDir(root);
    // Links are not followed: nothing outside the root is read as a song.
    QDirIterator it(musicFolder, QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QString path = it.next();
        files.push_back({rootDir.relativeFilePath(path).toUtf8(), std::move(path)});
    }
    std::sort(files.begin(), files.end(),
              [](const FoundFile& a, const FoundFile& b) { return a.relative < b.relative; });
    return files;
}

// Tag texts get what the reader gives database texts: the right single
// quotation mark as an apostrophe, blanks trimmed.
QString songText(const TagLib::String& text)
{
    return trimBlanks(QString::fromStdWString(text.toWString()).replace(QChar(0x2019), u'\''));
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

// The song of one file; false when TagLib does not open it as audio.
bool readSong(const FoundFile& file, SongRecord& song)
{
    const TagLib::FileRef ref = TagFileRef::open(file.path);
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
        song.Title = songText(TagLib::String(QFileInfo(file.path).completeBaseName().toStdWString()));
    song.BitRate = SongNumberText::bitRate(audio->bitrate());
    song.LengthMs = clamped(audio->lengthInMilliseconds());
    song.FileSize = clamped(QFileInfo(file.path).size());
    song.SourcePath = u'\\' + QString::fromUtf8(file.relative).replace(u'/', u'\\');
    return true;
}

} // namespace

bool TagSongSource::hasMusicFolder(const QString& iPodRoot)
{
    return !IPodPath::musicFolder(iPodRoot).isEmpty();
}

qsizetype TagSongSource::load(const QString& iPodRoot, Library& library, const UiText& uiText, ProgressSink* progress,
                              const YieldFn& yield, const StopFn& stopRequested)
{
    library = Library{};
    const QString root = QDir(iPodRoot).absolutePath();
    const QString musicFolder = IPodPath::resolve(root, kMusicFolder);
    const std::vector<FoundFile> files =
        hasMusicFolder(root) ? musicFiles(root, musicFolder) : std::vector<FoundFile>{};
    if (progress) {
        progress->setMinimum(0);
        progress->setMaximum(std::max<qint64>(1, static_cast<qint64>(files.size())));
    }

    clsPlayList master;
    library.IPodName = QFileInfo(root).fileName();
    master.PlayListName = masterPlaylistName(library.IPodName, uiText);
    qsizetype leftOut = 0;
    for (qsizetype i = 0; i < qsizetype(files.size()); ++i) {
        if (yield)
            yield();
        if (stopRequested && stopRequested())
            break;
        SongRecord song;
        if (readSong(files[i], song)) {
            song.TrackId = static_cast<qint32>(library.SongTable.size() + 1);
            master.Songs.AddNumber(song.TrackId);
            library.SongTable.append(std::move(song));
        } else {
            ++leftOut;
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
