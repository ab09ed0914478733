// The run's message log end to end, through lza as a child process: a run
// whose log cannot take a record (the folder Msg missing, the log another
// user's file, the log a symbolic link, a file system that fills up in the
// middle of a record) writes the record to standard error instead, behind
// one line that names the log and the reason, leaves the log as it was and
// ends with 0. A record is never left in the log in part. A run whose log
// works prints nothing. Records are compared byte for byte; only their date
// and time are checked against the test's time and then blanked.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "support/TestAuswertung.h"
#include "support/TestLauf.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kDatum = "DD.MM.YY";
constexpr const char* kZeit = "HH:MM:SS";
// The user and group of a run's user other than root's ("nobody").
constexpr long kAndererBenutzer = 65534;

const std::vector<std::string> kBereich = {"A-1", "00000", "A-1", "99999", "X"};

// The line before the records on standard error, for the reason of errno e.
std::string grund(int e)
{
    return std::string("lza: cannot write the message log ./Msg/Morquelin.Txt (") + std::strerror(e) +
           "); the record follows\n";
}

// The record of a failed connect with code `code`.
std::string connectSatz(int code)
{
    return TestLog_Satz(kDatum, kZeit, "FMSG ", "Fehlerhafter Connect mit der DB ", "dbConnect",
                        std::to_string(code));
}

class LaufLog : public LaufTest {
protected:
    void SetUp() override
    {
        beginn_ = std::time(nullptr);
        LaufTest::SetUp();
    }

    std::string logPfad() const { return lauf.arbeit + "/Msg/Morquelin.Txt"; }

    // The date and time lines of every record in text, each checked to be a
    // second of this test, replaced by kDatum and kZeit.
    std::string ohneUhr(std::string text) const
    {
        std::set<std::string> zeiten;
        for (std::time_t t = beginn_, ende = std::time(nullptr); t <= ende; ++t) {
            std::tm z{};
            ::localtime_r(&t, &z);
            char s[64];
            std::strftime(s, sizeof s, "System-Date: %d.%m.%y\r\nSystem-Time: %H:%M:%S", &z);
            zeiten.insert(s);
        }
        const std::string anfang = "System-Date: ";
        const std::string leer = anfang + kDatum + "\r\nSystem-Time: " + kZeit;
        for (std::size_t p = text.find(anfang); p != std::string::npos; p = text.find(anfang, p + leer.size())) {
            EXPECT_EQ(zeiten.count(text.substr(p, leer.size())), 1u)
                << "no time of this test: " << text.substr(p, leer.size());
            text.replace(p, leer.size(), leer);
        }
        return text;
    }

    std::string log() const { return ohneUhr(TestLauf_Datei(logPfad())); }

    // Runs lza, which must end by itself with 0 and print nothing on
    // standard output; returns what it wrote to standard error, the clock
    // of its records blanked.
    std::string starten(const std::vector<std::string>& argumente, double sekunden = 60)
    {
        TestLaufErgebnis e = TestLauf_Warten(TestLauf_Starten(lauf, argumente), sekunden);
        EXPECT_TRUE(e.beendet) << "signal " << e.signal << (e.zeitUeberschritten ? ", timed out" : "");
        EXPECT_EQ(e.code, 0);
        EXPECT_EQ(e.aus, "");
        return ohneUhr(e.fehler);
    }

    // Makes the connect fail before any database work; returns the record
    // that the run then logs. SQLite: a missing file. PostgreSQL: a wrong
    // password, or, for a child of another user, who may not enter the
    // server's socket folder, a service that the service file lacks.
    std::string connectScheitert(bool ohneServer = false)
    {
        if (GetParam() == Backend::SQLite) {
            EXPECT_EQ(TestLauf_KonfigurationSchreiben(lauf, lauf.login, lauf.passwort, "sqlite:../../../../fehlt.db"),
                      "");
            return connectSatz(-12154);
        }
        if (ohneServer) {
            EXPECT_EQ(TestLauf_KonfigurationSchreiben(lauf, lauf.login, lauf.passwort, "keindienst"), "");
            return connectSatz(-12154);
        }
        EXPECT_EQ(TestLauf_KonfigurationSchreiben(lauf, lauf.login, "falsches-Passwort-1", lauf.dienst), "");
        return connectSatz(-1017);
    }

    std::time_t beginn_ = 0;
};

// Without the folder Msg each record goes to standard error, every run
// telling the reason again; nothing creates the folder. Once it is there,
// the record goes to the log and nothing is printed.
TEST_P(LaufLog, MissingFolder)
{
    const std::string satz = connectScheitert();
    fs::remove_all(lauf.arbeit + "/Msg");
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(starten(kBereich), grund(ENOENT) + satz);
        EXPECT_FALSE(fs::exists(lauf.arbeit + "/Msg"));
    }
    fs::create_directory(lauf.arbeit + "/Msg");
    EXPECT_EQ(starten(kBereich), "");
    EXPECT_EQ(log(), satz);
}

// A log left by a run as root (root:root, 0644) in an installation of
// another user: that user's runs cannot write it, so their records go to
// standard error and the log stays as it was. The test process, as root,
// gives the installation to the other user and runs lza as that user, from a
// copy in the installation; as any other user it takes its own write
// permission from the log.
TEST_P(LaufLog, LogOfAnotherUser)
{
    const std::string satz = connectScheitert(true);
    EXPECT_EQ(starten(kBereich), "");
    const std::string vorher = TestLauf_Datei(logPfad());
    ASSERT_EQ(ohneUhr(vorher), satz);

    if (::geteuid() == 0) {
        auto geben = [](const fs::path& p) {
            ASSERT_EQ(::lchown(p.c_str(), kAndererBenutzer, kAndererBenutzer), 0) << p << ": " << std::strerror(errno);
        };
        geben(lauf.wurzel);
        for (const auto& eintrag : fs::recursive_directory_iterator(lauf.wurzel))
            if (eintrag.path() != logPfad())
                geben(eintrag.path());
        ASSERT_EQ(::chmod(lauf.wurzel.c_str(), 0755), 0);
        ASSERT_EQ(::chmod(logPfad().c_str(), 0644), 0);
        const std::string warum = TestLauf_AlsBenutzer(lauf, kAndererBenutzer);
        if (!warum.empty())
            GTEST_SKIP() << warum << ", and root may write any file";
    } else {
        ASSERT_EQ(::chmod(logPfad().c_str(), 0444), 0);
    }
    EXPECT_EQ(starten(kBereich), grund(EACCES) + satz);
    EXPECT_EQ(TestLauf_Datei(logPfad()), vorher);
}

// The log file as a symbolic link is a log that cannot be written, wherever
// the link points: the record goes to standard error, the link's target
// (the configuration file, another file, a file that does not exist) is
// left as it was, and the link stays.
TEST_P(LaufLog, LogIsASymbolicLink)
{
    const std::string satz = connectScheitert();
    const std::string anderes = lauf.arbeit + "/Msg/anderes.Txt";
    std::ofstream(anderes, std::ios::binary) << "another file\r\n";
    const std::string fehlt = lauf.arbeit + "/Msg/fehlt.Txt";
    for (const std::string& ziel : {lauf.ini, std::string("anderes.Txt"), fehlt}) {
        SCOPED_TRACE(ziel);
        const fs::path voll = fs::path(logPfad()).parent_path() / ziel;
        const bool da = fs::exists(voll);
        const std::string inhalt = da ? TestLauf_Datei(voll) : "";
        fs::remove(logPfad());
        fs::create_symlink(ziel, logPfad());

        EXPECT_EQ(starten(kBereich), grund(ELOOP) + satz);
        EXPECT_EQ(fs::exists(voll), da);
        if (da) {
            EXPECT_EQ(TestLauf_Datei(voll), inhalt);
        }
        EXPECT_TRUE(fs::is_symlink(logPfad()));
    }
}

// A linked folder Msg, the usual way to keep the log elsewhere, works.
TEST_P(LaufLog, LinkedFolderIsFine)
{
    const std::string satz = connectScheitert();
    const std::string anderswo = lauf.wurzel + "/logs";
    fs::create_directory(anderswo);
    fs::remove_all(lauf.arbeit + "/Msg");
    fs::create_directory_symlink(anderswo, lauf.arbeit + "/Msg");
    EXPECT_EQ(starten(kBereich), "");
    EXPECT_EQ(ohneUhr(TestLauf_Datei(anderswo + "/Morquelin.Txt")), satz);
}

// A record that the file system can take only in part (here a limit on the
// size of the child's files, which fails the write as a full file system
// does) leaves nothing of itself in the log: the log ends where the last
// whole record ended, the record goes to standard error, and the next run's
// record follows the last whole one.
TEST_P(LaufLog, RecordThatDoesNotFitLeavesNoPiece)
{
    const std::string satz = connectScheitert();
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(starten(kBereich), "");
    const std::string vorher = TestLauf_Datei(logPfad());
    ASSERT_EQ(ohneUhr(vorher), satz + satz + satz + satz);

    // Room for the first line and a half of the next record; standard error
    // is a file of the child too, and stays below the limit.
    lauf.dateiGrenze = static_cast<long long>(vorher.size()) + 20;
    EXPECT_EQ(starten(kBereich), grund(EFBIG) + satz);
    EXPECT_EQ(TestLauf_Datei(logPfad()), vorher);

    lauf.dateiGrenze = -1;
    EXPECT_EQ(starten(kBereich), "");
    EXPECT_EQ(log(), satz + satz + satz + satz + satz);
}

// A run that logs several records while its log cannot take them writes
// them all to standard error, behind one line: byte for byte what the log
// of the same run on the same data receives when it works. The run's work
// is the same. On SQLite the log may also be a link to the run's own
// database file, whose lock the run holds while it evaluates: it must
// neither wait for itself nor write into the database. A run started without
// descriptor 2 opens /dev/null there first, so that no file or socket it
// opens takes that descriptor and receives the records meant for standard
// error: neither the session's socket to the server (PostgreSQL), nor a
// database file (SQLite itself keeps none on descriptors 0 to 2).
TEST_P(LaufLog, EveryRecordOfARun)
{
    // Kind 5 is on and no object has interruption records yet: each
    // evaluation logs its delete of them, which matches no row.
    const std::vector<std::string> argumente = {"K-000", "00000", "K-999", "99999", "X"};
    TestLauf_VieleObjekte(false, 3);
    Laufen(argumente);
    const std::string erwartet = log();
    ASSERT_GE(TestLog_Meldungen(erwartet).size(), 2u) << erwartet;
    const auto zeilen = TestLauf_Zeilen(TestLauf_NzaOhneDat);
    ASSERT_FALSE(zeilen.empty());

    struct Fall {
        const char* name;
        int fehler;
        bool nurSqlite;
        bool ohneStandardfehler;
    };
    for (const Fall& f : {Fall{"no folder Msg", ENOENT, false, false},
                          Fall{"a link to the database", ELOOP, true, false},
                          Fall{"no folder Msg, no descriptor 2", ENOENT, false, true}}) {
        if (f.nurSqlite && GetParam() != Backend::SQLite)
            continue;
        SCOPED_TRACE(f.name);
        Frisch();
        TestLauf_VieleObjekte(false, 3);
        fs::remove_all(lauf.arbeit + "/Msg");
        if (f.fehler == ELOOP) {
            fs::create_directory(lauf.arbeit + "/Msg");
            fs::create_symlink(TestDb_SqlitePfad(), logPfad());
        }
        lauf.ohneStandardfehler = f.ohneStandardfehler;
        EXPECT_EQ(starten(argumente, 30), f.ohneStandardfehler ? "" : grund(f.fehler) + erwartet);
        lauf.ohneStandardfehler = false;
        EXPECT_EQ(TestLauf_Zeilen(TestLauf_NzaOhneDat), zeilen);
        if (GetParam() == Backend::SQLite) {
            EXPECT_EQ(TestLauf_Datei(TestDb_SqlitePfad()).find("System-Date: "), std::string::npos);
            EXPECT_EQ(TestDb_Wert("PRAGMA integrity_check"), "ok");
        }
        fs::remove_all(lauf.arbeit + "/Msg");
        fs::create_directory(lauf.arbeit + "/Msg");
    }
}

// Only SQLite has a database file of the run's own.
class LaufLogSqlite : public LaufLog {};

// The log linked to the run's own SQLite database: a run that connects and
// logs before any database work leaves the database file as it was, byte
// for byte. (A run that logs while it holds the database's lock:
// EveryRecordOfARun.)
TEST_P(LaufLogSqlite, LogLinkedToTheRunsDatabase)
{
    TestLauf_Werk();
    // Everything in the file itself, so that no checkpoint changes it.
    TestDb_Abfrage("PRAGMA wal_checkpoint(TRUNCATE)");
    const std::string datei = TestDb_SqlitePfad();
    fs::remove(logPfad());
    fs::create_symlink(datei, logPfad());
    const std::string vorher = TestLauf_Datei(datei);
    EXPECT_EQ(starten({"A-1"}, 30),
              grund(ELOOP) + TestLog_Satz(kDatum, kZeit, "FMSG ", "Anzahl Parameter <> 6", "Lza_Ermitteln", "2"));
    EXPECT_TRUE(TestLauf_Datei(datei) == vorher) << "the database file changed";
    EXPECT_EQ(TestDb_Wert("PRAGMA integrity_check"), "ok");
}

LZA_BEIDE_BACKENDS(LaufLog);
INSTANTIATE_TEST_SUITE_P(Backends, LaufLogSqlite, ::testing::Values(Backend::SQLite), Backend_Name);

}  // namespace
