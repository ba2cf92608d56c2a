#pragma once

#include <QString>

struct SongRecord;

// One row of the song list: its tick and the texts of its ten columns. The
// list, the transfer and the playlist export all work on rows, never on the
// song table.
struct SongRow
{
    bool ticked = false;
    QString Title;
    QString Artist;
    QString Album;
    QString Genre;
    // The file's byte count; the list shows it in FormatByteSize's form,
    // made as a row is shown rather than for every row of a load.
    qint64 bytes = 0;
    // The byte count as totals and the size order take it: a damaged
    // database's count below 0 counts as 0.
    qint64 countedBytes() const { return bytes > 0 ? bytes : 0; }
    QString Year;
    QString Track;
    QString BitRate;
    QString SourcePath;       // below the iPod's root, "\" separated
    QString SourceFile;       // the file itself, for songs read from their files
    QString Description;      // the row's tooltip; not a column
    qsizetype songIndex = -1; // the song's entry in the song table; names its destination
    // For the output pattern; not columns.
    QString AlbumArtist;
    QString Composer;
    qint32 disc = 0; // 0 when unknown; a number, so that no row makes a text for it

    // The row of a song, unticked and without its tooltip (the search shows none).
    static SongRow fromRecord(const SongRecord& song);
};
