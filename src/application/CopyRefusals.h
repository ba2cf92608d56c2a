#pragma once

#include <QString>

#include <optional>

// What a copy is asked to do, as far as deciding whether it may begin.
struct CopyChoices
{
    QString outputFolder; // as typed; blanks around it do not count
    QString pattern;
    QString iPodRoot;
    qsizetype listedSongs = 0; // the songs the list or the search gives
};

// Why a copy may not begin, decided in one place for the window and
// zopra-cli, which say it with the same interface text: an output folder on
// the iPod (Zopra never writes onto the iPod), an empty file-name pattern, a
// search that lists no song.
namespace CopyRefusals {

// The interface text entry of the first refusal, or nothing when the copy
// may begin. The iPod's root is resolved (links followed), so this reads the
// disks: the window asks it on the worker.
std::optional<int> check(const CopyChoices& choices);

} // namespace CopyRefusals
