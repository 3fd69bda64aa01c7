#pragma once

#include "domain/Record.h"

#include <QVariant>

#include <functional>

/// How one class of records is kept in the file. Its creation, its extension, its indexes, its
/// statements and its row mapping are all derived from this one description.
struct Table
{
    /// Tables refer to each other in cycles, so they name each other by the function that yields them.
    using Link = const Table &(*)();

    struct Column
    {
        QString name;
        QString declaredType;
    };

    struct Field
    {
        Column column;
        std::function<QVariant(const Record &)> encode;
        std::function<void(Record &, const QVariant &)> decodeInto;
    };

    struct Reference
    {
        /// A shared record is stored along with whoever refers to it; an owner never is.
        enum class Role { Shared, Owner };

        Link target;
        Role role;
        std::function<Record *(const Record &)> get;
        std::function<void(Record &, Record *)> set;

        QString column() const { return target().referenceColumn; }
    };

    /// Kept as the elements' reference to their owner.
    struct List
    {
        Link element;
        std::function<SharedList<Record>(Record &)> get;
        std::function<void(Record &, const SharedList<Record> &)> set;
    };

    QString name;
    /// The stem of the names of its indexes.
    QString singular;
    /// What a column that refers to this table is called.
    QString referenceColumn;
    /// For a kind of intervention: the table with the common half of its row, and its name there.
    Link base = nullptr;
    QString entityType;
    /// Empty for a base table, whose rows are never records on their own.
    std::function<std::shared_ptr<Record>()> create;

    std::vector<Field> fields;
    std::vector<Reference> references;
    std::vector<List> lists;
    /// Statements run right after the table is created, and only then.
    QStringList triggers;

    bool isBase() const { return !create; }
    QString qualifiedName() const { return "main." + name; }

    /// Every column but the key, in the order in which a new table declares them.
    std::vector<Column> columns() const;
    /// This table and all that it reaches, each after the tables that it refers to.
    std::vector<const Table *> group() const;
};

/// Defined for each class of records in Tables.cpp.
template <class T>
const Table &tableOf();
