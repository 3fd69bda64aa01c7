#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>

#include <stdexcept>

/// The database refused a statement.
class StorageError : public std::runtime_error
{
public:
    explicit StorageError(const QString &message) : std::runtime_error(message.toStdString()) {}
};

/// A prepared statement. Its parameters are named in the text and given in the order of the text.
class Statement
{
public:
    Statement(const QSqlDatabase &connection, const QString &text);

    /// Returns the key of the inserted row, if it inserted one.
    int execute(const QVariantList &values = {});

    /// Calls the visitor with the query placed on each row in turn.
    template <class Visitor>
    void forEachRow(const QVariantList &values, Visitor visit)
    {
        start(values);
        while (m_query.next())
            visit(std::as_const(m_query));
        finish();
    }

private:
    void start(const QVariantList &values);
    void finish();

    QSqlQuery m_query;
};

/// One connection to one SQLite file. Here and in Statement, every failure throws a StorageError.
class Database
{
public:
    /// Creates the file when it is absent.
    explicit Database(const QString &path);
    Q_DISABLE_COPY_MOVE(Database)

    /// Statements must be gone before their database is.
    Statement prepare(const QString &text) const { return {m_connection, text}; }
    void execute(const QString &text) const { prepare(text).execute(); }

    /// Never fails: a trigger or a full disk may have ended the transaction already.
    void rollBack() const noexcept;

private:
    /// Qt keeps connections in a registry, which must be left after the last handle is gone.
    struct Registration
    {
        ~Registration() { QSqlDatabase::removeDatabase(name); }
        QString name;
    };

    Registration m_registration;
    QSqlDatabase m_connection;
};
