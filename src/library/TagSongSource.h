#pragma once

#include "library/Library.h"
#include "library/YieldFn.h"

#include <QString>

class ProgressSink;
class UiText;

// The songs of an iPod read from the tags of its own files, for an iPod
// whose database is missing or cannot be read: every regular file under
// iPod_Control/Music that TagLib opens as audio becomes a song, in the order
// of the files' paths, and one playlist, the master, lists them all.
class TagSongSource
{
public:
    // Fills `library` from the files below `iPodRoot`, replacing what it
    // held. The progress counts files; the hand-over runs once per file, and
    // when `stopRequested` turns true the songs read until then are kept.
    // Returns how many files were left out as not readable as audio.
    static qsizetype load(const QString& iPodRoot, Library& library, const UiText& uiText,
                          ProgressSink* progress = nullptr, const YieldFn& yield = {},
                          const StopFn& stopRequested = {});

    // True when the root has a music folder to read songs from.
    static bool hasMusicFolder(const QString& iPodRoot);
};
