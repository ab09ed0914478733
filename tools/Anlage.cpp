// The loader of plant data for the demo and the benchmark.
//
// Everything goes through the session of the run, so one loader serves both
// backends; all rows of a load form one transaction (Anlage_Ende commits it),
// which keeps a large load fast. Dates are passed as 'yyyymmdd' texts and
// converted by the statements. The calendar tables are written by their
// unqualified names: on SQLite the NdSystem name is a second attachment of
// the same file, and one transaction cannot write through both.
#include "tools/Anlage.h"

#include <cstdio>
#include <ctime>
#include <map>
#include <memory>
#include <vector>

#include "sql/Kalender.h"
#include "sql/Sitzung.h"
#include "sql/Status.h"

namespace {

// The first failing status of the load, kept once set; Anlage_Ende then rolls back instead of
// committing.
int32_t g_fehler = 0;

// The statement of a text, which the cache keeps: a caller may hand over a
// text it built.
const sql::Anweisung& anweisung(const char* text)
{
    // Keyed by the text itself. Map nodes never move, so the key's c_str, which the statement is
    // built on, stays valid as long as the cache does.
    static std::map<std::string, std::unique_ptr<sql::Anweisung>> cache;
    auto [eintrag, neu] = cache.try_emplace(text);
    // A repeated text reuses its statement, so a text built afresh on each call, as in
    // Anlage_Belegt, adds one entry per distinct text.
    if (neu)
        eintrag->second = std::make_unique<sql::Anweisung>(sql::Anweisung{"Anlage", eintrag->first.c_str()});
    return *eintrag->second;
}

// Every table the building blocks write: the name as the schema files give
// it, and as the statements write it.
struct Tabelle {
    const char *name, *inAnweisung;
};
// The first name is the one reported through `belegt` and `unlesbar`; the second, unqualified, is
// what the SELECTs of Anlage_Belegt use.
const Tabelle kTabellen[] = {
    {"NdSystem.Nrd133Bak", "Nrd133Bak"}, {"NdSystem.Nrd133Kal", "Nrd133Kal"}, {"Nrd533Emo", "Nrd533Emo"},
    {"Nrd535Pms", "Nrd535Pms"},          {"Nrd536Pmz", "Nrd536Pmz"},          {"Nrd530Apg", "Nrd530Apg"},
    {"Nrd532Aem", "Nrd532Aem"},          {"Nrd531Apl", "Nrd531Apl"},          {"Nrd501Apk", "Nrd501Apk"},
    {"Nrd504App", "Nrd504App"},          {"Nrd591Nzp", "Nrd591Nzp"},          {"Nrd560Mel", "Nrd560Mel"},
    {"Nrd563Mrk", "Nrd563Mrk"},
};

int64_t tageSeit1970(Tag t)
{
    return sql::Kalender_Tage(t.jahr, t.monat, t.tag);
}

// The ISO week of a day.
int isoWoche(Tag t)
{
    int wtag = Tag_Wochentag(t);
    Tag donnerstag = Tag_Plus(t, 4 - wtag);  // the week's Thursday decides its year
    int64_t erster = tageSeit1970(Tag{donnerstag.jahr, 1, 1});
    // Example: 2021-01-01 is a Friday (5), so its Thursday is 2020-12-31. That day lies 365 days
    // after 2020-01-01, and 365 / 7 + 1 gives week 53 of 2020.
    return static_cast<int>((tageSeit1970(donnerstag) - erster) / 7 + 1);
}

}  // namespace

Tag Tag_Heute()
{
    std::time_t jetzt = std::time(nullptr);
    std::tm lt{};
    // localtime_r uses the process's time zone, so the day changes at local midnight.
    localtime_r(&jetzt, &lt);
    return Tag{lt.tm_year + 1900, lt.tm_mon + 1, lt.tm_mday};
}

Tag Tag_Plus(Tag t, int n)
{
    Tag e;
    // Works on the day count, so month ends, year ends and leap days come out of Kalender_Datum,
    // and n may be negative.
    sql::Kalender_Datum(tageSeit1970(t) + n, e.jahr, e.monat, e.tag);
    return e;
}

std::string Tag_Text(Tag t)
{
    char s[16];
    // Zero-padded 'yyyymmdd', as to_date(?, 'yyyymmdd') in the statements expects; 2024-03-01
    // gives "20240301".
    std::snprintf(s, sizeof s, "%04d%02d%02d", t.jahr, t.monat, t.tag);
    return s;
}

int Tag_Wochentag(Tag t)
{
    // Day 0 gives (0 + 3) % 7 = 3, returned as 4, Thursday. A day before 1970 gives a negative
    // remainder, which is moved into 0..6 first.
    int64_t w = (tageSeit1970(t) + 3) % 7;  // 1970-01-01 was a Thursday
    return static_cast<int>(w < 0 ? w + 7 : w) + 1;
}

int32_t Anlage_Sql(const char* text, std::initializer_list<std::string> werte)
{
    sql::Sitzung* s = sql::Aktuell();
    if (!s)
        return sql::kNichtVerbunden;
    sql::Werte w;
    for (const std::string& v : werte) {
        // An empty string is bound as NULL, never as an empty text, so callers pass "" for an
        // absent value.
        if (v.empty())
            w.null();
        else
            w.text(v);
    }
    int32_t st = s->ausfuehren(anweisung(text), w, nullptr, nullptr);
    // Only the first failure is printed and kept. Later statements still run, but the whole load
    // is rolled back anyway.
    if (st != 0 && g_fehler == 0) {
        g_fehler = st;
        std::fprintf(stderr, "loading failed with %d: %s\n", st, text);
    }
    return st;
}

int32_t Anlage_Ende()
{
    sql::Sitzung* s = sql::Aktuell();
    if (!s)
        return sql::kNichtVerbunden;
    if (g_fehler != 0) {
        s->zuruecknehmen();
        return g_fehler;
    }
    return s->festschreiben();
}

int32_t Anlage_Belegt(std::vector<std::string>& belegt, std::string& unlesbar)
{
    belegt.clear();
    unlesbar.clear();
    sql::Sitzung* s = sql::Aktuell();
    if (!s)
        return sql::kNichtVerbunden;
    for (const Tabelle& t : kTabellen) {
        // LIMIT 1 reads at most one row, which is enough to tell an empty table from a filled one.
        std::string text = std::string("SELECT 1 FROM ") + t.inAnweisung + " LIMIT 1";
        sql::Werte zeilen;
        std::size_t spalten = 0;
        int32_t st = s->ausfuehren(anweisung(text.c_str()), sql::Werte{}, &zeilen, &spalten);
        // Only a negative status counts as unreadable, and it stops the scan before the remaining
        // tables.
        if (st < 0) {
            unlesbar = t.name;
            return st;
        }
        if (zeilen.anzahl() > 0)
            belegt.push_back(t.name);
    }
    return 0;
}

void Anlage_Kalender(Tag von, int tage)
{
    for (int i = 0; i < tage; ++i) {
        Tag t = Tag_Plus(von, i);
        std::string d = Tag_Text(t);
        // Day of the year counted from 1: 2024-03-01 lies 60 days after 2024-01-01, so BakJtg is
        // 61.
        int jtg = static_cast<int>(tageSeit1970(t) - tageSeit1970(Tag{t.jahr, 1, 1}) + 1);
        Anlage_Sql("INSERT INTO Nrd133Bak (BakDtm, BakJhr, BakMon, BakTag, BakWch, BakWtg, "
                   "BakJtg) VALUES (to_date(?, 'yyyymmdd'), ?, ?, ?, ?, ?, ?)",
                   {d, std::to_string(t.jahr), std::to_string(t.monat), std::to_string(t.tag),
                    std::to_string(isoWoche(t)), std::to_string(Tag_Wochentag(t)), std::to_string(jtg)});
        Anlage_Sql("INSERT INTO Nrd133Kal (KalNum, KalDtm, KalBtp) VALUES ('K1', "
                   "to_date(?, 'yyyymmdd'), ?)",
                   {d, Tag_Wochentag(t) <= 5 ? "A" : "W"});
    }
}

void Anlage_Schichtmodelle(Tag ab)
{
    struct Zeile {
        const char *emo, *txt, *pmo;
        int beg, end;
    } const schichten[] = {{"TAG", "Frueh", "PT", 360, 840}, {"NACHT", "Nacht", "PN", 1320, 360}};
    for (const Zeile& s : schichten) {
        Anlage_Sql("INSERT INTO Nrd533Emo (EmoEmo, EmoTtp, EmoTxt, EmoBeg, EmoEnd, EmoArt, EmoPmo) "
                   "VALUES (?, 'A', ?, ?, ?, 0, ?)",
                   {s.emo, s.txt, std::to_string(s.beg), std::to_string(s.end), s.pmo});
    }
    struct Pause {
        const char *pmo, *pms;
        int beg, end;
    } const pausen[] = {
        {"PT", "P1", 540, 555}, {"PT", "P2", 720, 750}, {"PN", "P3", 1380, 1410}, {"PN", "P4", 120, 150}};
    for (const Pause& p : pausen) {
        // PmsPse is the break's length in minutes, end minus begin: 555 - 540 = 15 for P1.
        Anlage_Sql("INSERT INTO Nrd535Pms (PmsNum, PmsBeg, PmsEnd, PmsInt, PmsPse, PmsBzt, PmsPrz) "
                   "VALUES (?, ?, ?, 0, ?, 0, 0)",
                   {p.pms, std::to_string(p.beg), std::to_string(p.end), std::to_string(p.end - p.beg)});
        // Each break is tied to its model from `ab` for 3 * 366 = 1098 days.
        Anlage_Sql("INSERT INTO Nrd536Pmz (PmzPmo, PmzPms, PmzGvo, PmzGbi) VALUES (?, ?, "
                   "to_date(?, 'yyyymmdd'), to_date(?, 'yyyymmdd'))",
                   {p.pmo, p.pms, Tag_Text(ab), Tag_Text(Tag_Plus(ab, 3 * 366))});
    }
}

namespace {

void zuordnung(int kng, const std::string& apg, const std::string& emo, Tag ab)
{
    // The assignment is open-ended (AemGbi NULL) on calendar K1. AemKng is 1 for a group and 2 for
    // a place, and the model name is also written as AemBez.
    Anlage_Sql("INSERT INTO Nrd532Aem (AemKng, AemApg, AemEmo, AemGvo, AemGbi, AemBez, AemKal) "
               "VALUES (?, ?, ?, to_date(?, 'yyyymmdd'), NULL, ?, 'K1')",
               {std::to_string(kng), apg, emo, Tag_Text(ab), emo});
}

}  // namespace

void Anlage_Gruppe(const std::string& apg, const std::string& bez, const std::string& emo, Tag ab)
{
    Anlage_Sql("INSERT INTO Nrd530Apg (ApgApg, ApgBez) VALUES (?, ?)", {apg, bez});
    zuordnung(1, apg, emo, ab);
}

void Anlage_Platz(const std::string& apl, const std::string& bez, const std::string& apg,
                  const std::string& emo, Tag ab)
{
    Anlage_Sql("INSERT INTO Nrd531Apl (AplApl, AplBez, AplApg) VALUES (?, ?, ?)", {apl, bez, apg});
    if (!emo.empty())
        zuordnung(2, apl, emo, ab);
}

void Anlage_Auftrag(const std::string& apk, const std::string& tnr, const std::string& bez)
{
    Anlage_Sql("INSERT INTO Nrd501Apk (ApkApk, ApkTnr, ApkBz1) VALUES (?, ?, ?)", {apk, tnr, bez});
}

void Anlage_Arbeitsgang(const std::string& apk, const std::string& app, const std::string& bez,
                        int sts)
{
    Anlage_Sql("INSERT INTO Nrd504App (AppApk, AppApp, AppBz1, AppSts) VALUES (?, ?, ?, ?)",
               {apk, app, bez, std::to_string(sts)});
}

void Anlage_Parameter(bool art5)
{
    Tag heute = Tag_Heute();
    // Covers kinds 1 to 5, 7 and 9, each valid from 366 days ago to 366 days ahead. NzpAak is "1"
    // for every kind except 5, which follows `art5`.
    for (int art : {1, 2, 3, 4, 5, 7, 9}) {
        Anlage_Sql("INSERT INTO Nrd591Nzp (NzpAkz, NzpGvn, NzpGbi, NzpAak, NzpMrk, NzpAan, NzpVfh, "
                   "NzpNfh) VALUES (?, to_date(?, 'yyyymmdd'), to_date(?, 'yyyymmdd'), ?, 0, 0, 0, 0)",
                   {std::to_string(art), Tag_Text(Tag_Plus(heute, -366)),
                    Tag_Text(Tag_Plus(heute, 366)), art != 5 || art5 ? "1" : "0"});
    }
}

void Anlage_Meldung(int32_t bnr, int32_t lfn, const std::string& apl, const std::string& apk,
                    const std::string& app, Tag t, const std::string& uhr, const std::string& msk,
                    const std::string& ubg)
{
    // Date and time form one 'yyyymmddHH24MISS' text bound to both KeyDat and KeyUhr. The person
    // number is eight spaces and MelDat is the insert time, and an empty `ubg` becomes NULL.
    std::string zeit = Tag_Text(t) + uhr;
    Anlage_Sql("INSERT INTO Nrd560Mel (KeyBnr, KeyLfn, ObjTyp, KeyPnr, KeyApl, KeyApk, KeyApp, KeyDat, "
               "KeyUhr, KeySek, KeyUbg, MelMsk, MelFcd, MelDat) VALUES (?, ?, 'M_A', '        ', ?, ?, "
               "?, to_date(?, 'yyyymmddHH24MISS'), to_date(?, 'yyyymmddHH24MISS'), '00', ?, ?, 'A01', "
               "sysdate())",
               {std::to_string(bnr), std::to_string(lfn), apl, apk, app, zeit, zeit, ubg, msk});
}

void Anlage_Merker(const std::string& apl, const std::string& apk, const std::string& app)
{
    // Both MrkMdt and MrkDat take the database's current time.
    Anlage_Sql("INSERT INTO Nrd563Mrk (MrkKng, MrkApl, MrkApk, MrkApp, MrkPnr, MrkBnr, MrkObj, MrkMdt, "
               "MrkDat) VALUES ('LZA', ?, ?, ?, '00000000', 0, 'M_A', sysdate(), sysdate())",
               {apl, apk, app});
}
