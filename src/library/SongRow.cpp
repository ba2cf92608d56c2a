#include "library/SongRow.h"

#include "library/SongRecord.h"

SongRow SongRow::fromRecord(const SongRecord& song)
{
    SongRow row;
    row.Title = song.Title;
    row.Artist = song.Artist;
    row.Album = song.Album;
    row.Genre = song.Genre;
    row.bytes = song.FileSize;
    row.Year = song.Year;
    row.Track = song.Track;
    row.BitRate = song.BitRate;
    row.SourcePath = song.SourcePath;
    row.SourceFile = song.SourceFile;
    row.AlbumArtist = song.AlbumArtist;
    row.Composer = song.Composer;
    row.disc = song.Disc;
    return row;
}
