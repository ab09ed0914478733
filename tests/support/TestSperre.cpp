#include "support/TestSperre.h"

#include <libpq-fe.h>
#include <sqlite3.h>

namespace {

sqlite3* g_sqlite = nullptr;
PGconn* g_pg = nullptr;

std::string pgAusfuehren(const std::string& text)
{
    PGresult* r = PQexec(g_pg, text.c_str());
    std::string fehler;
    if (PQresultStatus(r) != PGRES_COMMAND_OK && PQresultStatus(r) != PGRES_TUPLES_OK)
        fehler = PQerrorMessage(g_pg);
    PQclear(r);
    return fehler;
}

// A connection of its own to the test database (check PQstatus).
PGconn* pgVerbinden()
{
    TestDbZugang z = TestDb_Zugang(Backend::PostgreSQL);
    const char* k[] = {"dbname", "user", "password", nullptr};
    const char* v[] = {z.dienst.c_str(), z.login.c_str(), z.passwort.c_str(), nullptr};
    return PQconnectdbParams(k, v, 1);
}

}  // namespace

std::string TestSperre_Halten(Backend b, const std::string& pgSql)
{
    TestSperre_Loesen();
    if (b == Backend::SQLite) {
        if (sqlite3_open_v2(TestDb_SqlitePfad().c_str(), &g_sqlite, SQLITE_OPEN_READWRITE, nullptr) !=
            SQLITE_OK)
            return "cannot open the SQLite file";
        char* fehler = nullptr;
        if (sqlite3_exec(g_sqlite, "BEGIN IMMEDIATE", nullptr, nullptr, &fehler) != SQLITE_OK) {
            std::string m = fehler ? fehler : "?";
            sqlite3_free(fehler);
            return m;
        }
        return "";
    }
    g_pg = pgVerbinden();
    if (PQstatus(g_pg) != CONNECTION_OK)
        return PQerrorMessage(g_pg);
    std::string f = pgAusfuehren("SET search_path TO public, ndsystem; BEGIN");
    return f.empty() ? pgAusfuehren(pgSql) : f;
}

void TestSperre_Loesen()
{
    if (g_sqlite) {
        sqlite3_exec(g_sqlite, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close_v2(g_sqlite);
        g_sqlite = nullptr;
    }
    if (g_pg) {
        PQfinish(g_pg);
        g_pg = nullptr;
    }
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
        if (PQresultStatus(r) != PGRES_TUPLES_OK || std::string(PQgetvalue(r, 0, 0)) != "t")
            fehler = "cannot end session " + std::to_string(pid) + ": " + PQerrorMessage(c);
        PQclear(r);
    }
    PQfinish(c);
    return fehler;
}
