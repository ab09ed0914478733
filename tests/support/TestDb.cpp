/*
 * Prepares a clean database for each test on SQLite or PostgreSQL and gives tests helpers that run
 * SQL through the session that sql::Aktuell returns. SQLite tests get a copy of a template file
 * that is built once from schema/sqlite.sql plus the probe table. PostgreSQL tests reuse one owner
 * connection, g_admin. It rebuilds the schemas on first use, and before each reconnect it empties
 * every base table. TestDb_Frisch must run before TestDb_Sql, TestDb_Abfrage and the fixtures that
 * use them, since they work on the current session. TestLogin, TestLaufLogin and the TestDb_Pg
 * functions need g_admin, which only pgFrisch sets.
 */
#include "support/TestDb.h"

#include <libpq-fe.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>

#include "db/DbDb.h"
#include "sql/Sitzung.h"
#include "sql/Status.h"
#include "support/TestOrdner.h"

namespace fs = std::filesystem;

namespace {

// The probe table's columns match kProbePg, so the session tests see the same names on both
// backends.
const char* kProbeSqlite =
    "CREATE TABLE lza_probe (k TEXT NOT NULL PRIMARY KEY, t TEXT, i INTEGER, s INTEGER, "
    "d REAL, dt TEXT)";
// The C collation on the text columns makes comparison and ordering byte-wise, as SQLite's default
// collation is.
const char* kProbePg =
    "CREATE TABLE lza_probe (k varchar(10) COLLATE \"C\" NOT NULL PRIMARY KEY, "
    "t varchar(20) COLLATE \"C\", i integer, s smallint, d double precision, "
    "dt timestamp(0) without time zone)";

// Reads the whole file as bytes. A missing file gives an empty string and reports no error.
std::string lesen(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The function-local static creates the folder on the first call only. Every later call returns
// the same path, and sqliteFrisch treats an empty path as failure.
fs::path ordner()
{
    static fs::path o = TestOrdner_Anlegen("lza-test");
    return o;
}

// Path of the SQLite file the session is connected to. It stays empty until the first sqliteFrisch
// and is read by TestDb_SqlitePfad, TestDb_Zugang and TestDb_Sqlite3Shell.
std::string g_sqlitePfad;

std::string sqliteFrisch()
{
    // vorlage is set only after the template was built without error, so a failed build is tried
    // again on the next call. nummer gives each copy its own name: test1.db, test2.db and so on.
    static std::string vorlage;
    static int nummer = 0;
    if (ordner().empty())
        return "cannot create the folder of the SQLite test files under " + fs::temp_directory_path().string();
    if (vorlage.empty()) {
        fs::path p = ordner() / "vorlage.db";
        sqlite3* db = nullptr;
        if (sqlite3_open(p.c_str(), &db) != SQLITE_OK)
            return "cannot create " + p.string();
        std::string schema = lesen(fs::path(LZA_SOURCE_DIR) / "schema" / "sqlite.sql");
        char* fehler = nullptr;
        // The probe table is created only if the schema succeeded. fehler holds the message of
        // whichever call failed, and sqlite3_free accepts it even when it is null.
        int rc = sqlite3_exec(db, schema.c_str(), nullptr, nullptr, &fehler);
        if (rc == SQLITE_OK)
            rc = sqlite3_exec(db, kProbeSqlite, nullptr, nullptr, &fehler);
        // The message is copied before sqlite3_free releases it.
        std::string meldung = fehler ? fehler : "";
        sqlite3_free(fehler);
        sqlite3_close(db);
        if (rc != SQLITE_OK)
            return "schema/sqlite.sql: " + meldung;
        vorlage = p.string();
    }
    // The previous test's file is removed only after sql::Trennen has ended the session on it. The
    // -wal and -shm files of write-ahead logging are removed with it.
    if (!g_sqlitePfad.empty()) {
        sql::Trennen();
        fs::remove(g_sqlitePfad);
        fs::remove(g_sqlitePfad + "-wal");
        fs::remove(g_sqlitePfad + "-shm");
    }
    g_sqlitePfad = (ordner() / ("test" + std::to_string(++nummer) + ".db")).string();
    fs::copy_file(vorlage, g_sqlitePfad, fs::copy_options::overwrite_existing);
    // The SQLite session takes "test" as both login and password, and TestDb_Zugang hands out the
    // same pair and service.
    int32_t st = Db_Verbinden("test", "test", "sqlite:" + g_sqlitePfad);
    return st == sql::kOk ? "" : "connect to SQLite failed: " + std::to_string(st);
}

struct PgZiel {
    std::string uri, user, passwort;
};

// Fills z only when LZA_TEST_PG is set and non-empty; a missing user or password becomes "".
bool pgZiel(PgZiel& z)
{
    const char* uri = std::getenv("LZA_TEST_PG");
    if (!uri || !*uri)
        return false;
    z.uri = uri;
    const char* u = std::getenv("LZA_TEST_PG_USER");
    const char* p = std::getenv("LZA_TEST_PG_PASSWORT");
    z.user = u ? u : "";
    z.passwort = p ? p : "";
    return true;
}

// Runs text, which may hold several statements, and returns "" or the connection's error message.
// A result with rows also counts as success, so a SELECT can pass through. A null result fails,
// because PQresultStatus reports it as a fatal error.
std::string pgAusfuehren(PGconn* c, const std::string& text)
{
    PGresult* r = PQexec(c, text.c_str());
    std::string fehler;
    if (PQresultStatus(r) != PGRES_COMMAND_OK && PQresultStatus(r) != PGRES_TUPLES_OK)
        fehler = PQerrorMessage(c);
    PQclear(r);
    return fehler;
}

// A prepared transaction of the test database that a failed test left
// keeps its locks, with no session to end them.
void vorbereiteteZuruecknehmen(PGconn* c)
{
    // Only prepared transactions of the current database are rolled back. The loop stops at once
    // if the query failed, and errors from ROLLBACK PREPARED are ignored.
    PGresult* r = PQexec(c, "SELECT gid FROM pg_prepared_xacts WHERE database = current_database()");
    for (int i = 0; PQresultStatus(r) == PGRES_TUPLES_OK && i < PQntuples(r); ++i)
        pgAusfuehren(c, std::string("ROLLBACK PREPARED '") + PQgetvalue(r, i, 0) + "'");
    PQclear(r);
}

// The test process's own connection to the PostgreSQL test database, as
// its owner; made by the first pgFrisch.
PGconn* g_admin = nullptr;

// The first call connects g_admin, rebuilds the schemas, adds the probe table and collects one
// DELETE per base table into leeren. Every call then ends the session, rolls back leftover
// prepared transactions, runs those DELETEs and reconnects the session.
std::string pgFrisch()
{
    PgZiel z;
    if (!pgZiel(z))
        return "LZA_TEST_PG is not set: the PostgreSQL tests need the server that scripts/test "
               "starts (set LZA_TEST_NUR_SQLITE=1 to skip them deliberately)";
    // A reference, so that assigning admin sets the global that TestLogin and the TestDb_Pg
    // helpers read.
    PGconn*& admin = g_admin;
    // The DELETE list is built once, from the base tables that exist right after the schema was
    // applied.
    static std::string leeren;
    if (!admin) {
        const char* k[] = {"dbname", "user", "password", nullptr};
        const char* v[] = {z.uri.c_str(), z.user.c_str(), z.passwort.c_str(), nullptr};
        // The URI goes in as dbname with expand_dbname set to 1, so libpq parses it as a
        // connection string; user and password come from their own entries.
        admin = PQconnectdbParams(k, v, 1);
        // On failure the connection object is freed and g_admin is left null, so the next call
        // tries again.
        if (PQstatus(admin) != CONNECTION_OK) {
            std::string m = PQerrorMessage(admin);
            PQfinish(admin);
            admin = nullptr;
            return "cannot reach the PostgreSQL test server: " + m;
        }
        // An empty notice processor discards notices, such as the ones the DROP ... CASCADE
        // statements produce.
        PQsetNoticeProcessor(admin, [](void*, const char*) {}, nullptr);
        // Rolling back prepared transactions first releases their locks before the schemas are
        // dropped.
        vorbereiteteZuruecknehmen(admin);
        std::string schema = lesen(fs::path(LZA_SOURCE_DIR) / "schema" / "postgresql.sql");
        // CASCADE removes everything an earlier process left in the three schemas. Only public is
        // recreated here, before the schema file runs.
        std::string f = pgAusfuehren(admin,
                                     "DROP SCHEMA IF EXISTS public CASCADE; "
                                     "DROP SCHEMA IF EXISTS ndsystem CASCADE; "
                                     "DROP SCHEMA IF EXISTS lza_compat CASCADE; "
                                     "CREATE SCHEMA public;");
        if (f.empty())
            f = pgAusfuehren(admin, schema);
        if (f.empty())
            f = pgAusfuehren(admin, kProbePg);
        // If any step fails, its message is returned but g_admin stays set, so later calls go
        // straight to emptying the tables.
        if (!f.empty())
            return "schema/postgresql.sql: " + f;
        // Only base tables of public and ndsystem are listed; views and lza_compat are left alone.
        // A row such as ndsystem.x adds "DELETE FROM ndsystem.x;".
        PGresult* r = PQexec(admin,
                             "SELECT table_schema || '.' || table_name FROM information_schema.tables "
                             "WHERE table_schema IN ('public', 'ndsystem') AND table_type = 'BASE TABLE'");
        for (int i = 0; i < PQntuples(r); ++i)
            leeren += std::string("DELETE FROM ") + PQgetvalue(r, i, 0) + ";";
        PQclear(r);
    }
    // The session is ended before the DELETEs, so no session is open on the tables while they are
    // emptied.
    sql::Trennen();
    vorbereiteteZuruecknehmen(admin);
    std::string f = pgAusfuehren(admin, leeren);
    if (!f.empty())
        return "emptying the tables failed: " + f;
    // The session reconnects with the same URI, user and password that g_admin used.
    int32_t st = Db_Verbinden(z.user, z.passwort, z.uri);
    return st == sql::kOk ? "" : "connect to PostgreSQL failed: " + std::to_string(st);
}

// Keeps one sql::Anweisung per distinct SQL text for the life of the process. The Anweisung
// receives a raw C-string pointer, so the text is copied into a heap string held in texte, whose
// address does not move when the maps grow. std::map nodes also keep the returned reference valid
// across later insertions.
sql::Anweisung& anweisung(const std::string& text)
{
    static std::map<std::string, std::unique_ptr<std::string>> texte;
    static std::map<std::string, sql::Anweisung> anweisungen;
    auto it = anweisungen.find(text);
    if (it != anweisungen.end())
        return it->second;
    auto& t = texte[text];
    t = std::make_unique<std::string>(text);
    return anweisungen.emplace(text, sql::Anweisung{"TestDb", t->c_str()}).first->second;
}

// Appends each TestWert to sql::Werte in order, so the i-th '?' gets the i-th value.
sql::Werte werte(std::initializer_list<TestWert> liste)
{
    sql::Werte w;
    for (const TestWert& v : liste) {
        switch (v.art) {
        case TestWert::Art::Null:
            w.null();
            break;
        case TestWert::Art::Ganz:
            w.ganz(v.ganz);
            break;
        case TestWert::Art::Zahl:
            w.zahl(v.zahl);
            break;
        case TestWert::Art::Text:
            w.text(v.text);
            break;
        }
    }
    return w;
}

// Decides by the first word, after skipping blanks, newlines, tabs and opening parentheses. "
// (select" gives SELECT and "with x as" gives WITH. Anything else, including an empty text, counts
// as a write.
bool istAbfrage(const std::string& sql)
{
    std::size_t i = sql.find_first_not_of(" \n\t(");
    std::string anfang = sql.substr(i == std::string::npos ? 0 : i, 6);
    for (char& c : anfang)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return anfang == "SELECT" || anfang.rfind("WITH", 0) == 0;
}

}  // namespace

// Gives gtest the parameter's name, so a case shows up as .../SQLite or .../PostgreSQL.
std::string Backend_Name(const ::testing::TestParamInfo<Backend>& info)
{
    return info.param == Backend::SQLite ? "SQLite" : "PostgreSQL";
}

// ueberspringen is optional. When given, it is reset first and set only for the deliberate skip.
// Only the exact value "1" skips; any other value runs the PostgreSQL case.
std::string TestDb_Frisch(Backend b, bool* ueberspringen)
{
    if (ueberspringen)
        *ueberspringen = false;
    if (b == Backend::PostgreSQL) {
        const char* nur = std::getenv("LZA_TEST_NUR_SQLITE");
        if (nur && std::string(nur) == "1") {
            if (ueberspringen)
                *ueberspringen = true;
            return "LZA_TEST_NUR_SQLITE=1: PostgreSQL case skipped";
        }
        return pgFrisch();
    }
    return sqliteFrisch();
}

std::string TestDb_SqlitePfad()
{
    return g_sqlitePfad;
}

// For PostgreSQL the credentials are read from the environment again. When LZA_TEST_PG is unset,
// pgZiel returns false and all three fields come back empty.
TestDbZugang TestDb_Zugang(Backend b)
{
    if (b == Backend::SQLite)
        return {"test", "test", "sqlite:" + g_sqlitePfad};
    PgZiel z;
    pgZiel(z);
    return {z.user, z.passwort, z.uri};
}

// Queries go through ausfuehren with no row buffer, so their rows are discarded; every other
// statement goes through schreiben. The cached Anweisung is shared by every call with the same
// text.
int32_t TestDb_Sql(const std::string& sql, std::initializer_list<TestWert> liste)
{
    sql::Sitzung* s = sql::Aktuell();
    if (!s)
        return sql::kNichtVerbunden;
    sql::Werte w = werte(liste);
    if (istAbfrage(sql))
        return s->ausfuehren(anweisung(sql), w, nullptr, nullptr);
    return s->schreiben(anweisung(sql), w);
}

// A missing session or a failed query becomes a non-fatal gtest failure and returns no rows, so
// the test goes on with an empty result.
std::vector<std::vector<std::string>> TestDb_Abfrage(const std::string& sql,
                                                     std::initializer_list<TestWert> liste)
{
    std::vector<std::vector<std::string>> ergebnis;
    sql::Sitzung* s = sql::Aktuell();
    if (!s) {
        ADD_FAILURE() << "no session";
        return ergebnis;
    }
    sql::Werte zeilen;
    std::size_t spalten = 0;
    // ausfuehren returns every value of every row in one flat sql::Werte and the column count
    // separately.
    int32_t st = s->ausfuehren(anweisung(sql), werte(liste), &zeilen, &spalten);
    if (st != sql::kOk) {
        ADD_FAILURE() << "query failed with " << st << ": " << sql;
        return ergebnis;
    }
    // The buffer is passed to zeilen.text, and the text it returns is copied into a std::string
    // before the next call.
    char puffer[32];
    // Regroups the flat values row by row. With 3 columns and 6 values, indexes 0 to 2 form the
    // first row and 3 to 5 the second. A column count of zero yields no rows, which also keeps the
    // step from being zero.
    for (std::size_t i = 0; spalten && i < zeilen.anzahl(); i += spalten) {
        std::vector<std::string> zeile;
        for (std::size_t c = 0; c < spalten; ++c)
            zeile.emplace_back(zeilen.istNull(i + c) ? "NULL" : std::string(zeilen.text(i + c, puffer)));
        ergebnis.push_back(std::move(zeile));
    }
    return ergebnis;
}

// Fails the test and returns "" unless there is exactly one row of one column. A NULL value comes
// back as the text "NULL".
std::string TestDb_Wert(const std::string& sql, std::initializer_list<TestWert> liste)
{
    auto zeilen = TestDb_Abfrage(sql, liste);
    if (zeilen.size() != 1 || zeilen[0].size() != 1) {
        ADD_FAILURE() << "expected one value from: " << sql;
        return "";
    }
    return zeilen[0][0];
}

namespace {

// Name of the database that g_admin is connected to, or "" when the query fails. Every caller
// checks g_admin first.
std::string adminDatenbank()
{
    PGresult* r = PQexec(g_admin, "SELECT current_database()");
    std::string n = PQresultStatus(r) == PGRES_TUPLES_OK ? PQgetvalue(r, 0, 0) : "";
    PQclear(r);
    return n;
}

// Runs the statements through the test process's connection, one after the
// other: "" or the first that failed, with its error.
std::string adminBefehle(std::initializer_list<std::string> befehle)
{
    for (const std::string& b : befehle) {
        std::string f = pgAusfuehren(g_admin, b);
        if (!f.empty())
            return b + ": " + f;
    }
    return "";
}

// Drops the login with all it owns once PUBLIC has `rechte` on the database
// again.
void loginEntfernen(const std::string& name, const std::string& datenbank, const std::string& rechte)
{
    // With no owner connection, or with no database name because the constructor stopped early,
    // there is nothing to undo.
    if (!g_admin || datenbank.empty())
        return;
    // The grant back to PUBLIC comes first, so it happens even when the role no longer exists.
    pgAusfuehren(g_admin, "GRANT " + rechte + " ON DATABASE " + datenbank + " TO PUBLIC");
    PGresult* r = PQexec(g_admin, ("SELECT 1 FROM pg_roles WHERE rolname = '" + name + "'").c_str());
    bool da = PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) == 1;
    PQclear(r);
    // DROP OWNED BY removes the role's objects and revokes its privileges, which PostgreSQL
    // requires before DROP ROLE can succeed.
    if (da) {
        pgAusfuehren(g_admin, "DROP OWNED BY " + name);
        pgAusfuehren(g_admin, "DROP ROLE " + name);
    }
}

}  // namespace

// schemas lists the three schema names minus ohne: with "ndsystem" it becomes "public,
// lza_compat". With "TEMPORARY" or "", all three stay, and the fourth command is either the REVOKE
// from PUBLIC or a harmless SELECT 1. adminBefehle stops at the first command that fails.
TestLogin::TestLogin(const std::string& ohne)
{
    if (!g_admin) {
        fehler = "no PostgreSQL test database";
        return;
    }
    datenbank = adminDatenbank();
    // Roles belong to the whole server: the name carries the database's.
    name = "lza_login_" + datenbank;
    passwort = "Login-pw-4711";
    std::string schemas;
    for (const char* s : {"public", "ndsystem", "lza_compat"})
        if (ohne != s)
            schemas += std::string(schemas.empty() ? "" : ", ") + s;
    // weg() first drops any login of the same name left by an earlier object or process, so CREATE
    // ROLE does not fail on a duplicate.
    weg();
    fehler = adminBefehle({
        "CREATE ROLE " + name + " LOGIN PASSWORD '" + passwort + "'",
        "GRANT USAGE ON SCHEMA " + schemas + " TO " + name,
        "GRANT SELECT, INSERT, UPDATE, DELETE ON ALL TABLES IN SCHEMA public, ndsystem TO " + name,
        ohne == "TEMPORARY" ? "REVOKE TEMPORARY ON DATABASE " + datenbank + " FROM PUBLIC" : "SELECT 1",
    });
}

TestLogin::~TestLogin()
{
    weg();
}

void TestLogin::weg()
{
    // Gives TEMPORARY back to PUBLIC and drops the role. This does nothing when the constructor
    // found no g_admin, because datenbank then stays empty.
    loginEntfernen(name, datenbank, "TEMPORARY");
}

// CONNECT and TEMPORARY are taken from PUBLIC and granted to the role by name, so the role holds
// them directly. Its table rights are SELECT everywhere plus the listed writes, and the role name
// carries the database's name, as TestLogin's does.
TestLaufLogin::TestLaufLogin()
{
    if (!g_admin) {
        fehler = "no PostgreSQL test database";
        return;
    }
    datenbank = adminDatenbank();
    name = "lza_lauf_" + datenbank;
    passwort = "Lauf-pw-7";
    weg();
    fehler = adminBefehle({
        "CREATE ROLE " + name + " LOGIN PASSWORD '" + passwort + "'",
        "REVOKE CONNECT, TEMPORARY ON DATABASE " + datenbank + " FROM PUBLIC",
        "GRANT USAGE ON SCHEMA public, ndsystem, lza_compat TO " + name,
        "GRANT SELECT ON ALL TABLES IN SCHEMA public, ndsystem TO " + name,
        "GRANT INSERT, UPDATE, DELETE ON Nrd590Nza TO " + name,
        "GRANT DELETE ON Nrd563Mrk, Nrd554Err TO " + name,
        "GRANT UPDATE ON Nrd591Nzp TO " + name,
        "GRANT CONNECT, TEMPORARY ON DATABASE " + datenbank + " TO " + name,
    });
}

TestLaufLogin::~TestLaufLogin()
{
    weg();
}

void TestLaufLogin::weg()
{
    // Gives PUBLIC back both rights that the constructor revoked.
    loginEntfernen(name, datenbank, "CONNECT, TEMPORARY");
}

// Appends name to the test database's name: database lza with name "_b" gives lza_b. Returns ""
// without an owner connection.
std::string TestDb_PgDatenbankName(const std::string& name)
{
    return g_admin ? adminDatenbank() + name : "";
}

// WITH (FORCE) ends other sessions on the database before dropping it. Nothing happens without
// g_admin.
void TestDb_PgDatenbankEntfernen(const std::string& name)
{
    if (g_admin)
        pgAusfuehren(g_admin, "DROP DATABASE IF EXISTS " + TestDb_PgDatenbankName(name) + " WITH (FORCE)");
}

std::string TestDb_PgDatenbank(const std::string& name, const std::string& vorlage,
                               const std::string& sql, std::string* dienst)
{
    if (!g_admin)
        return "no PostgreSQL test database";
    std::string voll = TestDb_PgDatenbankName(name);
    // Any database already under that name is dropped first, so each call makes it anew.
    TestDb_PgDatenbankEntfernen(name);
    std::string f = pgAusfuehren(g_admin, "CREATE DATABASE " + voll +
                                              (vorlage.empty() ? "" : " TEMPLATE " + TestDb_PgDatenbankName(vorlage)));
    if (!f.empty())
        return "CREATE DATABASE " + voll + ": " + f;
    // The server as the test database's connection reaches it.
    std::string uri = "postgresql:///" + voll + "?host=";
    // PQhost may return null, and the loop then adds no host.
    for (const char* p = PQhost(g_admin); p && *p; ++p) {
        unsigned char c = static_cast<unsigned char>(*p);
        if (std::isalnum(c) || c == '/' || c == '.' || c == '_' || c == '-') {
            uri += *p;
        } else {
            char hex[4];
            // hex holds the '%', two hex digits and the terminating null.
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            uri += hex;
        }
    }
    uri += std::string("&port=") + PQport(g_admin);
    // The SQL runs on a connection of its own to the new database, with the environment's
    // credentials, and that connection is closed straight after. *dienst is set only when
    // everything succeeded.
    if (!sql.empty()) {
        PgZiel z;
        pgZiel(z);
        const char* k[] = {"dbname", "user", "password", nullptr};
        const char* v[] = {uri.c_str(), z.user.c_str(), z.passwort.c_str(), nullptr};
        PGconn* c = PQconnectdbParams(k, v, 1);
        // A failed connect reports its own error message in place of the SQL's.
        f = PQstatus(c) == CONNECTION_OK ? pgAusfuehren(c, sql) : PQerrorMessage(c);
        PQfinish(c);
        if (!f.empty())
            return voll + ": " + f;
    }
    *dienst = uri;
    return "";
}

// On SQLite the trigger carries the condition and raises ABORT itself. On PostgreSQL a plpgsql
// function raises whatever text arrives as TG_ARGV[0], and a row trigger with WHEN passes meldung
// to it.
TestRegel::TestRegel(Backend b, std::string name, const std::string& tabelle, const std::string& bedingung,
                     const std::string& meldung)
    : b_(b), name_(std::move(name))
{
    if (b_ == Backend::SQLite) {
        // DDL changes no row: the session reports it as 1403.
        ok = TestDb_Sql("CREATE TRIGGER " + name_ + " BEFORE INSERT ON " + tabelle + " WHEN " + bedingung +
                        " BEGIN SELECT RAISE(ABORT, '" + meldung + "'); END") >= 0;
        return;
    }
    // Both PostgreSQL statements must return 0, and && skips the trigger when the function could
    // not be made.
    ok = TestDb_Sql("CREATE FUNCTION " + name_ + "() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN RAISE "
                    "EXCEPTION '%', TG_ARGV[0]; END $$") == 0 &&
         TestDb_Sql("CREATE TRIGGER " + name_ + " BEFORE INSERT ON " + tabelle + " FOR EACH ROW WHEN (" +
                    bedingung + ") EXECUTE FUNCTION " + name_ + "('" + meldung + "')") == 0;
}

TestRegel::~TestRegel()
{
    // Dropping the function with CASCADE also removes the trigger that depends on it; on SQLite
    // the trigger is dropped by name. IF EXISTS lets this run even when the constructor failed.
    TestDb_Sql(b_ == Backend::SQLite ? "DROP TRIGGER IF EXISTS " + name_
                                     : "DROP FUNCTION IF EXISTS " + name_ + "() CASCADE");
}

std::string TestDb_Unpassend(Backend b, const std::string& tabelle, const std::string& spalte,
                             const std::string& wo, const std::string& wert,
                             std::vector<std::string>& zurueck)
{
    if (b == Backend::PostgreSQL)
        return TestDb_SichtDavor(tabelle, spalte,
                                 "CASE WHEN " + wo + " THEN " + wert + " ELSE " + spalte + " END", zurueck);
    const std::string schreiben = "UPDATE " + tabelle + " SET " + spalte + " = " + wert + " WHERE " + wo;
    for (const std::string& s :
         {std::string("PRAGMA ignore_check_constraints = 1"), schreiben,
          std::string("PRAGMA ignore_check_constraints = 0")})
        if (TestDb_Sql(s) != 0)
            return s;
    return "";
}

std::string TestDb_SichtDavor(const std::string& tabelle, const std::string& spalte,
                              const std::string& ausdruck, std::vector<std::string>& zurueck)
{
    // Catalog lookups use lower case, because PostgreSQL stores unquoted identifiers folded to
    // lower case.
    auto klein = [](std::string s) {
        for (char& c : s)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return s;
    };
    // Each undo statement is pushed only after its step succeeded, so zurueck never holds an undo
    // for something that was not done.
    auto tun = [&](const std::string& s, const std::string& rueckgaengig) {
        if (TestDb_Sql(s) != 0)
            return false;
        zurueck.push_back(rueckgaengig);
        return true;
    };
    std::size_t punkt = tabelle.find('.');
    // Without a dot the schema is public. name is the part after the dot, and because npos + 1
    // wraps to 0 it is the whole text when there is no dot.
    std::string schema = punkt == std::string::npos ? "public" : klein(tabelle.substr(0, punkt));
    std::string name = tabelle.substr(punkt + 1);
    // Renaming keeps the table in its schema: ndsystem.X becomes ndsystem.X_weg.
    std::string umbenennen = "ALTER TABLE " + tabelle + " RENAME TO " + name + "_weg";
    if (!tun(umbenennen, "ALTER TABLE " + tabelle + "_weg RENAME TO " + name))
        return umbenennen;
    std::string spalten;
    for (const auto& z : TestDb_Abfrage("SELECT column_name FROM information_schema.columns WHERE "
                                        "table_name = ? AND table_schema = ? ORDER BY "
                                        "ordinal_position",
                                        {klein(name) + "_weg", schema})) {
        spalten += spalten.empty() ? "" : ", ";
        // Columns keep their ordinal order, with spalte swapped for the expression. For columns a,
        // b, c and spalte b, the list is "a, <ausdruck> AS b, c".
        spalten += z[0] == klein(spalte) ? ausdruck + " AS " + spalte : z[0];
    }
    std::string sicht = "CREATE VIEW " + tabelle + " AS SELECT " + spalten + " FROM " + tabelle + "_weg";
    if (!tun(sicht, "DROP VIEW " + tabelle))
        return sicht;
    return "";
}

std::string TestDb_Sqlite3Shell(const std::string& sql, bool* erfolg)
{
    // The path goes in single quotes and the SQL in double quotes, and 2>&1 folds the shell's
    // stderr into the text that is read back.
    std::string befehl = "sqlite3 -batch '" + g_sqlitePfad + "' \"" + sql + "\" 2>&1";
    std::string aus;
    FILE* p = ::popen(befehl.c_str(), "r");
    if (!p) {
        *erfolg = false;
        return "cannot start sqlite3";
    }
    char puffer[256];
    while (std::fgets(puffer, sizeof puffer, p))
        aus += puffer;
    *erfolg = ::pclose(p) == 0;
    return aus;
}
