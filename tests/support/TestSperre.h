// A lock held by a session of its own, neither the run's nor the test's, as
// another program on the same database would hold it.
//
// On SQLite the session begins an IMMEDIATE transaction, which keeps every
// other writer of the file waiting; on PostgreSQL it begins a transaction
// and runs the given statement in it (LOCK TABLE ..., SELECT ... FOR
// UPDATE; ending with PREPARE TRANSACTION, it leaves its locks to a prepared
// transaction, which no session holds). The lock lasts until
// TestSperre_Loesen or the end of the process.
#pragma once

#include <string>

#include "support/TestDb.h"

// Takes the lock on the current test database of backend b. Returns "" or
// what failed.
std::string TestSperre_Halten(Backend b, const std::string& pgSql);
// PostgreSQL: one more session holds a lock beside the first, as
// TestSperre_Halten does, on the database of `dienst` (a connection URI, ""
// for the test database).
std::string TestSperre_AuchHalten(const std::string& pgSql, const std::string& dienst = "");
// PostgreSQL: one more session sends pgSql in a transaction and is left
// waiting for a lock that the sessions above hold; returns once the server
// shows its request queued.
std::string TestSperre_Anstellen(const std::string& pgSql);
// Ends the holding sessions' transactions (rolls back the prepared ones of
// the test database), lets the queued statements finish, and ends every
// session.
void TestSperre_Loesen();

// PostgreSQL: ends the server session of process `pid` as an administrator
// does (pg_terminate_backend), through a connection of its own, and returns
// once the session is gone. Returns "" or what failed.
std::string TestSperre_SitzungBeenden(int pid);
