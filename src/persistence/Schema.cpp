/*
 * Compares the table descriptions with the file and runs the SQL that adds what is absent. A table
 * unknown to the file is created with its triggers, a known one only gets its missing columns, and
 * the indexes follow when all tables are done. A refused statement leaves by exception, with the
 * earlier ones still in the caller's transaction.
 */
#include "persistence/Schema.h"

namespace {

QStringList columnsInFile(const Database &database, const Table &table)
{
    QStringList names;
    // This gives no rows for an unknown table, so an empty result means that the table is absent.
    database.prepare("select name from pragma_table_info(:table_name, 'main')")
        .forEachRow({table.name}, [&](const QSqlQuery &row) { names.append(row.value(0).toString()); });
    return names;
}

void create(const Database &database, const Table &table)
{
    // A kind's id is copied from its base row, so only the other tables generate keys.
    QStringList definitions{table.base ? "id integer" : "id integer primary key autoincrement"};
    for (const auto &[name, type] : table.columns())
        definitions.append(name + u' ' + type);
    database.execute(
        QString("create table if not exists %1(%2)").arg(table.qualifiedName(), definitions.join(u',')));
    for (const QString &trigger : table.triggers)
        database.execute(trigger);
}

void extend(const Database &database, const Table &table, const QStringList &present)
{
    for (const auto &[name, type] : table.columns()) {
        // SQLite ignores case in column names and would refuse to add one that differs only in
        // case.
        if (!present.contains(name, Qt::CaseInsensitive))
            database.execute(QString("alter table %1 add %2 %3;").arg(table.qualifiedName(), name, type));
    }
}

void createIndexes(const Database &database, const Table &table)
{
    const auto index = [&](const QString &subject, const QString &column) {
        database.execute(QString("create index if not exists main.%1_%2_idx_%3_idx on %4(%3 asc)")
                             .arg(table.singular, subject, column, table.name));
    };

    // For table_settings this makes main.table_setting_id_idx_id_idx on table_settings(id asc).
    index("id", "id");
    for (const Table::Reference &reference : table.references) {
        const Table &target = reference.target();
        index(target.singular, reference.column());
        // The format indexes a column a second time when the target's list is read through it.
        if (std::ranges::any_of(target.lists, [&](const auto &list) { return &list.element() == &table; }))
            index(reference.column(), reference.column());
    }
}

} // namespace

void Schema::prepare(const Database &database, const std::vector<const Table *> &tables)
{
    for (const Table *table : tables) {
        if (const QStringList present = columnsInFile(database, *table); present.isEmpty())
            create(database, *table);
        else
            extend(database, *table, present);
    }
    for (const Table *table : tables)
        createIndexes(database, *table);
}
