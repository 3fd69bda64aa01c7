#pragma once

#include "persistence/RecordReader.h"
#include "persistence/RecordWriter.h"
#include "persistence/Tables.h"

#include <set>

/// Reads and writes graphs of records in the database file. A read that fails throws a StorageError;
/// a write that the database refuses is rolled back whole and says so in its result.
class RecordStore
{
public:
    /// Makes the stores and removes during its life one unit, undone unless it is committed. After
    /// one of them is refused, the others are refused too.
    class Transaction
    {
    public:
        explicit Transaction(RecordStore &store);
        ~Transaction();
        Q_DISABLE_COPY_MOVE(Transaction)

        /// True only when the whole unit is in the file.
        [[nodiscard]] bool commit();

    private:
        friend RecordStore;

        bool attempt(const std::function<void()> &work);
        void abandon();

        RecordStore &m_store;
        RecordWriter m_writer;
        std::set<const Table *> m_preparedBefore;
        bool m_running = true;
    };

    /// Opens the file, creating it when it is absent.
    explicit RecordStore(const QString &path) : m_database(path) {}

    /// New records for all rows not marked for deletion, with all that they refer to and list.
    template <class T>
    [[nodiscard]] SharedList<T> findAll()
    {
        SharedList<T> records;
        read(tableOf<T>(), [&](RecordReader &reader) {
            for (const auto &record : reader.all(tableOf<T>()))
                records.push_back(std::static_pointer_cast<T>(record));
        });
        return records;
    }

    /// A new record from the row with the same key, or none.
    template <class T>
    [[nodiscard]] std::shared_ptr<T> reload(const T &record)
    {
        std::shared_ptr<Record> stored;
        read(tableOf<T>(), [&](RecordReader &reader) { stored = reader.byKey(tableOf<T>(), record.id()); });
        return std::static_pointer_cast<T>(stored);
    }

    /// The record's key, or nothing when refused. Elements taken out of a list stay in the file.
    template <class T>
    [[nodiscard]] std::optional<int> store(T &record)
    {
        const Table &table = tableFor(record);
        if (!write(table, [&](RecordWriter &writer) { writer.store(table, record); }))
            return std::nullopt;
        return record.id();
    }

    /// Also true when the record had no row.
    template <class T>
    [[nodiscard]] bool remove(const T &record)
    {
        const Table &table = tableFor(record);
        return write(table, [&](RecordWriter &writer) { writer.remove(table, record); });
    }

private:
    void read(const Table &table, const std::function<void(RecordReader &)> &work);
    bool write(const Table &table, const std::function<void(RecordWriter &)> &work);
    void prepare(const Table &table);
    void atomically(const std::function<void()> &work);

    Database m_database;
    Statements m_statements{m_database};
    std::set<const Table *> m_prepared;
    std::set<const Table *> m_unpreparable;
    Transaction *m_transaction = nullptr;
};
