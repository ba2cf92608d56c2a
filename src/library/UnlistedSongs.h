#pragma once

#include "library/FoundFile.h"
#include "library/Library.h"
#include "library/StopFn.h"
#include "library/TagSongSource.h"

#include <QList>
#include <QString>

#include <vector>

class ProgressSink;

// The songs the database forgot: audio files under the iPod's music folder
// that no song of a loaded database names (a sync that stopped halfway, a
// database rewritten by a tool). Finding them lists folders only; their tags
// are read only when they are added. Both steps touch the iPod, so a window
// runs them on its worker: find() after a load to say how many there are,
// add() when the user asks for them.
class UnlistedSongs
{
public:
    struct Added
    {
        qsizetype songs = 0;
        QList<TagSongSource::LeftOutFile> leftOut;
    };

    // The playlist that lists the added songs.
    static QString playlistName();

    // The audio-named files below `iPodRoot`'s music folder that no song of
    // `library` names, in path order. A song's path names the file of its
    // exact spelling when there is one, else one file that differs only in
    // case, as the iPod's paths are resolved.
    static std::vector<FoundFile> find(const QString& iPodRoot, const Library& library,
                                       const StopFn& stopRequested = {});

    // Reads the files' tags and adds their songs to the song table, with
    // track ids no song or playlist entry uses, to the master playlist (the
    // whole iPod) and to a playlist of their own, "Not in the database", put
    // last so that the other playlists keep their numbers. A file that is no
    // song is returned with its reason; no playlist is made when no song is
    // added.
    static Added add(const std::vector<FoundFile>& files, Library& library, ProgressSink* progress = nullptr,
                     const StopFn& stopRequested = {});
};
