// PostgreSQL's errors as the statuses of the original database client.
#pragma once

#include <cstdint>

namespace sql {

// The status for an error with this SQLSTATE and primary message (either may
// be null: no SQLSTATE means the connection itself failed).
int32_t Pg_Status(const char* sqlstate, const char* meldung);

}  // namespace sql
