/*
 * Holds database locks from sessions outside the one under test, so a test can make a write wait
 * or fail. State at file scope links the calls. TestSperre_Halten clears everything, then opens
 * either one SQLite connection in an immediate transaction or the first PostgreSQL holder.
 * TestSperre_AuchHalten adds holders, and TestSperre_Anstellen adds sessions whose statement
 * blocks behind them. TestSperre_Loesen rolls them all back and closes them, holders before
 * waiters. TestSperre_SitzungBeenden stands apart and uses only a fresh connection.
 */
#include "support/TestSperre.h"

#include <libpq-fe.h>
#include <sqlite3.h>
#include <unistd.h>

#include <vector>

namespace {

// Set only between TestSperre_Halten on SQLite and the next TestSperre_Loesen, and null otherwise.
sqlite3* g_sqlite = nullptr;
std::vector<PGconn*> g_halter;   // holding sessions, the first the test database's
std::vector<PGconn*> g_wartend;  // sessions with a statement queued

// Several statements separated by semicolons may run at once, and the status checked is that of
// the last. Returns "" on success or the connection's error message, and the result is freed
// either way.
std::string pgAusfuehren(PGconn* c, const std::string& text)
{
    PGresult* r = PQexec(c, text.c_str());
    std::string fehler;
    if (PQresultStatus(r) != PGRES_COMMAND_OK && PQresultStatus(r) != PGRES_TUPLES_OK)
        fehler = PQerrorMessage(c);
    PQclear(r);
    return fehler;
}

// A connection of its own to the test database, or to the database of
// `dienst` (check PQstatus).
PGconn* pgVerbinden(const std::string& dienst = "")
{
    TestDbZugang z = TestDb_Zugang(Backend::PostgreSQL);
    const std::string& ziel = dienst.empty() ? z.dienst : dienst;
    const char* k[] = {"dbname", "user", "password", nullptr};
    const char* v[] = {ziel.c_str(), z.login.c_str(), z.passwort.c_str(), nullptr};
    // expand_dbname is 1, so a connection URI in `dienst` is taken apart into its settings instead
    // of being used as a bare database name.
    PGconn* c = PQconnectdbParams(k, v, 1);
    // Server notices are dropped so they do not reach the test output.
    PQsetNoticeProcessor(c, [](void*, const char*) {}, nullptr);
    return c;
}

// A session in an open transaction, in the run's schemas.
std::string pgBeginnen(PGconn*& c, const std::string& dienst)
{
    // The caller's slot gets the connection before the status check, so a failed connection still
    // sits in its list and TestSperre_Loesen finishes it.
    c = pgVerbinden(dienst);
    if (PQstatus(c) != CONNECTION_OK)
        return PQerrorMessage(c);
    return pgAusfuehren(c, "SET search_path TO public, ndsystem; BEGIN");
}

}  // namespace

std::string TestSperre_Halten(Backend b, const std::string& pgSql)
{
    // Earlier sessions are released first, so each call starts from exactly this one lock.
    TestSperre_Loesen();
    if (b == Backend::SQLite) {
        if (sqlite3_open_v2(TestDb_SqlitePfad().c_str(), &g_sqlite, SQLITE_OPEN_READWRITE, nullptr) !=
            SQLITE_OK)
            return "cannot open the SQLite file";
        char* fehler = nullptr;
        // IMMEDIATE takes the write lock at once instead of at the first write, so the lock is in
        // place when this returns.
        if (sqlite3_exec(g_sqlite, "BEGIN IMMEDIATE", nullptr, nullptr, &fehler) != SQLITE_OK) {
            std::string m = fehler ? fehler : "?";
            sqlite3_free(fehler);
            return m;
        }
        return "";
    }
    return TestSperre_AuchHalten(pgSql);
}

std::string TestSperre_AuchHalten(const std::string& pgSql, const std::string& dienst)
{
    // The slot is added first and filled through a reference; nothing is pushed before it is used,
    // so the reference stays valid.
    g_halter.push_back(nullptr);
    std::string f = pgBeginnen(g_halter.back(), dienst);
    return f.empty() ? pgAusfuehren(g_halter.back(), pgSql) : f;
}

std::string TestSperre_Anstellen(const std::string& pgSql)
{
    g_wartend.push_back(nullptr);
    PGconn*& c = g_wartend.back();
    std::string f = pgBeginnen(c, "");
    if (!f.empty())
        return f;
    // Sent without waiting for its result, so this call can return while the server keeps the
    // statement blocked.
    if (!PQsendQuery(c, pgSql.c_str()))
        return PQerrorMessage(c);
    // Asked through a session of its own: this one is busy.
    PGconn* frage = pgVerbinden();
    std::string text = "SELECT count(*) FROM pg_locks WHERE NOT granted AND pid = " +
                       std::to_string(PQbackendPID(c));
    f = "the statement was not queued within 30 s: " + pgSql;
    // Polls up to 3000 times with 10 ms between tries, about 30 s in all; if the query connection
    // is lost, the loop ends early and the timeout message stays.
    for (int i = 0; i < 3000 && PQstatus(frage) == CONNECTION_OK; ++i) {
        PGresult* r = PQexec(frage, text.c_str());
        bool wartet = PQresultStatus(r) == PGRES_TUPLES_OK && std::string(PQgetvalue(r, 0, 0)) != "0";
        PQclear(r);
        if (wartet) {
            f.clear();
            break;
        }
        ::usleep(10000);
    }
    PQfinish(frage);
    return f;
}

void TestSperre_Loesen()
{
    if (g_sqlite) {
        sqlite3_exec(g_sqlite, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close_v2(g_sqlite);
        g_sqlite = nullptr;
    }
    for (PGconn* c : g_halter) {
        // After the ROLLBACK the session is outside a transaction block, which ROLLBACK PREPARED
        // needs; the prepared transactions carry the locks that a statement ending in PREPARE
        // TRANSACTION handed over.
        if (PQstatus(c) == CONNECTION_OK) {
            pgAusfuehren(c, "ROLLBACK");
            PGresult* r = PQexec(c, "SELECT gid FROM pg_prepared_xacts WHERE database = current_database()");
            for (int i = 0; PQresultStatus(r) == PGRES_TUPLES_OK && i < PQntuples(r); ++i)
                pgAusfuehren(c, std::string("ROLLBACK PREPARED '") + PQgetvalue(r, i, 0) + "'");
            PQclear(r);
        }
        PQfinish(c);
    }
    g_halter.clear();
    // Each queued statement ends once the locks it waited for are gone; its
    // own go with its rollback, before the next test step.
    for (PGconn* c : g_wartend) {
        // Every result of the sent query has to be read, until PQgetResult returns null, before
        // the same connection accepts the ROLLBACK.
        while (PGresult* r = PQgetResult(c))
            PQclear(r);
        pgAusfuehren(c, "ROLLBACK");
        PQfinish(c);
    }
    g_wartend.clear();
}

std::string TestSperre_SitzungBeenden(int pid)
{
    PGconn* c = pgVerbinden();
    std::string fehler;
    if (PQstatus(c) != CONNECTION_OK) {
        fehler = PQerrorMessage(c);
    } else {
        // With a timeout the call waits until the session has ended.
        std::string text = "SELECT pg_terminate_backend(" + std::to_string(pid) + ", 30000)";
        PGresult* r = PQexec(c, text.c_str());
        // Only "t" counts as success, so a false result and a failed query both become the error
        // text.
        if (PQresultStatus(r) != PGRES_TUPLES_OK || std::string(PQgetvalue(r, 0, 0)) != "t")
            fehler = "cannot end session " + std::to_string(pid) + ": " + PQerrorMessage(c);
        PQclear(r);
    }
    PQfinish(c);
    return fehler;
}
