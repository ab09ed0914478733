// A lock held by a session of its own, neither the run's nor the test's, as
// another program on the same database would hold it.
//
// On SQLite the session begins an IMMEDIATE transaction, which keeps every
// other writer of the file waiting; on PostgreSQL it begins a transaction
// and runs the given statement in it (LOCK TABLE ..., SELECT ... FOR
// UPDATE). The lock lasts until TestSperre_Loesen or the end of the process.
#pragma once

#include <string>

#include "support/TestDb.h"

// Takes the lock on the current test database of backend b. Returns "" or
// what failed.
std::string TestSperre_Halten(Backend b, const std::string& pgSql);
// Ends the lock's transaction and its session.
void TestSperre_Loesen();

// PostgreSQL: ends the server session of process `pid` as an administrator
// does (pg_terminate_backend), through a connection of its own, and returns
// once the session is gone. Returns "" or what failed.
std::string TestSperre_SitzungBeenden(int pid);
