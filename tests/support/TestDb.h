// Test databases on both backends.
//
// TestDb_Frisch connects the run's session to an empty database with the
// whole schema: on SQLite a fresh copy of a template file, on PostgreSQL the
// server that scripts/test starts (LZA_TEST_PG, LZA_TEST_PG_USER,
// LZA_TEST_PG_PASSWORT) with every table emptied. The schema is applied once
// per test process. Without LZA_TEST_PG the PostgreSQL cases fail; they are
// skipped only when LZA_TEST_NUR_SQLITE=1 says so explicitly.
//
// Besides the schema both databases hold a probe table for the tests of the
// session layer:
//   lza_probe (k text key, t text, i integer, s 16-bit integer, d double, dt date)
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <variant>
#include <vector>

enum class Backend { SQLite, PostgreSQL };

std::string Backend_Name(const ::testing::TestParamInfo<Backend>& info);

// Connects the session to a fresh database. Returns "" when connected, else
// why not; *ueberspringen tells a deliberate skip (LZA_TEST_NUR_SQLITE).
std::string TestDb_Frisch(Backend b, bool* ueberspringen = nullptr);

// The path of the SQLite file of the last TestDb_Frisch(SQLite), and the
// login, password and service name of the current test database.
std::string TestDb_SqlitePfad();
struct TestDbZugang {
    std::string login, passwort, dienst;
};
TestDbZugang TestDb_Zugang(Backend b);

// A value for the statements below: NULL, integer, double or text.
struct TestWert {
    enum class Art { Null, Ganz, Zahl, Text } art = Art::Null;
    int64_t ganz = 0;
    double zahl = 0;
    std::string text;
    TestWert() = default;
    TestWert(std::nullptr_t) {}
    TestWert(int v) : art(Art::Ganz), ganz(v) {}
    TestWert(int64_t v) : art(Art::Ganz), ganz(v) {}
    TestWert(double v) : art(Art::Zahl), zahl(v) {}
    TestWert(const char* v) : art(Art::Text), text(v) {}
    TestWert(std::string v) : art(Art::Text), text(std::move(v)) {}
};

// Runs one statement (texts bound as given, '' included) on the session;
// returns its status. The SQL may use '?' and every supplied function.
int32_t TestDb_Sql(const std::string& sql, std::initializer_list<TestWert> werte = {});

// Runs a query and returns its rows, each value as text ("NULL" for NULL).
std::vector<std::vector<std::string>> TestDb_Abfrage(const std::string& sql,
                                                     std::initializer_list<TestWert> werte = {});

// The single value of a query that returns one row of one column.
std::string TestDb_Wert(const std::string& sql, std::initializer_list<TestWert> werte = {});

// A login of the PostgreSQL test database with what the README grants the
// run's login (USAGE on public, ndsystem and lza_compat, the four table
// privileges on the tables, TEMPORARY through PUBLIC) less the one that
// `ohne` names: "public", "ndsystem", "lza_compat" or "TEMPORARY" ("" for
// none). Made through the test process's own connection, so the session may
// be anywhere; dropped again, and TEMPORARY given back to PUBLIC, when the
// object goes. `fehler` says what failed, "" when the login is ready.
struct TestLogin {
    explicit TestLogin(const std::string& ohne = "");
    ~TestLogin();
    TestLogin(const TestLogin&) = delete;
    TestLogin& operator=(const TestLogin&) = delete;

    std::string name, passwort, fehler;

private:
    void weg();
    std::string datenbank;
};

// A login of the PostgreSQL test database with no more than the README
// grants the run's login: SELECT on the tables; INSERT, UPDATE and DELETE on
// Nrd590Nza; DELETE on Nrd563Mrk and Nrd554Err; UPDATE on Nrd591Nzp; USAGE on
// the three schemas; CONNECT and TEMPORARY on the database. No superuser, no
// CREATE, and nothing through PUBLIC but the functions of lza_compat: PUBLIC
// loses CONNECT and TEMPORARY on the database while the object lives. Made
// and dropped as TestLogin is.
struct TestLaufLogin {
    TestLaufLogin();
    ~TestLaufLogin();
    TestLaufLogin(const TestLaufLogin&) = delete;
    TestLaufLogin& operator=(const TestLaufLogin&) = delete;

    std::string name, passwort, fehler;

private:
    void weg();
    std::string datenbank;
};

// PostgreSQL: a database of its own on the test server beside the test
// database, named after it with `name` appended, made anew from the database
// `vorlage` ("" for the server's default), with `sql` run in it (may be "").
// A copy of a template keeps its tables' object ids. Sets *dienst to its
// connection URI. Returns "" or what failed.
std::string TestDb_PgDatenbank(const std::string& name, const std::string& vorlage,
                               const std::string& sql, std::string* dienst);
// The full name of such a database, and its removal (sessions on it ended).
std::string TestDb_PgDatenbankName(const std::string& name);
void TestDb_PgDatenbankEntfernen(const std::string& name);

// A site's trigger, named `name`, that refuses the insert of every row of
// `tabelle` that meets `bedingung` (in NEW. terms) with the error message
// `meldung`, for as long as the object lives: PostgreSQL keeps its schema from
// test to test. `ok` tells whether it was made.
struct TestRegel {
    TestRegel(Backend b, std::string name, const std::string& tabelle, const std::string& bedingung,
              const std::string& meldung);
    ~TestRegel();
    TestRegel(const TestRegel&) = delete;
    TestRegel& operator=(const TestRegel&) = delete;

    bool ok = false;

private:
    Backend b_;
    std::string name_;
};
// A value that its column cannot take (`wert`, as SQL) in the rows of
// `tabelle` that meet `wo`. SQLite stores it as an older file holds what
// another program wrote before the schema checked its values: with the CHECK
// constraints off while it is written. PostgreSQL stores no such value, so
// the table (with its schema, or in public) is renamed away and a view in its
// place delivers it (TestDb_SichtDavor); that suits the tables a test only
// reads from then on. The statements that undo what was done to the schema
// are added to `zurueck`, to be run last first. Returns "" or the statement
// that failed.
std::string TestDb_Unpassend(Backend b, const std::string& tabelle, const std::string& spalte,
                             const std::string& wo, const std::string& wert,
                             std::vector<std::string>& zurueck);

// PostgreSQL: the table renamed away and a view in its place that delivers
// `ausdruck` as its column `spalte`, every other column as it stands; as
// above for `zurueck` and the result.
std::string TestDb_SichtDavor(const std::string& tabelle, const std::string& spalte,
                              const std::string& ausdruck, std::vector<std::string>& zurueck);

// Runs one statement with the plain sqlite3 shell on the SQLite test file,
// as a person at the shell would; returns what the shell printed (standard
// error too) and sets *erfolg to whether it ended without error.
std::string TestDb_Sqlite3Shell(const std::string& sql, bool* erfolg);

// Instantiates a value-parameterised suite for both backends.
#define LZA_BEIDE_BACKENDS(suite)                                                            \
    INSTANTIATE_TEST_SUITE_P(Backends, suite,                                                \
                             ::testing::Values(Backend::SQLite, Backend::PostgreSQL),        \
                             Backend_Name)

// Base fixture: a fresh database per test.
class DbTest : public ::testing::TestWithParam<Backend> {
protected:
    void SetUp() override
    {
        bool ueberspringen = false;
        std::string fehler = TestDb_Frisch(GetParam(), &ueberspringen);
        if (ueberspringen)
            GTEST_SKIP() << fehler;
        ASSERT_EQ(fehler, "");
    }
};
