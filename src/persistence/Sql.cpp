/*
 * Builds the SQL texts from the table descriptions. The order of columns here is a contract:
 * RecordWriter::writeRow() binds its values by position, and RecordReader::read() counts columns
 * in the order of select(). A change on one side must be made on the other.
 */
#include "persistence/Sql.h"

namespace {

QStringList fieldColumns(const Table &table, const QString &prefix = {})
{
    QStringList names;
    for (const auto &field : table.fields)
        names.append(prefix + field.column.name);
    return names;
}

QStringList referenceColumns(const Table &table, const QString &prefix = {})
{
    QStringList names;
    for (const auto &reference : table.references)
        names.append(prefix + reference.column());
    return names;
}

// The condition is placed right after "t0.", so it must start with a column of the table itself.
// For a kind this means its own deletion mark and owner column, not those of the base row.
QString select(const Table &table, const QString &condition)
{
    QStringList columns = QStringList("t0.id") + fieldColumns(table, "t0.");
    QString source = table.qualifiedName() + " t0";
    if (table.base) {
        columns += fieldColumns(table.base(), "t1.");
        source += " inner join " + table.base().qualifiedName() + " t1 on t0.id=t1.id";
    }
    columns += referenceColumns(table, "t0.");
    return QString("select %1 from %2 where t0.%3").arg(columns.join(u','), source, condition);
}

QString equalsParameter(const QString &column)
{
    return column + "=:" + column;
}

} // namespace

// For table_settings: insert into
// main.table_settings(key,value,created_at,updated_at,marked_for_deletion) values
// (:key,:value,:created_at,:updated_at,:marked_for_deletion).
QString Sql::insert(const Table &table)
{
    QStringList columns = fieldColumns(table) + referenceColumns(table);
    columns += {"created_at", "updated_at", "marked_for_deletion"};
    if (table.isBase())
        columns += "entity_type";
    if (table.base)
        columns += "id";
    return QString("insert into %1(%2) values (:%3)")
        .arg(table.qualifiedName(), columns.join(u','), columns.join(",:"));
}

QString Sql::update(const Table &table)
{
    QStringList pairs = fieldColumns(table) + referenceColumns(table) + QStringList("updated_at");
    std::ranges::transform(pairs, pairs.begin(), equalsParameter);
    return QString("update %1 set %2 where id=:id").arg(table.qualifiedName(), pairs.join(u','));
}

QString Sql::selectAll(const Table &table)
{
    return select(table, "marked_for_deletion<>true");
}

QString Sql::selectBy(const Table &table, const QString &column)
{
    return select(table, equalsParameter(column));
}

// Deletes from one table only, so the base half of a kind needs a second statement.
QString Sql::deleteBy(const Table &table, const QString &column)
{
    return QString("delete from %1 where %2").arg(table.qualifiedName(), equalsParameter(column));
}
