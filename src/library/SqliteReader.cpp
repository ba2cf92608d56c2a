#include "library/SqliteReader.h"

#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <sqlite3.h>

#include <algorithm>
#include <utility>

namespace {

// A row's text or blob beyond this is refused: no real song needs it.
constexpr int kLongestValue = 1 << 20;
// SQLite's virtual machine steps a statement may take, in thousands. A read
// of a large library's table takes a small part of it.
constexpr int kStepsPerCheck = 1000;
constexpr int kMostChecks = 50000;
// A row of a table takes more than this many bytes of the file (its cell,
// its header, its pointer); a view may give rows without end.
constexpr qint64 kLeastBytesPerRow = 8;
constexpr qint64 kFewestRows = 10000;

struct Budget
{
    int checks = 0;
};

int spend(void* budget)
{
    return ++static_cast<Budget*>(budget)->checks > kMostChecks ? 1 : 0;
}

} // namespace

SqliteReader::~SqliteReader()
{
    sqlite3_close_v2(m_db);
}

bool SqliteReader::open(const QString& path, QString* error)
{
    m_mostRows = std::max(kFewestRows, QFileInfo(path).size() / kLeastBytesPerRow);
    const QFileInfo log(path + QStringLiteral("-wal"));
    if (log.isFile() && log.size() > 0) {
        QString copied;
        return copyWithLog(path, &copied, error)
               && openFile(QUrl::fromLocalFile(copied).toEncoded(), SQLITE_OPEN_READWRITE, error);
    }
    // The URI form is what lets the file be opened as immutable.
    return openFile(QUrl::fromLocalFile(path).toEncoded() + "?mode=ro&immutable=1", SQLITE_OPEN_READONLY, error);
}

bool SqliteReader::copyWithLog(const QString& path, QString* copied, QString* error)
{
    m_copy = std::make_unique<QTemporaryDir>();
    *copied = m_copy->filePath(QStringLiteral("copy.sqlitedb"));
    if (m_copy->isValid() && QFile::copy(path, *copied)
        && QFile::copy(path + QStringLiteral("-wal"), *copied + QStringLiteral("-wal")))
        return true;
    if (error)
        *error = QStringLiteral("cannot copy the database and its log to a temporary folder");
    m_copy.reset();
    return false;
}

bool SqliteReader::openFile(const QByteArray& uri, int flags, QString* error)
{
    const int opened = sqlite3_open_v2(uri.constData(), &m_db, flags | SQLITE_OPEN_URI, nullptr);
    if (opened != SQLITE_OK) {
        if (error)
            *error = m_db ? QString::fromUtf8(sqlite3_errmsg(m_db)) : QString::fromUtf8(sqlite3_errstr(opened));
        sqlite3_close_v2(std::exchange(m_db, nullptr));
        return false;
    }
    sqlite3_limit(m_db, SQLITE_LIMIT_LENGTH, kLongestValue);
    sqlite3_db_config(m_db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(m_db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    sqlite3_db_config(m_db, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
    // A file that is not SQLite opens without complaint; its first read says so.
    QString reason;
    if (!query(
            QStringLiteral("SELECT count(*) FROM sqlite_schema"), [](const Row&) {}, &reason)) {
        if (error)
            *error = reason;
        sqlite3_close_v2(std::exchange(m_db, nullptr));
        return false;
    }
    return true;
}

QStringList SqliteReader::columnsOf(const QString& table) const
{
    QStringList columns;
    query(
        QStringLiteral("SELECT name FROM pragma_table_info(%1)").arg(quoted(table)),
        [&columns](const Row& row) { columns.append(row.text(0)); }, nullptr);
    return columns;
}

bool SqliteReader::hasTable(const QString& table) const
{
    return !columnsOf(table).isEmpty();
}

bool SqliteReader::query(const QString& sql, const std::function<void(const Row&)>& eachRow, QString* error) const
{
    if (!m_db)
        return false;
    sqlite3_stmt* statement = nullptr;
    const QByteArray text = sql.toUtf8();
    if (sqlite3_prepare_v2(m_db, text.constData(), static_cast<int>(text.size()), &statement, nullptr) != SQLITE_OK) {
        if (error)
            *error = QString::fromUtf8(sqlite3_errmsg(m_db));
        return false;
    }
    Budget budget;
    sqlite3_progress_handler(m_db, kStepsPerCheck, spend, &budget);
    int stepped = SQLITE_ROW;
    qint64 rows = 0;
    while (rows < m_mostRows && (stepped = sqlite3_step(statement)) == SQLITE_ROW) {
        eachRow(Row(statement));
        ++rows;
    }
    sqlite3_progress_handler(m_db, 0, nullptr, nullptr);
    if (stepped == SQLITE_ROW && error)
        *error = QStringLiteral("more rows than the file can hold");
    else if (stepped != SQLITE_DONE && error)
        *error = stepped == SQLITE_INTERRUPT ? QStringLiteral("the query took too long")
                                             : QString::fromUtf8(sqlite3_errmsg(m_db));
    sqlite3_finalize(statement);
    return stepped == SQLITE_DONE;
}

QString SqliteReader::quoted(const QString& identifier)
{
    return u'"' + QString(identifier).replace(u'"', QStringLiteral("\"\"")) + u'"';
}

QString SqliteReader::bounded(const QString& column, int longest)
{
    return QStringLiteral("CASE WHEN length(%1) <= %2 THEN %1 END").arg(quoted(column)).arg(longest);
}

qint64 SqliteReader::Row::number(int column) const
{
    return sqlite3_column_int64(m_statement, column);
}

QString SqliteReader::Row::text(int column) const
{
    const auto* text = reinterpret_cast<const char16_t*>(sqlite3_column_text16(m_statement, column));
    return text ? QString::fromUtf16(text, sqlite3_column_bytes16(m_statement, column) / 2) : QString();
}

QByteArray SqliteReader::Row::bytes(int column) const
{
    const void* blob = sqlite3_column_blob(m_statement, column);
    return blob ? QByteArray(static_cast<const char*>(blob), sqlite3_column_bytes(m_statement, column)) : QByteArray();
}

bool SqliteReader::Row::isNull(int column) const
{
    return sqlite3_column_type(m_statement, column) == SQLITE_NULL;
}
