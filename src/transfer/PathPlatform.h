#pragma once

// What the platform's file system makes of a name, where that changes how
// the output path is built. The build picks the platform's values (one file
// per platform); tests may build paths for either.
struct PathPlatform
{
    // A name that starts with "." is hidden, so no destination name may
    // start with one.
    bool leadingDotHides = false;
    // "?", "*", "<", ">", "|" and double quotes are legal in a folder name,
    // so the chosen output folder is used as chosen.
    bool folderTakesAnyCharacter = false;

    static PathPlatform host();
};
