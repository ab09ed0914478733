// The test plant and the row texts of tests/support/TestAnlage.h.
//
// Calendar numbers come from the C library in UTC (ISO week %V, weekday %u,
// day of the year %j), independent of the process's time zone. Only the
// session layer and the test support are used here, so every isolated test
// build links this file.
#include "support/TestAnlage.h"

#include <cstdio>
#include <string>

namespace {

// The check uses EXPECT rather than ASSERT, so a failing statement marks the test failed but the
// plant set-up goes on; the SQL text is printed with the failure.
void ausfuehren(const std::string& sql, std::initializer_list<TestWert> werte)
{
    int32_t st = TestDb_Sql(sql, werte);
    EXPECT_EQ(st, 0) << sql;
}

// Reads 'yyyymmdd' into tm's conventions, years after 1900 and months from 0. Noon keeps every
// step of 86400 seconds inside the same day.
std::tm tagLesen(const char* tag)
{
    std::tm t{};
    std::sscanf(tag, "%4d%2d%2d", &t.tm_year, &t.tm_mon, &t.tm_mday);
    t.tm_year -= 1900;
    t.tm_mon -= 1;
    t.tm_hour = 12;
    return t;
}

// Calls f(day text, broken-down UTC time) for every day from von to bis.
template <class F>
void tageVonBis(const char* von, const char* bis, F f)
{
    std::tm start = tagLesen(von);
    std::tm ende = tagLesen(bis);
    // The range includes both ends; a bis earlier than von yields no day.
    for (std::time_t t = ::timegm(&start), e = ::timegm(&ende); t <= e; t += 86400) {
        std::tm z{};
        ::gmtime_r(&t, &z);
        // Nine bytes hold the eight digits of 'yyyymmdd' and the terminator.
        char text[9];
        std::strftime(text, sizeof text, "%Y%m%d", &z);
        f(text, z);
    }
}

// strftime formats a single calendar number, which atoi turns into an int. For 12 March 2025, "%V"
// gives 11, "%u" gives 3 (Wednesday), and "%j" gives "071", which atoi reads as 71.
int zahl(const std::tm& z, const char* format)
{
    char text[8];
    std::strftime(text, sizeof text, format, &z);
    return std::atoi(text);
}

// Ganz is an integer column and Zahl a column printed with two decimals. Datum columns are read
// back as text.
enum class Typ { Text, Ganz, Zahl, Datum };

struct Spalte {
    const char* name;
    Typ typ;
};

constexpr Typ T = Typ::Text, G = Typ::Ganz, Z = Typ::Zahl, D = Typ::Datum;

// The order must match the order of the columns in the select list, because zeilen pairs the
// values of each row with these entries by position.
const Spalte kNza[] = {
    {"NzaSa", G},  {"NzaApl", T}, {"NzaApk", T}, {"NzaApp", T}, {"NzaPnr", T}, {"NzaDtm", D},
    {"NzaBeg", G}, {"NzaBbn", G}, {"NzaBln", G}, {"NzaBmk", T}, {"NzaEdt", D}, {"NzaEnd", G},
    {"NzaEbn", G}, {"NzaEln", G}, {"NzaEmk", T}, {"NzaUbg", T}, {"NzaRau", G}, {"NzaVar", G},
    {"Nza00A", G}, {"Nza00U", G}, {"Nza00S", G}, {"NzaEmo", T}, {"NzaWtg", G}, {"NzaJtg", G},
    {"NzaTtp", T}, {"NzaJwo", T}, {"NzaWoc", G}, {"NzaPzm", G}, {"NzaMaz", G}, {"NzaNzr", Z},
    {"NzaBzr", Z}, {"NzaUzr", Z}, {"NzaPzr", Z}, {"NzaRbz", Z}, {"NzaNza", Z}, {"NzaBzA", Z},
    {"NzaUza", Z}, {"NzaPza", Z}, {"NzaAbz", Z}, {"NzaNzu", Z}, {"NzaBzu", Z}, {"NzaPzu", Z},
    {"NzaUbz", Z}, {"NzaSol", Z}, {"NzaIst", Z}, {"NzaPau", Z}, {"NzaRf1", Z}, {"NzaRf2", Z},
    {"NzaRf3", Z}, {"NzaFnr", G}, {"NzaErf", T}, {"NzaGum", Z}, {"NzaAum", Z}, {"NzaTnr", T},
};

const Spalte kMlt[] = {
    {"MltLfn", G}, {"MltObj", T}, {"MltPnr", T}, {"MltApl", T}, {"MltApk", T}, {"MltApp", T},
    {"Mlt00E", T}, {"Mlt00R", T}, {"Mlt00A", T}, {"Mlt00S", T}, {"Mlt00U", T}, {"MltBkg", T},
    {"MltPbe", T}, {"MltArg", T}, {"MltEmo", T}, {"MltTtp", T}, {"MltWoc", G}, {"MltWtg", G},
    {"MltJtg", G}, {"MltJwo", T}, {"MltMdt", D}, {"MltUbg", T},
};

// Builds the select list in table order, wrapping each Datum column in to_char so that it comes
// back as 14 digits.
template <std::size_t N>
std::string auswahl(const Spalte (&spalten)[N])
{
    std::string s;
    for (const Spalte& c : spalten) {
        s += s.empty() ? "" : ", ";
        s += c.typ == Typ::Datum ? std::string("to_char(") + c.name + ", 'yyyymmddHH24MISS')"
                                 : std::string(c.name);
    }
    return s;
}

// "Name=value", or "" for a cleared value.
std::string paar(const Spalte& c, const std::string& wert)
{
    // Drops the three-letter prefix, so "NzaApl" becomes "Apl" and "Nza00A" becomes "00A".
    std::string name = std::string(c.name).substr(3);
    bool null = wert == "NULL";
    std::string text;
    switch (c.typ) {
    case Typ::Text:
    case Typ::Datum:
        if (null)
            return "";
        // A value containing a blank is quoted, so eight blanks show as '        ' and remain
        // visible and distinct from an omitted column.
        text = wert.find(' ') == std::string::npos ? wert : "'" + wert + "'";
        break;
    // A zero integer is omitted, while NULL is kept as "NULL". stoll normalises the digits, so
    // "007" shows as 7.
    case Typ::Ganz:
        if (!null && std::stoll(wert) == 0)
            return "";
        text = null ? wert : std::to_string(std::stoll(wert));
        break;
    // A zero double is omitted. Any other value is printed with two decimals, so "1.5" shows as
    // 1.50; NULL shows as "NULL".
    case Typ::Zahl: {
        if (!null && std::stod(wert) == 0)
            return "";
        char t[40];
        std::snprintf(t, sizeof t, "%.2f", null ? 0.0 : std::stod(wert));
        text = null ? wert : t;
        break;
    }
    }
    return name + "=" + text;
}

template <std::size_t N>
std::vector<std::string> zeilen(const Spalte (&spalten)[N], const std::string& sql,
                                std::initializer_list<TestWert> werte)
{
    std::vector<std::string> aus;
    for (const auto& z : TestDb_Abfrage(sql, werte)) {
        std::string s;
        // Stops at whichever is shorter, the column table or the returned row.
        for (std::size_t i = 0; i < N && i < z.size(); ++i) {
            std::string p = paar(spalten[i], z[i]);
            // Omitted columns add no separator. A row whose every column is cleared still yields
            // an empty string, so the row count is kept.
            if (!p.empty())
                s += (s.empty() ? "" : " ") + p;
        }
        aus.push_back(s);
    }
    return aus;
}

}  // namespace

void TestAnlage_Basiskalender(const char* von, const char* bis)
{
    // Inserts one row per day: the date, then year, month, day of the month, ISO week, ISO weekday
    // and day of the year, all taken from the UTC time.
    tageVonBis(von, bis, [](const char* tag, const std::tm& z) {
        ausfuehren("INSERT INTO NdSystem.Nrd133Bak (BakDtm, BakJhr, BakMon, BakTag, BakWch, BakWtg, "
                   "BakJtg) VALUES (to_date(?, 'yyyymmdd'), ?, ?, ?, ?, ?, ?)",
                   {tag, z.tm_year + 1900, z.tm_mon + 1, z.tm_mday, zahl(z, "%V"), zahl(z, "%u"),
                    zahl(z, "%j")});
    });
}

void TestAnlage_Kalender(const char* kal, const char* von, const char* bis, const char* btp)
{
    tageVonBis(von, bis, [&](const char* tag, const std::tm&) {
        ausfuehren("INSERT INTO NdSystem.Nrd133Kal (KalNum, KalDtm, KalBtp) "
                   "VALUES (?, to_date(?, 'yyyymmdd'), ?)",
                   {kal, tag, btp});
    });
}

void TestAnlage_Zuordnung(int kng, const char* apg, const char* emo, const char* gvo,
                          const char* kal)
{
    // AemGbi is NULL, so the assignment has no end. The remaining number columns are 0.
    ausfuehren("INSERT INTO Nrd532Aem (AemKng, AemApg, AemEmo, AemGvo, AemGbi, AemBez, AemTxt, "
               "AemKal, AemLkz, AemVzt, AemEzt, AemPrz, AemAfz, AemApz, AemPrp, AemAfp, AemApp, "
               "AemMaz) VALUES (?, ?, ?, to_date(?, 'yyyymmdd'), NULL, 'Zuordnung', 'Text', ?, "
               "0, 0, 0, 0, 0, 0, 0, 0, 0, 0)",
               {kng, apg, emo, gvo, kal});
}

void TestAnlage_Schicht(const char* emo, const char* ttp, const char* txt, int beg, int end,
                        const char* pmo)
{
    ausfuehren("INSERT INTO Nrd533Emo (EmoEmo, EmoTtp, EmoTxt, EmoBeg, EmoEnd, EmoArt, EmoPmo) "
               "VALUES (?, ?, ?, ?, ?, 0, ?)",
               {emo, ttp, txt, beg, end, pmo});
}

void TestAnlage_Pause(const char* pmo, const char* pms, int beg, int end, const char* gvo,
                      const char* gbi)
{
    // Inserts two rows per break: its validity for the break model in Nrd536Pmz, and its times in
    // Nrd535Pms. PmsPse is the length, so 540 to 555 stores 15.
    ausfuehren("INSERT INTO Nrd536Pmz (PmzPmo, PmzPms, PmzGvo, PmzGbi) "
               "VALUES (?, ?, to_date(?, 'yyyymmdd'), to_date(?, 'yyyymmdd'))",
               {pmo, pms, gvo, gbi});
    ausfuehren("INSERT INTO Nrd535Pms (PmsNum, PmsBeg, PmsEnd, PmsInt, PmsPse, PmsBzt, PmsPrz) "
               "VALUES (?, ?, ?, 0, ?, 0, 0)",
               {pms, beg, end, end - beg});
}

void TestAnlage_Platz(const char* apl, const char* apg)
{
    ausfuehren("INSERT INTO Nrd531Apl (AplApl, AplBez, AplApg) VALUES (?, 'Platz', ?)", {apl, apg});
}

void TestAnlage_Auftrag(const char* apk, const char* tnr)
{
    ausfuehren("INSERT INTO Nrd501Apk (ApkApk, ApkBz1, ApkTnr) VALUES (?, 'Auftrag', ?)",
               {apk, tnr});
}

void TestAnlage_Arbeitsgang(const char* apk, const char* app)
{
    ausfuehren("INSERT INTO Nrd504App (AppApk, AppApp, AppBz1) VALUES (?, ?, 'Arbeitsgang')",
               {apk, app});
}

void TestAnlage_Meldung(const TestMeldung& m)
{
    // The counter is static and is never reset between tests, so KeyBnr grows across the whole
    // process, starting at 1.
    static int bnr = 0;
    // An empty text is bound as NULL instead of as an empty string.
    auto text = [](const char* s) { return *s ? TestWert(s) : TestWert(nullptr); };
    ausfuehren("INSERT INTO Nrd560Mel (KeyBnr, KeyLfn, ObjTyp, KeyPnr, KeyApl, KeyApk, KeyApp, "
               "KeyDat, KeyUhr, KeySek, KeyUbg, MelMsk, MelFcd, KeyTnr) "
               "VALUES (?, 1, ?, ?, ?, ?, ?, to_date(?, 'yyyymmddHH24MISS'), "
               "to_date(?, 'yyyymmddHH24MISS'), ?, ?, ?, ?, ?)",
               {++bnr, m.obj, text(m.pnr), m.apl, m.apk, m.app, m.zeit, m.zeit, m.sek,
                text(m.ubg), m.msk, text(m.fcd), text(m.tnr)});
}

void TestAnlage_Nza(int sa, const char* apl, const char* apk, const char* app, const char* pnr,
                    const char* dtm, const char* edt,
                    std::initializer_list<std::pair<const char*, TestWert>> spalten)
{
    // Like a row the program writes: every number column 0 unless given.
    std::string namen = "NzaSa, NzaApl, NzaApk, NzaApp, NzaPnr, NzaDtm, NzaEdt, NzaErf";
    // Only the key columns and the end are bound as parameters; every other value is written into
    // the SQL text by the lambda below.
    std::string platz = "?, ?, ?, ?, ?, to_date(?, 'yyyymmddHH24MISS'), "
                        "to_date(?, 'yyyymmddHH24MISS'), 'Alt'";
    auto wert = [](const TestWert& w) {
        if (w.art == TestWert::Art::Text)
            return "'" + w.text + "'";
        char t[40];
        if (w.art == TestWert::Art::Ganz)
            std::snprintf(t, sizeof t, "%lld", static_cast<long long>(w.ganz));
        else
            std::snprintf(t, sizeof t, "%.2f", w.zahl);
        return std::string(t);
    };
    for (const Spalte& c : kNza) {
        const TestWert* gegeben = nullptr;
        // When the same column is given more than once, the last value wins. A given name that is
        // not in kNza is ignored.
        for (const auto& s : spalten)
            if (std::string(s.first) == c.name)
                gegeben = &s.second;
        // A text or date column that is not given stays out of the insert. NzaSa is skipped
        // because it is already in the fixed list. Every number column that is not given gets the
        // literal 0.
        if (!gegeben && (c.typ == Typ::Text || c.typ == Typ::Datum || std::string(c.name) == "NzaSa"))
            continue;
        namen += std::string(", ") + c.name;
        platz += ", " + (gegeben ? wert(*gegeben) : std::string("0"));
    }
    ausfuehren("INSERT INTO Nrd590Nza (" + namen + ") VALUES (" + platz + ")",
               {sa, apl, apk, app, pnr, dtm, edt});
}

void TestAnlage_Werk()
{
    // The calendars come before the assignments that name K1. Sunday 16 March gets type "F"
    // between the two ranges of type "A".
    TestAnlage_Basiskalender("20250301", "20250320");
    TestAnlage_Kalender("K1", "20250301", "20250315", "A");
    TestAnlage_Kalender("K1", "20250316", "20250316", "F");
    TestAnlage_Kalender("K1", "20250317", "20250320", "A");

    TestAnlage_Schicht("TAG", "A", "Frueh", 360, 840, "PTAG");
    TestAnlage_Pause("PTAG", "P09", 540, 555);
    TestAnlage_Pause("PTAG", "P12", 720, 750);
    // The end of 360 is smaller than the begin of 1320, so this shift runs past midnight, 22:00 to
    // 06:00.
    TestAnlage_Schicht("NACHT", "A", "Nacht", 1320, 360, "PNACHT");
    TestAnlage_Pause("PNACHT", "P23", 1380, 1410);
    TestAnlage_Pause("PNACHT", "P02", 120, 150);

    // With kng 1 the assignment is for group GRP1; with kng 2 it is for work place APL1 itself.
    // APL2 gets no assignment of its own.
    TestAnlage_Zuordnung(1, "GRP1", "TAG");
    TestAnlage_Platz("APL1", "GRP1");
    TestAnlage_Zuordnung(2, "APL1", "TAG");
    TestAnlage_Platz("APL2", "GRP1");

    TestAnlage_Auftrag("A1", "TEIL-1");
    TestAnlage_Arbeitsgang("A1", "0010");
}

std::vector<std::string> TestAnlage_NzaZeilen()
{
    // The order is the table's key, so the result is stable between runs.
    return zeilen(kNza,
                  "SELECT " + auswahl(kNza) +
                      " FROM Nrd590Nza ORDER BY NzaSa, NzaApl, NzaApk, NzaApp, NzaPnr, NzaDtm",
                  {});
}

std::vector<std::string> TestAnlage_MltZeilen(const char* zeitstempel)
{
    // Only rows written with MltErf 'Quivar' for this timestamp are read back, which matches the
    // rows Zeitlinie inserts.
    return zeilen(kMlt,
                  "SELECT " + auswahl(kMlt) +
                      " FROM Nrd561Mlt WHERE MltErf = 'Quivar' AND MltDat = ? ORDER BY MltLfn",
                  {zeitstempel});
}

std::vector<std::string> TestAnlage_MltZeiten(const char* zeitstempel)
{
    std::vector<std::string> aus;
    for (const auto& z : TestDb_Abfrage("SELECT MltLfn, MltObj, to_char(MltMdt, 'yyyymmddHH24MISS') "
                                        "FROM Nrd561Mlt WHERE MltErf = 'Quivar' AND MltDat = ? "
                                        "ORDER BY MltLfn",
                                        {zeitstempel}))
        aus.push_back(z[0] + " " + z[1] + " " + z[2]);
    return aus;
}

// timegm reads the fields as UTC whatever TZ is. "20250312160000" gives 1741795200.
std::time_t TestAnlage_Epoche(const char* zeitstempel)
{
    std::tm t{};
    std::sscanf(zeitstempel, "%4d%2d%2d%2d%2d%2d", &t.tm_year, &t.tm_mon, &t.tm_mday, &t.tm_hour,
                &t.tm_min, &t.tm_sec);
    t.tm_year -= 1900;
    t.tm_mon -= 1;
    return ::timegm(&t);
}
