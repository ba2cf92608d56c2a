#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <QTemporaryDir>

#include <functional>
#include <memory>

struct sqlite3;
struct sqlite3_stmt;

// A device's SQLite file opened for reading only. The file is opened as
// immutable: SQLite takes no lock and writes no journal beside it, so the
// device's copy is never changed. The file is untrusted: rows are bounded in
// length and every statement in the work it may do, so that a hostile
// schema (a view that never ends, a huge row) fails that statement alone.
class SqliteReader
{
public:
    SqliteReader() = default;
    SqliteReader(const SqliteReader&) = delete;
    SqliteReader& operator=(const SqliteReader&) = delete;
    ~SqliteReader();

    // False, with SQLite's reason in `error`, when the file cannot be opened
    // or is no SQLite database. A database with a write-ahead log beside it
    // (a device's database in use) is read from a private copy of both, as
    // the log holds its latest changes and reading it needs the right to
    // write; `readFromCopy()` then says so.
    bool open(const QString& path, QString* error);
    bool readFromCopy() const { return m_copy != nullptr; }

    // The column names of `table`; empty when there is no such table or its
    // schema cannot be read (a collation or module of the device's own).
    QStringList columnsOf(const QString& table) const;
    bool hasTable(const QString& table) const;

    // One row of a query: its columns read by index.
    class Row
    {
    public:
        explicit Row(sqlite3_stmt* statement) : m_statement(statement) {}
        qint64 number(int column) const;
        QString text(int column) const;
        QByteArray bytes(int column) const;
        bool isNull(int column) const;

    private:
        sqlite3_stmt* m_statement;
    };

    // Runs `sql` and hands each row to `eachRow`; false, with the reason in
    // `error`, when the statement cannot be prepared or fails part-way (the
    // rows handed on before stay handed on).
    bool query(const QString& sql, const std::function<void(const Row&)>& eachRow, QString* error) const;

    // A name as an SQL identifier, quoted.
    static QString quoted(const QString& identifier);
    // The column as an SQL expression that gives NULL for a value longer
    // than `longest` bytes; SQLite tells a value's length without reading
    // it, so that one huge value leaves the rest of its table readable.
    static QString bounded(const QString& column, int longest = 4096);

private:
    bool openFile(const QByteArray& uri, int flags, QString* error);
    bool copyWithLog(const QString& path, QString* copied, QString* error);

    sqlite3* m_db = nullptr;
    qint64 m_mostRows = 0;
    std::unique_ptr<QTemporaryDir> m_copy;
};
