#pragma once

#include "library/DatabaseReport.h"
#include "library/Library.h"
#include "library/StopFn.h"

#include <QString>

class ProgressSink;
class UiText;

// The songs of an iPod shuffle that has no iTunesDB, from its iTunesSD: in
// the device's order, their names from the files' own tags (the file keeps
// none), track and disc numbers and bookmarks from the iTunesSD, play and
// skip counts from the iTunesStats beside it. The playlists are named by
// their kind: "Playlist 1", "Playlist 2"..., "Podcasts", "Audiobooks".
namespace ShuffleLoad {

DatabaseReport load(const QString& path, Library& library, const UiText& uiText, ProgressSink* progress = nullptr,
                    const StopFn& stopRequested = {});

} // namespace ShuffleLoad
