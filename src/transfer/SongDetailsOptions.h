#pragma once

// What a copy carries besides the song's bytes.
enum class SongTags {
    Keep, // the file exactly as on the device
    IPod, // the database's details, rating, play count and cover written in
};

struct SongDetailsOptions
{
    SongTags tags = SongTags::Keep;
    bool libraryCsv = false; // library.csv at the output folder's root
    bool coverJpg = false;   // cover.jpg in every album folder
};
