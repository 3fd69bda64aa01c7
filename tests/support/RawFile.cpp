/*
 * Works on the app's SQLite file with plain SQL, past the app's own objects, so tests can check
 * what was really stored or make a write fail. rows() turns a query into texts, and defects() uses
 * it to gather broken links between the tables.
 */
#include "support/RawFile.h"

#include <QSqlRecord>
#include <QVariant>

QStringList RawFile::rows(const QString &query) const
{
    QStringList result;
    m_database.prepare(query).forEachRow({}, [&](const QSqlQuery &row) {
        QStringList values;
        // A null is spelt out to differ from an empty text: 3, null and "" give "3|NULL|".
        for (int column = 0; column < row.record().count(); ++column)
            values.append(row.isNull(column) ? "NULL" : row.value(column).toString());
        result.append(values.join(u'|'));
    });
    return result;
}

void RawFile::refuse(const QString &event) const
{
    // The event is pasted in as SQL, such as "insert on table_vaccines". The rollback undoes the
    // whole open transaction and not just the refused statement.
    run("create trigger refusal before " + event + " begin select raise(rollback, 'refused'); end");
}

QStringList RawFile::defects() const
{
    // SQLite answers a sound file with the single row "ok"; without it, an empty list means no
    // defects.
    QStringList found = rows("pragma integrity_check");
    found.removeAll("ok");
    // Identifier and pet are compared as a pair: a base row (5, 2) beside a kind row (5, 3) is
    // reported from both sides.
    return found + rows(R"(
        with kinds as (select id, zorvel_id from table_vaccines
                       union all select id, zorvel_id from table_pesticides
                       union all select id, zorvel_id from table_treatments),
             bases as (select id, zorvel_id from table_base_medical_applications)
        select 'kind row without base row', id from kinds where (id, zorvel_id) not in bases
        union all select 'base row without kind row', id from bases where (id, zorvel_id) not in kinds
        union all select 'intervention without pet', id from bases
            where zorvel_id not in (select id from table_zorvels)
        union all select 'intervention without three reminders', id from bases
            where 3 <> (select count(*) from table_alarms where base_medical_application_id = bases.id)
        union all select 'reminder without intervention', id from table_alarms
            where base_medical_application_id not in (select id from bases)
        union all select 'opening time without veterinarian', id from table_veterinary_times
            where veterinary_id not in (select id from table_veterinaries))");
}
