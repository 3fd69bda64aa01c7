#pragma once

#include "persistence/Table.h"

#include <map>

struct sqlite3;
struct sqlite3_stmt;

/// The yardstick for storage: the app's own statements run through SQLite's C interface, with every
/// column fetched and nothing built from it.
class BareFile
{
public:
    explicit BareFile(const QString &path);
    ~BareFile();
    Q_DISABLE_COPY_MOVE(BareFile)

    /// Returns the number of rows met.
    int readPets();
    /// Inserts a vaccination of the first pet, with three reminders.
    void insertVaccination();

private:
    sqlite3_stmt *prepared(const Table &table, const void *purpose, const std::function<QString()> &text);
    int read(const Table &table, sqlite3_stmt *select, int parameter);
    void insert(const Table &table, int reference, int key = 0);
    void execute(const char *text);

    sqlite3 *m_connection = nullptr;
    std::map<std::pair<const Table *, const void *>, sqlite3_stmt *> m_statements;
    std::vector<bool> m_veterinaryRead;
};
