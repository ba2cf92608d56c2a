#pragma once

#include "library/SongRow.h"
#include "transfer/PathPlatform.h"

#include <QString>

// The rules that turn a song row into its destination path. Paths are built
// with "\" as the folder separator, as the pattern and the iPod write them;
// toFileSystemPath turns them native where the file system is touched.
namespace OutputPath {

// A file name is cut to this many bytes of the file system's encoding.
inline constexpr int kMaxComponentBytes = 255;

struct BuiltPath
{
    QString filePath;     // output folder and relative path, no extension
    QString FolderForLog; // output folder and the pattern without its title
};

// Removes what a file name cannot hold: "?", "*", "<", ">", "|", double
// quotes, and "/" in a name (a path keeps it: it is this platform's separator);
// a name also loses "." and ":". Control characters (U+0000-U+001F and
// U+007F-U+009F) become "_", as in the playlist lines and the log; every
// other character stays.
void ensureValidFileString(QString& filename, bool isPath);

// The output folder of a run from the folder box's text: blanks trimmed and
// a closing separator added. Where a folder name cannot hold every
// character, it is also cleaned as a path; elsewhere it is used as chosen.
QString prepareOutputFolder(const QString& folderBoxText, const PathPlatform& platform = PathPlatform::host());

// The file name of the Source Path (after its last "\", "/" or ":") from its
// last "." on, at most ten characters, control characters made "_"; empty
// when the file name has no dot (the song then has no destination).
QString sourceExtension(const QString& sourcePath);

// The relative part of buildFilePath's file path (below the output folder),
// without FolderForLog: what the names of a whole song table are made of.
QString buildRelativePath(const SongRow& row, const QString& pattern, const QString& unknownText,
                          const QString& extension, const PathPlatform& platform = PathPlatform::host());

// The destination of one row without its extension. `pattern` is used as
// given (the transfer lowers it first); `unknownText` names the folder of
// songs without artist and album. Each folder level and the file name
// (with `extension`) are cut to kMaxComponentBytes. The file name is made
// with fileName; a folder name loses dots and blanks at its end, is "_" when
// empty (so no level folds away) and is kept from a device's name as a file
// name is.
BuiltPath buildFilePath(const SongRow& row, const QString& pattern, const QString& outputFolder,
                        const QString& unknownText, const QString& extension,
                        const PathPlatform& platform = PathPlatform::host());

// `name` with "_" in front where a leading "." hides a file and `name`
// followed by `extension` is empty or starts with "." (a title made only of
// dots, an empty pattern), so that no file lands hidden.
QString visibleName(const QString& name, const QString& extension, const PathPlatform& platform);

// `name` with "_" after its part before the first dot when that part (blanks
// at its end left out) is a name Windows keeps for a device: CON, PRN, AUX,
// NUL, CONIN$, CONOUT$, COM0-COM9, LPT0-LPT9 (and COM/LPT with a superscript
// 1-3), in any letter case. So "con.mp3" becomes "con_.mp3".
QString notDeviceName(const QString& name);

// A cleaned name (without dots) as the file `name` + `extension`, made visible
// (visibleName), kept from a device's name and cut to the limit with the
// extension: without the extension.
QString fileName(const QString& name, const QString& extension, const PathPlatform& platform);

// Cuts a name at a character boundary so that it takes at most `maxBytes`
// bytes on the file system; a name whose first character is already too
// long becomes "_", never an empty name.
QString fitName(const QString& name, int maxBytes);

// The path with a suffix (" (2)", " (damaged)") before its extension, the file
// name cut so that it still fits the limit with the suffix and extension.
QString withNameSuffix(const QString& relative, const QString& extension, const QString& suffix);

// "\" and "/" become the platform's separator.
QString toFileSystemPath(const QString& path);

// The path up to its last folder separator ("\" or "/"), without it.
QString parentOf(const QString& path);

// The part after the last folder separator.
QString fileNameOf(const QString& path);

// True when `path` lies strictly below `folder` once both are resolved.
bool isInsideFolder(const QString& path, const QString& folder);

} // namespace OutputPath
