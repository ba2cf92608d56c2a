#pragma once

#include <QString>

// Zopra never writes under the iPod's root: an output folder there would put
// copies onto the iPod (with overwrite, over the iPod's own song files) and a
// later reading from the files would take those copies for new songs.
namespace OutputFolderCheck {

// True when `outputFolder` is the iPod's root or lies below it, once both are
// resolved (links followed, "." and ".." gone; a part of the folder that does
// not exist yet is taken as written). "\" and "/" both separate levels; an
// empty `iPodRoot` is the file system's root, as the drive of an iPod mounted
// at "/" is written.
bool isInsideIPod(const QString& outputFolder, const QString& iPodRoot);

} // namespace OutputFolderCheck
