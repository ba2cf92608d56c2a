#pragma once

#include <QString>

// Puts everything written to the volume of a folder on its disk, once at the
// end of a run, so that "Done" means the copies survive an unplug right
// after. Platform parts in VolumeFlush_unix.cpp and VolumeFlush_win.cpp.
namespace VolumeFlush {

// False, with the platform's reason in *error, when the flush failed.
bool flush(const QString& folder, QString* error);

} // namespace VolumeFlush
