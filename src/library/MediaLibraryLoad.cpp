#include "library/MediaLibraryLoad.h"

#include "library/DatabaseText.h"
#include "library/MasterPlaylistName.h"
#include "library/MediaLibraryItems.h"
#include "library/MediaLibraryPlaylists.h"
#include "library/ProgressSink.h"
#include "library/SongNumberText.h"
#include "library/SqliteReader.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>

#include <algorithm>
#include <limits>

namespace MediaLibraryLoad {

namespace {

using Field = MediaLibraryItems::Field;

// The device counts time in seconds since 2001-01-01 00:00 UTC.
constexpr qint64 kUnixOf2001 = 978307200;

using Names = QHash<qint64, QString>;

// A table of names by id (item_artist: item_artist_pid, item_artist).
struct NameTable
{
    const char* table;
    const char* id;
    const char* name;
    Field field;      // the item's column that links to it
    const char* what; // for the note when the table is missing
};

const NameTable kNameTables[] = {
    {"item_artist", "item_artist_pid", "item_artist", MediaLibraryItems::ArtistId, "artists"},
    {"album", "album_pid", "album", MediaLibraryItems::AlbumId, "albums"},
    {"album_artist", "album_artist_pid", "album_artist", MediaLibraryItems::AlbumArtistId, "album artists"},
    {"genre", "genre_id", "genre", MediaLibraryItems::GenreId, "genres"},
    {"composer", "composer_pid", "composer", MediaLibraryItems::ComposerId, "composers"},
    {"base_location", "base_location_id", "path", MediaLibraryItems::BaseLocation, "song folders"},
};

// What each field is called in the note that says it is not in the database.
struct FieldWord
{
    Field field;
    const char* what;
};

const FieldWord kFieldWords[] = {
    {MediaLibraryItems::Title, "titles"},
    {MediaLibraryItems::Year, "years"},
    {MediaLibraryItems::Track, "track numbers"},
    {MediaLibraryItems::Disc, "disc numbers"},
    {MediaLibraryItems::LengthMs, "lengths"},
    {MediaLibraryItems::FileSize, "file sizes"},
    {MediaLibraryItems::Rating, "ratings"},
    {MediaLibraryItems::PlayCount, "play counts"},
    {MediaLibraryItems::LastPlayed, "last played dates"},
};

Names readNames(const SqliteReader& database, const NameTable& table, QStringList* notes)
{
    Names names;
    const QString tableName = QString::fromLatin1(table.table);
    const QStringList columns = database.columnsOf(tableName);
    if (!columns.contains(QString::fromLatin1(table.id)) || !columns.contains(QString::fromLatin1(table.name))) {
        notes->append(QStringLiteral("%1 are not in this database").arg(QString::fromLatin1(table.what)));
        return names;
    }
    QString error;
    const QString sql =
        QStringLiteral("SELECT %1, %2 FROM %3")
            .arg(SqliteReader::quoted(QString::fromLatin1(table.id)),
                 SqliteReader::quoted(QString::fromLatin1(table.name)), SqliteReader::quoted(tableName));
    if (!database.query(
            sql, [&names](const SqliteReader::Row& row) { names.insert(row.number(0), row.text(1)); }, &error))
        notes->append(QStringLiteral("table %1 could not be read: %2").arg(tableName, error));
    return names;
}

qint32 clamped(qint64 value)
{
    return static_cast<qint32>(std::clamp<qint64>(value, 0, std::numeric_limits<qint32>::max()));
}

qint64 unixTime(qint64 deviceTime)
{
    return deviceTime <= 0 ? 0 : deviceTime + kUnixOf2001;
}

// "iTunes_Control/Music/F00" and "ABCD.mp3" as "\iTunes_Control\Music\F00\ABCD.mp3".
QString songPath(const QString& folder, const QString& file)
{
    QString path = folder.isEmpty() ? file : folder + u'/' + file;
    path.replace(u'/', u'\\');
    return path.startsWith(u'\\') ? path : u'\\' + path;
}

SongRecord songOf(const MediaLibraryItems::Item& item, const QList<Names>& names)
{
    const auto number = [&item](Field field) { return item.numbers[field]; };
    const auto name = [&](int table) {
        return DatabaseText::songText(names[table].value(number(kNameTables[table].field)));
    };
    SongRecord song;
    song.Title = DatabaseText::songText(item.title);
    song.Artist = name(0);
    song.Album = name(1);
    song.AlbumArtist = name(2);
    song.Genre = name(3);
    song.Composer = name(4);
    song.SourcePath = songPath(names[5].value(number(MediaLibraryItems::BaseLocation)), item.location);
    song.Year = SongNumberText::year(clamped(number(MediaLibraryItems::Year)));
    song.Track = SongNumberText::track(clamped(number(MediaLibraryItems::Track)));
    song.Tracks = clamped(number(MediaLibraryItems::Tracks));
    song.Disc = clamped(number(MediaLibraryItems::Disc));
    song.Discs = clamped(number(MediaLibraryItems::Discs));
    song.LengthMs = clamped(number(MediaLibraryItems::LengthMs));
    song.FileSize = clamped(number(MediaLibraryItems::FileSize));
    song.Rating = std::clamp<qint32>(clamped(number(MediaLibraryItems::Rating)), 0, 100);
    song.PlayCount = clamped(number(MediaLibraryItems::PlayCount));
    song.LastPlayed = unixTime(number(MediaLibraryItems::LastPlayed));
    song.SkipCount = clamped(number(MediaLibraryItems::SkipCount));
    song.LastSkipped = unixTime(number(MediaLibraryItems::LastSkipped));
    song.DbId = static_cast<quint64>(item.pid);
    return song;
}

// The songs are the items with a file on the device; an item that only
// names a song elsewhere (bought, not downloaded) is left out.
qsizetype addSongs(const MediaLibraryItems& items, const QList<Names>& names, Library& library,
                   QHash<qint64, qint32>& trackIds, ProgressSink* progress, const StopFn& stopRequested)
{
    qsizetype withoutFile = 0;
    const QList<MediaLibraryItems::Item>& all = items.items();
    library.SongTable.reserve(all.size());
    for (qsizetype i = 0; i < all.size(); ++i) {
        if (stopRequested && i % 256 == 0 && stopRequested())
            break;
        if (all[i].location.trimmed().isEmpty()) {
            ++withoutFile;
            continue;
        }
        SongRecord song = songOf(all[i], names);
        song.TrackId = static_cast<qint32>(library.SongTable.size() + 1);
        trackIds.insert(all[i].pid, song.TrackId);
        library.SongTable.append(std::move(song));
        if (progress && i % 256 == 0)
            progress->setValue(i);
    }
    return withoutFile;
}

void noteMissingFields(const MediaLibraryItems& items, QStringList* notes)
{
    for (const FieldWord& word : kFieldWords) {
        if (!items.has(word.field))
            notes->append(QStringLiteral("%1 are not in this database").arg(QString::fromLatin1(word.what)));
    }
}

} // namespace

DatabaseReport load(const QString& path, Library& library, const UiText& uiText, ProgressSink* progress,
                    const StopFn& stopRequested)
{
    library = Library{};
    DatabaseReport report;
    SqliteReader database;
    QString error;
    if (!database.open(path, &error)) {
        report.notes.append(QStringLiteral("%1 could not be read: %2").arg(QDir::toNativeSeparators(path), error));
        return report;
    }
    report.readable = true;
    MediaLibraryItems items;
    if (!items.read(database)) {
        report.notes.append(items.problems());
        report.notes.append(QStringLiteral("%1 lists no songs: it has no item table that can be read")
                                .arg(QDir::toNativeSeparators(path)));
        return report;
    }
    report.isDatabase = true;
    if (database.readFromCopy())
        report.notes.append(QStringLiteral("the database was read from a copy, with the changes in its log"));
    report.notes.append(items.problems());
    noteMissingFields(items, &report.notes);
    if (progress) {
        progress->setMinimum(0);
        progress->setMaximum(std::max<qint64>(1, items.items().size()));
    }
    QList<Names> names;
    for (const NameTable& table : kNameTables)
        names.append(readNames(database, table, &report.notes));
    QHash<qint64, qint32> trackIds;
    if (const qsizetype withoutFile = addSongs(items, names, library, trackIds, progress, stopRequested))
        report.notes.append(QStringLiteral("items with no file on the device, not listed: %1").arg(withoutFile));
    library.SongCount = library.SongTable.size();

    // The device's name is not in its media database: the folder's stands for it.
    library.IPodName = QFileInfo(QFileInfo(path).absolutePath() + QStringLiteral("/../..")).canonicalFilePath();
    library.IPodName = QFileInfo(library.IPodName).fileName();
    DevicePlaylist master{masterPlaylistName(library.IPodName, uiText), {}};
    master.Songs.reserve(library.SongTable.size());
    for (const SongRecord& song : std::as_const(library.SongTable))
        master.Songs.AddNumber(song.TrackId);
    library.PlaylistTable.append(std::move(master));
    library.PlaylistTable.append(MediaLibraryPlaylists::read(database, trackIds, &report.notes));
    if (progress)
        progress->setValue(std::max<qint64>(1, items.items().size()));
    return report;
}

} // namespace MediaLibraryLoad
