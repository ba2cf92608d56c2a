#pragma once

#include "library/ShuffleSd.h"

#include <QString>

// A demo iPod shuffle filled by a script: the demo songs under
// Music/<album>/ (not under iPod_Control), listed by an iPod_Control/iTunes/
// iTunesSD of the chosen generation with an iTunesStats beside it, and no
// iTunesDB. The 3rd generation's file also holds two playlists and the
// podcasts.
namespace DemoShuffle {

// False, with a reason in `error`, when a folder or file cannot be written.
bool write(const QString& root, ShuffleSd::Generation generation, QString* error = nullptr);

} // namespace DemoShuffle
