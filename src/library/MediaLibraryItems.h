#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>

class SqliteReader;

// The items of an iPod touch's or iPhone's MediaLibrary.sqlitedb, read from
// the tables that describe them (item, item_extra, item_stats), each value
// from whichever of them has its column: system versions move columns
// between these tables and drop some. A table that cannot be read leaves its
// values unknown, never the others.
class MediaLibraryItems
{
public:
    // The values read for each item, by the column that holds them.
    enum Field {
        MediaType,
        Title,
        ArtistId,
        AlbumId,
        AlbumArtistId,
        GenreId,
        ComposerId,
        Year,
        Track,
        Tracks,
        Disc,
        Discs,
        LengthMs,
        FileSize,
        BaseLocation,
        Location,
        Rating,
        PlayCount,
        LastPlayed,
        SkipCount,
        LastSkipped,
        FieldCount
    };

    struct Item
    {
        qint64 pid = 0;
        QString title;
        QString location;
        std::array<qint64, FieldCount> numbers{};
    };

    // Reads the items; false when no table lists them.
    bool read(const SqliteReader& database);

    const QList<Item>& items() const { return m_items; }
    // The position of the item with this id in items(); -1 when there is none.
    qsizetype indexOf(qint64 pid) const { return m_index.value(pid, -1); }
    bool has(Field field) const { return m_found[field]; }
    // What went wrong on the way, one line per table ("table item_stats
    // could not be read: no such collation sequence: X").
    const QStringList& problems() const { return m_problems; }

    // The column each field is read from.
    static QString columnOf(Field field);

private:
    // True when the table listed the items.
    bool readTable(const SqliteReader& database, const QString& table, bool listsItems);

    QList<Item> m_items;
    QHash<qint64, qsizetype> m_index;
    std::array<bool, FieldCount> m_found{};
    QStringList m_problems;
};
