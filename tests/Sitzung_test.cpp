// The session layer on both backends: the date functions the statements use,
// transactions, the status mapping, and connecting.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <thread>

#include "db/DbDb.h"
#include "sql/Sitzung.h"
#include "sql/Status.h"
#include "support/TestDb.h"
#include "support/TestSperre.h"

namespace {

class SitzungTest : public DbTest {
protected:
    void TearDown() override { TestSperre_Loesen(); }
};

// TO_DATE and TO_CHAR read and write the same texts on both backends.
TEST_P(SitzungTest, DateConversions)
{
    const struct {
        const char* text;
        const char* format;
        const char* ergebnis;  // to_char(..., 'yyyymmddHH24MISS'), "NULL", or the status
    } faelle[] = {
        {"20050303070509", "yyyymmddHH24MISS", "20050303070509"},
        {"20050303", "yyyymmdd", "20050303000000"},
        {"20050303", "YYYYMMDD", "20050303000000"},
        {"20040229235959", "yyyymmddHH24MISS", "20040229235959"},
        {"20050303  0705", "yyyymmddHH24MISS", "20050303070500"},
        {" 2005 3 3", "yyyymmdd", "20050303000000"},
        {"              ", "yyyymmddHH24MISS", "NULL"},
        {"20050229", "yyyymmdd", "-1847"},
        {"20051301", "yyyymmdd", "-1843"},
        {"20050300", "yyyymmdd", "-1847"},
        {"00000101", "yyyymmdd", "-1841"},
        {"20050303240000", "yyyymmddHH24MISS", "-1850"},
        {"20050303236000", "yyyymmddHH24MISS", "-1851"},
        {"20050303235960", "yyyymmddHH24MISS", "-1852"},
        {"2005x303", "yyyymmdd", "-1858"},
        {"200503", "yyyymmdd", "-1840"},
        {"2005030307", "yyyymmdd", "-1830"},
        {"20050303070509", "yyyymmdd", "-1830"},
        {"20050303", "dd.mm.yyyy", "-1821"},
    };
    int n = 0;
    for (const auto& f : faelle) {
        std::string k = "c" + std::to_string(++n);
        int32_t st = TestDb_Sql("INSERT INTO lza_probe (k, dt) VALUES (?, to_date(?, ?))",
                                {k, f.text, f.format});
        std::string ist =
            st != 0 ? std::to_string(st)
                    : TestDb_Wert("SELECT to_char(dt, 'yyyymmddHH24MISS') FROM lza_probe WHERE k = ?", {k});
        EXPECT_EQ(ist, f.ergebnis) << "'" << f.text << "' " << f.format;
    }
}

TEST_P(SitzungTest, ToCharFormatsAndDayFunctions)
{
    ASSERT_EQ(TestDb_Sql("INSERT INTO lza_probe (k, dt) VALUES ('x', to_date('20041231235959', "
                         "'yyyymmddHH24MISS'))"),
              0);
    auto z = TestDb_Abfrage(
        "SELECT to_char(dt, 'yyyymmdd'), to_char(dt, 'HH24MISS'), to_char(trunc(dt), 'yyyymmddHH24MISS'), "
        "to_char(add_days(dt, 1), 'yyyymmddHH24MISS'), to_char(add_days(dt, -366), 'yyyymmdd'), "
        "to_char(day_lo('20040229'), 'yyyymmddHH24MISS'), to_char(day_hi('20041231'), 'yyyymmddHH24MISS'), "
        "day_lo('20050229'), day_lo('2004022'), day_lo(' 2040229'), trunc(7.9), to_char(add_days(dt, NULL), 'yyyymmdd') "
        "FROM lza_probe");
    ASSERT_EQ(z.size(), 1u);
    std::vector<std::string> erwartet = {"20041231",       "235959",         "20041231000000",
                                         "20050101235959", "20031231",       "20040229000000",
                                         "20050101000000", "NULL",           "NULL",
                                         "NULL",           "7",              "NULL"};
    EXPECT_EQ(z[0], erwartet);
}

// Day arithmetic stays within the years 1 to 9999, which every text form of
// a date holds: beyond them the date is out of range on both backends (it
// never wraps into another year), and the bound of the last day still
// takes all of it.
TEST_P(SitzungTest, DayArithmeticStaysWithinFourDigitYears)
{
    const struct {
        const char* tag;
        int64_t n;
        const char* ergebnis;  // to_char(..., 'yyyymmdd') or the status
    } faelle[] = {
        {"20240611", 2994988, "-1861"},  // the year 10224
        {"99991230", 1, "99991231"},
        {"99991231", 1, "-1861"},
        {"00010101", 0, "00010101"},
        {"00010101", -1, "-1861"},
        {"20240611", -739000, "00010217"},
        {"20240611", -739500, "-1861"},
        {"20240611", 2147483647, "-1861"},
        {"20240611", -2147483647, "-1861"},
        {"20240611", int64_t{1} << 40, "-1861"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.tag) + " + " + std::to_string(f.n));
        TestDb_Sql("DELETE FROM lza_probe");
        int32_t st = TestDb_Sql("INSERT INTO lza_probe (k, dt) VALUES ('a', add_days(to_date(?, 'yyyymmdd'), ?))",
                                {f.tag, f.n});
        std::string ist = st != 0 ? std::to_string(st)
                                  : TestDb_Wert("SELECT to_char(dt, 'yyyymmdd') FROM lza_probe");
        EXPECT_EQ(ist, f.ergebnis);
    }
    TestDb_Sql("DELETE FROM lza_probe");
    ASSERT_EQ(TestDb_Sql("INSERT INTO lza_probe (k, dt) VALUES ('z', to_date('99991231235959', "
                         "'yyyymmddHH24MISS'))"),
              0);
    EXPECT_EQ(TestDb_Wert("SELECT count(*) FROM lza_probe WHERE dt >= day_lo(?) AND dt < day_hi(?)",
                          {"99991231", "99991231"}),
              "1");
}

TEST_P(SitzungTest, DayRangeSelectsWhatToCharSelects)
{
    for (const char* t : {"20050302235959", "20050303000000", "20050303120000", "20050303235959",
                          "20050304000000"}) {
        ASSERT_EQ(TestDb_Sql("INSERT INTO lza_probe (k, dt) VALUES (?, to_date(?, 'yyyymmddHH24MISS'))",
                             {t + 6, t}),
                  0);
    }
    for (const char* tag : {"20050303", "20050302", "2005030", "20050230", "x"}) {
        EXPECT_EQ(TestDb_Wert("SELECT count(*) FROM lza_probe WHERE to_char(dt, 'yyyymmdd') = ?", {tag}),
                  TestDb_Wert("SELECT count(*) FROM lza_probe WHERE dt >= day_lo(?) AND dt < day_hi(?)",
                              {tag, tag}))
            << tag;
    }
}

TEST_P(SitzungTest, DayTimeSelectsWhatToCharSelects)
{
    for (const char* t : {"20050303070509", "20050303070508", "20050303000000", "20050304070509"}) {
        ASSERT_EQ(TestDb_Sql("INSERT INTO lza_probe (k, dt) VALUES (?, to_date(?, 'yyyymmddHH24MISS'))",
                             {t + 4, t}),
                  0);
    }
    const struct {
        const char *d, *t;
    } faelle[] = {{"20050303", "070509"}, {"20050303", "000000"}, {"2005030", "3070509"},
                  {"20050303", "70509"},  {"20050303", " 70509"}, {"20050303", "240000"},
                  {"20050230", "000000"}, {"x", "y"}};
    for (const auto& f : faelle) {
        EXPECT_EQ(TestDb_Wert("SELECT count(*) FROM lza_probe WHERE to_char(dt, 'yyyymmdd') = ? AND "
                              "to_char(dt, 'HH24MISS') = ?",
                              {f.d, f.t}),
                  TestDb_Wert("SELECT count(*) FROM lza_probe WHERE dt = day_time(?, ?)", {f.d, f.t}))
            << f.d << " " << f.t;
    }
    EXPECT_EQ(TestDb_Wert("SELECT count(*) FROM lza_probe WHERE dt = day_time(substr(?, 1, 8), substr(?, 9))",
                          {"20050303070509", "20050303070509"}),
              "1");
}

TEST_P(SitzungTest, SysdateMovesWithEveryStatement)
{
    std::string a = TestDb_Wert("SELECT to_char(sysdate(), 'yyyymmddHH24MISS') FROM lza_probe UNION "
                                "SELECT to_char(sysdate(), 'yyyymmddHH24MISS')");
    EXPECT_EQ(a.size(), 14u);
    std::string heute = TestDb_Wert("SELECT to_char(trunc(sysdate()), 'yyyymmddHH24MISS')");
    EXPECT_EQ(heute.substr(8), "000000");
    EXPECT_EQ(heute.substr(0, 8), a.substr(0, 8));
}

TEST_P(SitzungTest, StatusMapping)
{
    EXPECT_EQ(TestDb_Sql("SELECT x FROM keine_tabelle"), sql::kTabelleFehlt);
    EXPECT_EQ(TestDb_Sql("SELECT keine_spalte FROM lza_probe"), sql::kUngueltigerName);
    EXPECT_EQ(TestDb_Sql("SELEKT 1"), sql::kUngueltigeAnweisung);
    EXPECT_EQ(TestDb_Sql("INSERT INTO lza_probe (k) VALUES (?)", {nullptr}), sql::kNullInPflichtspalte);
    ASSERT_EQ(TestDb_Sql("INSERT INTO lza_probe (k) VALUES ('a')"), 0);
    EXPECT_EQ(TestDb_Sql("INSERT INTO lza_probe (k) VALUES ('a')"), sql::kEindeutigVerletzt);
    EXPECT_EQ(sql::Status().code, 0) << "the status area holds what the rollback left";
    // A write may report 1403 for a statement that changes no row: DDL too.
    ASSERT_GE(TestDb_Sql("CREATE TEMPORARY TABLE lza_pruef (x integer CHECK (x > 0))"), 0);
    EXPECT_EQ(TestDb_Sql("INSERT INTO lza_pruef (x) VALUES (-1)"), sql::kPruefungVerletzt);
    EXPECT_GE(TestDb_Sql("DROP TABLE lza_pruef"), 0);
}

// A value beyond its column, written by a statement of another program or a
// site's tool (the data-access operations pass only the low 16 bits of a
// 16-bit field): PostgreSQL refuses it as too large for the column (-12899),
// the SQLite file by the column's CHECK (-2290); SQLite texts have no width.
// Either way the row stays as it was.
TEST_P(SitzungTest, ValueBeyondItsColumnIsRefused)
{
    const bool pg = GetParam() == Backend::PostgreSQL;
    ASSERT_EQ(TestDb_Sql("INSERT INTO Nrd501Apk (ApkApk, ApkSts, ApkSta, ApkAba, ApkTnr) "
                         "VALUES ('A0', 7, 7, 7, 'T-7')"),
              0);
    struct Fall {
        const char* spalte;
        TestWert wert;
        int32_t pgStatus, sqliteStatus;
    } const faelle[] = {
        {"ApkSts", 40000, sql::kWertZuGross, sql::kPruefungVerletzt},
        {"ApkSta", -32769, sql::kWertZuGross, sql::kPruefungVerletzt},
        {"ApkSts", 32767, 0, 0},
        {"ApkSta", -32768, 0, 0},
        {"ApkAba", int64_t{3000000000}, sql::kWertZuGross, sql::kPruefungVerletzt},
        {"ApkTnr", std::string(21, 'T'), sql::kWertZuGross, 0},
    };
    int i = 0;
    for (const Fall& f : faelle) {
        std::string k = "N" + std::to_string(++i);
        SCOPED_TRACE(std::string(f.spalte) + " case " + k);
        int32_t erwartet = pg ? f.pgStatus : f.sqliteStatus;
        EXPECT_EQ(TestDb_Sql(std::string("INSERT INTO Nrd501Apk (ApkApk, ") + f.spalte + ") VALUES (?, ?)",
                             {k, f.wert}),
                  erwartet);
        EXPECT_EQ(TestDb_Wert("SELECT count(*) FROM Nrd501Apk WHERE ApkApk = ?", {k}), erwartet == 0 ? "1" : "0");
        EXPECT_EQ(TestDb_Sql(std::string("UPDATE Nrd501Apk SET ") + f.spalte + " = ? WHERE ApkApk = 'A0'", {f.wert}),
                  erwartet);
        if (erwartet != 0) {
            EXPECT_EQ(TestDb_Abfrage("SELECT ApkSts, ApkSta, ApkAba, ApkTnr FROM Nrd501Apk WHERE ApkApk = 'A0'"),
                      (std::vector<std::vector<std::string>>{{"7", "7", "7", "T-7"}}));
        }
        ASSERT_EQ(TestDb_Sql("UPDATE Nrd501Apk SET ApkSts = 7, ApkSta = 7, ApkAba = 7, ApkTnr = 'T-7' "
                             "WHERE ApkApk = 'A0'"),
                  0);
    }
}

// The lock bound: whole seconds from 1 to 86400 in DB_SPERRZEIT; anything
// else counts as not set.
TEST(SitzungSperrzeit, FromTheSettingOrItsDefault)
{
    const struct {
        const char* wert;  // nullptr: not set
        int32_t ms;
    } faelle[] = {
        {nullptr, 60000}, {"", 60000},    {"5", 5000},      {"1", 1000},     {"86400", 86400000},
        {"0", 60000},     {"-3", 60000},  {"86401", 60000}, {"abc", 60000},  {"2x", 60000},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.wert ? f.wert : "(not set)");
        if (f.wert)
            ::setenv(sql::kSperrzeitVariable, f.wert, 1);
        else
            ::unsetenv(sql::kSperrzeitVariable);
        EXPECT_EQ(sql::Sperrzeit_Ms(), f.ms);
    }
    ::unsetenv(sql::kSperrzeitVariable);
}

// The session keeps the first failure since watching began, whatever came
// after it: a later failure, or statements that succeeded.
TEST_P(SitzungTest, FirstFailureSinceWatchingBegan)
{
    Db_FehlerBeobachten();
    ASSERT_EQ(TestDb_Sql("INSERT INTO lza_probe (k) VALUES ('a')"), 0);
    EXPECT_EQ(Db_ErsterFehler(), 0);
    EXPECT_EQ(TestDb_Sql("SELECT x FROM keine_tabelle"), sql::kTabelleFehlt);
    EXPECT_EQ(TestDb_Sql("INSERT INTO lza_probe (k) VALUES ('a')"), sql::kEindeutigVerletzt);
    EXPECT_EQ(TestDb_Sql("SELECT count(*) FROM lza_probe"), 0);
    EXPECT_EQ(Db_ErsterFehler(), sql::kTabelleFehlt);
    Db_FehlerBeobachten();
    EXPECT_EQ(Db_ErsterFehler(), 0);
}

// A statement that fails inside an open transaction undoes only itself; the
// transaction and what it holds go on (PostgreSQL would abort it).
TEST_P(SitzungTest, FailureInsideOpenTransactionUndoesOnlyItself)
{
    sql::Sitzung* s = sql::Aktuell();
    const sql::Anweisung ins{"T_Ins", "INSERT INTO lza_probe (k, i) VALUES (?, ?)"};
    const sql::Anweisung datum{"T_Datum", "SELECT to_date(?, 'yyyymmdd') FROM lza_probe"};
    sql::Werte w;
    w.text("a");
    w.ganz(1);
    ASSERT_EQ(s->ausfuehren(ins, w, nullptr, nullptr), 0);
    ASSERT_TRUE(s->transaktionOffen()) << "a write outside the writer pattern opens a transaction";
    sql::Werte falsch;
    falsch.text("20051399");
    EXPECT_EQ(s->ausfuehren(datum, falsch, nullptr, nullptr), sql::kMonatUngueltig);
    EXPECT_EQ(s->ausfuehren(ins, w, nullptr, nullptr), sql::kEindeutigVerletzt);
    sql::Werte w2;
    w2.text("b");
    w2.ganz(2);
    ASSERT_EQ(s->ausfuehren(ins, w2, nullptr, nullptr), 0);
    // a writer commits everything the transaction holds
    EXPECT_EQ(TestDb_Sql("UPDATE lza_probe SET i = 3 WHERE k = 'b'"), 0);
    EXPECT_FALSE(s->transaktionOffen());
    EXPECT_EQ(TestDb_Abfrage("SELECT k, i FROM lza_probe ORDER BY k"),
              (std::vector<std::vector<std::string>>{{"a", "1"}, {"b", "3"}}));
}

TEST_P(SitzungTest, RollbackToSavepointKeepsWhatCameBefore)
{
    sql::Sitzung* s = sql::Aktuell();
    const sql::Anweisung ins{"T_Ins", "INSERT INTO lza_probe (k) VALUES (?)"};
    sql::Werte a, b;
    a.text("a");
    b.text("b");
    ASSERT_EQ(s->ausfuehren(ins, a, nullptr, nullptr), 0);
    ASSERT_EQ(s->sicherungspunkt("X_Sp"), 0);
    ASSERT_EQ(s->ausfuehren(ins, b, nullptr, nullptr), 0);
    ASSERT_EQ(s->zurueckZu("X_Sp"), 0);
    EXPECT_TRUE(s->transaktionOffen());
    ASSERT_EQ(s->festschreiben(), 0);
    EXPECT_EQ(TestDb_Wert("SELECT count(*) FROM lza_probe"), "1");
    ASSERT_EQ(s->ausfuehren(ins, b, nullptr, nullptr), 0);
    ASSERT_EQ(s->zuruecknehmen(), 0);
    EXPECT_EQ(TestDb_Wert("SELECT count(*) FROM lza_probe"), "1");
}

// A failed statement undoes only itself, whether it fails at its prepare or
// at its run, and whether or not a savepoint was set right before it: what
// the transaction held before stays, every later statement succeeds, and the
// commit commits it all (PostgreSQL would abort the transaction).
TEST_P(SitzungTest, FailedStatementKeepsWhatTheTransactionHolds)
{
    sql::Sitzung* s = sql::Aktuell();
    const sql::Anweisung ins{"T_Ins", "INSERT INTO lza_probe (k, i) VALUES (?, ?)"};
    const sql::Anweisung zaehlen{"T_Zaehlen", "SELECT count(*) FROM lza_probe"};
    const struct {
        const char* fall;
        const char* text;
        int32_t status;
    } faelle[] = {
        {"a read of a missing table", "SELECT x FROM keine_tabelle", sql::kTabelleFehlt},
        {"a read of a missing column", "SELECT keine_spalte FROM lza_probe", sql::kUngueltigerName},
        {"no statement", "SELEKT 1", sql::kUngueltigeAnweisung},
        {"a write on a missing table", "UPDATE keine_tabelle SET x = 1", sql::kTabelleFehlt},
        {"a date that fails at the run", "SELECT to_date('20051399', 'yyyymmdd') FROM lza_probe",
         sql::kMonatUngueltig},
        {"a key taken, at the run", "INSERT INTO lza_probe (k) VALUES ('k1')", sql::kEindeutigVerletzt},
    };
    int n = 0;
    for (const auto& f : faelle) {
        for (bool nachPunkt : {false, true}) {
            SCOPED_TRACE(std::string(f.fall) + (nachPunkt ? ", right after a savepoint" : ""));
            sql::Werte w;
            w.text("k" + std::to_string(++n));
            w.ganz(n);
            ASSERT_EQ(s->ausfuehren(ins, w, nullptr, nullptr), 0);
            ASSERT_TRUE(s->transaktionOffen()) << "a write outside the writer pattern opens a transaction";
            if (nachPunkt) {
                ASSERT_EQ(s->sicherungspunkt("F_Sp"), 0);
            }
            const sql::Anweisung falsch{"T_Falsch", f.text};
            EXPECT_EQ(s->ausfuehren(falsch, sql::Werte(), nullptr, nullptr), f.status);
            EXPECT_TRUE(s->transaktionOffen());
            sql::Werte zeilen;
            std::size_t spalten = 0;
            EXPECT_EQ(s->ausfuehren(zaehlen, sql::Werte(), &zeilen, &spalten), 0);
            const sql::Werte& gelesen = zeilen;
            EXPECT_EQ(gelesen.anzahl() == 1 ? gelesen.ganz(0) : -1, n);
            EXPECT_EQ(s->festschreiben(), 0);
            EXPECT_EQ(TestDb_Wert("SELECT count(*) FROM lza_probe"), std::to_string(n));
        }
    }
}

// The commit of a transaction the database aborted is no success. On
// PostgreSQL a statement of the session's own that fails inside an open
// transaction, unguarded, aborts it (here: the copy of a missing table);
// SQLite refuses that copy before it runs anything.
TEST_P(SitzungTest, CommitOfAbortedTransactionFails)
{
    sql::Sitzung* s = sql::Aktuell();
    const sql::Anweisung ins{"T_Ins", "INSERT INTO lza_probe (k) VALUES (?)"};
    sql::Werte a;
    a.text("a");
    ASSERT_EQ(s->ausfuehren(ins, a, nullptr, nullptr), 0);
    ASSERT_EQ(s->sitzungseigen("keine_tabelle"), sql::kTabelleFehlt);
    int32_t st = s->festschreiben();
    if (GetParam() == Backend::PostgreSQL) {
        EXPECT_EQ(st, sql::kTransaktionVerloren);
        EXPECT_EQ(TestDb_Wert("SELECT count(*) FROM lza_probe"), "0");
    } else {
        EXPECT_EQ(st, 0);
        EXPECT_EQ(TestDb_Wert("SELECT count(*) FROM lza_probe"), "1");
    }
    EXPECT_FALSE(s->transaktionOffen());
}

// The session prepares a statement once and keeps its prepared form by what
// the statement is: statements that live one after the other at one address
// (block-scope Anweisungen) each run their own text.
TEST_P(SitzungTest, StatementsAtOneAddressRunTheirOwnTexts)
{
    sql::Sitzung* s = sql::Aktuell();
    const struct {
        const char* text;
        const char* eingabe;  // nullptr: none
        const char* ergebnis;
    } faelle[] = {
        {"SELECT 'eins'", nullptr, "eins"},
        {"SELECT 'zwei'", nullptr, "zwei"},
        {"SELECT upper(?)", "drei", "DREI"},
        {"SELECT 'eins'", nullptr, "eins"},
    };
    std::set<const void*> adressen;
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.text);
        const sql::Anweisung a{"T_Block", f.text};
        adressen.insert(&a);
        sql::Werte ein, zeilen;
        if (f.eingabe)
            ein.text(f.eingabe);
        std::size_t spalten = 0;
        ASSERT_EQ(s->ausfuehren(a, ein, &zeilen, &spalten), 0);
        char puffer[32];
        ASSERT_EQ(zeilen.anzahl(), 1u);
        EXPECT_EQ(zeilen.text(0, puffer), f.ergebnis);
    }
    EXPECT_EQ(adressen.size(), 1u) << "the statements did not share an address: the case shows nothing";
}

// A site's trigger may refuse a write with a message of its own. Only "ORA-"
// and five digits of a number other than 0 name the status; any other
// message is mapped as its error is, never to success.
TEST_P(SitzungTest, MessagesOfASiteTrigger)
{
    const struct {
        const char* meldung;
        int32_t status;
    } faelle[] = {
        {"ORA-20001: site rule", -20001},
        {"ORA-01400: site rule", sql::kNullInPflichtspalte},
        {"ORA-x site rule", sql::kInternerFehler},
        {"ORA-00000: site rule", sql::kInternerFehler},
        {"ORA-2001: four digits", sql::kInternerFehler},
        {"ORA-200011: six digits", sql::kInternerFehler},
        {"ORA-", sql::kInternerFehler},
        {"ora-20001: lower case", sql::kInternerFehler},
        {"site rule", sql::kInternerFehler},
    };
    int n = 0;
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.meldung);
        std::string k = "r" + std::to_string(++n);
        TestRegel regel(GetParam(), "lza_regel", "lza_probe", "NEW.k = '" + k + "'", f.meldung);
        ASSERT_TRUE(regel.ok);
        EXPECT_EQ(TestDb_Sql("INSERT INTO lza_probe (k) VALUES (?)", {k}), f.status);
        // Inside an open transaction as well, where the write undoes itself alone.
        sql::Sitzung* s = sql::Aktuell();
        const sql::Anweisung ins{"T_Ins", "INSERT INTO lza_probe (k) VALUES (?)"};
        sql::Werte w;
        w.text("offen" + std::to_string(n));
        ASSERT_EQ(s->ausfuehren(ins, w, nullptr, nullptr), 0);
        EXPECT_EQ(TestDb_Sql("INSERT INTO lza_probe (k) VALUES (?)", {k}), f.status);
        EXPECT_EQ(s->festschreiben(), 0);
    }
    EXPECT_EQ(TestDb_Wert("SELECT count(*) FROM lza_probe WHERE k LIKE 'r%'"), "0");
    EXPECT_EQ(TestDb_Wert("SELECT count(*) FROM lza_probe WHERE k LIKE 'offen%'"), std::to_string(n));
}

TEST_P(SitzungTest, ConnectFailures)
{
    TestDbZugang z = TestDb_Zugang(GetParam());
    EXPECT_EQ(sql::Verbinden("", z.passwort, z.dienst), sql::kAnmeldungAbgelehnt);
    EXPECT_EQ(sql::Aktuell(), nullptr);
    EXPECT_EQ(sql::Verbinden(z.login, "", z.dienst), sql::kLeeresPasswort);
    EXPECT_EQ(sql::Verbinden(z.login, z.passwort, ""), sql::kZielUnbekannt);
    if (GetParam() == Backend::SQLite) {
        namespace fs = std::filesystem;
        std::string pfad = z.dienst.substr(7);
        std::ofstream(pfad + ".leer");
        std::ofstream(pfad + ".text") << "no database, but longer than SQLite's header\n";
        fs::create_directory(pfad + ".ordner");
        const struct {
            const char* fall;
            std::string datei;
            int32_t status;
        } faelle[] = {
            {"missing file", pfad + ".fehlt", sql::kZielUnbekannt},
            {"empty file", pfad + ".leer", sql::kKeineDatenbank},
            {"a text file", pfad + ".text", sql::kKeineDatenbank},
            {"a folder", pfad + ".ordner", sql::kDateiNichtOffen},
            {"no path", "", sql::kZielUnbekannt},
        };
        for (const auto& f : faelle) {
            SCOPED_TRACE(f.fall);
            EXPECT_EQ(sql::Verbinden(z.login, z.passwort, "sqlite:" + f.datei), f.status);
        }
        // Nothing is created or written: the empty file stays empty.
        EXPECT_FALSE(fs::exists(pfad + ".fehlt"));
        EXPECT_EQ(fs::file_size(pfad + ".leer"), 0u);
        for (const char* neben : {".leer-wal", ".leer-shm", ".leer-journal"})
            EXPECT_FALSE(fs::exists(pfad + neben)) << neben;
    } else {
        EXPECT_EQ(sql::Verbinden(z.login, z.passwort + "x", z.dienst), sql::kAnmeldungAbgelehnt);
        EXPECT_EQ(sql::Verbinden(z.login, z.passwort, "kein_solcher_dienst"), sql::kZielUnbekannt);
        // A role that may not log in. Roles belong to the whole server, so
        // the name carries the database's.
        ASSERT_EQ(sql::Verbinden(z.login, z.passwort, z.dienst), 0);
        std::string rolle = "lza_nologin_" + TestDb_Wert("SELECT current_database()");
        TestDb_Sql("DROP ROLE IF EXISTS " + rolle);
        ASSERT_EQ(TestDb_Sql("CREATE ROLE " + rolle + " NOLOGIN PASSWORD 'nologin-pw'"), 0);
        EXPECT_EQ(sql::Verbinden(rolle, "nologin-pw", z.dienst), sql::kAnmeldungOhneRecht);
        ASSERT_EQ(sql::Verbinden(z.login, z.passwort, z.dienst), 0);
        TestDb_Sql("DROP ROLE " + rolle);
    }
    EXPECT_EQ(sql::Verbinden(z.login, z.passwort, z.dienst), 0);
}

// A PostgreSQL login that lacks what every run needs is refused at connect,
// once, with -1031: USAGE on the schema of the tables, on ndsystem and on
// lza_compat, and TEMPORARY for the session's own work table.
TEST_P(SitzungTest, ConnectRefusesALoginWithoutWhatTheRunNeeds)
{
    if (GetParam() != Backend::PostgreSQL)
        GTEST_SKIP() << "SQLite has no logins";
    TestDbZugang z = TestDb_Zugang(GetParam());
    const struct {
        const char* ohne;
        int32_t status;
    } faelle[] = {
        {"", 0},
        {"public", sql::kKeineBerechtigung},
        {"ndsystem", sql::kKeineBerechtigung},
        {"lza_compat", sql::kKeineBerechtigung},
        {"TEMPORARY", sql::kKeineBerechtigung},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(*f.ohne ? std::string("without ") + f.ohne : "with everything");
        TestLogin login(f.ohne);
        ASSERT_EQ(login.fehler, "");
        EXPECT_EQ(sql::Verbinden(login.name, login.passwort, z.dienst), f.status);
        EXPECT_EQ(sql::Aktuell() != nullptr, f.status == 0);
        ASSERT_EQ(sql::Verbinden(z.login, z.passwort, z.dienst), 0);
    }
}

// What the database refuses for reasons of its own has a status per cause:
// a read-only database, a full disk, a privilege the login lacks, and data
// that is corrupted.
TEST_P(SitzungTest, RefusalsOfTheDatabaseHaveStatusesOfTheirOwn)
{
    const char* einfuegen = "INSERT INTO lza_probe (k, t) VALUES (?, ?)";
    if (GetParam() == Backend::SQLite) {
        ASSERT_EQ(TestDb_Sql("PRAGMA query_only = 1"), 0);
        EXPECT_EQ(TestDb_Sql(einfuegen, {"a", "x"}), sql::kNurLesen);
        ASSERT_EQ(TestDb_Sql("PRAGMA query_only = 0"), 0);

        // The file may not grow past its present pages.
        std::string seiten = TestDb_Wert("PRAGMA page_count");
        ASSERT_EQ(TestDb_Sql("PRAGMA max_page_count = " + seiten), 0);
        int32_t st = 0;
        for (int i = 0; i < 100 && st == 0; ++i)
            st = TestDb_Sql(einfuegen, {"v" + std::to_string(i), std::string(3000, 'x')});
        EXPECT_EQ(st, sql::kPlatzErschoepft);
        // A full disk takes nothing more: the session's work ends there, and
        // every later statement fails at once; a new session works again.
        EXPECT_EQ(TestDb_Sql("SELECT 1"), sql::kPlatzErschoepft);
        {
            TestDbZugang z = TestDb_Zugang(GetParam());
            ASSERT_EQ(sql::Verbinden(z.login, z.passwort, z.dienst), 0);
        }

        // The probe table's root page overwritten on disk.
        int seite = std::stoi(TestDb_Wert("SELECT rootpage FROM sqlite_master WHERE name = 'lza_probe'"));
        int groesse = std::stoi(TestDb_Wert("PRAGMA page_size"));
        ASSERT_EQ(TestDb_Sql("PRAGMA wal_checkpoint(TRUNCATE)"), 0);
        TestDbZugang z = TestDb_Zugang(GetParam());
        sql::Trennen();
        {
            std::fstream f(TestDb_SqlitePfad(), std::ios::in | std::ios::out | std::ios::binary);
            f.seekp(static_cast<std::streamoff>(seite - 1) * groesse);
            f << std::string(static_cast<std::size_t>(groesse), '\xff');
        }
        ASSERT_EQ(sql::Verbinden(z.login, z.passwort, z.dienst), 0);
        EXPECT_EQ(TestDb_Sql("SELECT t FROM lza_probe"), sql::kDatenBeschaedigt);
    } else {
        ASSERT_EQ(TestDb_Sql("SET default_transaction_read_only = on"), 0);
        EXPECT_EQ(TestDb_Sql(einfuegen, {"a", "x"}), sql::kNurLesen);
        ASSERT_EQ(TestDb_Sql("SET default_transaction_read_only = off"), 0);

        std::string rolle = "lza_ohne_" + TestDb_Wert("SELECT current_database()");
        TestDb_Sql("DROP OWNED BY " + rolle);
        TestDb_Sql("DROP ROLE IF EXISTS " + rolle);
        ASSERT_EQ(TestDb_Sql("CREATE ROLE " + rolle), 0);
        ASSERT_EQ(TestDb_Sql("GRANT USAGE ON SCHEMA public TO " + rolle), 0);
        ASSERT_EQ(TestDb_Sql("SET ROLE " + rolle), 0);
        EXPECT_EQ(TestDb_Sql("SELECT count(*) FROM lza_probe"), sql::kKeineBerechtigung);
        ASSERT_EQ(TestDb_Sql("RESET ROLE"), 0);
        EXPECT_EQ(TestDb_Sql("DROP OWNED BY " + rolle), 0);
        EXPECT_EQ(TestDb_Sql("DROP ROLE " + rolle), 0);
    }
}

TEST_P(SitzungTest, NdSystemTablesResolveQualifiedAndUnqualified)
{
    ASSERT_EQ(TestDb_Sql("INSERT INTO NdSystem.Nrd133Bak (BakDtm, BakJhr) VALUES (to_date('20050303', "
                         "'yyyymmdd'), 2005)"),
              0);
    EXPECT_EQ(TestDb_Wert("SELECT BakJhr FROM Nrd133Bak"), "2005");
    EXPECT_EQ(TestDb_Wert("SELECT count(*) FROM NdSystem.Nrd133Bak"), "1");
}

TEST_P(SitzungTest, TextsCompareInByteOrderWithTrailingBlanks)
{
    for (const char* k : {"b", "B", "a ", "a", "\xc3\xa4", "_"})
        ASSERT_EQ(TestDb_Sql("INSERT INTO lza_probe (k) VALUES (?)", {k}), 0);
    EXPECT_EQ(TestDb_Abfrage("SELECT k FROM lza_probe ORDER BY k"),
              (std::vector<std::vector<std::string>>{{"B"}, {"_"}, {"a"}, {"a "}, {"b"}, {"\xc3\xa4"}}));
    EXPECT_EQ(TestDb_Wert("SELECT count(*) FROM lza_probe WHERE k = 'a'"), "1");
}

// A write that waited the lock bound in vain for another program fails with
// -54. On SQLite that lock is the whole file's, so the session is shut out
// for good: every later statement, a read too, fails at once with -54, also
// once the other program has let go, when a statement that went to the
// database again would succeed. On PostgreSQL the lock covers the other
// program's rows, and the session goes on once they are free.
TEST_P(SitzungTest, WriteThatWaitedInVainShutsOnlyAnSqliteSessionOut)
{
    const bool sqlite = GetParam() == Backend::SQLite;
    ASSERT_EQ(TestDb_Sql("INSERT INTO lza_probe (k, i) VALUES ('a', 1)"), 0);
    TestDbZugang z = TestDb_Zugang(GetParam());
    ::setenv(sql::kSperrzeitVariable, "1", 1);
    int32_t verbunden = sql::Verbinden(z.login, z.passwort, z.dienst);
    ::unsetenv(sql::kSperrzeitVariable);
    ASSERT_EQ(verbunden, 0);
    ASSERT_EQ(TestSperre_Halten(GetParam(), "SELECT * FROM lza_probe FOR UPDATE"), "");
    EXPECT_EQ(TestDb_Sql("UPDATE lza_probe SET i = 2 WHERE k = 'a'"), sql::kZeitueberschreitung);
    TestSperre_Loesen();

    EXPECT_EQ(Db_SitzungAmEnde(), sqlite);
    const int32_t danach = sqlite ? sql::kZeitueberschreitung : 0;
    EXPECT_EQ(TestDb_Sql("UPDATE lza_probe SET i = 3 WHERE k = 'a'"), danach);
    EXPECT_EQ(TestDb_Sql("INSERT INTO lza_probe (k) VALUES ('b')"), danach);
    EXPECT_EQ(TestDb_Sql("SELECT count(*) FROM lza_probe"), danach);

    // A new session sees what the first one wrote.
    ASSERT_EQ(sql::Verbinden(z.login, z.passwort, z.dienst), 0);
    EXPECT_EQ(TestDb_Abfrage("SELECT k, i FROM lza_probe ORDER BY k"),
              (sqlite ? std::vector<std::vector<std::string>>{{"a", "1"}}
                      : std::vector<std::vector<std::string>>{{"a", "3"}, {"b", "NULL"}}));
}

// On PostgreSQL a statement that waited the lock bound in vain for a lock of
// another session on a whole table that it names (one that keeps out its
// writes, or its reads as well), rather than on rows, shuts the session out
// as an SQLite session is shut out of its file: every later statement fails
// at once with -54, also once the lock is gone, and the session keeps the
// name of the statement that met the end. So does such a lock that another
// session still waits for, behind a reader of the table: every later
// statement that it keeps out queues behind it; and one that a prepared
// transaction holds, which has no session. A write inside an open
// transaction is asked about once its failure is undone. A row lock does
// not shut it out, whatever the same session holds on tables the statement
// does not name: one whose name is part of another's, or its own temporary
// table of the same name; nor does a lock of the session's own transaction
// on the table.
TEST_P(SitzungTest, LockOfAWholeTableShutsAPostgresSessionOut)
{
    if (GetParam() != Backend::PostgreSQL)
        GTEST_SKIP() << "an SQLite lock is the whole file's (above)";
    const char* zeilen = "SELECT * FROM public.lza_probe FOR UPDATE; ";
    const char* aendern = "UPDATE lza_probe SET i = 2 WHERE k = 'a'";
    const char* lesen = "SELECT count(*) FROM lza_probe";
    // Prepared transactions belong to the whole server: the name carries the
    // database's.
    const std::string vorbereiten = "; PREPARE TRANSACTION 'lza_" + TestDb_Wert("SELECT current_database()") + "'";
    const struct {
        std::string sperre;
        const char* angestellt;  // queued behind the lock above, or ""
        const char* anweisung;
        bool inTransaktion;
        bool ausgesperrt;
        const char* eigen = "";  // the session's own, in its transaction first
    } faelle[] = {
        {"LOCK TABLE lza_probe IN EXCLUSIVE MODE", "", aendern, false, true},
        {"LOCK TABLE lza_probe IN ACCESS EXCLUSIVE MODE", "", lesen, false, true},
        {"LOCK TABLE lza_probe IN SHARE MODE", "", "DELETE FROM lza_probe WHERE k = 'a'", true, true},
        {std::string(zeilen) + "LOCK TABLE probe IN ACCESS EXCLUSIVE MODE", "", aendern, false, false},
        // Committed, so that its row in pg_class is seen by every session.
        {"COMMIT; CREATE TEMPORARY TABLE lza_probe (k text); COMMIT; BEGIN; "
         "LOCK TABLE pg_temp.lza_probe IN ACCESS EXCLUSIVE MODE; " + std::string(zeilen),
         "", aendern, false, false},
        {lesen, "LOCK TABLE lza_probe IN ACCESS EXCLUSIVE MODE", lesen, false, true},
        {"LOCK TABLE lza_probe IN ROW EXCLUSIVE MODE", "LOCK TABLE lza_probe IN SHARE MODE", aendern, true, true},
        {zeilen, "", aendern, true, false, "LOCK TABLE lza_probe IN SHARE MODE"},
        // Last: a server that allows no prepared transactions skips it.
        {"LOCK TABLE lza_probe IN ACCESS EXCLUSIVE MODE" + vorbereiten, "", aendern, false, true},
    };
    ASSERT_GE(TestDb_Sql("CREATE TABLE public.probe (k text)"), 0);
    const bool vorbereitbar = TestDb_Wert("SELECT current_setting('max_prepared_transactions')") != "0";
    TestDbZugang z = TestDb_Zugang(GetParam());
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.sperre + (*f.angestellt ? std::string(", then queued: ") + f.angestellt : "") +
                     (f.inTransaktion ? ", in a transaction" : "") + (*f.eigen ? std::string(" after ") + f.eigen : ""));
        if (!vorbereitbar && f.sperre.find("PREPARE") != std::string::npos) {
            TestDb_Sql("DROP TABLE public.probe");
            GTEST_SKIP() << "the server allows no prepared transactions (max_prepared_transactions)";
        }
        ASSERT_EQ(TestDb_Sql("DELETE FROM lza_probe") >= 0, true);
        ASSERT_EQ(TestDb_Sql("INSERT INTO lza_probe (k, i) VALUES ('a', 1)"), 0);
        ::setenv(sql::kSperrzeitVariable, "1", 1);
        int32_t verbunden = sql::Verbinden(z.login, z.passwort, z.dienst);
        ::unsetenv(sql::kSperrzeitVariable);
        ASSERT_EQ(verbunden, 0);
        sql::Sitzung* s = sql::Aktuell();
        ASSERT_EQ(Db_AfoSperren("A-1", "00010"), 0);
        ASSERT_EQ(TestSperre_Halten(GetParam(), f.sperre), "");
        if (*f.angestellt) {
            ASSERT_EQ(TestSperre_Anstellen(f.angestellt), "");
        }
        const sql::Anweisung a{"Probe_Sperre", f.anweisung};
        if (*f.eigen) {
            ASSERT_EQ(s->sicherungspunkt("Probe_Eigen"), 0);
            ASSERT_EQ(s->ausfuehren(sql::Anweisung{"Probe_Eigen", f.eigen}, sql::Werte(), nullptr, nullptr), 0);
        }
        if (f.inTransaktion) {
            ASSERT_EQ(s->sicherungspunkt("Probe_Davor"), 0);
            EXPECT_EQ(s->schreiben(a, sql::Werte()), sql::kZeitueberschreitung);
        } else {
            EXPECT_EQ(s->ausfuehren(a, sql::Werte(), nullptr, nullptr), sql::kZeitueberschreitung);
        }
        if (*f.eigen) {
            EXPECT_EQ(s->festschreiben(), f.ausgesperrt ? sql::kZeitueberschreitung : 0);
        }
        TestSperre_Loesen();

        EXPECT_EQ(Db_SitzungAmEnde(), f.ausgesperrt);
        EXPECT_EQ(Db_EndeStatus(), f.ausgesperrt ? sql::kZeitueberschreitung : 0);
        EXPECT_STREQ(Db_EndeAnweisung(), f.ausgesperrt ? "Probe_Sperre" : "");
        // The turn of an operation is given back all the same: no other
        // session is kept waiting for it.
        EXPECT_EQ(Db_AfoFreigeben("A-1", "00010"), 0);
        // Of this database only: the suite's other run works beside it on the
        // same server.
        EXPECT_EQ(TestSperre_Halten(GetParam(), "DO $$ BEGIN IF EXISTS (SELECT 1 FROM pg_locks WHERE "
                                                "locktype = 'advisory' AND database = (SELECT oid "
                                                "FROM pg_database WHERE datname = "
                                                "current_database())) THEN RAISE EXCEPTION "
                                                "'turn held'; END IF; END $$"),
                  "");
        TestSperre_Loesen();
        int32_t danach = f.ausgesperrt ? sql::kZeitueberschreitung : 0;
        EXPECT_EQ(TestDb_Sql("UPDATE lza_probe SET i = 3 WHERE k = 'a'"), danach);
        EXPECT_EQ(TestDb_Sql("SELECT count(*) FROM lza_probe"), danach);
        ASSERT_EQ(sql::Verbinden(z.login, z.passwort, z.dienst), 0);
        EXPECT_EQ(TestDb_Abfrage("SELECT k, i FROM lza_probe"),
                  (std::vector<std::vector<std::string>>{{"a", f.ausgesperrt ? "1" : "3"}}));
    }
    EXPECT_GE(TestDb_Sql("DROP TABLE public.probe"), 0);
}

// The lock check looks at the session's own database only. Another database
// of the same server may hold a table of the same name, with the same object
// id even (a copy of a template keeps it); a lock of the whole of that table
// keeps out nothing of the session, whose write here waits in vain for a
// row of its own database: it is not shut out.
TEST_P(SitzungTest, LockInAnotherDatabaseOfTheServerDoesNotShutTheSessionOut)
{
    if (GetParam() != Backend::PostgreSQL)
        GTEST_SKIP() << "an SQLite file is a database of its own";
    struct Aufraeumen {
        ~Aufraeumen()
        {
            TestSperre_Loesen();
            TestDb_PgDatenbankEntfernen("_fremd");
            TestDb_PgDatenbankEntfernen("_eigen");
        }
    } aufraeumen;
    std::string eigen, fremd;
    ASSERT_EQ(TestDb_PgDatenbank("_eigen", "",
                                 "CREATE TABLE lza_probe (k text PRIMARY KEY, i integer); "
                                 "INSERT INTO lza_probe VALUES ('a', 1)",
                                 &eigen),
              "");
    ASSERT_EQ(TestDb_PgDatenbank("_fremd", "_eigen", "", &fremd), "");
    TestDbZugang z = TestDb_Zugang(GetParam());
    const char* oid = "SELECT CAST(CAST(CAST('lza_probe' AS regclass) AS oid) AS text)";
    ASSERT_EQ(sql::Verbinden(z.login, z.passwort, fremd), 0);
    std::string oidFremd = TestDb_Wert(oid);
    ::setenv(sql::kSperrzeitVariable, "1", 1);
    int32_t verbunden = sql::Verbinden(z.login, z.passwort, eigen);
    ::unsetenv(sql::kSperrzeitVariable);
    ASSERT_EQ(verbunden, 0);
    ASSERT_EQ(TestDb_Wert(oid), oidFremd);

    TestSperre_Loesen();
    ASSERT_EQ(TestSperre_AuchHalten("SELECT * FROM lza_probe FOR UPDATE", eigen), "");
    ASSERT_EQ(TestSperre_AuchHalten("LOCK TABLE lza_probe IN ACCESS EXCLUSIVE MODE", fremd), "");
    EXPECT_EQ(TestDb_Sql("UPDATE lza_probe SET i = 2 WHERE k = 'a'"), sql::kZeitueberschreitung);
    TestSperre_Loesen();
    EXPECT_FALSE(Db_SitzungAmEnde());
    EXPECT_EQ(TestDb_Sql("UPDATE lza_probe SET i = 3 WHERE k = 'a'"), 0);
    EXPECT_EQ(TestDb_Wert("SELECT CAST(i AS text) FROM lza_probe"), "3");
    sql::Trennen();
}

// A PostgreSQL session lost (its server process terminated) before a
// statement: the statement that meets the loss names the end, not one that
// ran after it and failed the same way before the end was asked for; a
// read, a write of its own and a write in an open transaction alike.
TEST_P(SitzungTest, LostSessionNamesTheStatementThatMetTheLoss)
{
    if (GetParam() != Backend::PostgreSQL)
        GTEST_SKIP() << "an SQLite session cannot be lost";
    const struct {
        const char* text;
        bool schreibt;
        bool inTransaktion;
    } faelle[] = {
        {"SELECT count(*) FROM lza_probe", false, false},
        {"INSERT INTO lza_probe (k) VALUES ('a')", true, false},
        {"INSERT INTO lza_probe (k) VALUES ('a')", true, true},
    };
    TestDbZugang z = TestDb_Zugang(GetParam());
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.text) + (f.inTransaktion ? ", in a transaction" : ""));
        ASSERT_EQ(sql::Verbinden(z.login, z.passwort, z.dienst), 0);
        sql::Sitzung* s = sql::Aktuell();
        if (f.inTransaktion) {
            ASSERT_EQ(s->sicherungspunkt("Probe_Davor"), 0);
        }
        ASSERT_EQ(TestSperre_SitzungBeenden(std::stoi(TestDb_Wert("SELECT pg_backend_pid()"))), "");
        const sql::Anweisung verloren{"Probe_Verloren", f.text};
        const sql::Anweisung danach{"Probe_Danach", "SELECT count(*) FROM lza_probe"};
        EXPECT_EQ(f.schreibt ? s->schreiben(verloren, sql::Werte())
                             : s->ausfuehren(verloren, sql::Werte(), nullptr, nullptr),
                  sql::kVerbindungVerloren);
        EXPECT_EQ(s->ausfuehren(danach, sql::Werte(), nullptr, nullptr), sql::kVerbindungVerloren);
        EXPECT_EQ(Db_EndeStatus(), sql::kVerbindungVerloren);
        EXPECT_STREQ(Db_EndeAnweisung(), "Probe_Verloren");
    }
    ASSERT_EQ(sql::Verbinden(z.login, z.passwort, z.dienst), 0);
}

LZA_BEIDE_BACKENDS(SitzungTest);

// A file in rollback-journal mode, as files were made before the schema set
// WAL, with a write transaction of another program open on it until
// `freigeben` (nullptr: the end of the test).
class SqliteJournalDatei : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(TestDb_Frisch(Backend::SQLite), "");
        zugang = TestDb_Zugang(Backend::SQLite);
        pfad = TestDb_SqlitePfad() + ".journal.db";
        std::filesystem::remove(pfad);
        sqlite3* neu = nullptr;
        ASSERT_EQ(sqlite3_open(pfad.c_str(), &neu), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(neu, "PRAGMA journal_mode=DELETE; CREATE TABLE t (x)", nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(neu);
        ASSERT_EQ(sqlite3_open(pfad.c_str(), &anderer), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(anderer, "BEGIN IMMEDIATE; INSERT INTO t VALUES (1)", nullptr, nullptr, nullptr),
                  SQLITE_OK);
    }
    void TearDown() override
    {
        if (freigabe.joinable())
            freigabe.join();
        sqlite3_close_v2(anderer);
        ::unsetenv(sql::kSperrzeitVariable);
        sql::Trennen();
        for (const char* neben : {"", "-wal", "-shm", "-journal"})
            std::filesystem::remove(pfad + neben);
    }
    void freigebenNach(std::chrono::milliseconds warten)
    {
        freigabe = std::thread([this, warten] {
            std::this_thread::sleep_for(warten);
            sqlite3_exec(anderer, "COMMIT", nullptr, nullptr, nullptr);
        });
    }
    std::string journal()
    {
        return TestDb_Wert("PRAGMA journal_mode");
    }

    TestDbZugang zugang;
    std::string pfad;
    sqlite3* anderer = nullptr;
    std::thread freigabe;
};

// The first connect switches the file to WAL, which needs the file to itself:
// it waits for the other program's write as long as the lock bound allows.
TEST_F(SqliteJournalDatei, FirstConnectWaitsForTheSwitchWithinTheLockBound)
{
    ::setenv(sql::kSperrzeitVariable, "10", 1);
    freigebenNach(std::chrono::milliseconds(300));
    ASSERT_EQ(sql::Verbinden(zugang.login, zugang.passwort, "sqlite:" + pfad), 0);
    EXPECT_EQ(journal(), "wal");
    EXPECT_EQ(TestDb_Wert("SELECT count(*) FROM t"), "1");
}

TEST_F(SqliteJournalDatei, FirstConnectFailsWithMinus54OnceTheBoundHasPassed)
{
    ::setenv(sql::kSperrzeitVariable, "1", 1);
    auto beginn = std::chrono::steady_clock::now();
    EXPECT_EQ(sql::Verbinden(zugang.login, zugang.passwort, "sqlite:" + pfad), sql::kZeitueberschreitung);
    EXPECT_GE(std::chrono::steady_clock::now() - beginn, std::chrono::milliseconds(1000));
    EXPECT_EQ(sql::Aktuell(), nullptr);
}

// A file made with the schema is in WAL from the start: its first connect
// does not need the file to itself.
TEST(SqliteSchemaDatei, IsWalFromItsCreation)
{
    ASSERT_EQ(TestDb_Frisch(Backend::SQLite), "");
    TestDbZugang zugang = TestDb_Zugang(Backend::SQLite);
    std::string pfad = TestDb_SqlitePfad() + ".schema.db";
    std::string befehl = "sqlite3 -batch '" + pfad + "' < '" LZA_SOURCE_DIR "/schema/sqlite.sql' >/dev/null";
    ASSERT_EQ(std::system(befehl.c_str()), 0);
    sqlite3* anderer = nullptr;
    ASSERT_EQ(sqlite3_open(pfad.c_str(), &anderer), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(anderer, "BEGIN IMMEDIATE; DELETE FROM Nrd559Fbe", nullptr, nullptr, nullptr), SQLITE_OK);
    ::setenv(sql::kSperrzeitVariable, "1", 1);
    EXPECT_EQ(sql::Verbinden(zugang.login, zugang.passwort, "sqlite:" + pfad), 0);
    EXPECT_EQ(TestDb_Wert("PRAGMA journal_mode"), "wal");
    sqlite3_close_v2(anderer);
    ::unsetenv(sql::kSperrzeitVariable);
    sql::Trennen();
    for (const char* neben : {"", "-wal", "-shm"})
        std::filesystem::remove(pfad + neben);
}

}  // namespace
