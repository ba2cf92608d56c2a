#pragma once

#include <QString>

// A demo iPod for trying the program without a device: a database of about
// forty songs, three playlists besides the master, a podcast list, for
// every song a one-second WAV file at the path the database names, and a
// cover for every album.
namespace DemoIPod {

// Writes root/iPod_Control/iTunes/iTunesDB, root/iPod_Control/Music/F00..F03
// and root/iPod_Control/Artwork.
// False, with a reason in `error`, when a folder or file cannot be written.
bool write(const QString& root, QString* error = nullptr);

} // namespace DemoIPod
