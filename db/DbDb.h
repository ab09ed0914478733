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

// Failures of a piece of work: Db_FehlerBeobachten starts watching, and
// Db_ErsterFehler then gives the first negative status of a statement or
// cursor step since, logged or not, or 0 when every step succeeded.
void Db_FehlerBeobachten();
int32_t Db_ErsterFehler();

// Whether the run's session can do no more work: its server ended it (a
// restart, a terminated session, a broken network; the statements then fail
// with -3113), there is none (-3114), or the database shuts it out: a
// statement waited the lock bound in vain for a lock that another program
// holds on a whole table (on SQLite the whole file) (-54), or the disk of
// the database is full (-1653). Nothing more can succeed on it, and every
// later statement fails at once with the same status. An SQLite session, a
// file, is never lost.
bool Db_SitzungAmEnde();
// The status with which the session's work ended (0 while it can work), and
// the name of the statement that met the end ("" when there is none).
int32_t Db_EndeStatus();
const char* Db_EndeAnweisung();
// True to the first caller that asks once the session is at its end, false
// before and after: the end is reported once, not by every step that meets
// it. A connect starts anew.
bool Db_EndeMelden();

// The turn of an order operation: while one session holds it, no other
// session on the same database, of this installation or another, evaluates
// the operation. Db_AfoSperren waits for it at most the lock bound and then
// returns -54; Db_AfoFreigeben gives it back. The key is derived from the
// order and the operation alone, so every process derives the same.
int32_t Db_AfoSperren(const char* apk, const char* app);
int32_t Db_AfoFreigeben(const char* apk, const char* app);
