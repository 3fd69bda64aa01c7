#pragma once

#include "persistence/Table.h"

/// The texts of the statements on rows. Only names from the tables' descriptions go into them; every
/// value is a parameter.
namespace Sql {

/// Parameters: the fields, the references, created_at, updated_at, marked_for_deletion, and then
/// entity_type for a base table or the key for the table of a kind.
QString insert(const Table &table);

/// Parameters: the fields, the references, updated_at, the key.
QString update(const Table &table);

/// Columns: the key, the fields, the fields of the base table if there is one, the references.
QString selectAll(const Table &table);
QString selectBy(const Table &table, const QString &column);

QString deleteBy(const Table &table, const QString &column);

} // namespace Sql
