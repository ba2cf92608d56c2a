#include "library/SongRow.h"

#include "device/SizeText.h"
#include "library/SongRecord.h"

SongRow SongRow::fromRecord(const SongRecord& song, QChar decimalSign)
{
    SongRow row;
    row.Title = song.Title;
    row.Artist = song.Artist;
    row.Album = song.Album;
    row.Genre = song.Genre;
    row.FileSize = FormatByteSize(song.FileSize, decimalSign);
    row.Year = song.Year;
    row.Track = song.Track;
    row.BitRate = song.BitRate;
    row.SourcePath = song.SourcePath;
    row.Bytes = QString::number(song.FileSize);
    return row;
}
