// The database session of the run: connect, commit, rollback.
#pragma once

#include <cstdint>
#include <string_view>

// Connects the run's one session with the login, password and service name
// of the configuration file. The connect string (login, '/', password, '@',
// service name) may hold at most 100 characters; a longer one fails the
// connect rather than being cut. Returns 0 or a negative status.
int32_t dbConnect();

// Opens the run's session with these values and prepares it for the
// data-access modules: the work table's rows stay with the session where the
// backend can keep them in memory. dbConnect calls it; so do the tools and
// the tests, which connect without a configuration file.
int32_t Db_Verbinden(std::string_view login, std::string_view passwort, std::string_view dienst);

// COMMIT and ROLLBACK of the whole session; the session stays connected.
int32_t dbCommit();
int32_t dbRollback();
