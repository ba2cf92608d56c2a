#include "library/MediaLibraryItems.h"

#include "library/SqliteReader.h"

namespace {

const char* const kColumns[MediaLibraryItems::FieldCount] = {
    "media_type",       "title",           "item_artist_pid",  "album_pid",
    "album_artist_pid", "genre_id",        "composer_pid",     "year",
    "track_number",     "track_count",     "disc_number",      "disc_count",
    "total_time_ms",    "file_size",       "base_location_id", "location",
    "user_rating",      "play_count_user", "date_played",      "skip_count_user",
    "date_skipped"};

// The tables in the order their columns are taken: a column found in an
// earlier one is not read again from a later one.
const char* const kTables[] = {"item", "item_extra", "item_stats"};

} // namespace

QString MediaLibraryItems::columnOf(Field field)
{
    return QString::fromLatin1(kColumns[field]);
}

bool MediaLibraryItems::read(const SqliteReader& database)
{
    // The first table that opens lists the items; the others add to them.
    bool listed = false;
    for (const char* table : kTables)
        listed = readTable(database, QString::fromLatin1(table), !listed) || listed;
    return listed;
}

bool MediaLibraryItems::readTable(const SqliteReader& database, const QString& table, bool listsItems)
{
    const QStringList columns = database.columnsOf(table);
    if (!columns.contains(QStringLiteral("item_pid")))
        return false;
    QList<Field> fields;
    QStringList selected{QStringLiteral("item_pid")};
    for (int field = 0; field < FieldCount; ++field) {
        if (!m_found[field] && columns.contains(columnOf(Field(field)))) {
            fields.append(Field(field));
            const bool text = field == Title || field == Location;
            selected.append(text ? SqliteReader::bounded(columnOf(Field(field)))
                                 : SqliteReader::quoted(columnOf(Field(field))));
        }
    }
    const QString sql =
        QStringLiteral("SELECT %1 FROM %2").arg(selected.join(QStringLiteral(", ")), SqliteReader::quoted(table));
    QString error;
    const bool read = database.query(
        sql,
        [&](const SqliteReader::Row& row) {
            const qint64 pid = row.number(0);
            qsizetype index = indexOf(pid);
            if (index < 0) {
                if (!listsItems)
                    return;
                index = m_items.size();
                m_index.insert(pid, index);
                m_items.append(Item{pid, {}, {}, {}});
            }
            Item& item = m_items[index];
            for (int i = 0; i < fields.size(); ++i) {
                if (fields[i] == Title)
                    item.title = row.text(i + 1);
                else if (fields[i] == Location)
                    item.location = row.text(i + 1);
                else
                    item.numbers[fields[i]] = row.number(i + 1);
            }
        },
        &error);
    if (!read) {
        m_problems.append(QStringLiteral("table %1 could not be read: %2").arg(table, error));
        // The items a table that failed part-way listed stay, but its
        // columns count as not there, so that a later table may give them.
        return listsItems && !m_items.isEmpty();
    }
    for (const Field field : fields)
        m_found[field] = true;
    return listsItems;
}
