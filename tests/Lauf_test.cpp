// The program end to end: lza runs as a child process against a real
// database (SQLite and PostgreSQL) in range mode and in marker mode, is
// killed in the middle of a run and started again, and runs twice at once.
#include <gtest/gtest.h>

#include <signal.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <map>

#include "support/TestLauf.h"

namespace {

constexpr const char* kNzaOhneDat = TestLauf_NzaOhneDat;

// The objects (work place, order, operation) that have a record of kind sa.
std::vector<std::string> objekte(int sa)
{
    return TestLauf_Zeilen("SELECT DISTINCT NzaApl, NzaApk, NzaApp FROM Nrd590Nza WHERE NzaSa = " +
                           std::to_string(sa));
}

int anzahl(const std::string& select)
{
    return std::stoi(TestDb_Wert(select));
}

// A stored duration (minutes before the point, seconds as two decimals) in seconds.
long sekunden(const std::string& dauer)
{
    double d = std::stod(dauer);
    double minuten = std::floor(d + 1e-9);
    return static_cast<long>(minuten) * 60 + std::lround((d - minuten) * 100);
}

// An evaluation with kind 5 switched on deletes the object's interruption
// records in one statement; for an object that has none it matches no row,
// and that 1403 is logged.
constexpr const char* kKeineUnterbrechungen = "Nza_M_A_Loeschen | Nza_SA_Del (SA_C) | 1403";

// A range whose first order and operation come after its last.
constexpr const char* kBereichVerkehrt = "Lza_Ermitteln | Bereich Von > Bis | 0";

std::vector<std::string> mal(std::size_t n, const std::string& meldung)
{
    return std::vector<std::string>(n, meldung);
}

// The log records of a run but those of kKeineUnterbrechungen.
std::vector<std::string> auffaellig(const TestLauf& l)
{
    std::vector<std::string> aus;
    for (const std::string& m : TestLauf_Meldungen(l))
        if (m != kKeineUnterbrechungen)
            aus.push_back(m);
    return aus;
}

class LaufEndeZuEnde : public LaufTest {};

// Marker mode is chosen by the first and third argument after they are cut
// to twelve characters; everything else is range mode.
TEST_P(LaufEndeZuEnde, ModeChoice)
{
    const struct {
        std::vector<std::string> argumente;
        bool merker;    // marker mode: the marked object is evaluated, its marker deleted
        bool bereich;   // range mode that takes in order 100000000001
        bool verkehrt = false;  // range mode over a range given backwards
    } faelle[] = {
        {{"000000000000", "00000", "000000000000", "00000", "X"}, true, false},
        {{"000000000000", "77777", "000000000000", "12", "anything"}, true, false},
        {{"0000000000000", "00000", "000000000000", "99999", "X"}, true, false},
        {{"000000000000", "00000", "0000000000001", "99999", "X"}, true, false},
        {{"000000000000", "00000", "999999999999", "99999", "X"}, false, true},
        {{"00000000000", "00000", "000000000000", "99999", "X"}, false, false},
        {{"000000000000", "00000", "00000000000", "99999", "X"}, false, false, true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.argumente[0] + " " + f.argumente[2]);
        Frisch();
        TestLauf_Werk();
        TestLauf_AlleParameter();
        TestLauf_Arbeitsgang("100000000001", "00010");
        TestLauf_Arbeitstag(1, "P1", "100000000001", "00010", "20250107");
        TestLauf_Arbeitsgang("MRK-0001", "00010");
        TestLauf_Arbeitstag(2, "P2", "MRK-0001", "00010", "20250107");
        TestLauf_Merker("P2", "MRK-0001", "00010");

        Laufen(f.argumente);

        std::vector<std::string> erwartet;
        if (f.bereich)
            erwartet.push_back("P1|100000000001|00010");
        if (f.merker)
            erwartet.push_back("P2|MRK-0001|00010");
        EXPECT_EQ(objekte(5), erwartet);
        EXPECT_EQ(anzahl("SELECT count(*) FROM Nrd563Mrk"), f.merker ? 0 : 1);
        EXPECT_EQ(TestLauf_Meldungen(lauf), f.verkehrt ? mal(1, kBereichVerkehrt)
                                                      : mal(erwartet.size(), kKeineUnterbrechungen));
    }
}

// A range given backwards (its first order and operation after its last,
// compared as texts as range mode compares them) is the caller's mistake: it
// is logged as a wrong argument count is, nothing is evaluated and the
// parameter row stays as it was. A range that merely selects nothing is a
// good run: no record, and the parameter row written back.
TEST_P(LaufEndeZuEnde, RangeGivenBackwards)
{
    const struct {
        std::vector<std::string> argumente;
        bool verkehrt;
    } faelle[] = {
        {{"A-2", "00010", "A-1", "99999", "X"}, true},
        {{"A-1", "00020", "A-1", "00010", "X"}, true},
        {{"A-10", "00000", "A-1", "99999", "X"}, true},   // longer, so after it
        {{"B", "", "A-9", "99999", "X"}, true},
        {{"A-1", "00010", "A-1", "00010", "X"}, false},
        {{"A-1", "00010", "A-10", "00000", "X"}, false},
        {{"0", "00000", "0", "00000", "X"}, false},          // selects nothing
    };
    const char* parameter = "SELECT NzpAdt, NzpAus, NzpAan FROM Nrd591Nzp WHERE NzpAkz = 3";
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.argumente[0] + " " + f.argumente[1] + " " + f.argumente[2] + " " +
                     f.argumente[3]);
        Frisch();
        TestLauf_Werk();
        TestLauf_AlleParameter();
        TestLauf_Arbeitsgang("A-1", "00010");
        TestLauf_Arbeitstag(1, "P1", "A-1", "00010", "20250107");
        TestDb_Sql("UPDATE Nrd591Nzp SET NzpAdt = to_date('20240101000000', 'yyyymmddHH24MISS'), "
                   "NzpAus = 'ALT', NzpAan = 7 WHERE NzpAkz = 3");
        auto vorher = TestLauf_Zeilen(parameter);

        Laufen(f.argumente);

        bool ausgewertet = !f.verkehrt && f.argumente[0] == "A-1";
        EXPECT_EQ(objekte(5).size(), ausgewertet ? 1u : 0u);
        EXPECT_EQ(TestLauf_Meldungen(lauf), f.verkehrt     ? mal(1, kBereichVerkehrt)
                                            : ausgewertet ? mal(1, kKeineUnterbrechungen)
                                                          : std::vector<std::string>{});
        if (f.verkehrt)
            EXPECT_EQ(TestLauf_Zeilen(parameter), vorher);
        else
            EXPECT_EQ(anzahl("SELECT count(*) FROM Nrd591Nzp WHERE NzpAkz = 3 AND NzpAus = 'Quivar' "
                             "AND NzpAan = 0"),
                      1);
    }
}

// Range mode: operations in status 10 are left out with their error rows;
// an evaluated operation loses its "BDE"/"LZA" error rows and its records
// of earlier runs; an operation without "M_A" messages since 1980 loses its
// error rows and is not evaluated.
TEST_P(LaufEndeZuEnde, RangeMode)
{
    TestLauf_Werk();
    TestLauf_AlleParameter();
    TestLauf_Arbeitsgang("A-1", "00010");
    TestLauf_Arbeitsgang("A-1", "00020", 10);
    TestLauf_Arbeitsgang("A-1", "00030");
    TestLauf_Arbeitsgang("A-1", "00040", 9);
    TestLauf_Arbeitsgang("B-1", "00010");  // outside the range
    for (const char* app : {"00010", "00020", "00040"})
        TestLauf_Arbeitstag(app[3] - '0', "P1", "A-1", app, "20250107");
    TestLauf_Arbeitstag(9, "P1", "B-1", "00010", "20250107");
    // Only messages that the work-place list does not count.
    TestLauf_Meldung(20, 1, "P1", "A-1", "00030", "20250107070000", "AB", "", "MPA");
    TestLauf_Meldung(20, 2, "P1", "A-1", "00030", "20250107080000", "AE", "", "MPA");
    TestLauf_Meldung(21, 1, "P2", "A-1", "00030", "19791231070000", "AB");
    TestLauf_Meldung(21, 2, "P2", "A-1", "00030", "19791231080000", "AE");
    for (const char* app : {"00010", "00020", "00030"}) {
        TestLauf_Fehlerzeile("A-1", app, "BDE", "LZA");
        TestLauf_Fehlerzeile("A-1", app, "BDE", "NZA");
        TestLauf_Fehlerzeile("A-1", app, "XYZ", "LZA");
    }
    TestLauf_Fehlerzeile("B-1", "00010", "BDE", "LZA");
    for (int sa : {3, 4, 5})
        TestLauf_AlterSatz(sa, "P1", "A-1", "00010");
    TestLauf_AlterSatz(8, "XX", "A-1", "00010");
    TestLauf_AlterSatz(5, "P1", "A-1", "00030");

    Laufen({"A-1", "00000", "A-1", "99999", "X"});

    EXPECT_EQ(objekte(5), (std::vector<std::string>{"P1|A-1|00010", "P1|A-1|00030", "P1|A-1|00040"}));
    EXPECT_EQ(objekte(8), (std::vector<std::string>{"          |A-1|00010", "          |A-1|00040"}));
    // The records of earlier runs of the evaluated operation are gone; that of
    // the operation without messages stays.
    EXPECT_EQ(TestLauf_Zeilen("SELECT NzaSa, NzaApl, NzaApp FROM Nrd590Nza WHERE NzaErf = 'ALT'"),
              std::vector<std::string>{"5|P1|00030"});
    EXPECT_EQ(anzahl("SELECT count(*) FROM Nrd590Nza WHERE NzaApp = '00010' AND NzaSa = 3"), 1);
    EXPECT_EQ(TestLauf_Zeilen("SELECT ErrApk, ErrApp, ErrBer, ErrFun FROM Nrd554Err"),
              (std::vector<std::string>{"A-1|00010|BDE|NZA", "A-1|00010|XYZ|LZA", "A-1|00020|BDE|LZA",
                                        "A-1|00020|BDE|NZA", "A-1|00020|XYZ|LZA", "A-1|00030|BDE|NZA",
                                        "A-1|00030|XYZ|LZA", "B-1|00010|BDE|LZA"}));
    EXPECT_EQ(anzahl("SELECT count(*) FROM Nrd561Mlt"), 0);
    EXPECT_EQ(TestLauf_Meldungen(lauf), mal(1, kKeineUnterbrechungen));  // 00040
}

// On PostgreSQL the run needs a login with no more than the README grants:
// SELECT on the tables; INSERT, UPDATE and DELETE on Nrd590Nza; DELETE on
// Nrd563Mrk and Nrd554Err; UPDATE on Nrd591Nzp; USAGE on the three schemas;
// CONNECT and TEMPORARY on the database. No superuser, no CREATE, and nothing
// through PUBLIC but the functions of lza_compat: PUBLIC loses CONNECT and
// TEMPORARY on the test's database for the test. Both modes evaluate with it.
TEST_P(LaufEndeZuEnde, LoginWithTheDocumentedPrivileges)
{
    if (GetParam() != Backend::PostgreSQL)
        GTEST_SKIP() << "SQLite has no logins";
    TestLauf_Werk();
    TestLauf_AlleParameter();
    TestLauf_Arbeitsgang("A-1", "00010");
    TestLauf_Arbeitstag(1, "P1", "A-1", "00010", "20250107");
    TestLauf_Arbeitsgang("B-1", "00010");
    TestLauf_Arbeitstag(2, "P1", "B-1", "00010", "20250108");
    TestLauf_Merker("P1", "B-1", "00010");
    TestLauf_Fehlerzeile("A-1", "00010");
    TestLaufLogin login;
    ASSERT_EQ(login.fehler, "");
    ASSERT_EQ(TestLauf_KonfigurationSchreiben(lauf, login.name, login.passwort, lauf.dienst), "");

    Laufen({"A-1", "00000", "A-1", "99999", "X"});
    Laufen({"000000000000", "00000", "000000000000", "00000", "X"});
    EXPECT_EQ(auffaellig(lauf), std::vector<std::string>{});
    EXPECT_EQ(objekte(5), (std::vector<std::string>{"P1|A-1|00010", "P1|B-1|00010"}));
    EXPECT_EQ(objekte(8), (std::vector<std::string>{"          |A-1|00010", "          |B-1|00010"}));
    EXPECT_EQ(anzahl("SELECT count(*) FROM Nrd563Mrk"), 0);
    EXPECT_EQ(anzahl("SELECT count(*) FROM Nrd554Err"), 0);
    EXPECT_EQ(anzahl("SELECT count(*) FROM Nrd591Nzp WHERE NzpAkz = 3 AND NzpAus = 'Quivar' AND "
                     "NzpAan = 0"),
              1);
}

// Two work places with messages for one operation: one evaluation each, and
// one total of the operation that sums both.
TEST_P(LaufEndeZuEnde, TwoWorkPlacesOneTotal)
{
    TestLauf_Werk();
    TestLauf_AlleParameter();
    TestLauf_Arbeitsgang("A-2", "00010");
    TestLauf_Arbeitstag(1, "P1", "A-2", "00010", "20250107");
    TestLauf_Arbeitstag(2, "P2", "A-2", "00010", "20250108");
    TestLauf_Meldung(3, 1, "P2", "A-2", "00010", "20250108110000", "RB");
    TestLauf_Meldung(3, 2, "P2", "A-2", "00010", "20250108113017", "RE");
    TestLauf_Meldung(3, 3, "P2", "A-2", "00010", "20250108113017", "AB");
    TestLauf_Meldung(3, 4, "P2", "A-2", "00010", "20250108121059", "AE");

    Laufen({"A-2", "00010", "A-2", "00010", "X"});

    EXPECT_EQ(objekte(5), (std::vector<std::string>{"P1|A-2|00010", "P2|A-2|00010"}));
    auto summe = TestDb_Abfrage(
        "SELECT NzaApl, NzaNza, NzaBzA, NzaUza, NzaPza, NzaNzr, NzaBzr, NzaUzr, NzaPzr FROM Nrd590Nza "
        "WHERE NzaSa = 8");
    ASSERT_EQ(summe.size(), 1u);
    EXPECT_EQ(summe[0][0], "          ");
    auto plaetze = TestDb_Abfrage(
        "SELECT NzaApl, NzaNza, NzaBzA, NzaUza, NzaPza, NzaNzr, NzaBzr, NzaUzr, NzaPzr FROM Nrd590Nza "
        "WHERE NzaSa = 5");
    ASSERT_EQ(plaetze.size(), 2u);
    for (std::size_t c = 1; c < 9; ++c) {
        SCOPED_TRACE(c);
        EXPECT_EQ(sekunden(summe[0][c]), sekunden(plaetze[0][c]) + sekunden(plaetze[1][c]));
    }
    EXPECT_GT(sekunden(summe[0][1]), 0);  // work
    EXPECT_GT(sekunden(summe[0][5]), 0);  // setup
    EXPECT_EQ(TestLauf_Meldungen(lauf), mal(2, kKeineUnterbrechungen));
}

// A booking message without a work place (KeyApl NULL, as another program
// may store it) names no object: range mode passes it over, and the
// operation's total stays as its real work places leave it. A message with
// an empty work place is evaluated as before: its object has no message that
// the empty key finds, and the total is written after it.
TEST_P(LaufEndeZuEnde, MessageWithoutWorkPlace)
{
    auto laden = [] {
        TestLauf_Werk();
        TestLauf_AlleParameter();
        TestLauf_Arbeitsgang("A-2", "00010");
        TestLauf_Arbeitstag(1, "P1", "A-2", "00010", "20250107");
        TestLauf_Arbeitstag(2, "P2", "A-2", "00010", "20250108");
    };
    const std::vector<std::string> bereich = {"A-2", "00010", "A-2", "00010", "X"};
    laden();
    Laufen(bereich);
    auto ungestoert = TestLauf_Zeilen(TestLauf_NzaOhneDat);
    ASSERT_EQ(objekte(8).size(), 1u);

    const struct {
        const char* apl;  // as SQL
        int auswertungen;
    } faelle[] = {{"NULL", 2}, {"''", 3}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.apl);
        Frisch();
        laden();
        ASSERT_EQ(TestDb_Sql(std::string("INSERT INTO Nrd560Mel (KeyBnr, KeyLfn, ObjTyp, KeyPnr, KeyApl, "
                                         "KeyApk, KeyApp, KeyDat, KeyUhr, KeySek, MelMsk, MelFcd, MelDat) "
                                         "VALUES (9, 1, 'M_A', '        ', ") +
                             f.apl +
                             ", 'A-2', '00010', to_date('20250109080000', 'yyyymmddHH24MISS'), "
                             "to_date('20250109080000', 'yyyymmddHH24MISS'), '00', 'AB', 'A01', "
                             "sysdate())"),
                  0);
        Laufen(bereich);
        EXPECT_EQ(TestLauf_Zeilen(TestLauf_NzaOhneDat), ungestoert);
        EXPECT_EQ(TestLauf_Meldungen(lauf), mal(f.auswertungen, kKeineUnterbrechungen));
    }
}

// Marker mode: every "LZA" marker leads to an evaluation of its object; only
// the object's marker of person "00000000" and number 0 is deleted, and no
// error rows are.
TEST_P(LaufEndeZuEnde, MarkerMode)
{
    TestLauf_Werk();
    TestLauf_AlleParameter();
    TestLauf_Arbeitsgang("M-1", "00010");
    TestLauf_Arbeitsgang("M-2", "00010");
    TestLauf_Arbeitsgang("M-3", "00010");
    TestLauf_Arbeitstag(1, "P1", "M-1", "00010", "20250107");
    TestLauf_Arbeitstag(2, "P2", "M-2", "00010", "20250107");
    TestLauf_Arbeitstag(3, "P1", "M-3", "00010", "20250107");  // no "LZA" marker
    TestLauf_Merker("P1", "M-1", "00010");
    TestLauf_Merker("P1", "M-1", "00010", "12345678", 0, "LZA", "20250110130000");
    TestLauf_Merker("P2", "M-2", "00010", "00000000", 7);
    TestLauf_Merker("P1", "M-3", "00010", "00000000", 0, "LZM");
    TestLauf_Fehlerzeile("M-1", "00010");

    Laufen({"000000000000", "00000", "000000000000", "00000", "X"});

    EXPECT_EQ(objekte(5), (std::vector<std::string>{"P1|M-1|00010", "P2|M-2|00010"}));
    EXPECT_EQ(objekte(8), (std::vector<std::string>{"          |M-1|00010", "          |M-2|00010"}));
    const std::vector<std::string> bleiben = {"LZA|P1|M-1|00010|12345678|0",
                                              "LZA|P2|M-2|00010|00000000|7",
                                              "LZM|P1|M-3|00010|00000000|0"};
    const char* merker = "SELECT MrkKng, MrkApl, MrkApk, MrkApp, MrkPnr, MrkBnr FROM Nrd563Mrk";
    EXPECT_EQ(TestLauf_Zeilen(merker), bleiben);
    EXPECT_EQ(anzahl("SELECT count(*) FROM Nrd554Err"), 1);
    // M-1 is evaluated twice; the second time finds the interruption records of the first.
    EXPECT_EQ(TestLauf_Meldungen(lauf), mal(2, kKeineUnterbrechungen));

    // The markers that stayed come again in the next run, and stay again.
    auto vorher = TestLauf_Zeilen(kNzaOhneDat);
    TestDb_Sql("DELETE FROM Nrd590Nza");
    TestLauf_LogLeeren(lauf);
    Laufen({"000000000000", "00000", "000000000000", "00000", "X"});
    EXPECT_EQ(TestLauf_Meldungen(lauf), mal(2, kKeineUnterbrechungen));
    EXPECT_EQ(TestLauf_Zeilen(merker), bleiben);
    EXPECT_EQ(TestLauf_Zeilen(kNzaOhneDat), vorher);
}

// Kind 5 switches the interruption records: only when its row valid today
// says 1 are the object's old kind-3 records deleted and new ones written.
TEST_P(LaufEndeZuEnde, Kind5SwitchesInterruptionRecords)
{
    const struct {
        const char* name;
        int aak, von, bis;
        bool an;
    } faelle[] = {
        {"on", 1, -365, 365, true},
        {"switched off", 0, -365, 365, false},
        {"set to 2", 2, -365, 365, false},
        {"starts today", 1, 0, 365, false},
        {"ended yesterday", 1, -365, -1, false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        Frisch();
        TestLauf_Werk();
        for (int art : {1, 2, 3, 4, 7, 9})
            TestLauf_Parameter(art, 1);
        TestLauf_Parameter(5, f.aak, f.von, f.bis);
        TestLauf_Arbeitsgang("A-5", "00010");
        TestLauf_Arbeitstag(1, "P1", "A-5", "00010", "20250107");
        TestLauf_Arbeitstag(2, "P1", "A-5", "00010", "20250108");
        TestLauf_AlterSatz(3, "P1", "A-5", "00010");

        Laufen({"A-5", "00000", "A-5", "99999", "X"});

        EXPECT_EQ(TestLauf_Zeilen("SELECT NzaErf, to_char(NzaDtm, 'yyyymmddHH24MISS'), NzaUbg FROM "
                                  "Nrd590Nza WHERE NzaSa = 3"),
                  (f.an ? std::vector<std::string>{"Quivar|20250107080000|0815",
                                                   "Quivar|20250108080000|0815"}
                        : std::vector<std::string>{"ALT|20240101060000|NULL"}));
        EXPECT_EQ(objekte(8), std::vector<std::string>{"          |A-5|00010"});
        EXPECT_EQ(TestLauf_Meldungen(lauf), std::vector<std::string>{});
    }
}

// A switch that cannot be read is not a switch that is off, where the run
// depends on it: kind 5 decides the interruption records, so a failed read of
// its row (two rows valid today included) is logged and the run evaluates
// nothing, in either mode: no object's records are rewritten without its
// interruption records, the markers stay, the parameter row is not written,
// and the run after the repair evaluates as ever. The other kinds decide
// nothing: a row of theirs that cannot be read switches its kind off and
// stops nothing.
TEST_P(LaufEndeZuEnde, SwitchThatCannotBeRead)
{
    struct Fall {
        const char* name;
        std::string tun;
        std::string zurueck;
        int32_t code;  // logged, and the run evaluates nothing; 0: the run as ever
    };
    auto zweiteZeile = [](int art) {
        return "INSERT INTO Nrd591Nzp (NzpAkz, NzpGvn, NzpGbi, NzpAak, NzpAwt, NzpKjh, NzpKmn, NzpKwo, "
               "NzpKtg, NzpAan, NzpVfh, NzpNfh, NzpMrk, NzpAus) VALUES (" +
               std::to_string(art) +
               ", add_days(trunc(sysdate()), -100), add_days(trunc(sysdate()), 100), 1, 0, 0, 0, 0, 0, "
               "0, 0, 0, 0, 'ALT')";
    };
    auto ohneZweite = [](int art) {
        return "DELETE FROM Nrd591Nzp WHERE NzpAkz = " + std::to_string(art) +
               " AND NzpGvn = add_days(trunc(sysdate()), -100)";
    };
    std::vector<Fall> faelle = {
        {"table missing", "ALTER TABLE Nrd591Nzp RENAME TO Nrd591Nzp_weg",
         "ALTER TABLE Nrd591Nzp_weg RENAME TO Nrd591Nzp", -942},
        {"kind 5 twice valid today", zweiteZeile(5), ohneZweite(5), -1422},
        {"kind 1 twice valid today", zweiteZeile(1), ohneZweite(1), 0},
    };
    // An older SQLite file may hold a text where a switch's number belongs,
    // or a number beyond its field.
    if (GetParam() == Backend::SQLite) {
        faelle.push_back({"kind 5 holds a text", "UPDATE Nrd591Nzp SET NzpMrk = 'abc' WHERE NzpAkz = 5",
                          "UPDATE Nrd591Nzp SET NzpMrk = 0 WHERE NzpAkz = 5", -1722});
        faelle.push_back({"kind 7 holds a text", "UPDATE Nrd591Nzp SET NzpAak = 'abc' WHERE NzpAkz = 7",
                          "UPDATE Nrd591Nzp SET NzpAak = 1 WHERE NzpAkz = 7", 0});
        faelle.push_back({"kind 9 beyond 32 bits",
                          "UPDATE Nrd591Nzp SET NzpMrk = 40000000000 WHERE NzpAkz = 9",
                          "UPDATE Nrd591Nzp SET NzpMrk = 0 WHERE NzpAkz = 9", 0});
    }
    const std::vector<std::string> bereich = {"A-5", "00000", "A-5", "99999", "X"};
    const std::vector<std::string> merkerModus = {"000000000000", "00000", "000000000000", "00000", "X"};
    const char* parameter = "SELECT NzpAdt, NzpAus FROM Nrd591Nzp WHERE NzpAkz = 3";
    for (const auto& f : faelle) {
        for (const auto* argumente : {&bereich, &merkerModus}) {
            SCOPED_TRACE(std::string(f.name) + (argumente == &bereich ? ", range" : ", markers"));
            Frisch();
            TestLauf_Werk();
            TestLauf_AlleParameter();
            TestLauf_Arbeitsgang("A-5", "00010");
            TestLauf_Arbeitstag(1, "P1", "A-5", "00010", "20250107");
            TestLauf_AlterSatz(3, "P1", "A-5", "00010");
            TestLauf_AlterSatz(5, "P1", "A-5", "00010");
            TestLauf_Merker("P1", "A-5", "00010");
            Laufen(*argumente);
            const auto ungestoert = TestLauf_Zeilen(kNzaOhneDat);
            TestDb_Sql("UPDATE Nrd590Nza SET NzaErf = 'ALT'");
            TestDb_Sql("UPDATE Nrd591Nzp SET NzpAdt = to_date('20240101000000', 'yyyymmddHH24MISS'), "
                       "NzpAus = 'ALT' WHERE NzpAkz = 3");
            if (anzahl("SELECT count(*) FROM Nrd563Mrk") == 0)
                TestLauf_Merker("P1", "A-5", "00010");
            const auto vorher = TestLauf_Zeilen("SELECT NzaSa, NzaApl, NzaApk, NzaErf FROM Nrd590Nza");
            const auto parameterVorher = TestLauf_Zeilen(parameter);
            TestLauf_LogLeeren(lauf);

            if (GetParam() == Backend::SQLite) {
                ASSERT_EQ(TestDb_Sql("PRAGMA ignore_check_constraints = 1"), 0);
            }
            ASSERT_EQ(TestDb_Sql(f.tun), 0) << f.tun;
            Laufen(*argumente);
            if (f.code != 0) {
                EXPECT_EQ(TestLauf_Meldungen(lauf),
                          std::vector<std::string>{"Nzm_ArtenLesen | Nzp_PKeyReadk | " +
                                                   std::to_string(f.code)});
                EXPECT_EQ(TestLauf_Zeilen("SELECT NzaSa, NzaApl, NzaApk, NzaErf FROM Nrd590Nza"), vorher);
                EXPECT_EQ(anzahl("SELECT count(*) FROM Nrd563Mrk"), 1);
            } else {
                EXPECT_EQ(TestLauf_Meldungen(lauf), std::vector<std::string>{});
                EXPECT_EQ(TestLauf_Zeilen(kNzaOhneDat), ungestoert);
                EXPECT_EQ(anzahl("SELECT count(*) FROM Nrd563Mrk"), argumente == &bereich ? 1 : 0);
            }

            ASSERT_EQ(TestDb_Sql(f.zurueck), 0) << f.zurueck;
            if (GetParam() == Backend::SQLite) {
                ASSERT_EQ(TestDb_Sql("PRAGMA ignore_check_constraints = 0"), 0);
            }
            if (f.code != 0) {
                EXPECT_EQ(TestLauf_Zeilen(parameter), parameterVorher);
            } else {
                EXPECT_EQ(anzahl("SELECT count(*) FROM Nrd591Nzp WHERE NzpAkz = 3 AND NzpAus = 'Quivar'"), 1);
                continue;
            }
            TestLauf_LogLeeren(lauf);
            Laufen(*argumente);
            EXPECT_EQ(TestLauf_Zeilen(kNzaOhneDat), ungestoert);
        }
    }
}

// The parameter row of kind 3: read at the start of either mode and written
// back at its end; a row that is not valid today is neither, and both steps
// are logged.
TEST_P(LaufEndeZuEnde, ParameterRowOfKind3)
{
    const std::vector<std::string> bereich = {"A-3", "00000", "A-3", "99999", "X"};
    const std::vector<std::string> merker = {"000000000000", "00000", "000000000000", "00000", "X"};
    const struct {
        const char* name;
        int von, bis;
        bool gueltig;
    } faelle[] = {
        {"valid", -1, 1, true},
        {"starts today", 0, 30, false},
        {"ends today", -30, 0, false},
    };
    for (const auto& f : faelle) {
        for (const auto* argumente : {&bereich, &merker}) {
            SCOPED_TRACE(std::string(f.name) + (argumente == &merker ? ", marker mode" : ", range mode"));
            Frisch();
            TestLauf_Werk();
            for (int art : {1, 2, 4, 5, 7, 9})
                TestLauf_Parameter(art, 1);
            TestLauf_Parameter(3, 1, f.von, f.bis);
            TestLauf_Parameter(3, 1, -400, -200);  // an old period, never written
            TestLauf_Arbeitsgang("A-3", "00010");
            TestLauf_Arbeitstag(1, "P1", "A-3", "00010", "20250107");
            TestLauf_Merker("P1", "A-3", "00010");
            std::string beginn = TestDb_Wert("SELECT to_char(sysdate(), 'yyyymmddHH24MISS')");

            Laufen(*argumente);

            std::string ende = TestDb_Wert("SELECT to_char(sysdate(), 'yyyymmddHH24MISS')");
            auto zeilen = TestDb_Abfrage(
                "SELECT NzpAus, NzpAan, NzpVfh, NzpNfh, to_char(NzpAdt, 'yyyymmddHH24MISS'), NzpAkz "
                "FROM Nrd591Nzp ORDER BY NzpAkz, NzpGvn");
            ASSERT_EQ(zeilen.size(), 8u);
            for (const auto& z : zeilen) {
                bool zurueck = f.gueltig && z[5] == "3" && &z == &zeilen[3];
                SCOPED_TRACE("kind " + z[5]);
                if (zurueck) {
                    EXPECT_EQ(z[0], "Quivar");
                    EXPECT_EQ(z[1] + z[2] + z[3], "000");
                    EXPECT_GE(z[4], beginn);
                    EXPECT_LE(z[4], ende);
                } else {
                    EXPECT_EQ(z[0] + z[1] + z[2] + z[3] + z[4], "ALT567NULL");
                }
            }
            EXPECT_EQ(TestLauf_Meldungen(lauf),
                      (f.gueltig ? std::vector<std::string>{kKeineUnterbrechungen}
                                 : std::vector<std::string>{"Nzm_Parameter | Nzp_PKeyReadk | 1403",
                                                            kKeineUnterbrechungen,
                                                            "Nzm_Parameter | Nzp_PKeyUpd | 1403"}));
            // The run evaluates all the same.
            EXPECT_EQ(objekte(8), std::vector<std::string>{"          |A-3|00010"});
        }
    }
}

// ---- Kill and restart ----

// Polls until the query's count reaches `bis` (or the child has ended); then
// kills it. Returns whether it was killed while running.
bool toetenBei(const TestKind& k, const std::string& zaehlen, int bis)
{
    auto ende = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (std::chrono::steady_clock::now() < ende && TestLauf_Laeuft(k)) {
        if (anzahl(zaehlen) >= bis)
            break;
    }
    bool lief = ::kill(k.pid, SIGKILL) == 0;
    TestLaufErgebnis e = TestLauf_Warten(k);
    return lief && e.signal == SIGKILL;
}

// Once the server has noticed that a killed run is gone: no work table of
// another session is left, nor a row in the table of the schema.
void keineArbeitszeilen()
{
    auto ende = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (anzahl("SELECT count(*) FROM pg_stat_activity WHERE application_name = 'lza' AND "
                  "datname = current_database() AND pid <> pg_backend_pid()") > 0 &&
           std::chrono::steady_clock::now() < ende)
        ;
    EXPECT_EQ(anzahl("SELECT count(*) FROM pg_class c JOIN pg_namespace n ON n.oid = "
                     "c.relnamespace WHERE c.relname = 'nrd561mlt' AND n.oid <> "
                     "pg_my_temp_schema()"),
              1);  // the schema's
    EXPECT_EQ(anzahl("SELECT count(*) FROM public.Nrd561Mlt"), 0);
}

// A range run killed in the middle and started again ends with the records
// of a run that was never interrupted. The work table's rows go with the
// killed run's session.
TEST_P(LaufEndeZuEnde, KilledRangeRunRestarted)
{
    const std::vector<std::string> argumente = {"K-000", "00000", "K-999", "99999", "X"};
    TestLauf_VieleObjekte(false);
    Laufen(argumente);
    auto ungestoert = TestLauf_Zeilen(kNzaOhneDat);
    ASSERT_EQ(objekte(8).size(), 40u);

    Frisch();
    TestLauf_VieleObjekte(false);
    TestKind k = TestLauf_Starten(lauf, argumente);
    ASSERT_TRUE(toetenBei(k, "SELECT count(*) FROM Nrd590Nza WHERE NzaSa = 8", 10));
    std::size_t fertig = objekte(8).size();
    ASSERT_GE(fertig, 10u);
    ASSERT_LT(fertig, 40u) << "the run ended before it was killed";
    if (GetParam() == Backend::PostgreSQL)
        keineArbeitszeilen();

    Laufen(argumente);
    EXPECT_EQ(TestLauf_Zeilen(kNzaOhneDat), ungestoert);
    EXPECT_EQ(auffaellig(lauf), std::vector<std::string>{});
}

// Work-table rows that a killed run left under the timestamps of the next
// seconds (as a run killed in this second leaves them) do not spoil the
// evaluations of a run started now.
TEST_P(LaufEndeZuEnde, WorkRowsOfAKilledRun)
{
    const std::vector<std::string> argumente = {"A-6", "00000", "A-6", "99999", "X"};
    auto laden = [] {
        TestLauf_Werk();
        TestLauf_AlleParameter();
        TestLauf_Arbeitsgang("A-6", "00010");
        TestLauf_Arbeitsgang("A-6", "00020");
        TestLauf_Arbeitstag(1, "P1", "A-6", "00010", "20250107");
        TestLauf_Arbeitstag(2, "P1", "A-6", "00020", "20250108");
    };
    laden();
    Laufen(argumente);
    auto ungestoert = TestLauf_Zeilen(kNzaOhneDat);
    ASSERT_EQ(objekte(8).size(), 2u);

    Frisch();
    laden();
    std::time_t jetzt = std::time(nullptr);
    for (int s = 0; s < 6; ++s) {
        std::time_t t = jetzt + s;
        std::tm lt{};
        localtime_r(&t, &lt);
        char zeitstempel[16];
        std::strftime(zeitstempel, sizeof zeitstempel, "%Y%m%d%H%M%S", &lt);
        ASSERT_EQ(TestDb_Sql("INSERT INTO Nrd561Mlt (MltErf, MltDat, MltLfn, MltObj, MltPnr, MltApl, "
                             "MltApk, MltApp, MltArg, MltMdt) SELECT 'Quivar', ?, BakJtg, 'AB', "
                             "'        ', 'P2', 'Z-1', '00010', '        ', BakDtm FROM Nrd133Bak "
                             "WHERE BakJhr = 2025 AND BakJtg <= 40",
                             {zeitstempel}),
                  0);
    }
    Laufen(argumente);
    EXPECT_EQ(TestLauf_Zeilen(kNzaOhneDat), ungestoert);
    EXPECT_EQ(auffaellig(lauf), std::vector<std::string>{});
}

// A marker run killed in the middle keeps the markers of every object it
// has not finished; started again, it ends as an uninterrupted run.
TEST_P(LaufEndeZuEnde, KilledMarkerRunRestarted)
{
    const std::vector<std::string> argumente = {"000000000000", "00000", "000000000000", "00000", "X"};
    TestLauf_VieleObjekte(true);
    Laufen(argumente);
    auto ungestoert = TestLauf_Zeilen(kNzaOhneDat);
    ASSERT_EQ(objekte(5).size(), 50u);
    ASSERT_EQ(anzahl("SELECT count(*) FROM Nrd563Mrk"), 0);

    Frisch();
    TestLauf_VieleObjekte(true);
    TestKind k = TestLauf_Starten(lauf, argumente);
    ASSERT_TRUE(toetenBei(k, "SELECT count(*) FROM Nrd590Nza WHERE NzaSa = 5", 10));
    auto fertig = objekte(5);
    auto merker = TestLauf_Zeilen("SELECT MrkApl, MrkApk, MrkApp FROM Nrd563Mrk");
    ASSERT_GE(fertig.size(), 10u);
    ASSERT_FALSE(merker.empty()) << "the run ended before it was killed";
    // An object without its total was not evaluated to the end: its marker is there.
    auto alle = TestLauf_Zeilen("SELECT DISTINCT KeyApl, KeyApk, KeyApp FROM Nrd560Mel");
    for (const std::string& o : alle) {
        bool ausgewertet = std::binary_search(fertig.begin(), fertig.end(), o);
        bool markiert = std::binary_search(merker.begin(), merker.end(), o);
        EXPECT_TRUE(ausgewertet || markiert) << o;
    }

    Laufen(argumente);
    EXPECT_EQ(TestLauf_Zeilen(kNzaOhneDat), ungestoert);
    EXPECT_EQ(anzahl("SELECT count(*) FROM Nrd563Mrk"), 0);
    EXPECT_EQ(auffaellig(lauf), std::vector<std::string>{});
}

// Two runs over the same range at once both end normally, neither waits for
// a lock until it gives up, and together they leave what one run leaves.
TEST_P(LaufEndeZuEnde, TwoRunsAtOnce)
{
    const std::vector<std::string> argumente = {"K-000", "00000", "K-999", "99999", "X"};
    TestLauf_VieleObjekte(false, 20);
    Laufen(argumente);
    auto einzeln = TestLauf_Zeilen(kNzaOhneDat);

    Frisch();
    TestLauf_VieleObjekte(false, 20);
    TestKind a = TestLauf_Starten(lauf, argumente);
    TestKind b = TestLauf_Starten(lauf, argumente);
    for (const TestKind* k : {&a, &b}) {
        TestLaufErgebnis e = TestLauf_Warten(*k);
        EXPECT_TRUE(e.beendet) << "signal " << e.signal;
        EXPECT_EQ(e.code, 0);
    }
    std::map<std::string, int> meldungen;
    for (const std::string& m : TestLauf_Meldungen(lauf)) {
        EXPECT_EQ(m.find("| -54"), std::string::npos) << m;
        ++meldungen[m];
    }
    std::string liste;
    for (const auto& [m, n] : meldungen)
        liste += std::to_string(n) + " x " + m + "\n";
    EXPECT_EQ(TestLauf_Zeilen(kNzaOhneDat), einzeln) << liste;
    EXPECT_EQ(auffaellig(lauf), std::vector<std::string>{}) << liste;
}

LZA_BEIDE_BACKENDS(LaufEndeZuEnde);

}  // namespace
