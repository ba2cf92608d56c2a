#pragma once

#include <array>

struct TransferRequest;

// The copy's yes/no options, one row each: where the value is stored and
// what it is when never stored, how the command line sets it and says it,
// the options page's text and box, and where the copy reads it. Loading,
// saving, the page's boxes and the command line's options are made from
// these rows, so a new option is a row here and its text.
namespace CopySwitches {

// The rows in table order.
enum Id : int { ExportPlaylist, ExportAllPlaylists, LibraryCsv, CoverJpg, KeepDamaged, kCount };

// "--m3u" turns the option on; "--keep-damaged yes|no" sets it either way.
enum class CliForm { Flag, YesNo };

// The options page's group box that holds the option's box.
enum class PageGroup { Playlists, Unattended, SongDetails };

// The box's place in its group box, in twips; a caption that does not fit
// the width wraps onto further lines within the height.
struct PagePlace
{
    PageGroup group;
    int left;
    int top;
    int width;
    int height;
};

struct Switch
{
    Id id;
    const char* key; // in the settings' section, stored as 0 or 1
    bool on;         // when never stored, and on the command line when not given
    const char* cliName;
    CliForm cliForm;
    const char* cliHelp;
    int pageText;           // the text table's name of the box's caption (Text::...)
    const char* objectName; // the page's box
    PagePlace place;
    bool& (*inRequest)(TransferRequest& request);
};

extern const std::array<Switch, kCount> kSwitches;

// Every option's value, indexed by Id.
using Values = std::array<bool, kCount>;

// Every option as it is when never stored.
Values defaults();
// Hands the values to the copy.
void putInto(const Values& values, TransferRequest& request);

} // namespace CopySwitches
