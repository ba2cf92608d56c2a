#include "library/MediaLibraryPlaylists.h"

#include "library/DatabaseText.h"
#include "library/SqliteReader.h"

#include <QtEndian>

namespace MediaLibraryPlaylists {

namespace {

// A packed list longer than this many ids is cut: no device holds more songs.
constexpr qsizetype kMostPackedIds = 1 << 20;

struct Container
{
    qint64 pid = 0;
    DevicePlaylist playlist;
};

void addItem(DevicePlaylist& playlist, qint64 itemPid, const QHash<qint64, qint32>& trackIds)
{
    const auto track = trackIds.constFind(itemPid);
    if (track != trackIds.constEnd())
        playlist.Songs.AddNumber(*track);
}

void addPacked(DevicePlaylist& playlist, const QByteArray& packed, const QHash<qint64, qint32>& trackIds)
{
    const qsizetype count = std::min(packed.size() / 8, kMostPackedIds);
    for (qsizetype i = 0; i < count; ++i)
        addItem(playlist, qFromLittleEndian<qint64>(packed.constData() + i * 8), trackIds);
}

// The table of playlist entries by the name this system gives it.
QString entriesTable(const SqliteReader& database)
{
    for (const QString& name : {QStringLiteral("container_items"), QStringLiteral("container_item")}) {
        const QStringList columns = database.columnsOf(name);
        if (columns.contains(QStringLiteral("container_pid")) && columns.contains(QStringLiteral("item_pid")))
            return name;
    }
    return {};
}

bool readEntries(const SqliteReader& database, const QString& table, QList<Container>& containers,
                 const QHash<qint64, qint32>& trackIds, QString* error)
{
    QHash<qint64, qsizetype> index;
    for (qsizetype i = 0; i < containers.size(); ++i)
        index.insert(containers[i].pid, i);
    const bool ordered = database.columnsOf(table).contains(QStringLiteral("position"));
    const QString sql = QStringLiteral("SELECT container_pid, item_pid FROM %1%2")
                            .arg(SqliteReader::quoted(table),
                                 ordered ? QStringLiteral(" ORDER BY container_pid, position") : QString());
    return database.query(
        sql,
        [&](const SqliteReader::Row& row) {
            const qsizetype at = index.value(row.number(0), -1);
            if (at >= 0)
                addItem(containers[at].playlist, row.number(1), trackIds);
        },
        error);
}

} // namespace

QList<DevicePlaylist> read(const SqliteReader& database, const QHash<qint64, qint32>& trackIds, QStringList* problems)
{
    const QStringList columns = database.columnsOf(QStringLiteral("container"));
    if (!columns.contains(QStringLiteral("container_pid")) || !columns.contains(QStringLiteral("name")))
        return {};
    const bool packed = columns.contains(QStringLiteral("item_pid_data"));
    const bool hidden = columns.contains(QStringLiteral("is_hidden"));
    const QString sql = QStringLiteral("SELECT container_pid, %1, %2, %3 FROM container")
                            .arg(SqliteReader::bounded(QStringLiteral("name")))
                            .arg(packed ? QStringLiteral("item_pid_data") : QStringLiteral("NULL"),
                                 hidden ? QStringLiteral("is_hidden") : QStringLiteral("0"));
    QList<Container> containers;
    QString error;
    const bool read = database.query(
        sql,
        [&](const SqliteReader::Row& row) {
            const QString name = DatabaseText::songText(row.text(1));
            if (name.isEmpty() || row.number(3) != 0)
                return;
            Container container{row.number(0), {name, {}}};
            addPacked(container.playlist, row.bytes(2), trackIds);
            containers.append(std::move(container));
        },
        &error);
    if (!read)
        problems->append(QStringLiteral("playlists could not be read: %1").arg(error));
    // A system that has both keeps the entries in their table.
    if (const QString table = entriesTable(database); !table.isEmpty()) {
        for (Container& container : containers)
            container.playlist.Songs = {};
        if (!readEntries(database, table, containers, trackIds, &error))
            problems->append(QStringLiteral("playlist entries could not be read: %1").arg(error));
    } else if (!packed && !containers.isEmpty()) {
        problems->append(QStringLiteral("the songs of the playlists are not in this database"));
    }
    QList<DevicePlaylist> playlists;
    playlists.reserve(containers.size());
    for (Container& container : containers)
        playlists.append(std::move(container.playlist));
    return playlists;
}

} // namespace MediaLibraryPlaylists
