#pragma once

#include "persistence/Database.h"

#include <QStringList>

/// A second connection to the app's file, to see and to disturb what is really in it.
class RawFile
{
public:
    explicit RawFile(const QString &path) : m_database(path) {}

    void run(const QString &statement) const { m_database.execute(statement); }
    /// One text per row, its values joined by "|".
    QStringList rows(const QString &query) const;
    QString value(const QString &query) const { return rows(query).value(0); }
    int count(const QString &table) const { return value("select count(*) from " + table).toInt(); }

    /// Has the database refuse a kind of statement, such as "delete on table_zorvels".
    void refuse(const QString &event) const;
    void stopRefusing() const { run("drop trigger refusal"); }

    /// Damage that SQLite finds, and rows that have lost their owner or their other half.
    QStringList defects() const;

private:
    Database m_database;
};
