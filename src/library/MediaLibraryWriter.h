#pragma once

#include <QList>
#include <QString>

// Writes a MediaLibrary.sqlitedb laid out as an iPod touch's or iPhone's,
// with the tables and columns the reader looks for: for the demo device and
// the tests.
namespace MediaLibraryWriter {

struct Song
{
    qint64 pid = 0;
    QString title;
    QString artist;
    QString album;
    QString albumArtist;
    QString genre;
    QString composer;
    int year = 0;
    int track = 0;
    int disc = 0;
    int lengthMs = 0;
    qint64 fileSize = 0;
    QString folder; // "iTunes_Control/Music/F00"
    QString file;   // "ABCD.mp3"; empty for an item with no file on the device
    int rating = 0; // 0-100
    int playCount = 0;
    qint64 lastPlayed = 0; // seconds since 2001-01-01, 0 for never
    int skipCount = 0;
};

struct Playlist
{
    QString name;
    QList<qint64> items;
};

// How the playlists' entries are kept: in a container_items table (newer
// systems) or packed into the playlist's row (older ones).
enum class EntryLayout { EntriesTable, PackedIds };

struct Database
{
    QList<Song> songs;
    QList<Playlist> playlists;
    EntryLayout layout = EntryLayout::EntriesTable;
    bool withStats = true; // the item_stats table (ratings, plays)
};

// Writes `database` to a new file at `path`; false, with a reason in
// `error`, when it cannot be written.
bool write(const QString& path, const Database& database, QString* error = nullptr);

} // namespace MediaLibraryWriter
