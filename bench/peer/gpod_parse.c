/* The peer library's own parse of one database file, for a side-by-side
 * figure: parses the file given, prints its track and playlist counts. */
#include <gpod/itdb.h>

#include <stdio.h>

int main(int argc, char* argv[])
{
    if (argc != 2) {
        fprintf(stderr, "usage: gpod_parse ITUNESDB\n");
        return 2;
    }
    GError* error = NULL;
    Itdb_iTunesDB* db = itdb_parse_file(argv[1], &error);
    if (!db) {
        fprintf(stderr, "gpod_parse: %s\n", error ? error->message : "cannot parse");
        return 1;
    }
    printf("%u tracks, %u playlists\n", itdb_tracks_number(db), itdb_playlists_number(db));
    itdb_free(db);
    return 0;
}
