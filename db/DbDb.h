// The database session of the run: connect, commit, rollback.
#pragma once

#include <cstdint>

// Connects the run's one session with the login, password and service name
// of the configuration file. The connect string (login, '/', password, '@',
// service name) may hold at most 100 characters; a longer one fails the
// connect rather than being cut. Returns 0 or a negative status.
int32_t dbConnect();

// COMMIT and ROLLBACK of the whole session; the session stays connected.
int32_t dbCommit();
int32_t dbRollback();
