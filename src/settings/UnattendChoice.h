#pragma once

// What an unattended transfer does with a file that already exists; the
// values are those kept in the "Unattend" setting.
enum class UnattendChoice {
    Overwrite = 1, // unOpt1
    Skip = 2,      // unOpt2
};
