#include "transfer/CopySwitches.h"

#include "settings/TextId.h"
#include "transfer/TransferRun.h"

namespace CopySwitches {

namespace {

constexpr std::array<Switch, kCount> kRows = {{
    {ExportPlaylist,
     "exportplaylist",
     false,
     "m3u",
     CliForm::Flag,
     "Also writes an .m3u playlist of the copied songs.",
     Text::CreatePlaylistOption,
     "chkExportPlaylists",
     {PageGroup::Playlists, 240, 210, 4695, 495},
     [](TransferRequest& r) -> bool& { return r.exportPlaylist; }},
    {ExportAllPlaylists,
     "exportallplaylists",
     false,
     "all-playlists",
     CliForm::Flag,
     "Also writes every playlist of the iPod as an .m3u8 file of the songs in the output folder.",
     Text::WriteEveryPlaylist,
     "chkExportAllPlaylists",
     {PageGroup::Playlists, 240, 705, 4695, 285},
     [](TransferRequest& r) -> bool& { return r.exportAllPlaylists; }},
    {LibraryCsv,
     "librarycsv",
     true,
     "library-csv",
     CliForm::YesNo,
     "Writes library.csv with every copied song's path and details into the output folder (default yes).",
     Text::WriteLibraryCsv,
     "chkLibraryCsv",
     {PageGroup::SongDetails, 240, 795, 5300, 255},
     [](TransferRequest& r) -> bool& { return r.details.libraryCsv; }},
    {CoverJpg,
     "coverjpg",
     true,
     "cover-jpg",
     CliForm::YesNo,
     "Writes the iPod's cover as cover.jpg into each album folder (default yes).",
     Text::WriteCoverJpg,
     "chkCoverJpg",
     {PageGroup::SongDetails, 5640, 795, 5415, 255},
     [](TransferRequest& r) -> bool& { return r.details.coverJpg; }},
    // A song that a failing iPod only partly gives back is kept, with gaps.
    {KeepDamaged,
     "keepdamaged",
     true,
     "keep-damaged",
     CliForm::YesNo,
     "Keeps a song whose parts stay unreadable as \"NAME (damaged).EXT\", the unreadable parts zeroed (default "
     "yes).",
     Text::KeepDamagedOption,
     "chkKeepDamaged",
     {PageGroup::Unattended, 240, 1500, 10815, 255},
     [](TransferRequest& r) -> bool& { return r.keepDamaged; }},
}};

constexpr bool inIdOrder()
{
    for (int i = 0; i < kCount; ++i) {
        if (kRows[i].id != i)
            return false;
    }
    return true;
}
static_assert(inIdOrder(), "a row's place is its Id");

} // namespace

const std::array<Switch, kCount> kSwitches = kRows;

Values defaults()
{
    Values values{};
    for (const Switch& row : kSwitches)
        values[row.id] = row.on;
    return values;
}

void putInto(const Values& values, TransferRequest& request)
{
    for (const Switch& row : kSwitches)
        row.inRequest(request) = values[row.id];
}

} // namespace CopySwitches
