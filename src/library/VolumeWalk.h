#pragma once

#include "library/FoundFile.h"
#include "library/StopFn.h"

#include <QString>

#include <vector>

// The files below an iPod's root that may be songs, found by listing folders
// only (no file is opened). Every file of the music folder
// (iPod_Control/Music) counts; elsewhere on the volume only files named as
// audio, since other firmware and scripts keep music anywhere. Links are not
// followed, the system's own folders (trash, search index, the iPod's
// database and device folders) are skipped, and the walk is bounded: a
// damaged volume can list a folder inside itself for ever.
class VolumeWalk
{
public:
    enum class Scope { MusicFolder, WholeVolume };

    struct Limits
    {
        int depth = 32; // folders below the root
        int folders = 200000;
    };

    // The files found, in path order. A folder deeper than the limit is
    // listed in place of its files; past the folder limit no further folder
    // is looked into, the first one left listed in place of them all. `stopRequested` is asked before each
    // folder; when it turns true the files found until then are given.
    static std::vector<FoundFile> files(const QString& root, Scope scope, const Limits& limits,
                                        const StopFn& stopRequested = {});
    // The same within the usual limits.
    static std::vector<FoundFile> files(const QString& root, Scope scope, const StopFn& stopRequested = {});

    // True for the folders, relative to the root with "/" separators, that
    // the system or the iPod keeps for itself; without regard to case.
    static bool isSystemFolder(const QString& relative);
};
