/*
 * Runs reads and writes of record graphs inside SQLite transactions, once the tables they need
 * exist in the file. Writes pass through Transaction::attempt(), which turns a StorageError into
 * false and abandons the whole unit. The open Transaction, if there is one, is in m_transaction;
 * write() and atomically() join it and otherwise open their own.
 */
#include "persistence/RecordStore.h"

#include "persistence/Schema.h"

#include <QDebug>
#include <QScopeGuard>

RecordStore::Transaction::Transaction(RecordStore &store)
    : m_store(store), m_writer(store.m_statements), m_preparedBefore(store.m_prepared)
{
    Q_ASSERT(!store.m_transaction);
    store.m_transaction = this;
    attempt([&] { store.m_database.execute("begin"); });
}

RecordStore::Transaction::~Transaction()
{
    abandon();
    m_store.m_transaction = nullptr;
}

bool RecordStore::Transaction::commit()
{
    const bool committed = attempt([this] { m_store.m_database.execute("commit"); });
    m_running = false;
    return committed;
}

bool RecordStore::Transaction::attempt(const std::function<void()> &work)
{
    // After a refusal SQLite is outside any transaction, and more statements would commit on their own.
    if (!m_running)
        return false;
    try {
        work();
        return true;
    } catch (const StorageError &error) {
        qInfo() << "The database refused a write:" << error.what();
        abandon();
        return false;
    }
}

// Takes effect once, because the flag is cleared first; a commit clears it too, so the destructor
// then undoes nothing. Tables created inside the transaction vanish with the rollback, so
// m_prepared must go back to its earlier copy.
void RecordStore::Transaction::abandon()
{
    if (!std::exchange(m_running, false))
        return;
    m_store.m_database.rollBack();
    m_store.m_prepared = m_preparedBefore;
    m_writer.takeBackKeys();
}

void RecordStore::read(const Table &table, const std::function<void(RecordReader &)> &work)
{
    prepare(table);
    // One lock for the whole graph, rather than one for each of its many statements.
    atomically([&] {
        RecordReader reader(m_statements);
        work(reader);
    });
}

bool RecordStore::write(const Table &table, const std::function<void(RecordWriter &)> &work)
{
    if (!m_transaction) {
        // Its constructor sets m_transaction, so the nested call takes the other path.
        Transaction own(*this);
        return write(table, work) && own.commit();
    }
    return m_transaction->attempt([&] {
        prepare(table);
        work(m_transaction->m_writer);
    });
}

void RecordStore::prepare(const Table &table)
{
    if (m_prepared.contains(&table))
        return;
    if (m_unpreparable.contains(&table))
        throw StorageError(table.name + " could not be prepared earlier in this run");

    std::vector<const Table *> group = table.group();
    std::erase_if(group, [this](const Table *member) { return m_prepared.contains(member); });

    // Armed before the schema work, so that a throw marks the group and later calls fail without
    // trying again.
    auto giveUp = qScopeGuard([&] { m_unpreparable.insert(group.begin(), group.end()); });
    // Triggers are only made with their table, so a table must never reach the file without them.
    atomically([&] { Schema::prepare(m_database, group); });
    giveUp.dismiss();
    m_prepared.insert(group.begin(), group.end());
}

void RecordStore::atomically(const std::function<void()> &work)
{
    if (m_transaction) {
        work();
        return;
    }
    m_database.execute("begin");
    // Armed only after begin has succeeded and dismissed only after commit, so a refused commit is
    // rolled back too.
    auto rollBack = qScopeGuard([this] { m_database.rollBack(); });
    work();
    m_database.execute("commit");
    rollBack.dismiss();
}
