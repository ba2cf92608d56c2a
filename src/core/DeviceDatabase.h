#pragma once

#include <QString>

// Which database a device's folder holds, and so how its songs are read.
// A click-wheel iPod keeps an iTunesDB (or iTunesCDB) under iPod_Control; an
// old iPod touch or iPhone may keep one under iTunes_Control; newer ones
// keep MediaLibrary.sqlitedb there; a shuffle filled by scripts keeps only
// its iTunesSD. Names are matched without regard to case.
namespace DeviceDatabase {

enum class Kind { None, ITunesDb, MediaLibrary, ShuffleSd };

struct Found
{
    Kind kind = Kind::None;
    QString file;
};

// The database of `root`, the first of: iPod_Control's iTunesCDB/iTunesDB,
// iTunes_Control's iTunesCDB/iTunesDB, iTunes_Control/iTunes/
// MediaLibrary.sqlitedb, iPod_Control/iTunes/iTunesSD. A shuffle that has an
// iTunesDB is read from it.
Found find(const QString& root);

// The kind of a database file, by its name: what a file given on the command
// line is read as.
Kind kindOf(const QString& databaseFile);

} // namespace DeviceDatabase
