#pragma once

#include <QString>

// Paths on the iPod are written with "\" below the iPod's root, as the
// database writes them. These helpers turn them into real file-system paths,
// matching each name without regard to case when the exact spelling is not
// there (FAT volumes may list "ipod_control", a copy on a case-sensitive disk
// may have any spelling).
namespace IPodPath {

// The root joined with the iPod path ("\" or "/" between its parts), each
// existing part in its real spelling. Empty when the path is refused: a part
// is "." or "..", or the file, with every link followed, lies outside the
// root. A path whose existing part lies inside the root is given even when
// the rest is missing, so that reading it fails as a missing file.
QString resolve(const QString& root, const QString& iPodPath);

// True when a part of the iPod path, as it exists below the root, is a
// symbolic link (or a junction): what tells a song refused for a link from
// one refused for a "." or ".." part.
bool passesThroughLink(const QString& root, const QString& iPodPath);

// The database file of an iPod root: "iTunesCDB" when it exists and is not
// empty, else "iTunesDB" when it exists; empty when there is neither.
QString databaseFile(const QString& root);

// The music folder of an iPod root (iPod_Control\Music), or of an iPod
// touch's or iPhone's media folder (iTunes_Control\Music), when it is a
// folder; empty when there is none.
QString musicFolder(const QString& root);

// True while the iPod's iPod_Control folder exists and can be listed: what
// tells, after a read failed, a pulled iPod from a bad file.
bool controlFolderListable(const QString& root);

// True when the path names an existing file (not a folder); never throws.
bool fileExists(const QString& path);

} // namespace IPodPath
