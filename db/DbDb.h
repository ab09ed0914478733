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

// Failures of the session so far: a number that grows whenever a statement or
// cursor step ends with a negative status, and the newest such status. A
// caller compares the number before and after a piece of work to learn
// whether the work met a failure, whether or not it was logged.
uint64_t Db_Fehlschlaege();
int32_t Db_LetzterFehler();

// The turn of an order operation: while one session holds it, no other
// session on the same database, of this installation or another, evaluates
// the operation. Db_AfoSperren waits for it at most the lock bound and then
// returns -54; Db_AfoFreigeben gives it back. The key is derived from the
// order and the operation alone, so every process derives the same.
int32_t Db_AfoSperren(const char* apk, const char* app);
int32_t Db_AfoFreigeben(const char* apk, const char* app);
