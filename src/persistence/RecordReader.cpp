/*
 * Turns rows into linked record objects. Both entry points go through read(), which decodes the
 * rows, then resolves shared references through byKey() and fills lists through readLists(); both
 * of these come back to read() for the next table. The state they share is m_readByKey, which
 * lives as long as the reader.
 */
#include "persistence/RecordReader.h"

SharedList<Record> RecordReader::all(const Table &table)
{
    return read(table, m_statements.selectAll(table), {});
}

std::shared_ptr<Record> RecordReader::byKey(const Table &table, int key)
{
    // Held by reference while read() recurses and may add entries: std::map never moves its nodes.
    // A key without a row leaves a null entry, so the next call selects again.
    auto &record = m_readByKey[{&table, key}];
    if (!record) {
        if (const auto records = read(table, m_statements.selectByKey(table), {key}); !records.empty())
            record = records.front();
    }
    return record;
}

SharedList<Record> RecordReader::read(const Table &table, Statement &select, const QVariantList &values)
{
    struct Link
    {
        Record *from;
        const Table::Reference *reference;
        int key;
    };
    SharedList<Record> records;
    std::vector<Link> links;

    select.forEachRow(values, [&](const QSqlQuery &row) {
        int column = 0;
        Record &record = *records.emplace_back(table.create());
        record.setId(row.value(column++).toInt());
        for (const auto &field : table.fields)
            field.decodeInto(record, row.value(column++));
        if (table.base) {
            for (const auto &field : table.base().fields)
                field.decodeInto(record, row.value(column++));
        }
        // A record with an owner is only ever read through the owner's list, which points it back.
        for (const auto &reference : table.references) {
            if (reference.role == Table::Reference::Role::Shared)
                links.push_back({&record, &reference, row.value(column).toInt()});
            ++column;
        }
    });

    // Only now, with the statement finished, since what follows may need it again.
    for (const auto &[from, reference, key] : links) {
        // A row without a target holds 0, and a null column also converts to 0; neither is looked
        // up.
        if (key > 0)
            reference->set(*from, byKey(reference->target(), key).get());
    }
    // Both halves of a kind's row share one id, so the lists of both tables are found by it.
    for (const auto &record : records) {
        if (table.base)
            readLists(table.base(), *record);
        readLists(table, *record);
    }
    return records;
}

void RecordReader::readLists(const Table &table, Record &owner)
{
    for (const auto &list : table.lists) {
        const Table &element = list.element();
        list.set(owner, read(element, m_statements.selectByOwner(element, table), {owner.id()}));
    }
}
