/*
 * Writes a record with its shared targets and list elements as rows, and deletes a record with its
 * lists. The order in store() makes keys exist before a row needs them: shared targets, then the
 * base half, then the kind's half, each half followed by its lists. New records are remembered in
 * m_inserted in case of a rollback.
 */
#include "persistence/RecordWriter.h"

#include "persistence/Codec.h"
#include "platform/device/Clock.h"

using enum Table::Reference::Role;

void RecordWriter::remove(const Table &table, const Record &record)
{
    const int key = record.id();
    bool exists = false;
    m_statements.selectByKey(table).forEachRow({key}, [&](const QSqlQuery &) { exists = true; });
    // Without a row nothing may be deleted: with key 0, deleteLists() would take the elements
    // whose owner column holds 0, the value written for no owner.
    if (!exists)
        return;

    deleteLists(table, key);
    m_statements.deleteByKey(table).execute({key});
    if (table.base) {
        deleteLists(table.base(), key);
        m_statements.deleteByKey(table.base()).execute({key});
    }
}

void RecordWriter::takeBackKeys()
{
    for (const auto &record : std::exchange(m_inserted, {})) {
        if (record)
            record->setId(0);
    }
}

void RecordWriter::store(const Table &table, Record &record, const Record *owner)
{
    for (const auto &reference : table.references) {
        if (Record *target = reference.get(record); target && reference.role == Shared)
            store(reference.target(), *target);
    }

    // Decided once for both halves: writing the base half sets the id, after which the record
    // would count as stored and the kind's half would be updated instead of inserted.
    const bool insert = !record.isStored();
    if (table.base) {
        writeRow(table.base(), record, owner, insert, table.entityType);
        storeLists(table.base(), record);
    }
    writeRow(table, record, owner, insert, {});
    storeLists(table, record);
}

void RecordWriter::writeRow(const Table &table, Record &record, const Record *owner, bool insert,
                            const QString &entityType)
{
    QVariantList values;
    for (const auto &field : table.fields)
        values.append(field.encode(record));
    for (const auto &reference : table.references) {
        // An element gets the key of the owner it is stored through, whatever its own back pointer
        // says.
        const Record *target = owner && reference.role == Owner ? owner : reference.get(record);
        values.append(target ? target->id() : 0);
    }

    const QVariant now = Codec<Moment>::encode(Clock::now());
    if (!insert) {
        m_statements.update(table).execute(values << now << record.id());
        return;
    }

    values << now << now << Codec<bool>::encode(false);
    if (table.isBase())
        values << entityType;
    if (table.base) {
        // The base half was inserted just before and gave the record this key.
        m_statements.insert(table).execute(values << record.id());
    } else {
        record.setId(m_statements.insert(table).execute(values));
        m_inserted.append(&record);
    }
}

void RecordWriter::storeLists(const Table &table, Record &owner)
{
    for (const auto &list : table.lists) {
        for (const auto &element : list.get(owner))
            store(list.element(), *element, &owner);
    }
}

void RecordWriter::deleteLists(const Table &table, int ownerKey)
{
    for (const auto &list : table.lists)
        m_statements.deleteByOwner(list.element(), table).execute({ownerKey});
}
