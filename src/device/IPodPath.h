#pragma once

#include <QString>

// Paths on the iPod are written with "\" below the iPod's root, as the
// database writes them. These helpers turn them into real file-system paths,
// matching each name without regard to case when the exact spelling is not
// there (FAT volumes may list "ipod_control", a copy on a case-sensitive disk
// may have any spelling).
namespace IPodPath {

// The root joined with the backslash path, each existing component in its
// real spelling. Empty when the path would climb out of the root ("..").
QString resolve(const QString& root, const QString& backslashPath);

// The database file of an iPod root: "iTunesCDB" when it exists and is not
// empty, else "iTunesDB" when it exists; empty when there is neither.
QString databaseFile(const QString& root);

// True when the path names an existing file (not a folder); never throws.
bool fileExists(const QString& path);

} // namespace IPodPath
