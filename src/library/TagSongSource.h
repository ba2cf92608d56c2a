#pragma once

#include "library/FoundFile.h"
#include "library/Library.h"
#include "library/StopFn.h"

#include <QList>
#include <QString>

#include <vector>

class ProgressSink;
class UiText;

// The songs of an iPod read from the tags of its own files, for an iPod
// whose database is missing or cannot be read: every regular file under
// iPod_Control/Music that TagLib opens as audio, and every audio file
// elsewhere on the volume (see VolumeWalk), becomes a song, in the order of
// the files' paths, and one playlist, the master, lists them all. A file
// whose tags a read error keeps from being read is a song named by its file
// name: the copy tries its reads again and salvages it, or names it.
class TagSongSource
{
public:
    // Why a file found under the music folder is no song.
    enum class LeftOutReason { NotAudio, NotRegularFile, NameNotUtf8, PathTooLong, NotWalked };

    struct LeftOutFile
    {
        QString path; // in the platform's form, for messages and the log
        LeftOutReason reason;
        QString detail; // more about the reason, for a folder too long to list
    };

    // Fills `library` from the files below `iPodRoot`, replacing what it
    // held. The progress counts files; `stopRequested` is asked before each file;
    // when it turns true the songs read until then are kept.
    // Every file found is either a song or one of the files returned, in
    // path order. Only regular files are opened: a pipe or a device there
    // would block the read. Below a folder whose path is too long to be
    // listed, each file is left out as "path too long"; where the platform
    // cannot name them, the folder is, its files said not to be listed.
    // Each song keeps its file's own path (SourceFile); SourcePath is the
    // "\" form below the root, for the list and the log.
    static QList<LeftOutFile> load(const QString& iPodRoot, Library& library, const UiText& uiText,
                                   ProgressSink* progress = nullptr, const StopFn& stopRequested = {});

    // The songs of the files a walk found, appended to `songs` in the files'
    // order, track ids left 0; the rest is returned, as load() does.
    static QList<LeftOutFile> readSongs(const std::vector<FoundFile>& files, QList<SongRecord>& songs,
                                        ProgressSink* progress = nullptr, const StopFn& stopRequested = {});

    // Where the songs were found, a line for each place in the order first
    // met: "120 songs found in \iPod_Control\Music", "35 songs found in
    // \Music" (the first folder below the root), "2 songs found in \".
    static QStringList foundLines(const Library& library);

    // "not readable as audio", "not a regular file",
    // "name not valid UTF-8", "path too long", "folder not searched": the
    // reason as the command line and the log say it.
    static QString reasonText(LeftOutReason reason);
    // What the command line and the log say about the files left out: with
    // `eachFile`, "left out: PATH (reason)" for each, then "N files left out:
    // reason" for each reason that has any (for files that are not audio,
    // always).
    static QStringList leftOutLines(const QList<LeftOutFile>& leftOut, bool eachFile);

    // The tags, length and size of one file into `song` (its paths are
    // left to the caller); false when the file is no regular file or is not
    // read as audio.
    static bool readTags(const QString& file, SongRecord& song);

    // True when the root has a music folder to read songs from.
    static bool hasMusicFolder(const QString& iPodRoot);
};
