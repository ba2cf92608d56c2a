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

} // namespace TestIPod
