#pragma once

#include <QString>

// A demo iPod touch: the demo songs under iTunes_Control/Music/F00..F03,
// described by iTunes_Control/iTunes/MediaLibrary.sqlitedb with play counts,
// ratings and three playlists, and one bought song that is not on the device.
namespace DemoTouch {

// False, with a reason in `error`, when a folder or file cannot be written.
bool write(const QString& root, QString* error = nullptr);

} // namespace DemoTouch
