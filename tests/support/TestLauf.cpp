// Runs of lza as a child process, and the fixture data of the run tests.
//
// The child is started with fork and execve after a chdir into the working
// directory; its stdout and stderr go to files in the tree's root, its
// stdin is /dev/null. Everything the child needs (arguments, environment) is
// built before the fork, so the child only calls async-signal-safe functions.
#include "support/TestLauf.h"

#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "base/Cfg.h"
#include "base/Cfg_Schreiben.h"
#include "support/TestAuswertung.h"
#include "support/TestOrdner.h"

#ifndef LZA_BINARY_DIR
#error "LZA_BINARY_DIR must name the folder that holds lza"
#endif

// The parent's environment. TestLauf_Starten filters it before handing it to the child.
extern char** environ;

namespace fs = std::filesystem;

namespace {

// The service name written into the PostgreSQL run's configuration. dienstdatei writes the
// matching section to the file that PGSERVICEFILE points to.
constexpr const char* kPgDienst = "lzatest";
// Name of the link in the tree root. The configured service "sqlite:../../../../x.db" reaches it
// from the working directory a/b/c/d, four levels down.
constexpr const char* kSqliteLink = "x.db";
// SQLite checks neither; the run gets a pair of its own all the same.
constexpr const char* kSqliteLogin = "lzapruef";
constexpr const char* kSqlitePasswort = "Sq-Geheim-93fK27";

// Reads the whole file as bytes; a missing file gives an empty string.
std::string lesen(const std::string& pfad)
{
    std::ifstream in(pfad, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// host, port and dbname of a URI "postgresql://[host[:port]]/dbname?host=..&port=..".
std::string dienstdatei(const std::string& uri)
{
    std::string rest = uri.substr(uri.find("://") + 3);
    std::string host, port, dbname;
    std::size_t schraeg = rest.find('/');
    std::string autoritaet = rest.substr(0, schraeg);
    rest = schraeg == std::string::npos ? "" : rest.substr(schraeg + 1);
    if (!autoritaet.empty()) {
        std::size_t at = autoritaet.rfind('@');
        if (at != std::string::npos)
            autoritaet = autoritaet.substr(at + 1);
        // The last colon separates host and port; without a colon, the whole authority is the
        // host.
        std::size_t dp = autoritaet.rfind(':');
        host = autoritaet.substr(0, dp);
        if (dp != std::string::npos)
            port = autoritaet.substr(dp + 1);
    }
    std::size_t frage = rest.find('?');
    dbname = rest.substr(0, frage);
    if (frage != std::string::npos) {
        std::stringstream teile(rest.substr(frage + 1));
        std::string teil;
        while (std::getline(teile, teil, '&')) {
            std::size_t gleich = teil.find('=');
            std::string k = teil.substr(0, gleich);
            std::string v = gleich == std::string::npos ? "" : teil.substr(gleich + 1);
            if (k == "host")
                host = v;
            else if (k == "port")
                port = v;
            else if (k == "dbname")
                dbname = v;
        }
    }
    // host and port are written only when known, so libpq falls back to its defaults otherwise.
    // dbname is always written, empty if the URI had none.
    std::string text = std::string("[") + kPgDienst + "]\n";
    if (!host.empty())
        text += "host=" + host + "\n";
    if (!port.empty())
        text += "port=" + port + "\n";
    text += "dbname=" + dbname + "\n";
    return text;
}

// Replaces an existing entry, so each name appears once in the environment; new names keep their
// insertion order.
void setzen(std::vector<std::pair<std::string, std::string>>& u, const std::string& name,
            const std::string& wert)
{
    for (auto& [n, w] : u) {
        if (n == name) {
            w = wert;
            return;
        }
    }
    u.emplace_back(name, wert);
}

// Expects status 0 from a fixture statement without stopping the test, and puts the statement's
// text in the failure message.
void sql(const std::string& text, std::initializer_list<TestWert> werte)
{
    int32_t st = TestDb_Sql(text, werte);
    EXPECT_EQ(st, 0) << text;
}

}  // namespace

// Lays out the tree: the working directory wurzel/a/b/c/d with its Msg folder for the log, and
// wurzel/files for the ini. Returns "" or the first failure.
std::string TestLauf_Anlegen(TestLauf& l)
{
    l.wurzel = TestOrdner_Anlegen("lza-lauf");
    if (l.wurzel.empty())
        return "mkdtemp failed: " + std::string(std::strerror(errno));
    l.arbeit = l.wurzel + "/a/b/c/d";
    l.ini = l.wurzel + "/files/nardovine.ini";
    std::error_code f;
    fs::create_directories(l.arbeit + "/Msg", f);
    if (!f)
        fs::create_directories(l.wurzel + "/files", f);
    return f ? "cannot create " + l.arbeit + ": " + f.message() : "";
}

// A second call does nothing, because wurzel is cleared. Errors while removing are ignored.
void TestLauf_Entfernen(TestLauf& l)
{
    if (l.wurzel.empty())
        return;
    std::error_code f;
    fs::remove_all(l.wurzel, f);
    l.wurzel.clear();
}

// Copies programm into wurzel/bin, with rwx for the owner and r-x for group and others on both the
// folder and the file. It then forks a probe child that switches gid and uid to benutzer. The
// child exits 1 if it cannot switch, 2 if it cannot execute the copy, 3 if it cannot enter the
// working directory. Only exit 0 sets l.benutzer, and TestLauf_Starten then runs the copy under
// that user.
std::string TestLauf_AlsBenutzer(TestLauf& l, long benutzer, const std::string& programm)
{
    const fs::path ordner = fs::path(l.wurzel) / "bin";
    const fs::path kopie = ordner / programm;
    const auto offen = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                       fs::perms::others_read | fs::perms::others_exec;
    std::error_code f;
    fs::create_directories(ordner, f);
    if (!f)
        fs::copy_file(fs::path(LZA_BINARY_DIR) / programm, kopie, fs::copy_options::overwrite_existing, f);
    if (!f)
        fs::permissions(ordner, offen, f);
    if (!f)
        fs::permissions(kopie, offen, f);
    if (f)
        return "cannot copy " + programm + " into " + ordner.string() + ": " + f.message();

    // Prepared before fork, so the child only reads strings that already exist.
    const std::string& arbeit = l.arbeit;
    pid_t kind = ::fork();
    if (kind == 0) {
        if (::setgroups(0, nullptr) != 0 || ::setgid(static_cast<gid_t>(benutzer)) != 0 ||
            ::setuid(static_cast<uid_t>(benutzer)) != 0)
            ::_exit(1);
        ::_exit(::access(kopie.c_str(), X_OK) != 0 ? 2 : ::access(arbeit.c_str(), X_OK) != 0 ? 3 : 0);
    }
    int status = 0;
    // A failed fork, a failed wait and a child ended by a signal all give the same message.
    if (kind < 0 || ::waitpid(kind, &status, 0) != kind || !WIFEXITED(status))
        return "cannot start a process to check user " + std::to_string(benutzer);
    const std::string wer = "user and group " + std::to_string(benutzer);
    switch (WEXITSTATUS(status)) {
    case 0:
        l.benutzer = benutzer;
        return "";
    case 1:
        return "this process cannot start a process as " + wer;
    case 2:
        return wer + " cannot start " + kopie.string() +
               " (the temporary folder lies out of its reach, or on a file system mounted noexec)";
    default:
        return wer + " cannot enter " + arbeit;
    }
}

// Keeps login, password and service in l for later checks, then writes them to l.ini. The key used
// is schluessel, or CFG_SCHLUESSEL_VORGABE when it is null.
std::string TestLauf_KonfigurationSchreiben(TestLauf& l, const std::string& login,
                                            const std::string& passwort, const std::string& dienst,
                                            const char* schluessel)
{
    l.login = login;
    l.passwort = passwort;
    l.dienst = dienst;
    int32_t st = Cfg_DateiSchreiben(l.ini.c_str(), login.c_str(), passwort.c_str(), dienst.c_str(),
                                    schluessel ? schluessel : CFG_SCHLUESSEL_VORGABE);
    return st == CFG_SCHREIBEN_OK ? "" : "Cfg_DateiSchreiben failed with " + std::to_string(st);
}

// On SQLite the link in the root points to the current test file, and the configured service
// reaches it relatively. On PostgreSQL a service file is written from the URI and PGSERVICEFILE in
// l.umgebung points to it. The configuration then names only lzatest plus the environment's login
// and password.
std::string TestLauf_Konfigurieren(TestLauf& l, Backend b, const char* schluessel)
{
    TestDbZugang z = TestDb_Zugang(b);
    if (b == Backend::SQLite) {
        std::string link = l.wurzel + "/" + kSqliteLink;
        std::error_code f;
        // Removing first lets create_symlink succeed on a repeated call, such as after
        // LaufTest::Frisch has made a new SQLite file.
        fs::remove(link, f);
        fs::create_symlink(TestDb_SqlitePfad(), link, f);
        if (f)
            return "cannot link the SQLite database: " + f.message();
        return TestLauf_KonfigurationSchreiben(l, kSqliteLogin, kSqlitePasswort,
                                               std::string("sqlite:../../../../") + kSqliteLink,
                                               schluessel);
    }
    if (z.dienst.rfind("postgresql://", 0) != 0 && z.dienst.rfind("postgres://", 0) != 0)
        return "LZA_TEST_PG is no postgresql:// URI";
    std::string datei = l.wurzel + "/pg_service.conf";
    std::ofstream(datei) << dienstdatei(z.dienst);
    setzen(l.umgebung, "PGSERVICEFILE", datei);
    return TestLauf_KonfigurationSchreiben(l, z.login, z.passwort, kPgDienst, schluessel);
}

// Numbers each run, so the n-th run writes aus.n and fehler.n in the tree root. argv and envp
// point into strings that live until execve, and both are built before fork, so the child neither
// allocates nor formats.
TestKind TestLauf_Starten(TestLauf& l, const std::vector<std::string>& argumente, const std::string& programm)
{
    TestKind k;
    int n = ++l.laeufe;
    k.ausDatei = l.wurzel + "/aus." + std::to_string(n);
    k.fehlerDatei = l.wurzel + "/fehler." + std::to_string(n);

    // With a user set, the copy in wurzel/bin runs; otherwise the binary in LZA_BINARY_DIR runs.
    std::vector<std::string> argTexte = {l.benutzer >= 0 ? l.wurzel + "/bin/" + programm
                                                         : std::string(LZA_BINARY_DIR) + "/" + programm};
    argTexte.insert(argTexte.end(), argumente.begin(), argumente.end());
    std::vector<char*> argv;
    for (std::string& a : argTexte)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    std::vector<std::string> envTexte;
    for (char** e = environ; *e; ++e) {
        std::string v = *e;
        // The prefix test drops every PG variable and the key variable, such as PGHOST or
        // PGSERVICEFILE, so only l.umgebung can supply them.
        if (v.rfind("PG", 0) == 0 || v.rfind(std::string(CFG_SCHLUESSEL_VARIABLE) + "=", 0) == 0)
            continue;
        envTexte.push_back(v);
    }
    for (const auto& [name, wert] : l.umgebung)
        envTexte.push_back(name + "=" + wert);
    std::vector<char*> envp;
    for (std::string& e : envTexte)
        envp.push_back(e.data());
    envp.push_back(nullptr);

    const char* arbeit = l.arbeit.c_str();
    const char* aus = k.ausDatei.c_str();
    const char* fehler = k.fehlerDatei.c_str();
    const long benutzer = l.benutzer;
    const bool begrenzt = l.dateiGrenze >= 0;
    const bool ohneFehler = l.ohneStandardfehler;
    // The cast also happens when dateiGrenze is negative, but the limit is applied only when
    // begrenzt is set.
    const struct rlimit grenze = {static_cast<rlim_t>(l.dateiGrenze), static_cast<rlim_t>(l.dateiGrenze)};
    pid_t pid = ::fork();
    if (pid == 0) {
        // Exit codes tell the setup failures apart: 126 for opening files, dup2 or chdir; 125 for
        // the limit or the user switch; 127 when execve itself fails.
        int ein = ::open("/dev/null", O_RDONLY);
        int a = ::open(aus, O_WRONLY | O_CREAT | O_TRUNC, 0600);
        int f = ::open(fehler, O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (ein < 0 || a < 0 || f < 0 || ::dup2(ein, 0) < 0 || ::dup2(a, 1) < 0 || ::dup2(f, 2) < 0 ||
            ::chdir(arbeit) != 0)
            ::_exit(126);
        // ohneStandardfehler closes descriptor 2 after it was set up, so the program starts with
        // no stderr at all.
        if (ohneFehler && ::close(2) != 0)
            ::_exit(126);
        // Limits are kept across execve. SIGXFSZ keeps its default, which
        // ends the process: lza must ignore it itself.
        if (begrenzt && (::signal(SIGXFSZ, SIG_DFL) == SIG_ERR || ::setrlimit(RLIMIT_FSIZE, &grenze) != 0))
            ::_exit(125);
        // Supplementary groups and gid come before uid, because after setuid the process could no
        // longer change them.
        if (benutzer >= 0 && (::setgroups(0, nullptr) != 0 || ::setgid(static_cast<gid_t>(benutzer)) != 0 ||
                              ::setuid(static_cast<uid_t>(benutzer)) != 0))
            ::_exit(125);
        ::execve(argv[0], argv.data(), envp.data());
        ::_exit(127);
    }
    // A failed fork leaves pid at -1. TestLauf_Laeuft and TestLauf_Warten treat a pid of 0 or
    // below as no child.
    k.pid = pid;
    return k;
}

bool TestLauf_Laeuft(const TestKind& k)
{
    siginfo_t info{};
    // WNOWAIT leaves the child waitable, so TestLauf_Warten can still collect its status later.
    // info starts zeroed, and waitid with WNOHANG fills it only for an ended child, so si_pid 0
    // means the child is still running.
    if (k.pid <= 0 || ::waitid(P_PID, static_cast<id_t>(k.pid), &info, WEXITED | WNOHANG | WNOWAIT) != 0)
        return false;
    return info.si_pid == 0;
}

TestLaufErgebnis TestLauf_Warten(const TestKind& k, double sekunden)
{
    TestLaufErgebnis e;
    if (k.pid <= 0)
        return e;
    // Polls every 2 ms until the child ends or sekunden pass. On timeout it sends SIGKILL, reaps
    // the child and sets zeitUeberschritten, so beendet stays false even if the child exited at
    // that moment.
    auto ende = std::chrono::steady_clock::now() + std::chrono::duration<double>(sekunden);
    int status = 0;
    for (;;) {
        pid_t r = ::waitpid(k.pid, &status, WNOHANG);
        if (r == k.pid)
            break;
        // EINTR only retries. Any other waitpid error returns e with beendet false and no output
        // read.
        if (r < 0 && errno != EINTR)
            return e;
        if (std::chrono::steady_clock::now() > ende) {
            ::kill(k.pid, SIGKILL);
            ::waitpid(k.pid, &status, 0);
            e.zeitUeberschritten = true;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    if (WIFEXITED(status) && !e.zeitUeberschritten) {
        e.beendet = true;
        e.code = WEXITSTATUS(status);
    } else if (WIFSIGNALED(status)) {
        e.signal = WTERMSIG(status);
    }
    // Output is read once the child has ended, after a timeout too.
    e.aus = lesen(k.ausDatei);
    e.fehler = lesen(k.fehlerDatei);
    return e;
}

TestLaufErgebnis TestLauf_Ausfuehren(TestLauf& l, const std::vector<std::string>& argumente,
                                     const std::string& programm)
{
    return TestLauf_Warten(TestLauf_Starten(l, argumente, programm));
}

// The log that lza writes to Msg/Morquelin.Txt under the working directory; "" when there is none.
std::string TestLauf_Log(const TestLauf& l)
{
    return lesen(l.arbeit + "/Msg/Morquelin.Txt");
}

std::vector<std::string> TestLauf_Meldungen(const TestLauf& l)
{
    return TestLog_Meldungen(TestLauf_Log(l));
}

std::string TestLauf_Datei(const std::string& pfad)
{
    return lesen(pfad);
}

// Removes the log so the next run's messages stand alone; a missing file is not an error.
void TestLauf_LogLeeren(const TestLauf& l)
{
    std::error_code f;
    fs::remove(l.arbeit + "/Msg/Morquelin.Txt", f);
}

// Fills January 2025 with one Nrd133Bak row per day and one K1 row in Nrd133Kal. It then adds one
// row each to Nrd533Emo, Nrd535Pms, Nrd536Pmz, Nrd530Apg and Nrd532Aem, and rows P1 and P2 to
// Nrd531Apl.
void TestLauf_Werk()
{
    using namespace std::chrono;
    sys_days von = year{2025} / January / 1, bis = year{2025} / January / 31;
    for (sys_days t = von; t <= bis; t += days{1}) {
        year_month_day d{t};
        weekday w{t};
        // iso_encoding numbers Monday as 1 and Sunday as 7.
        int wtg = static_cast<int>(w.iso_encoding());
        // The ISO week is the week of the Thursday of the day's week.
        sys_days donnerstag = t + days{4 - wtg};
        year_month_day dd{donnerstag};
        // 2025-01-01 is a Wednesday whose Thursday is 01-02, one day after January 1, which gives
        // week 1. 2025-01-06 is a Monday whose Thursday is 01-09, eight days in, so 8 / 7 + 1 = 2.
        int woche = static_cast<int>((donnerstag - sys_days{dd.year() / January / 1}).count() / 7 + 1);
        // The day of the year counts from 1, so January 31 gives 31.
        int jtg = static_cast<int>((t - sys_days{d.year() / January / 1}).count() + 1);
        char text[16];
        // Formats the date as yyyymmdd for to_date, for example 20250107.
        std::snprintf(text, sizeof text, "%04d%02u%02u", static_cast<int>(d.year()),
                      static_cast<unsigned>(d.month()), static_cast<unsigned>(d.day()));
        sql("INSERT INTO Nrd133Bak (BakDtm, BakJhr, BakMon, BakTag, BakWch, BakWtg, BakJtg) "
            "VALUES (to_date(?, 'yyyymmdd'), ?, ?, ?, ?, ?, ?)",
            {text, static_cast<int>(d.year()), static_cast<int>(static_cast<unsigned>(d.month())),
             static_cast<int>(static_cast<unsigned>(d.day())), woche, wtg, jtg});
        sql("INSERT INTO Nrd133Kal (KalNum, KalDtm, KalBtp) VALUES ('K1', to_date(?, 'yyyymmdd'), 'A')",
            {text});
    }
    sql("INSERT INTO Nrd533Emo (EmoEmo, EmoTtp, EmoTxt, EmoBeg, EmoEnd, EmoArt, EmoPmo) "
        "VALUES ('TAG', 'A', 'Frueh', 360, 840, 0, 'PT')",
        {});
    sql("INSERT INTO Nrd535Pms (PmsNum, PmsBeg, PmsEnd, PmsInt, PmsPse, PmsBzt, PmsPrz) "
        "VALUES ('P1', 540, 555, 0, 15, 0, 0)",
        {});
    sql("INSERT INTO Nrd536Pmz (PmzPmo, PmzPms, PmzGvo, PmzGbi) VALUES ('PT', 'P1', "
        "to_date('20240101', 'yyyymmdd'), to_date('20261231', 'yyyymmdd'))",
        {});
    sql("INSERT INTO Nrd530Apg (ApgApg, ApgBez) VALUES ('G1', 'Gruppe 1')", {});
    sql("INSERT INTO Nrd532Aem (AemKng, AemApg, AemEmo, AemGvo, AemGbi, AemBez, AemKal) "
        "VALUES (1, 'G1', 'TAG', to_date('20240101', 'yyyymmdd'), NULL, 'TAG', 'K1')",
        {});
    for (const char* apl : {"P1", "P2"})
        sql("INSERT INTO Nrd531Apl (AplApl, AplBez, AplApg) VALUES (?, 'Platz', 'G1')", {apl});
}

void TestLauf_Parameter(int art, int aak, int von, int bis)
{
    // The validity runs from von to bis days relative to today, through add_days on
    // trunc(sysdate()).
    sql("INSERT INTO Nrd591Nzp (NzpAkz, NzpGvn, NzpGbi, NzpAak, NzpAwt, NzpKjh, NzpKmn, NzpKwo, "
        "NzpKtg, NzpAan, NzpVfh, NzpNfh, NzpMrk, NzpAus) VALUES (?, add_days(trunc(sysdate()), ?), "
        "add_days(trunc(sysdate()), ?), ?, 0, 0, 0, 0, 0, 5, 6, 7, 0, 'ALT')",
        {art, von, bis, aak});
}

void TestLauf_AlleParameter(bool art5)
{
    // Kinds 1, 2, 3, 4, 5, 7 and 9 each get aak 1, except kind 5, which gets 0 unless art5 is set.
    for (int art : {1, 2, 3, 4, 5, 7, 9})
        TestLauf_Parameter(art, art != 5 || art5 ? 1 : 0);
}

void TestLauf_Arbeitsgang(const std::string& apk, const std::string& app, int sts)
{
    // Adds the Nrd501Apk row only when that key is missing, so several calls for one apk each add
    // only their Nrd504App row.
    if (TestDb_Wert("SELECT count(*) FROM Nrd501Apk WHERE ApkApk = ?", {apk}) == "0")
        sql("INSERT INTO Nrd501Apk (ApkApk, ApkTnr, ApkBz1) VALUES (?, 'T-1', 'Teil')", {apk});
    sql("INSERT INTO Nrd504App (AppApk, AppApp, AppBz1, AppSts) VALUES (?, ?, 'Gang', ?)",
        {apk, app, sts});
}

void TestLauf_Meldung(int bnr, int lfn, const std::string& apl, const std::string& apk,
                      const std::string& app, const std::string& zeit, const std::string& msk,
                      const std::string& ubg, const std::string& objtyp)
{
    // KeyDat and KeyUhr both receive the full timestamp, and an empty ubg is stored as NULL rather
    // than ''.
    sql("INSERT INTO Nrd560Mel (KeyBnr, KeyLfn, ObjTyp, KeyPnr, KeyApl, KeyApk, KeyApp, KeyDat, "
        "KeyUhr, KeySek, KeyUbg, MelMsk, MelFcd, MelDat) VALUES (?, ?, ?, '        ', ?, ?, ?, "
        "to_date(?, 'yyyymmddHH24MISS'), to_date(?, 'yyyymmddHH24MISS'), '00', ?, ?, 'A01', "
        "sysdate())",
        {bnr, lfn, objtyp, apl, apk, app, zeit, zeit, ubg.empty() ? TestWert(nullptr) : TestWert(ubg),
         msk});
}

void TestLauf_Arbeitstag(int bnr, const std::string& apl, const std::string& apk,
                         const std::string& app, const std::string& tag)
{
    // Four rows for one bnr, numbered 1 to 4, on the given day: AB at 07:00, AU at 08:00 with ubg
    // 0815, AW at 08:30 and AE at 10:00.
    TestLauf_Meldung(bnr, 1, apl, apk, app, tag + "070000", "AB");
    TestLauf_Meldung(bnr, 2, apl, apk, app, tag + "080000", "AU", "0815");
    TestLauf_Meldung(bnr, 3, apl, apk, app, tag + "083000", "AW");
    TestLauf_Meldung(bnr, 4, apl, apk, app, tag + "100000", "AE");
}

void TestLauf_VieleObjekte(bool merker, int n, bool parameter)
{
    TestLauf_Werk();
    if (parameter)
        TestLauf_AlleParameter();
    // Objects are K-000, K-001 and so on. Each gets full days on P1 from 6 to 8 January 2025 with
    // bnr 100*i + t. Every fourth object also gets 10 January on P2 with bnr 100*i + 50, so i = 4
    // uses 400, 401, 402 and 450.
    for (int i = 0; i < n; ++i) {
        char apk[16];
        std::snprintf(apk, sizeof apk, "K-%03d", i);
        TestLauf_Arbeitsgang(apk, "00010");
        for (int t = 0; t < 3; ++t)
            TestLauf_Arbeitstag(100 * i + t, "P1", apk, "00010", "2025010" + std::to_string(6 + t));
        if (i % 4 == 0)
            TestLauf_Arbeitstag(100 * i + 50, "P2", apk, "00010", "20250110");
        if (merker) {
            TestLauf_Merker("P1", apk, "00010");
            if (i % 4 == 0)
                TestLauf_Merker("P2", apk, "00010");
        }
    }
}

void TestLauf_Merker(const std::string& apl, const std::string& apk, const std::string& app,
                     const std::string& pnr, int bnr, const std::string& kng, const std::string& mdt)
{
    // mdt must be a 14-digit timestamp matching yyyymmddHH24MISS.
    sql("INSERT INTO Nrd563Mrk (MrkKng, MrkApl, MrkApk, MrkApp, MrkPnr, MrkBnr, MrkObj, MrkMdt, "
        "MrkDat) VALUES (?, ?, ?, ?, ?, ?, 'M_A', to_date(?, 'yyyymmddHH24MISS'), sysdate())",
        {kng, apl, apk, app, pnr, bnr, mdt});
}

void TestLauf_Fehlerzeile(const std::string& apk, const std::string& app, const std::string& ber,
                          const std::string& fun)
{
    sql("INSERT INTO Nrd554Err (ErrEdt, ErrBer, ErrApl, ErrApk, ErrApp, ErrFnr, ErrBnr, ErrFun, "
        "ErrDat, ErrObj) VALUES (to_date('20250105101010', 'yyyymmddHH24MISS'), ?, 'P1', ?, ?, "
        "7011, 0, ?, sysdate(), 'M_A')",
        {ber, apk, app, fun});
}

void TestLauf_AlterSatz(int sa, const std::string& apl, const std::string& apk,
                        const std::string& app, const std::string& dtm)
{
    // dtm sets both NzaDtm and NzaEdt.
    sql("INSERT INTO Nrd590Nza (NzaSa, NzaApl, NzaApk, NzaApp, NzaPnr, NzaDtm, NzaEdt, NzaNza, "
        "NzaBzA, NzaErf) VALUES (?, ?, ?, ?, '        ', to_date(?, 'yyyymmddHH24MISS'), "
        "to_date(?, 'yyyymmddHH24MISS'), 1.0, 1.0, 'ALT')",
        {sa, apl, apk, app, dtm, dtm});
}

// Joins each row's values with '|' and sorts the lines, so comparisons do not depend on row order;
// NULL appears as the text NULL.
std::vector<std::string> TestLauf_Zeilen(const std::string& select)
{
    std::vector<std::string> aus;
    for (const auto& z : TestDb_Abfrage(select)) {
        std::string s;
        for (std::size_t i = 0; i < z.size(); ++i)
            s += (i ? "|" : "") + z[i];
        aus.push_back(s);
    }
    std::sort(aus.begin(), aus.end());
    return aus;
}

// A snapshot of every table's rows, keyed by table name, for comparing the database before and
// after a run. On SQLite every table in sqlite_master is listed, lza_probe included. On PostgreSQL
// only base tables of public and ndsystem are listed, as schema.table.
std::map<std::string, std::vector<std::string>> TestLauf_Bestand(Backend b)
{
    std::map<std::string, std::vector<std::string>> bestand;
    auto tabellen = TestDb_Abfrage(
        b == Backend::SQLite
            ? "SELECT name FROM sqlite_master WHERE type = 'table'"
            : "SELECT table_schema || '.' || table_name FROM information_schema.tables "
              "WHERE table_schema IN ('public', 'ndsystem') AND table_type = 'BASE TABLE'");
    for (const auto& t : tabellen)
        bestand[t[0]] = TestLauf_Zeilen("SELECT * FROM " + t[0]);
    return bestand;
}

void LaufTest::SetUp()
{
    DbTest::SetUp();
    // Stops when DbTest::SetUp skipped or failed fatally, because an ASSERT inside it only
    // returned from that function.
    if (IsSkipped() || HasFatalFailure())
        return;
    ASSERT_TRUE(fs::exists(std::string(LZA_BINARY_DIR) + "/lza"))
        << "build lza first: ninja -C " << LZA_BINARY_DIR << " lza";
    ASSERT_EQ(TestLauf_Anlegen(lauf), "");
    ASSERT_EQ(TestLauf_Konfigurieren(lauf, GetParam()), "");
}

void LaufTest::TearDown()
{
    TestLauf_Entfernen(lauf);
}

// Sets up a second state within one test: a new database, the configuration again because the
// SQLite file changed, and an empty log.
void LaufTest::Frisch()
{
    ASSERT_EQ(TestDb_Frisch(GetParam()), "");
    ASSERT_EQ(TestLauf_Konfigurieren(lauf, GetParam()), "");
    TestLauf_LogLeeren(lauf);
}

// Expects a clean run: a normal exit, code 0, and nothing on stdout or stderr. The result is
// returned either way for further checks.
TestLaufErgebnis LaufTest::Laufen(const std::vector<std::string>& argumente)
{
    TestLaufErgebnis e = TestLauf_Ausfuehren(lauf, argumente);
    EXPECT_TRUE(e.beendet) << "signal " << e.signal << (e.zeitUeberschritten ? ", timed out" : "")
                           << "\nstderr: " << e.fehler;
    EXPECT_EQ(e.code, 0) << "stderr: " << e.fehler;
    // With a log it can write, a run prints nothing.
    EXPECT_EQ(e.aus, "");
    EXPECT_EQ(e.fehler, "");
    return e;
}
