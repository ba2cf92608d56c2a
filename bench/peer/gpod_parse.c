/* The peer library's own parse of one database file, for a side-by-side
 * figure: parses the file given and prints its track and playlist counts,
 * or with --print-tracks one tab-separated line per track, as a listing
 * tool built on the library prints them. */
#include <gpod/itdb.h>

#include <stdio.h>
#include <string.h>

static const char* text(const gchar* value)
{
    return value ? value : "";
}

static void printTracks(Itdb_iTunesDB* db)
{
    printf("Id\tTitle\tArtist\tAlbum\tGenre\tYear\tTrack\tBitRate\tSize\tPath\tType\n");
    for (GList* at = db->tracks; at; at = at->next) {
        const Itdb_Track* track = at->data;
        printf("%u\t%s\t%s\t%s\t%s\t%d\t%d\t%d\t%u\t%s\t%s\n", track->id, text(track->title), text(track->artist),
               text(track->album), text(track->genre), track->year, track->track_nr, track->bitrate, track->size,
               text(track->ipod_path), text(track->filetype));
    }
}

int main(int argc, char* argv[])
{
    const int printing = argc == 3 && strcmp(argv[1], "--print-tracks") == 0;
    if (argc != 2 && !printing) {
        fprintf(stderr, "usage: gpod_parse [--print-tracks] ITUNESDB\n");
        return 2;
    }
    GError* error = NULL;
    Itdb_iTunesDB* db = itdb_parse_file(argv[argc - 1], &error);
    if (!db) {
        fprintf(stderr, "gpod_parse: %s\n", error ? error->message : "cannot parse");
        return 1;
    }
    if (printing)
        printTracks(db);
    else
        printf("%u tracks, %u playlists\n", itdb_tracks_number(db), itdb_playlists_number(db));
    itdb_free(db);
    return 0;
}
