// Runs of the program's modes in the test process, with a fault placed at
// one step.
//
// TestStoerung_Laufen runs what lza runs once it has connected
// (Lza_Verarbeiten) on the test's own session, the log in a file of the test
// (TestLog_*), and hands the name of every statement (Anweisung::name) to a
// function of the test before the statement runs. The test places its fault
// there, with TestStoerung_SitzungBeenden: the session of the run ends right
// before the step, as the database ends it. The session is connected anew
// after the run, so the test can go on with it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "support/TestDb.h"

// Runs the modes with the arguments (without the program's name). The
// session is connected anew with a lock bound of one second (DB_SPERRZEIT=1)
// before the run, and with the default bound after it.
void TestStoerung_Laufen(Backend b, const std::vector<std::string>& argumente,
                         std::function<void(const char* anweisung)> vorher);
// The same around any work of the program (the add mode, say).
void TestStoerung_Ausfuehren(Backend b, const std::function<void()>& arbeit,
                             std::function<void(const char* anweisung)> vorher);

// Makes the database end the session of the run at the step that is about to
// run: on PostgreSQL its server process is terminated. An SQLite session
// ends only when a write waits the lock bound in vain: another connection
// takes the file's write lock and holds it until TestSperre_Loesen, so that
// the next write of the run fails after one second (TestStoerung_Laufen's
// bound) and shuts the session out; a read runs as ever. Returns "" or what
// failed.
std::string TestStoerung_SitzungBeenden(Backend b);

// Whether a statement's name is that of a write of the run that stays in the
// database: the inserts, updates and deletes of the records, markers, error
// rows and the parameter row (not the work table's, which goes with the
// session).
bool TestStoerung_BleibenderSchreibvorgang(const char* anweisung);
