/*
 * Runs SQL straight through SQLite's C interface and counts the rows, without building objects. A
 * read starts at the pets and follows each table's lists by recursion; an insert binds one fixed
 * text to every parameter and then puts the keys over it. Statements are prepared once, shared
 * through m_statements and finalized before the connection closes. An error in opening, preparing
 * or inserting ends the process.
 */
#include "BareFile.h"

#include "persistence/Sql.h"
#include "persistence/Tables.h"

#include <sqlite3.h>

namespace {

// Tell a table's statements apart, along with the address of an owner's table.
constexpr char ALL = 0;
constexpr char BY_KEY = 0;
constexpr char INSERT = 0;

void fetchColumns(sqlite3_stmt *row)
{
    for (int column = 0; column < sqlite3_column_count(row); ++column) {
        if (sqlite3_column_type(row, column) == SQLITE_INTEGER)
            sqlite3_column_int(row, column);
        else
            sqlite3_column_blob(row, column);
    }
}

} // namespace

BareFile::BareFile(const QString &path)
{
    if (sqlite3_open(qUtf8Printable(path), &m_connection) != SQLITE_OK)
        qFatal("%s", sqlite3_errmsg(m_connection));
}

BareFile::~BareFile()
{
    // sqlite3_close() refuses with SQLITE_BUSY while a statement is left, so they go first.
    for (const auto &[purpose, statement] : m_statements)
        sqlite3_finalize(statement);
    sqlite3_close(m_connection);
}

int BareFile::readPets()
{
    const Table &pets = tableOf<Zorvel>();
    // Gives keys 0 to 15 a place; at() in read() throws for a higher one.
    m_veterinaryRead.assign(16, false);
    execute("begin");
    const int rows = read(pets, prepared(pets, &ALL, [&] { return Sql::selectAll(pets); }), 0);
    execute("commit");
    return rows;
}

void BareFile::insertVaccination()
{
    execute("begin");
    insert(tableOf<BaseMedicalApplication>(), 1);
    // Taken before the reminders go in, since their inserts replace the last row id.
    const int key = int(sqlite3_last_insert_rowid(m_connection));
    for (int reminder = 0; reminder < 3; ++reminder)
        insert(tableOf<Alarm>(), key);
    insert(tableOf<Vaccine>(), 1, key);
    execute("commit");
}

sqlite3_stmt *BareFile::prepared(const Table &table, const void *purpose,
                                 const std::function<QString()> &text)
{
    // A new key gives a null entry, so the text is built and prepared on the first call only.
    sqlite3_stmt *&statement = m_statements[{&table, purpose}];
    if (!statement
        && sqlite3_prepare_v2(m_connection, qUtf8Printable(text()), -1, &statement, nullptr) != SQLITE_OK)
        qFatal("%s", sqlite3_errmsg(m_connection));
    return statement;
}

int BareFile::read(const Table &table, sqlite3_stmt *select, int parameter)
{
    int rows = 0;
    if (parameter > 0)
        sqlite3_bind_int(select, 1, parameter);
    for (; sqlite3_step(select) == SQLITE_ROW; ++rows) {
        fetchColumns(select);
        if (&table == &tableOf<Zorvel>()) {
            const Table &veterinaries = tableOf<Veterinary>();
            // The last column of a pet's row is the key of its veterinarian, who is read once in
            // each readPets().
            const int key = sqlite3_column_int(select, sqlite3_column_count(select) - 1);
            if (!m_veterinaryRead.at(key))
                rows += read(
                    veterinaries,
                    prepared(veterinaries, &BY_KEY, [&] { return Sql::selectBy(veterinaries, "id"); }), key);
            m_veterinaryRead[key] = true;
        }
        // The owner's address in the statement's key keeps apart the reads of one element table on
        // behalf of different owners.
        const Table &owner = table.base ? table.base() : table;
        for (const auto &list : owner.lists) {
            const Table &element = list.element();
            const auto text = [&] { return Sql::selectBy(element, owner.referenceColumn); };
            rows += read(element, prepared(element, &owner, text), sqlite3_column_int(select, 0));
        }
    }
    sqlite3_reset(select);
    return rows;
}

void BareFile::insert(const Table &table, int reference, int key)
{
    sqlite3_stmt *statement = prepared(table, &INSERT, [&] { return Sql::insert(table); });
    const int count = sqlite3_bind_parameter_count(statement);
    // The text fills all parameters first. The reference then replaces it just after the fields,
    // and a key in last place: with 4 fields and 6 parameters, those are numbers 5 and 6.
    for (int parameter = 1; parameter <= count; ++parameter)
        sqlite3_bind_text(statement, parameter, "2026-03-10 09:15:00.000", -1, SQLITE_STATIC);
    sqlite3_bind_int(statement, int(table.fields.size()) + 1, reference);
    if (key > 0)
        sqlite3_bind_int(statement, count, key);
    if (sqlite3_step(statement) != SQLITE_DONE)
        qFatal("%s", sqlite3_errmsg(m_connection));
    sqlite3_reset(statement);
}

void BareFile::execute(const char *text)
{
    if (sqlite3_exec(m_connection, text, nullptr, nullptr, nullptr) != SQLITE_OK)
        qFatal("%s", sqlite3_errmsg(m_connection));
}
