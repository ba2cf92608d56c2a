#pragma once

#include <QString>

#include <memory>

struct sqlite3;

// Changes a test's SQLite file the way a device or a hostile file would
// have it: any SQL, the schema table itself included.
class SqliteFixture
{
public:
    // Opens `path` for writing; the connection stays open while the fixture
    // lives (so that a write-ahead log stays beside the file).
    explicit SqliteFixture(const QString& path);
    ~SqliteFixture();

    // Runs `sql`; false, with SQLite's reason in `error`, when it fails.
    bool run(const QString& sql, QString* error = nullptr);

    // Writes a schema row as is, so that the file names what this SQLite
    // cannot build (a module or collation of the device's own).
    bool addSchemaRow(const QString& type, const QString& name, const QString& table, const QString& sql);

private:
    sqlite3* m_db = nullptr;
};
