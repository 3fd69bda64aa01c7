/*
 * Keeps a cache of statements that reader and writer share. Callers with the same key get the same
 * object, so its rows must be finished before it is run again.
 */
#pragma once

#include "persistence/Database.h"
#include "persistence/Table.h"

#include <map>

/// The statements on rows, each prepared at its first use and kept for the run.
class Statements
{
public:
    explicit Statements(const Database &database) : m_database(database) {}

    Statement &insert(const Table &table);
    Statement &update(const Table &table);
    Statement &selectAll(const Table &table);
    Statement &selectByKey(const Table &table);
    Statement &selectByOwner(const Table &table, const Table &owner);
    Statement &deleteByKey(const Table &table);
    Statement &deleteByOwner(const Table &table, const Table &owner);

private:
    // Select and Delete serve both lookups: the third part of the key is null by id and the
    // owner's table by owner.
    enum class Verb { Insert, Update, SelectAll, Select, Delete };
    using Key = std::tuple<Verb, const Table *, const Table *>;

    template <class Text>
    Statement &cached(const Key &key, Text text);

    const Database &m_database;
    std::map<Key, Statement> m_prepared;
};
