// SQLite's result codes as the statuses of the original database client.
#pragma once

#include <sqlite3.h>

#include <cstdint>

namespace sql {

// The status of a failed SQLite call on db (rc its result code).
int32_t Sqlite_Status(sqlite3* db, int rc);

}  // namespace sql
