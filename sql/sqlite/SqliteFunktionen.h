// The SQL functions the shared statement texts use (to_char, to_date,
// sysdate, day_lo, ...), registered on each SQLite connection.
#pragma once

#include <sqlite3.h>

namespace sql {

// Registers them on db; SQLite's result code.
int Sqlite_FunktionenAnmelden(sqlite3* db);

}  // namespace sql
