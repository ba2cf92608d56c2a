#pragma once

#include "library/ITunesDbWriter.h"

#include <QString>

// An iPod laid out in a folder: the database under iPod_Control/iTunes and,
// when asked, a small file for every song where its location points.
namespace TestIPod {

// The database file written; empty when writing failed.
QString write(const QString& root, const ITunesDbWriter::Database& database, bool withSongFiles = false);

// A track with texts for the four searched fields and a location such as
// ":iPod_Control:Music:F00:A.mp3".
ITunesDbWriter::Track song(qint32 id, const QString& title, const QString& artist, const QString& album,
                           const QString& genre, const QString& location, qint32 fileSize = 1000, qint32 year = 2001);

// Songs 1 to `count`, "Song 1" and on, of one artist, album and genre, all
// in one playlist named `master`.
ITunesDbWriter::Database numberedSongs(const QString& master, int count);

// Three songs over three artists, albums and genres (.mp3, .m4a, .wav), all
// in one playlist "Bob".
ITunesDbWriter::Database threeSongs();

// threeSongs() written and cut inside the nth record with this tag (-1: the
// last one), where the walk meets the damage. The byte where that record
// begins (the damage the reader reports); -1 when writing failed.
qint64 writeCutInRecord(const QString& root, const QByteArray& tag, int nth);

// An iPod whose database lists fewer songs than its music folder holds:
// threeSongs(), its files written in another case than the database spells
// them (iPod_Control/music/f00/a.MP3 and so on), and beside them files no
// entry names: the songs F00/Forgotten.mp3 (titled "Forgotten") and
// F03/Lost.MP3 (untagged), bytes of nothing named F03/Junk.mp3, a text file
// F01/notes.txt and a Mac's companion F00/._Forgotten.mp3. The database file;
// empty when writing failed.
QString writeWithUnlistedSongs(const QString& root);

} // namespace TestIPod
