/*
 * Works out a table's column list and the set of tables that must exist along with it, ordered so
 * that each can be created after those it refers to.
 */
#include "persistence/Table.h"

namespace {

std::vector<const Table *> targetsOf(const Table &table)
{
    std::vector<const Table *> targets;
    if (table.base)
        targets.push_back(&table.base());
    for (const auto &reference : table.references)
        targets.push_back(&reference.target());
    return targets;
}

// Counts the longest chain of targets: a table without any has 0, and a kind is one deeper than
// its base at least. Lists are left out because they point back at the elements' owners, and the
// recursion would not end.
int depthOf(const Table *table)
{
    int depth = 0;
    for (const Table *target : targetsOf(*table))
        depth = std::max(depth, depthOf(target) + 1);
    return depth;
}

void collect(const Table &table, std::vector<const Table *> &reached)
{
    // Ends the walk where lists and owner references form a cycle.
    if (std::ranges::find(reached, &table) != reached.end())
        return;
    reached.push_back(&table);
    for (const Table *target : targetsOf(table))
        collect(*target, reached);
    for (const auto &list : table.lists)
        collect(list.element(), reached);
}

} // namespace

std::vector<Table::Column> Table::columns() const
{
    std::vector<Column> all;
    for (const Field &field : fields)
        all.push_back(field.column);
    all.insert(all.end(),
               {{"created_at", "date"}, {"updated_at", "date"}, {"marked_for_deletion", "boolean"}});
    if (isBase())
        all.push_back({"entity_type", "string"});
    for (const Reference &reference : references)
        all.push_back({reference.column(), "integer"});
    return all;
}

std::vector<const Table *> Table::group() const
{
    std::vector<const Table *> reached;
    collect(*this, reached);
    std::ranges::stable_sort(reached, {}, depthOf);
    return reached;
}
