#include "library/MediaLibraryWriter.h"

#include <QFile>
#include <QHash>
#include <QVariant>
#include <QtEndian>

#include <sqlite3.h>

#include <memory>

namespace MediaLibraryWriter {

namespace {

const char* const kSchema = R"(
CREATE TABLE item (item_pid INTEGER PRIMARY KEY, media_type INTEGER, item_artist_pid INTEGER,
    album_pid INTEGER, album_artist_pid INTEGER, genre_id INTEGER, composer_pid INTEGER,
    base_location_id INTEGER, track_number INTEGER, disc_number INTEGER);
CREATE TABLE item_extra (item_pid INTEGER PRIMARY KEY, title TEXT, location TEXT, total_time_ms INTEGER,
    year INTEGER, file_size INTEGER, disc_count INTEGER, track_count INTEGER);
CREATE TABLE item_artist (item_artist_pid INTEGER PRIMARY KEY, item_artist TEXT);
CREATE TABLE album (album_pid INTEGER PRIMARY KEY, album TEXT, album_artist_pid INTEGER);
CREATE TABLE album_artist (album_artist_pid INTEGER PRIMARY KEY, album_artist TEXT);
CREATE TABLE genre (genre_id INTEGER PRIMARY KEY, genre TEXT);
CREATE TABLE composer (composer_pid INTEGER PRIMARY KEY, composer TEXT);
CREATE TABLE base_location (base_location_id INTEGER PRIMARY KEY, path TEXT);
)";
const char* const kStatsSchema = R"(
CREATE TABLE item_stats (item_pid INTEGER PRIMARY KEY, play_count_user INTEGER, date_played INTEGER,
    skip_count_user INTEGER, date_skipped INTEGER, user_rating INTEGER);
)";
const char* const kEntriesSchema = R"(
CREATE TABLE container (container_pid INTEGER PRIMARY KEY, name TEXT, is_hidden INTEGER);
CREATE TABLE container_items (container_pid INTEGER, item_pid INTEGER, position INTEGER);
)";
const char* const kPackedSchema = R"(
CREATE TABLE container (container_pid INTEGER PRIMARY KEY, name TEXT, is_hidden INTEGER, item_pid_data BLOB);
)";

// Ids of names: one row per distinct name, 0 for none.
class NameIds
{
public:
    qint64 of(const QString& name)
    {
        if (name.isEmpty())
            return 0;
        const auto found = m_ids.constFind(name);
        if (found != m_ids.constEnd())
            return *found;
        const qint64 id = m_ids.size() + 1;
        m_ids.insert(name, id);
        return id;
    }
    const QHash<QString, qint64>& ids() const { return m_ids; }

private:
    QHash<QString, qint64> m_ids;
};

struct Closer
{
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};

class Writer
{
public:
    explicit Writer(sqlite3* db) : m_db(db) {}

    bool run(const char* sql) { return ok(sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr)); }

    bool insert(const char* sql, const QList<QVariant>& values)
    {
        sqlite3_stmt* statement = nullptr;
        if (!ok(sqlite3_prepare_v2(m_db, sql, -1, &statement, nullptr)))
            return false;
        for (int i = 0; i < values.size(); ++i) {
            const QVariant& value = values[i];
            if (value.typeId() == QMetaType::QString) {
                const QByteArray text = value.toString().toUtf8();
                sqlite3_bind_text(statement, i + 1, text.constData(), int(text.size()), SQLITE_TRANSIENT);
            } else if (value.typeId() == QMetaType::QByteArray) {
                const QByteArray blob = value.toByteArray();
                sqlite3_bind_blob(statement, i + 1, blob.constData(), int(blob.size()), SQLITE_TRANSIENT);
            } else {
                sqlite3_bind_int64(statement, i + 1, value.toLongLong());
            }
        }
        const int stepped = sqlite3_step(statement);
        sqlite3_finalize(statement);
        return ok(stepped == SQLITE_DONE ? SQLITE_OK : stepped);
    }

    QString error() const { return m_error; }

private:
    bool ok(int result)
    {
        if (result != SQLITE_OK && m_error.isEmpty())
            m_error = QString::fromUtf8(sqlite3_errmsg(m_db));
        return result == SQLITE_OK;
    }

    sqlite3* m_db;
    QString m_error;
};

void writeNames(Writer& writer, const char* sql, const NameIds& names)
{
    for (auto it = names.ids().cbegin(); it != names.ids().cend(); ++it)
        writer.insert(sql, {it.value(), it.key()});
}

QByteArray packed(const QList<qint64>& items)
{
    QByteArray bytes(items.size() * 8, '\0');
    for (qsizetype i = 0; i < items.size(); ++i)
        qToLittleEndian(items[i], bytes.data() + i * 8);
    return bytes;
}

void writeSongs(Writer& writer, const Database& database)
{
    NameIds artists, albums, albumArtists, genres, composers, folders;
    for (const Song& song : database.songs) {
        writer.insert("INSERT INTO item VALUES (?, 8, ?, ?, ?, ?, ?, ?, ?, ?)",
                      {song.pid, artists.of(song.artist), albums.of(song.album), albumArtists.of(song.albumArtist),
                       genres.of(song.genre), composers.of(song.composer), folders.of(song.folder), song.track,
                       song.disc});
        writer.insert("INSERT INTO item_extra VALUES (?, ?, ?, ?, ?, ?, 1, 0)",
                      {song.pid, song.title, song.file, song.lengthMs, song.year, song.fileSize});
        if (database.withStats)
            writer.insert("INSERT INTO item_stats VALUES (?, ?, ?, ?, 0, ?)",
                          {song.pid, song.playCount, song.lastPlayed, song.skipCount, song.rating});
    }
    writeNames(writer, "INSERT INTO item_artist VALUES (?, ?)", artists);
    writeNames(writer, "INSERT INTO album VALUES (?, ?, 0)", albums);
    writeNames(writer, "INSERT INTO album_artist VALUES (?, ?)", albumArtists);
    writeNames(writer, "INSERT INTO genre VALUES (?, ?)", genres);
    writeNames(writer, "INSERT INTO composer VALUES (?, ?)", composers);
    writeNames(writer, "INSERT INTO base_location VALUES (?, ?)", folders);
}

void writePlaylists(Writer& writer, const Database& database)
{
    for (qsizetype i = 0; i < database.playlists.size(); ++i) {
        const Playlist& playlist = database.playlists[i];
        const qint64 pid = 5000 + i;
        if (database.layout == EntryLayout::PackedIds) {
            writer.insert("INSERT INTO container VALUES (?, ?, 0, ?)", {pid, playlist.name, packed(playlist.items)});
            continue;
        }
        writer.insert("INSERT INTO container VALUES (?, ?, 0)", {pid, playlist.name});
        // Written last position first: the reader orders by position.
        for (qsizetype n = playlist.items.size() - 1; n >= 0; --n)
            writer.insert("INSERT INTO container_items VALUES (?, ?, ?)", {pid, playlist.items[n], n});
    }
}

} // namespace

bool write(const QString& path, const Database& database, QString* error)
{
    QFile::remove(path);
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(QFile::encodeName(path).constData(), &opened,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    const std::unique_ptr<sqlite3, Closer> db(opened);
    if (result != SQLITE_OK) {
        if (error)
            *error = QStringLiteral("cannot create %1").arg(path);
        return false;
    }
    Writer writer(db.get());
    writer.run("BEGIN");
    writer.run(kSchema);
    if (database.withStats)
        writer.run(kStatsSchema);
    writer.run(database.layout == EntryLayout::PackedIds ? kPackedSchema : kEntriesSchema);
    writeSongs(writer, database);
    writePlaylists(writer, database);
    writer.run("COMMIT");
    if (!writer.error().isEmpty()) {
        if (error)
            *error = QStringLiteral("cannot write %1: %2").arg(path, writer.error());
        return false;
    }
    return true;
}

} // namespace MediaLibraryWriter
