#include "SqliteFixture.h"

#include <QFile>

#include <sqlite3.h>

SqliteFixture::SqliteFixture(const QString& path)
{
    sqlite3_open_v2(QFile::encodeName(path).constData(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
}

SqliteFixture::~SqliteFixture()
{
    sqlite3_close_v2(m_db);
}

bool SqliteFixture::run(const QString& sql, QString* error)
{
    char* message = nullptr;
    const int result = sqlite3_exec(m_db, sql.toUtf8().constData(), nullptr, nullptr, &message);
    if (result != SQLITE_OK && error)
        *error = QString::fromUtf8(message ? message : sqlite3_errstr(result));
    sqlite3_free(message);
    return result == SQLITE_OK;
}

bool SqliteFixture::addSchemaRow(const QString& type, const QString& name, const QString& table, const QString& sql)
{
    sqlite3_db_config(m_db, SQLITE_DBCONFIG_DEFENSIVE, 0, nullptr);
    QString quotedSql = sql;
    quotedSql.replace(u'\'', QStringLiteral("''"));
    return run(QStringLiteral("PRAGMA writable_schema = ON; "
                              "INSERT INTO sqlite_schema VALUES ('%1', '%2', '%3', 0, '%4'); "
                              "PRAGMA writable_schema = OFF;")
                   .arg(type, name, table, quotedSql));
}
