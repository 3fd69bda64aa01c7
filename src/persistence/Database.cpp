#include "persistence/Database.h"

#include <QSqlError>
#include <QUuid>

Statement::Statement(const QSqlDatabase &connection, const QString &text) : m_query(connection)
{
    m_query.setForwardOnly(true);
    if (!m_query.prepare(text))
        throw StorageError(m_query.lastError().databaseText());
}

int Statement::execute(const QVariantList &values)
{
    start(values);
    const int key = m_query.lastInsertId().toInt();
    finish();
    return key;
}

void Statement::start(const QVariantList &values)
{
    for (int i = 0; i < values.size(); ++i)
        m_query.bindValue(i, values[i]);
    if (!m_query.exec())
        throw StorageError(m_query.lastError().databaseText());
}

void Statement::finish()
{
    // A damaged page ends the rows early, and only the error tells that from the real end.
    if (const QSqlError error = m_query.lastError(); error.isValid())
        throw StorageError(error.databaseText());
    m_query.finish();
}

Database::Database(const QString &path)
    : m_registration{QUuid::createUuid().toString()},
      m_connection(QSqlDatabase::addDatabase("QSQLITE", m_registration.name))
{
    m_connection.setDatabaseName(path);
    // Statements run on the user-interface thread: better to refuse than to freeze for seconds.
    m_connection.setConnectOptions("QSQLITE_BUSY_TIMEOUT=200");
    if (!m_connection.open())
        throw StorageError(m_connection.lastError().text());
}

void Database::rollBack() const noexcept
{
    QSqlQuery(m_connection).exec("rollback");
}
