#pragma once

#include "persistence/Statements.h"

#include <map>

/// One read: builds a new graph of records in which a row that is reached twice is one object.
class RecordReader
{
public:
    explicit RecordReader(Statements &statements) : m_statements(statements) {}

    SharedList<Record> all(const Table &table);
    /// None when no row has the key.
    std::shared_ptr<Record> byKey(const Table &table, int key);

private:
    SharedList<Record> read(const Table &table, Statement &select, const QVariantList &values);
    void readLists(const Table &table, Record &owner);

    Statements &m_statements;
    /// Only a shared reference reaches a row twice: the element of a list has one owner.
    std::map<std::pair<const Table *, int>, std::shared_ptr<Record>> m_readByKey;
};
