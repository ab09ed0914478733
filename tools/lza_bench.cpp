// lza-bench: the evaluation's speed on a synthetic plant.
//
//   lza-bench [--objekte N] [--tage T] [--faktor F] [--wiederholen W] [--seed S]
//             [--halbe] LOGIN PASSWORD SERVICE
//
// Loads a deterministic plant into an empty database (the schema applied):
// N order operations, each booked at one of N/5 work places (at least 4) in
// two groups with a day shift model, with T calendar days of booking messages
// (setup, work, an interruption, on working days); with --faktor F the
// booking messages and evaluation records also hold F times as many rows of
// other objects outside the range. Then it runs a range evaluation over the N
// operations in this process, and, for comparison, as many bare one-row
// inserts on a scratch table as the evaluation made writes, each committed on
// its own; both W times in turn (default 3). It prints the medians: objects
// and rows written per second, the ratio of the two times, and the process's
// peak memory. With --halbe it then evaluates the range once more as two
// processes at once, each with a session of its own over one half, as two
// installations on one database would, and prints how long the two ran side
// by side. (No configuration folder is reached from the benchmark's working
// folder, so no turn of an installation keeps the two apart; only the turn of
// each order operation does.)
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "base/Msg.h"
#include "db/DbDb.h"
#include "main/Lza_Ermitteln.h"
#include "sql/Sitzung.h"
#include "tools/Anlage.h"

namespace {

using Uhr = std::chrono::steady_clock;

double sekunden(Uhr::time_point a, Uhr::time_point b)
{
    return std::chrono::duration<double>(b - a).count();
}

std::string hhmmss(int minuten)
{
    char s[8];
    std::snprintf(s, sizeof s, "%02d%02d00", (minuten / 60) % 100, (minuten % 60 + 60) % 60);
    return s;
}

struct Plan {
    int objekte = 50;
    int tage = 14;
    int faktor = 0;
    int wiederholen = 3;
    unsigned seed = 1;
    bool halbe = false;
};

// The order of operation i ("B000000", ...).
std::string auftrag(int i)
{
    char apk[16];
    std::snprintf(apk, sizeof apk, "B%06d", i);
    return apk;
}

// Seconds of the monotonic clock, which all processes of the machine share.
double jetzt()
{
    return std::chrono::duration<double>(Uhr::now().time_since_epoch()).count();
}

// The range evaluated by two processes at once, one half each. Each child
// connects anew (a session is never shared across fork) and reports the
// begin and end of its run through a pipe. Returns false when a child failed.
bool halbeParallel(const Plan& p, const char* login, const char* passwort, const char* dienst,
                   double einProzess)
{
    int mitte = p.objekte / 2;
    const std::string grenzen[2][2] = {{auftrag(0), auftrag(mitte - 1)},
                                       {auftrag(mitte), auftrag(p.objekte - 1)}};
    int rohr[2];
    if (::pipe(rohr) != 0)
        return false;
    sql::Trennen();
    pid_t kinder[2];
    double beginn = jetzt();
    for (int k = 0; k < 2; ++k) {
        kinder[k] = ::fork();
        if (kinder[k] == 0) {
            ::close(rohr[0]);
            double zeiten[3] = {static_cast<double>(k), jetzt(), 0};
            if (Db_Verbinden(login, passwort, dienst) != 0)
                ::_exit(1);
            const char* args[] = {"lza", grenzen[k][0].c_str(), "00000", grenzen[k][1].c_str(),
                                  "99999", "BENCH"};
            Lza_Verarbeiten(6, args);
            zeiten[2] = jetzt();
            bool ok = ::write(rohr[1], zeiten, sizeof zeiten) == static_cast<ssize_t>(sizeof zeiten);
            ::_exit(ok ? 0 : 1);
        }
    }
    ::close(rohr[1]);
    double von[2] = {0, 0}, bis[2] = {0, 0};
    double zeiten[3];
    while (::read(rohr[0], zeiten, sizeof zeiten) == static_cast<ssize_t>(sizeof zeiten)) {
        int k = static_cast<int>(zeiten[0]) & 1;
        von[k] = zeiten[1];
        bis[k] = zeiten[2];
    }
    ::close(rohr[0]);
    bool ok = true;
    for (pid_t kind : kinder) {
        int status = 0;
        ok = ::waitpid(kind, &status, 0) == kind && WIFEXITED(status) && WEXITSTATUS(status) == 0 && ok;
    }
    double ende = jetzt();
    double zusammen = std::min(bis[0], bis[1]) - std::max(von[0], von[1]);
    std::printf("two halves at once %.3f s (one process over all: %.3f s, %.2f x); halves %.3f s and "
                "%.3f s, side by side for %.3f s\n",
                ende - beginn, einProzess, (ende - beginn) > 0 ? einProzess / (ende - beginn) : 0.0,
                bis[0] - von[0], bis[1] - von[1], zusammen > 0 ? zusammen : 0.0);
    return ok;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

// The messages of one object on one working day: setup, work with one
// interruption, a jitter of a few minutes drawn from the generator.
void tagesMeldungen(std::mt19937& zufall, int32_t bnr, const std::string& apl, const std::string& apk,
                    Tag t)
{
    std::uniform_int_distribution<int> jitter(0, 9);
    int rb = 365 + jitter(zufall), re = rb + 20 + jitter(zufall), au = 580 + jitter(zufall) * 3;
    int aw = au + 10 + jitter(zufall), ae = 820 + jitter(zufall);
    struct M {
        int minute;
        const char* art;
        const char* ubg;
    } const meldungen[] = {{rb, "RB", ""},  {re, "RE", ""},   {re, "AB", ""},
                           {au, "AU", "0815"}, {aw, "AW", ""}, {ae, "AE", ""}};
    int32_t lfn = 0;
    for (const M& m : meldungen)
        Anlage_Meldung(bnr, ++lfn, apl, apk, "0010", t, hhmmss(m.minute), m.art, m.ubg);
}

int32_t laden(const Plan& p, Tag erster)
{
    std::mt19937 zufall(p.seed);
    Tag kalender = Tag_Plus(erster, -40);
    Anlage_Kalender(kalender, p.tage + 400);
    Anlage_Schichtmodelle(kalender);
    Anlage_Gruppe("G1", "Gruppe 1", "TAG", kalender);
    Anlage_Gruppe("G2", "Gruppe 2", "TAG", kalender);
    int plaetze = p.objekte / 5 < 4 ? 4 : p.objekte / 5;
    std::vector<std::string> apl;
    for (int i = 0; i < plaetze; ++i) {
        char n[16];
        std::snprintf(n, sizeof n, "P%05d", i);
        apl.push_back(n);
        Anlage_Platz(n, n, i % 2 ? "G2" : "G1", i % 3 == 0 ? "TAG" : "", kalender);
    }
    Anlage_Parameter(true);
    int32_t bnr = 0;
    auto objekt = [&](const std::string& apk, const std::string& platz) {
        Anlage_Auftrag(apk, "T-" + apk, apk);
        Anlage_Arbeitsgang(apk, "0010", apk, 0);
        for (int d = 0; d < p.tage; ++d) {
            Tag t = Tag_Plus(erster, d);
            if (Tag_Wochentag(t) <= 5)
                tagesMeldungen(zufall, ++bnr, platz, apk, t);
        }
    };
    for (int i = 0; i < p.objekte; ++i)
        objekt(auftrag(i), apl[static_cast<std::size_t>(i) % apl.size()]);
    // Rows of other objects, outside the range ("Z" orders at the same work
    // places): messages and records, each statement writing the rows of all
    // these objects for one day and one message, numbered by a recursive
    // query so that the load stays quick on every backend.
    int andere = p.objekte * p.faktor;
    if (andere > 0) {
        std::string n = std::to_string(andere - 1), pl = std::to_string(plaetze);
        for (int d = 0; d < p.tage; ++d) {
            Tag t = Tag_Plus(erster, d);
            if (Tag_Wochentag(t) > 5)
                continue;
            std::string tag = Tag_Text(t);
            const char* arten[] = {"RB", "RE", "AB", "AU", "AW", "AE"};
            const char* zeiten[] = {"060500", "063000", "063000", "094000", "100000", "134500"};
            for (int k = 0; k < 6; ++k) {
                Anlage_Sql("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < CAST(? AS INTEGER)) "
                           "INSERT INTO Nrd560Mel (KeyBnr, KeyLfn, ObjTyp, KeyPnr, KeyApl, KeyApk, KeyApp, "
                           "KeyDat, KeyUhr, KeySek, MelMsk, MelFcd) SELECT ?, i, 'M_A', '        ', "
                           "'P' || substr(CAST(100000 + i % CAST(? AS INTEGER) AS TEXT), 2), 'Z' || CAST(1000000 + i AS TEXT), "
                           "'0010', to_date(?, 'yyyymmddHH24MISS'), to_date(?, 'yyyymmddHH24MISS'), '00', ?, "
                           "'A01' FROM n",
                           {n, std::to_string(1000000 + d * 10 + k), pl, tag + zeiten[k], tag + zeiten[k],
                            arten[k]});
            }
            Anlage_Sql("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < CAST(? AS INTEGER)) "
                       "INSERT INTO Nrd590Nza (NzaSa, NzaApl, NzaApk, NzaApp, NzaPnr, NzaDtm, NzaEdt, NzaNza, "
                       "NzaErf) SELECT 4, 'P' || substr(CAST(100000 + i % CAST(? AS INTEGER) AS TEXT), 2), "
                       "'Z' || CAST(1000000 + i AS TEXT), '0010', 'Frueh', to_date(?, 'yyyymmddHH24MISS'), "
                       "to_date(?, 'yyyymmddHH24MISS'), 420.0, 'Quivar' FROM n",
                       {n, pl, tag + "060000", tag + "140000"});
        }
    }
    return Anlage_Ende();
}

// CPU seconds (user and system) the process has used.
double cpu()
{
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return r.ru_utime.tv_sec + r.ru_stime.tv_sec + (r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1e6;
}

// The process's peak resident memory (VmHWM) in MiB; spitzeZuruecksetzen
// starts it anew from the current size, so that the load does not count.
long spitzeMiB()
{
    std::FILE* f = std::fopen("/proc/self/status", "r");
    long kib = 0;
    char zeile[256];
    while (f && std::fgets(zeile, sizeof zeile, f)) {
        if (std::strncmp(zeile, "VmHWM:", 6) == 0)
            kib = std::atol(zeile + 6);
    }
    if (f)
        std::fclose(f);
    return kib / 1024;
}

void spitzeZuruecksetzen()
{
    if (std::FILE* f = std::fopen("/proc/self/clear_refs", "w")) {
        std::fputs("5", f);
        std::fclose(f);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    Plan p;
    std::vector<const char*> frei;
    for (int i = 1; i < argc; ++i) {
        auto zahl = [&](int& ziel) {
            if (i + 1 < argc)
                ziel = std::atoi(argv[++i]);
        };
        if (std::strcmp(argv[i], "--objekte") == 0)
            zahl(p.objekte);
        else if (std::strcmp(argv[i], "--tage") == 0)
            zahl(p.tage);
        else if (std::strcmp(argv[i], "--faktor") == 0)
            zahl(p.faktor);
        else if (std::strcmp(argv[i], "--wiederholen") == 0)
            zahl(p.wiederholen);
        else if (std::strcmp(argv[i], "--seed") == 0) {
            int s = 1;
            zahl(s);
            p.seed = static_cast<unsigned>(s);
        } else if (std::strcmp(argv[i], "--halbe") == 0)
            p.halbe = true;
        else
            frei.push_back(argv[i]);
    }
    if (frei.size() != 3) {
        std::fprintf(stderr,
                     "usage: lza-bench [--objekte N] [--tage T] [--faktor F] [--wiederholen W] "
                     "[--seed S] [--halbe] LOGIN PASSWORD SERVICE\n");
        return 2;
    }
    if (Db_Verbinden(frei[0], frei[1], frei[2]) != 0) {
        std::fprintf(stderr, "lza-bench: connect failed\n");
        return 1;
    }
    // The plant's messages end last week, so every interval is closed.
    Tag erster = Tag_Plus(Tag_Heute(), -(p.tage + 7));
    auto t0 = Uhr::now();
    if (laden(p, erster) != 0)
        return 1;
    // Steady state before measuring: the load written out of the journal, and
    // on PostgreSQL the statistics its autovacuum would gather. A statement the
    // backend does not know simply fails.
    {
        sql::Werte keine;
        const sql::Anweisung schritte[] = {{"Bench", "PRAGMA wal_checkpoint(TRUNCATE)"},
                                           {"Bench", "ANALYZE"},
                                           {"Bench", "CHECKPOINT"}};
        bool pg = std::strncmp(frei[2], "sqlite:", 7) != 0;
        for (const sql::Anweisung& a : schritte) {
            if (pg || std::strcmp(a.text, "ANALYZE") != 0)
                sql::Aktuell()->ausfuehren(a, keine, nullptr, nullptr);
        }
    }
    auto t1 = Uhr::now();
    long spitzeLaden = spitzeMiB();
    spitzeZuruecksetzen();

    Msg_Init(7, "lza-bench.log");
    sql::Sitzung* s = sql::Aktuell();
    const sql::Anweisung anlegen{"Bench", "CREATE TABLE lza_bench (k integer NOT NULL PRIMARY KEY, t "
                                          "varchar(20))"};
    const sql::Anweisung einfuegen{"Bench", "INSERT INTO lza_bench (k, t) VALUES (?, ?)"};
    const sql::Anweisung leeren{"Bench", "DELETE FROM lza_bench"};
    const sql::Anweisung weg{"Bench", "DROP TABLE lza_bench"};
    sql::Werte keine;
    s->ausfuehren(anlegen, keine, nullptr, nullptr);

    // The evaluation and the bare writes take turns, `wiederholen` times; the
    // medians are reported, so that a passing disturbance of the machine does
    // not decide the figures. Each evaluation repeats the whole range (it
    // deletes what the one before wrote).
    std::vector<double> laeufe, bares, cpuLauf, cpuBare;
    uint64_t schreib = 0, anweis = 0;
    for (int w = 0; w < p.wiederholen; ++w) {
        sql::Zaehler vorher = sql::Sitzung_Zaehler();
        double c1 = cpu();
        auto a = Uhr::now();
        const char* args[] = {"lza", "B000000", "00000", "B999999", "99999", "BENCH"};
        Lza_Verarbeiten(6, args);
        laeufe.push_back(sekunden(a, Uhr::now()));
        cpuLauf.push_back(cpu() - c1);
        schreib = sql::Sitzung_Zaehler().schreibvorgaenge - vorher.schreibvorgaenge;
        anweis = sql::Sitzung_Zaehler().anweisungen - vorher.anweisungen;

        // As many bare one-row writes, each committed on its own.
        s->schreiben(leeren, keine);
        double c3 = cpu();
        auto b = Uhr::now();
        for (uint64_t i = 0; i < schreib; ++i) {
            sql::Werte v;
            v.ganz(static_cast<int64_t>(i));
            v.text("bare write");
            if (s->schreiben(einfuegen, v) != 0) {
                std::fprintf(stderr, "lza-bench: bare write failed\n");
                return 1;
            }
        }
        bares.push_back(sekunden(b, Uhr::now()));
        cpuBare.push_back(cpu() - c3);
    }
    s->ausfuehren(weg, keine, nullptr, nullptr);

    double lauf = median(laeufe), bare = median(bares);
    std::printf("service            %s\n", frei[2]);
    std::printf("plant              %d operations, %d days, %d x other rows, seed %u (loaded in %.1f s)\n",
                p.objekte, p.tage, p.faktor, p.seed, sekunden(t0, t1));
    std::printf("evaluation         %.3f s (%.3f s CPU), %.1f objects/s, %.4f s per object "
                "(median of %d)\n",
                lauf, median(cpuLauf), p.objekte / lauf, lauf / p.objekte, p.wiederholen);
    std::printf("writes             %llu (%.0f rows written/s), %llu statements in all\n",
                static_cast<unsigned long long>(schreib), schreib / lauf,
                static_cast<unsigned long long>(anweis));
    std::printf("bare writes        %.3f s (%.3f s CPU) for %llu\n", bare, median(cpuBare),
                static_cast<unsigned long long>(schreib));
    std::printf("ratio              %.2f\n", bare > 0 ? lauf / bare : 0.0);
    std::printf("turns              evaluation");
    for (double t : laeufe)
        std::printf(" %.2f", t);
    std::printf(" s, bare writes");
    for (double t : bares)
        std::printf(" %.2f", t);
    std::printf(" s\n");
    std::printf("peak memory        %ld MiB (loading: %ld MiB)\n", spitzeMiB(), spitzeLaden);
    std::fflush(stdout);
    if (p.halbe && !halbeParallel(p, frei[0], frei[1], frei[2], lauf)) {
        std::fprintf(stderr, "lza-bench: a half failed\n");
        return 1;
    }
    return 0;
}
