#pragma once

#include <QString>

// A database laid out as real devices keep a large library: 584-byte track
// headers with nine string records each, eight datasets in the usual order,
// 100 playlists, about 1.6 KB a track. For benchmarks.
namespace LargeDatabase {

// Writes it to `path` unless a file of the expected size is already there
// (writing 100,000 tracks takes a few seconds). False when it cannot be written.
bool ensure(const QString& path, int trackCount);

} // namespace LargeDatabase
