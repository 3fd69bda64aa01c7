/*
 * Hands out prepared statements, building the SQL text and preparing it only when cached() has no
 * entry for the key. The table must already exist in the file, since SQLite resolves names while
 * preparing.
 */
#include "persistence/Statements.h"

#include "persistence/Sql.h"

// The returned reference stays valid while other statements are added, because std::map does not
// move its nodes. Nothing is stored when preparing throws, so the next call tries again.
template <class Text>
Statement &Statements::cached(const Key &key, Text text)
{
    auto found = m_prepared.find(key);
    if (found == m_prepared.end())
        found = m_prepared.emplace(key, m_database.prepare(text())).first;
    return found->second;
}

Statement &Statements::insert(const Table &table)
{
    return cached({Verb::Insert, &table, nullptr}, [&] { return Sql::insert(table); });
}

Statement &Statements::update(const Table &table)
{
    return cached({Verb::Update, &table, nullptr}, [&] { return Sql::update(table); });
}

Statement &Statements::selectAll(const Table &table)
{
    return cached({Verb::SelectAll, &table, nullptr}, [&] { return Sql::selectAll(table); });
}

Statement &Statements::selectByKey(const Table &table)
{
    return cached({Verb::Select, &table, nullptr}, [&] { return Sql::selectBy(table, "id"); });
}

Statement &Statements::selectByOwner(const Table &table, const Table &owner)
{
    return cached({Verb::Select, &table, &owner},
                  [&] { return Sql::selectBy(table, owner.referenceColumn); });
}

Statement &Statements::deleteByKey(const Table &table)
{
    return cached({Verb::Delete, &table, nullptr}, [&] { return Sql::deleteBy(table, "id"); });
}

Statement &Statements::deleteByOwner(const Table &table, const Table &owner)
{
    return cached({Verb::Delete, &table, &owner},
                  [&] { return Sql::deleteBy(table, owner.referenceColumn); });
}
