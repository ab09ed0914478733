// Runs of the program lza as a child process, for the end-to-end tests.
//
// lza reads "../../../../files/nardovine.ini" relative to its working
// directory and logs to "./Msg/Morquelin.Txt". A TestLauf is a temporary
// folder tree that gives it both:
//
//   ROOT/files/nardovine.ini     the configuration, written by Cfg_DateiSchreiben
//   ROOT/pg_service.conf         service "lzatest" of the PostgreSQL test database
//   ROOT/x.db                    a link to the SQLite test database
//   ROOT/a/b/c/d/                the working directory, with Msg/ in it
//
// A configured value holds at most 40 characters, so the service name is
// short on both backends: "sqlite:../../../../x.db" through the link, or the
// service "lzatest" of the service file, which the child finds through
// PGSERVICEFILE. The child gets the test process's environment without any
// PG... variable and without CFG_SCHLUESSEL, plus what the TestLauf adds, so
// nothing but its configuration file tells it where and how to connect.
//
// The test process must not hold a transaction open while a child runs
// (TestDb_Sql commits every statement; TestDb_Abfrage opens none).
#pragma once

#include <sys/types.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "support/TestDb.h"

struct TestLauf {
    std::string wurzel;
    std::string arbeit;
    std::string ini;
    std::string login, passwort, dienst;  // as written to the configuration
    // Variables set for the child, after the PG... ones and CFG_SCHLUESSEL
    // have been taken out.
    std::vector<std::pair<std::string, std::string>> umgebung;
    // The child runs as this user id, with the group id of the same number
    // and no supplementary groups (-1: as the test process); set through
    // TestLauf_AlsBenutzer, which gives it a copy of the program to run.
    long benutzer = -1;
    // A limit on the size of every file the child writes (RLIMIT_FSIZE),
    // with SIGXFSZ ignored, so that a write past it fails with EFBIG as a
    // write to a full file system fails (-1: no limit).
    long long dateiGrenze = -1;
    // The child starts with descriptor 2 closed, as a caller may start it;
    // what it writes to standard error is then lost (fehler stays "").
    bool ohneStandardfehler = false;
    int laeufe = 0;  // numbers the files of the children's output
};

// Creates the folder tree. Returns "" or what failed.
std::string TestLauf_Anlegen(TestLauf& l);
// Removes the folder tree.
void TestLauf_Entfernen(TestLauf& l);

// Lets the children run as user `benutzer` (see TestLauf::benutzer), from a
// copy of the program in the tree (ROOT/bin/), since the build folder may lie
// where that user cannot reach it (a checkout in root's home folder, mode
// 0700). Checks that the test process may become the user and that the user
// can then start the copy and enter the working directory, so the tree must
// be open to the user before. Returns "" when the children will run so, else
// why they cannot (l.benutzer is left as it was).
std::string TestLauf_AlsBenutzer(TestLauf& l, long benutzer, const std::string& programm = "lza");

// Points the run at the current test database of backend b: links the SQLite
// file or writes the service file, and writes the configuration file under
// the cipher key "schluessel" (nullptr: the default key, which the child uses
// unless umgebung sets CFG_SCHLUESSEL). SQLite does not check login and
// password; the run is given a distinct pair all the same, so that the
// secret tests have something to look for. Returns "" or what failed.
std::string TestLauf_Konfigurieren(TestLauf& l, Backend b, const char* schluessel = nullptr);
// Writes the configuration file with the given values (and key).
std::string TestLauf_KonfigurationSchreiben(TestLauf& l, const std::string& login,
                                            const std::string& passwort, const std::string& dienst,
                                            const char* schluessel = nullptr);

// How a child ended, and what it printed.
struct TestLaufErgebnis {
    bool beendet = false;   // exited by itself (not by a signal, not killed on timeout)
    int code = -1;          // its exit code when beendet
    int signal = 0;         // the signal that ended it, else 0
    bool zeitUeberschritten = false;
    std::string aus, fehler;  // stdout, stderr
};

// A started child.
struct TestKind {
    pid_t pid = -1;
    std::string ausDatei, fehlerDatei;
};

// Starts lza, or another program of the build folder (lza-demo), in the
// working directory with the arguments (the program's name is added in front);
// as another user its copy in the tree.
TestKind TestLauf_Starten(TestLauf& l, const std::vector<std::string>& argumente,
                          const std::string& programm = "lza");
// Whether the child is still running (an ended child is not reaped).
bool TestLauf_Laeuft(const TestKind& k);
// Waits for the child; after sekunden it is killed and counted as timed out.
TestLaufErgebnis TestLauf_Warten(const TestKind& k, double sekunden = 60);
// Starts, waits.
TestLaufErgebnis TestLauf_Ausfuehren(TestLauf& l, const std::vector<std::string>& argumente,
                                     const std::string& programm = "lza");

// The message log of the working directory, and its records as
// "Funktion | Message | Code", one string each.
std::string TestLauf_Log(const TestLauf& l);
std::vector<std::string> TestLauf_Meldungen(const TestLauf& l);
// Empties the message log.
void TestLauf_LogLeeren(const TestLauf& l);
// The bytes of any file ("" when it cannot be read).
std::string TestLauf_Datei(const std::string& pfad);

// ---- Fixture data, through the test session (each statement commits). ----

// Base calendar and calendar "K1" (every day of type "A") for January 2025,
// shift model "TAG" (06:00-14:00 with the break 09:00-09:15) of group "G1",
// and the work places "P1" and "P2" of group G1.
void TestLauf_Werk();

// A parameter row of evaluation kind art, valid from today + von to today +
// bis (days), switched on when aak is 1.
void TestLauf_Parameter(int art, int aak, int von = -365, int bis = 365);
// The rows of every kind (1, 2, 3, 4, 5, 7, 9), switched on and valid today;
// kind 5 switched on only when art5.
void TestLauf_AlleParameter(bool art5 = true);

// An order header (once per order) and one operation of it in status sts.
void TestLauf_Arbeitsgang(const std::string& apk, const std::string& app, int sts = 0);

// A booking message of object type objtyp at zeit ('yyyymmddHHMMSS').
void TestLauf_Meldung(int bnr, int lfn, const std::string& apl, const std::string& apk,
                      const std::string& app, const std::string& zeit, const std::string& msk,
                      const std::string& ubg = "", const std::string& objtyp = "M_A");
// A working day of the object on tag ('yyyymmdd') under number bnr: work
// from 07:00 to 10:00, interrupted from 08:00 to 08:30 (reason "0815").
void TestLauf_Arbeitstag(int bnr, const std::string& apl, const std::string& apk,
                         const std::string& app, const std::string& tag);

// n operations "K-000", "K-001", ..., each with three days of messages at P1
// and, for every fourth one, a day at P2; with an "LZA" marker for each
// object when merker. With the plant and, when parameter, the parameter rows
// of TestLauf_AlleParameter.
void TestLauf_VieleObjekte(bool merker, int n = 40, bool parameter = true);

// A marker of kind kng.
void TestLauf_Merker(const std::string& apl, const std::string& apk, const std::string& app,
                     const std::string& pnr = "00000000", int bnr = 0, const std::string& kng = "LZA",
                     const std::string& mdt = "20250110120000");
// An error row of area ber and function fun for an order operation.
void TestLauf_Fehlerzeile(const std::string& apk, const std::string& app,
                          const std::string& ber = "BDE", const std::string& fun = "LZA");
// An evaluation record left by an earlier run (all durations 1.00).
void TestLauf_AlterSatz(int sa, const std::string& apl, const std::string& apk,
                        const std::string& app, const std::string& dtm = "20240101060000");

// Base fixture of the run tests: a fresh database per test (both backends)
// and a folder tree whose configuration points at it.
class LaufTest : public DbTest {
protected:
    void SetUp() override;
    void TearDown() override;
    // A fresh database for the next case of a table, the run pointed at it
    // and the log emptied.
    void Frisch();
    // Runs lza to its end; the test fails unless it exited by itself with 0
    // and printed nothing, on standard output or standard error.
    TestLaufErgebnis Laufen(const std::vector<std::string>& argumente);

    TestLauf lauf;
};

// Every column of Nrd590Nza but NzaDat, the time of the write: what two runs
// that should agree must agree on.
inline constexpr const char* TestLauf_NzaOhneDat =
    "SELECT NzaSa, NzaApl, NzaApk, NzaApp, NzaPnr, to_char(NzaDtm, 'yyyymmddHH24MISS'), NzaBeg, "
    "NzaBbn, NzaBln, NzaBmk, to_char(NzaEdt, 'yyyymmddHH24MISS'), NzaEnd, NzaEbn, NzaEln, NzaEmk, "
    "NzaUbg, NzaRau, NzaVar, Nza00A, Nza00U, Nza00S, NzaEmo, NzaWtg, NzaJtg, NzaTtp, NzaJwo, "
    "NzaWoc, NzaPzm, NzaMaz, NzaNzr, NzaBzr, NzaUzr, NzaPzr, NzaRbz, NzaNza, NzaBzA, NzaUza, "
    "NzaPza, NzaAbz, NzaNzu, NzaBzu, NzaPzu, NzaUbz, NzaSol, NzaIst, NzaPau, NzaRf1, NzaRf2, "
    "NzaRf3, NzaFnr, NzaErf, NzaGum, NzaAum, NzaTnr FROM Nrd590Nza";

// The rows of a query, each as its values joined by '|', sorted.
std::vector<std::string> TestLauf_Zeilen(const std::string& select);
// Every table of the schema with its rows (sorted), to compare the database
// before and after a run.
std::map<std::string, std::vector<std::string>> TestLauf_Bestand(Backend b);
