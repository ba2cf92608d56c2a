#pragma once

// What the run does with a destination file that already exists. Within one
// run it only moves away from Ask; each run starts at Ask again.
enum class ConflictPolicy {
    Ask = 0,
    Overwrite = 1,
    Skip = 2,
};

// The unattended options of the options page, read anew for every existing
// file. `choice` is Ask when neither option button is selected.
struct UnattendedOptions
{
    bool unattended = false;
    ConflictPolicy choice = ConflictPolicy::Ask;
};
