// The statement frame and the session on both backends: writer pattern,
// single-row reads, cursors across commits, buffers, NULLs, 16-bit columns.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "sql/Rahmen.h"
#include "sql/Sitzung.h"
#include "support/TestDb.h"

namespace {

using sql::Ausgabe;
using sql::Eingabe;

// A small module over the probe table, written as the data-access modules are.
struct ProbeSatz {
    char k[11];
    char t[21];
    int32_t i;
    int32_t s;
    double d;
    char dt[15];
};

struct ProbePuffer : sql::Modul {
    sql::Puffer<10> k;
    sql::Puffer<5> t;  // narrower than the column: texts are cut to 5
    sql::Puffer<14> dt;
} P;

const sql::Anweisung kIns{"Probe_PKeyIns",
                          "INSERT INTO lza_probe (k, t, i, s, d, dt) "
                          "VALUES (?, ?, ?, ?, ?, to_date(?, 'yyyymmddHH24MISS'))"};
const sql::Anweisung kUpd{"Probe_PKeyUpd", "UPDATE lza_probe SET i = ? WHERE k = ?"};
const sql::Anweisung kDel{"Probe_PKeyDel", "DELETE FROM lza_probe WHERE k = ?"};
const sql::Anweisung kRead{"Probe_PKeyReadk",
                           "SELECT k, t, i, s, d, to_char(dt, 'yyyymmddHH24MISS') FROM lza_probe "
                           "WHERE k = ?"};
const sql::Anweisung kReadI{"Probe_IReadk",
                            "SELECT k, t, i, s, d, to_char(dt, 'yyyymmddHH24MISS') FROM lza_probe "
                            "WHERE i = ?"};
const sql::Anweisung kAlle{"Probe_Alle",
                           "SELECT k, t, i, s, d, to_char(dt, 'yyyymmddHH24MISS') FROM lza_probe "
                           "WHERE i >= ? ORDER BY k"};
const sql::Anweisung kSumme{"Probe_Summe", "SELECT sum(i) FROM lza_probe WHERE k = ?",
                            sql::Indikator::Ohne};

ProbeSatz satz(const char* k, const char* t, int32_t i)
{
    ProbeSatz r{};
    Text_Setzen(r.k, k);
    Text_Setzen(r.t, t);
    r.i = i;
    return r;
}

int32_t einfuegen(const ProbeSatz& r)
{
    Eingabe e;
    e.text(P.k, r.k).text(P.t, r.t).ganz(r.i).kurz(r.s).zahl(r.d).text(P.dt, r.dt);
    return sql::Schreiben(kIns, e);
}

void kopieren(ProbeSatz& r)
{
    Ausgabe(P.zeile).text(P.k, r.k).text(P.t, r.t).ganz(r.i).kurz(r.s).zahl(r.d).text(P.dt, r.dt);
}

int32_t lesen(ProbeSatz& r)
{
    Eingabe e;
    e.text(P.k, r.k);
    int32_t st = sql::EinzelnLesen(P, kRead, e);
    if (st == sql::kOk)
        kopieren(r);
    return st;
}

class RahmenTest : public DbTest {};

TEST_P(RahmenTest, WriterCommitsAndReadsBack)
{
    ProbeSatz r = satz("a", "abc", 7);
    r.s = 40000;
    r.d = 1.3;
    Text_Setzen(r.dt, "20050303070509");
    ASSERT_EQ(einfuegen(r), 0);
    // committed: visible to a second session on the same database
    EXPECT_EQ(TestDb_Wert("SELECT count(*) FROM lza_probe"), "1");

    ProbeSatz g{};
    Text_Setzen(g.k, "a");
    ASSERT_EQ(lesen(g), 0);
    EXPECT_STREQ(g.t, "abc");
    EXPECT_EQ(g.i, 7);
    EXPECT_EQ(g.s, -25536) << "a 16-bit column keeps the low 16 bits, sign-extended";
    EXPECT_EQ(g.d, 1.3);
    EXPECT_STREQ(g.dt, "20050303070509");
}

TEST_P(RahmenTest, SixteenBitRoundTrips)
{
    const struct {
        int32_t geschrieben, gelesen;
    } faelle[] = {{40000, -25536}, {-1, -1}, {32767, 32767}, {-32768, -32768}, {65536, 0}};
    int n = 0;
    for (const auto& f : faelle) {
        ProbeSatz r = satz(("k" + std::to_string(++n)).c_str(), "x", 0);
        r.s = f.geschrieben;
        ASSERT_EQ(einfuegen(r), 0);
        ProbeSatz g{};
        Text_Setzen(g.k, r.k);
        ASSERT_EQ(lesen(g), 0);
        EXPECT_EQ(g.s, f.gelesen) << f.geschrieben;
    }
}

TEST_P(RahmenTest, UpdateAndDeleteOfNothingGive1403)
{
    Eingabe u;
    u.ganz(1).text(P.k, "nix");
    EXPECT_EQ(sql::Schreiben(kUpd, u), sql::kKeineZeile);
    Eingabe d;
    d.text(P.k, "nix");
    EXPECT_EQ(sql::Schreiben(kDel, d), sql::kKeineZeile);
    ASSERT_EQ(einfuegen(satz("a", "x", 1)), 0);
    Eingabe u2;
    u2.ganz(5).text(P.k, "a");
    EXPECT_EQ(sql::Schreiben(kUpd, u2), 0);
    EXPECT_EQ(TestDb_Wert("SELECT i FROM lza_probe WHERE k = 'a'"), "5");
}

TEST_P(RahmenTest, FailedWriteUndoesOnlyItselfAndReturnsItsStatus)
{
    ASSERT_EQ(einfuegen(satz("a", "x", 1)), 0);
    EXPECT_EQ(einfuegen(satz("a", "y", 2)), sql::kEindeutigVerletzt);
    ProbeSatz ohneKey = satz("", "x", 3);
    EXPECT_EQ(einfuegen(ohneKey), sql::kNullInPflichtspalte) << "an empty key is NULL";
    ASSERT_EQ(einfuegen(satz("b", "z", 4)), 0);
    EXPECT_EQ(TestDb_Wert("SELECT count(*) FROM lza_probe"), "2");
    EXPECT_FALSE(sql::Aktuell()->transaktionOffen()) << "a failed write leaves nothing open";
}

// A writer that fails while a transaction is open rolls back to its own
// savepoint: what the transaction held stays, and the next writer commits it
// with its own row. On PostgreSQL the failed statement would otherwise have
// aborted the whole transaction.
TEST_P(RahmenTest, FailedWriteInsideAnOpenTransaction)
{
    Eingabe offen;
    offen.text(P.k, "a").text(P.t, "x").ganz(1).kurz(0).zahl(0).text(P.dt, "");
    ASSERT_EQ(sql::Aktuell()->ausfuehren(kIns, offen.werte(), nullptr, nullptr), 0);
    ASSERT_TRUE(sql::Aktuell()->transaktionOffen());
    EXPECT_EQ(einfuegen(satz("a", "y", 2)), sql::kEindeutigVerletzt);
    EXPECT_TRUE(sql::Aktuell()->transaktionOffen());
    EXPECT_EQ(einfuegen(satz("b", "z", 3)), 0);
    EXPECT_FALSE(sql::Aktuell()->transaktionOffen());
    EXPECT_EQ(TestDb_Abfrage("SELECT k, t FROM lza_probe ORDER BY k"),
              (std::vector<std::vector<std::string>>{{"a", "x"}, {"b", "z"}}));
}

TEST_P(RahmenTest, SingleRowRead)
{
    ProbeSatz g = satz("a", "vorher", 99);
    EXPECT_EQ(lesen(g), sql::kKeineZeile);
    EXPECT_STREQ(g.t, "vorher") << "a failed read copies nothing";
    ASSERT_EQ(einfuegen(satz("a", "x", 1)), 0);
    ASSERT_EQ(einfuegen(satz("b", "y", 1)), 0);
    Eingabe e;
    e.ganz(1);
    EXPECT_EQ(sql::EinzelnLesen(P, kReadI, e), sql::kMehrAlsEineZeile);
    EXPECT_EQ(sql::Status().code, sql::kMehrAlsEineZeile);
}

TEST_P(RahmenTest, EmptyTextIsNull)
{
    ASSERT_EQ(einfuegen(satz("a", "", 1)), 0);
    EXPECT_EQ(TestDb_Wert("SELECT count(*) FROM lza_probe WHERE t IS NULL"), "1");
    // "col = ''" never matches: the empty input is NULL
    Eingabe e;
    e.text(P.k, "");
    ProbeSatz g{};
    EXPECT_EQ(sql::EinzelnLesen(P, kRead, e), sql::kKeineZeile);
    // blanks are a value, kept as they are
    ASSERT_EQ(einfuegen(satz("b", "   ", 2)), 0);
    Text_Setzen(g.k, "b");
    ASSERT_EQ(lesen(g), 0);
    EXPECT_STREQ(g.t, "   ");
}

TEST_P(RahmenTest, NullWithAndWithoutIndicator)
{
    ASSERT_EQ(TestDb_Sql("INSERT INTO lza_probe (k) VALUES ('n')"), 0);
    ProbeSatz g = satz("n", "alt", 5);
    g.d = 2.5;
    Text_Setzen(g.dt, "alt");
    ASSERT_EQ(lesen(g), 0) << "a NULL with the shared indicator is no error";
    EXPECT_STREQ(g.t, "");
    EXPECT_EQ(g.i, 0);
    EXPECT_EQ(g.d, 0.0);
    EXPECT_STREQ(g.dt, "");

    Eingabe e;
    e.text(P.k, "n");
    EXPECT_EQ(sql::EinzelnLesen(P, kSumme, e), sql::kNullOhneIndikator);
    Eingabe leer;
    leer.text(P.k, "keiner");
    EXPECT_EQ(sql::EinzelnLesen(P, kSumme, leer), sql::kNullOhneIndikator)
        << "the sum over no row is NULL";
    ASSERT_EQ(einfuegen(satz("m", "x", 4)), 0);
    Eingabe m;
    m.text(P.k, "m");
    ASSERT_EQ(sql::EinzelnLesen(P, kSumme, m), 0);
    int32_t summe = 0;
    Ausgabe(P.zeile).ganz(summe);
    EXPECT_EQ(summe, 4);
}

TEST_P(RahmenTest, TextsAreCutToBufferAndField)
{
    ProbeSatz r = satz("a", "abcdefgh", 1);  // the buffer holds 5
    ASSERT_EQ(einfuegen(r), 0);
    EXPECT_EQ(TestDb_Wert("SELECT t FROM lza_probe"), "abcde");
    // a fetched text longer than its buffer arrives cut, without error
    ASSERT_EQ(TestDb_Sql("UPDATE lza_probe SET t = 'abcdefghijklmnopqrst'"), 0);
    struct {
        char t[4];
    } schmal;
    Eingabe e;
    e.text(P.k, "a");
    ASSERT_EQ(sql::EinzelnLesen(P, kRead, e), 0);
    char k[11];
    Ausgabe(P.zeile).text(P.k, k).text(P.t, schmal.t);
    EXPECT_STREQ(schmal.t, "abc") << "and into a narrower field cut to the field";
    EXPECT_STREQ(P.t.s, "abcde");
}

TEST_P(RahmenTest, CursorKeepsRowsAndPositionAcrossCommittingDeletes)
{
    for (const char* k : {"a", "b", "c", "d"})
        ASSERT_EQ(einfuegen(satz(k, "x", 1)), 0);
    sql::Cursor c;
    Eingabe e;
    e.ganz(0);
    ASSERT_EQ(sql::Oeffnen(c, kAlle, e), 0);
    std::string gelesen;
    ProbeSatz r{};
    int32_t st;
    while ((st = sql::Holen(P, c)) == 0) {
        kopieren(r);
        gelesen += r.k;
        Eingabe d;
        d.text(P.k, r.k);
        ASSERT_EQ(sql::Schreiben(kDel, d), 0);
        // a row inserted under the open cursor does not show up in it
        ASSERT_EQ(einfuegen(satz((std::string("z") + r.k).c_str(), "x", 1)), 0);
    }
    EXPECT_EQ(st, sql::kKeineZeile);
    EXPECT_EQ(gelesen, "abcd");
    EXPECT_EQ(sql::Schliessen(c), 0);
    EXPECT_EQ(TestDb_Wert("SELECT count(*) FROM lza_probe WHERE k < 'z'"), "0");
    EXPECT_EQ(sql::Holen(P, c), sql::kCursorUngueltig);
    EXPECT_EQ(sql::Schliessen(c), sql::kCursorUngueltig);
}

TEST_P(RahmenTest, FailedWriteUnderOpenCursor)
{
    for (const char* k : {"a", "b", "c"})
        ASSERT_EQ(einfuegen(satz(k, "x", 1)), 0);
    sql::Cursor c;
    Eingabe e;
    e.ganz(0);
    ASSERT_EQ(sql::Oeffnen(c, kAlle, e), 0);
    ASSERT_EQ(sql::Holen(P, c), 0);
    EXPECT_EQ(einfuegen(satz("b", "dup", 1)), sql::kEindeutigVerletzt);
    ProbeSatz r{};
    ASSERT_EQ(sql::Holen(P, c), 0);
    kopieren(r);
    EXPECT_STREQ(r.k, "b");
    ASSERT_EQ(sql::Holen(P, c), 0);
    EXPECT_EQ(sql::Holen(P, c), sql::kKeineZeile);
    sql::Schliessen(c);
}

TEST_P(RahmenTest, InputsAreCapturedAtOpenAndTwoCursorsRunOneQuery)
{
    for (int i = 1; i <= 3; ++i)
        ASSERT_EQ(einfuegen(satz(("k" + std::to_string(i)).c_str(), "x", i)), 0);
    sql::Cursor a, b;
    Eingabe ea, eb;
    ea.ganz(2);
    eb.ganz(1);
    ASSERT_EQ(sql::Oeffnen(a, kAlle, ea), 0);
    ASSERT_EQ(sql::Oeffnen(b, kAlle, eb), 0);
    // other statements put other values into the same buffers meanwhile
    ProbeSatz g{};
    Text_Setzen(g.k, "k1");
    ASSERT_EQ(lesen(g), 0);
    int na = 0, nb = 0;
    for (;;) {
        bool weiter = false;
        if (sql::Holen(P, a) == 0) {
            ++na;
            weiter = true;
        }
        if (sql::Holen(P, b) == 0) {
            ++nb;
            weiter = true;
        }
        if (!weiter)
            break;
    }
    EXPECT_EQ(na, 2);
    EXPECT_EQ(nb, 3);
}

TEST_P(RahmenTest, DateJoins)
{
    const struct {
        const char *dat, *uhr, *achtSechs, *direkt;
    } faelle[] = {
        {"20050303", "070509", "20050303070509", "20050303070509"},
        {"20050303", "0705", "20050303  0705", "200503030705"},
        {"20050303", "", "20050303      ", "20050303"},
        {"", "", "              ", ""},
    };
    for (const auto& f : faelle) {
        sql::Puffer<14> p;
        sql::Verbinden8s6s(p, f.dat, f.uhr);
        EXPECT_STREQ(p.s, f.achtSechs);
        sql::VerbindenDirekt(p, f.dat, f.uhr);
        EXPECT_STREQ(p.s, f.direkt);
    }
    // what the statement then makes of the joined texts
    const struct {
        const char* text;
        const char* gespeichert;  // to_char of the stored date, "NULL" for none
    } umwandlung[] = {
        {"20050303  0705", "20050303070500"},
        {"20050303      ", "20050303000000"},
        {"              ", "NULL"},
        {"200503030705", "20050303070500"},
        {"20050303", "20050303000000"},
    };
    int n = 0;
    for (const auto& u : umwandlung) {
        std::string k = "j" + std::to_string(++n);
        ASSERT_EQ(TestDb_Sql("INSERT INTO lza_probe (k, dt) VALUES (?, to_date(?, 'yyyymmddHH24MISS'))",
                             {k, u.text}),
                  0)
            << u.text;
        EXPECT_EQ(TestDb_Wert("SELECT to_char(dt, 'yyyymmddHH24MISS') FROM lza_probe WHERE k = ?", {k}),
                  u.gespeichert)
            << u.text;
    }
}

// Every integer field is 32 bits: an integer beyond them fails the fetch of
// its row, whatever delivers it (a sum here, a bigint on PostgreSQL), and
// never arrives wrapped.
TEST_P(RahmenTest, IntegerBeyond32BitsFailsItsFetch)
{
    const sql::Anweisung summe{"Probe_SummeAlle", "SELECT sum(i) FROM lza_probe",
                               sql::Indikator::Ohne};
    ASSERT_EQ(einfuegen(satz("a", "x", 2147483647)), 0);
    int32_t wert = 5;
    ASSERT_EQ(sql::ZahlLesen(P, summe, Eingabe(), wert), 0);
    EXPECT_EQ(wert, 2147483647);
    ASSERT_EQ(einfuegen(satz("b", "x", 1)), 0);
    EXPECT_EQ(sql::ZahlLesen(P, summe, Eingabe(), wert), sql::kGanzzahlUeberlauf);
    EXPECT_EQ(wert, 2147483647) << "left as it was";
    EXPECT_EQ(sql::Status().code, sql::kGanzzahlUeberlauf);
    ASSERT_EQ(einfuegen(satz("c", "x", -2147483647)), 0);
    ASSERT_EQ(einfuegen(satz("d", "x", -2147483647)), 0);
    ASSERT_EQ(einfuegen(satz("e", "x", -3)), 0);
    EXPECT_EQ(sql::ZahlLesen(P, summe, Eingabe(), wert), sql::kGanzzahlUeberlauf)
        << "-2147483650 is beyond them too";
    const sql::Anweisung genau{"Probe_SummeGenau", "SELECT sum(i) FROM lza_probe WHERE k <> 'e'",
                               sql::Indikator::Ohne};
    ASSERT_EQ(sql::ZahlLesen(P, genau, Eingabe(), wert), 0);
    EXPECT_EQ(wert, -2147483647 + 1);
}

LZA_BEIDE_BACKENDS(RahmenTest);

// SQLite stores any value in any column of a table without CHECKs, as an
// older file holds what another program wrote before the schema checked its
// numbers; the probe table is such a table. A value that its field cannot
// take fails the read of its row before anything reaches the record: an
// integer beyond 32 bits or a double beyond them (or no number) in an integer
// column with -1455, a text or blob in a number column with -1722. What fits
// arrives, a double in an integer column cut as the client cuts it.
TEST(RahmenAlteDatei, StoredNumbersThatTheirFieldCannotTakeFailTheRead)
{
    ASSERT_EQ(TestDb_Frisch(Backend::SQLite), "");
    const struct {
        const char* i;  // SQL literal for the integer column
        const char* d;  // and for the double column
        int32_t status;
        int32_t gelesen;
    } faelle[] = {
        {"2147483647", "1.5", 0, 2147483647},
        {"-2147483648", "1.5", 0, -2147483648},
        {"3000000000", "1.5", sql::kGanzzahlUeberlauf, 0},
        {"4294967297", "1.5", sql::kGanzzahlUeberlauf, 0},
        {"-2147483649", "1.5", sql::kGanzzahlUeberlauf, 0},
        {"1e30", "1.5", sql::kGanzzahlUeberlauf, 0},
        {"-1e30", "1.5", sql::kGanzzahlUeberlauf, 0},
        {"2147483648.5", "1.5", sql::kGanzzahlUeberlauf, 0},
        {"2.5", "1.5", 0, 2},
        {"'abc'", "1.5", sql::kZahlUngueltig, 0},
        {"''", "1.5", sql::kZahlUngueltig, 0},
        {"x'3132'", "1.5", sql::kZahlUngueltig, 0},
        {"7", "'abc'", sql::kZahlUngueltig, 0},
        {"7", "1e300", 0, 7},
    };
    int n = 0;
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.i) + ", " + f.d);
        std::string k = "k" + std::to_string(++n);
        ASSERT_EQ(TestDb_Sql(std::string("INSERT INTO lza_probe (k, t, i, d) VALUES (?, 'x', ") + f.i + ", " +
                                 f.d + ")",
                             {k}),
                  0);
        ProbeSatz g = satz(k.c_str(), "alt", 99);
        EXPECT_EQ(lesen(g), f.status);
        EXPECT_EQ(g.i, f.status == 0 ? f.gelesen : 99);
        EXPECT_STREQ(g.t, f.status == 0 ? "x" : "alt");
    }

    // A cursor delivers the rows before and after the one that fails.
    TestDb_Sql("DELETE FROM lza_probe");
    for (const char* z : {"('a', 1)", "('b', 3000000000)", "('c', 2)"})
        ASSERT_EQ(TestDb_Sql(std::string("INSERT INTO lza_probe (k, i) VALUES ") + z), 0);
    sql::Cursor c;
    Eingabe e;
    e.ganz(0);
    ASSERT_EQ(sql::Oeffnen(c, kAlle, e), 0);
    ProbeSatz r{};
    ASSERT_EQ(sql::Holen(P, c), 0);
    kopieren(r);
    EXPECT_STREQ(r.k, "a");
    EXPECT_EQ(sql::Holen(P, c), sql::kGanzzahlUeberlauf);
    ASSERT_EQ(sql::Holen(P, c), 0);
    kopieren(r);
    EXPECT_STREQ(r.k, "c");
    EXPECT_EQ(r.i, 2);
    EXPECT_EQ(sql::Holen(P, c), sql::kKeineZeile);
    sql::Schliessen(c);

    // A sum over a double that an integer column holds is a double again,
    // which no fetch can tell from the sum of a double column: the copy into
    // the integer field fails the read, and the status area keeps the
    // failure, which keeps the object's marker.
    TestDb_Sql("DELETE FROM lza_probe");
    ASSERT_EQ(TestDb_Sql("INSERT INTO lza_probe (k, i) VALUES ('a', 3000000000.5)"), 0);
    const sql::Anweisung summe{"Probe_SummeAlle", "SELECT sum(i) FROM lza_probe", sql::Indikator::Ohne};
    sql::Status() = sql::Statusbereich{};
    int32_t wert = 5;
    EXPECT_EQ(sql::ZahlLesen(P, summe, Eingabe(), wert), sql::kGanzzahlUeberlauf);
    EXPECT_EQ(wert, 5);
    EXPECT_EQ(sql::Status().ersterFehler, sql::kGanzzahlUeberlauf);
}

// No conversion of a double into an integer is undefined, however large.
TEST(Werte, DoublesBeyond64BitsConvertToTheNearest)
{
    sql::Werte w;
    w.zahl(1e30);
    w.zahl(-1e30);
    w.zahl(9223372036854775808.0);
    w.zahl(std::nan(""));
    w.zahl(-7.9);
    const sql::Werte& l = w;
    EXPECT_EQ(l.ganz(0), INT64_MAX);
    EXPECT_EQ(l.ganz(1), INT64_MIN);
    EXPECT_EQ(l.ganz(2), INT64_MAX);
    EXPECT_EQ(l.ganz(3), 0);
    EXPECT_EQ(l.ganz(4), -7);
}

}  // namespace
