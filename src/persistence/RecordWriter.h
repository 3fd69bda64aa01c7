#pragma once

#include "persistence/Statements.h"

/// The stores and removes of one transaction, each with everything that travels with its record.
class RecordWriter
{
public:
    explicit RecordWriter(Statements &statements) : m_statements(statements) {}

    void store(const Table &table, Record &record) { store(table, record, nullptr); }
    void remove(const Table &table, const Record &record);

    /// After a rollback: the inserted records are new again, so that the next store inserts them.
    void takeBackKeys();

private:
    void store(const Table &table, Record &record, const Record *owner);
    void writeRow(const Table &table, Record &record, const Record *owner, bool insert,
                  const QString &entityType);
    void storeLists(const Table &table, Record &owner);
    void deleteLists(const Table &table, int ownerKey);

    Statements &m_statements;
    QList<QPointer<Record>> m_inserted;
};
