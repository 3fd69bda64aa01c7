#pragma once

#include "persistence/Database.h"
#include "persistence/Table.h"

/// Brings the file up to the tables' descriptions. It only ever adds.
namespace Schema {

/// Creates the tables that are missing and adds the missing columns and indexes, in the order given.
/// The caller provides the transaction.
void prepare(const Database &database, const std::vector<const Table *> &tables);

} // namespace Schema
