// The program against faults and bad input, end to end: wrong argument
// counts, no database, a missing, empty, cut or garbled configuration file,
// a wrong cipher key, arguments that hold quotes, SQL, non-ASCII bytes or
// too many characters, and the secrets of the configuration. Every run must
// end by itself with exit code 0, log what the run logs, and leave the
// database as it was unless it evaluated.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "support/TestLauf.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kConnect = "dbConnect | Fehlerhafter Connect mit der DB  | ";

std::string lesen(const std::string& pfad)
{
    std::ifstream in(pfad, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void schreiben(const std::string& pfad, const std::string& text)
{
    std::ofstream(pfad, std::ios::binary | std::ios::trunc) << text;
}

// The log holds exactly one record, the failed connect, with a negative
// code (that code, when one is given).
void nurConnectFehler(const TestLauf& l, int code = 0)
{
    auto m = TestLauf_Meldungen(l);
    ASSERT_EQ(m.size(), 1u) << ::testing::PrintToString(m);
    ASSERT_EQ(m[0].rfind(kConnect, 0), 0u) << m[0];
    int geloggt = std::stoi(m[0].substr(std::string(kConnect).size()));
    EXPECT_LT(geloggt, 0) << m[0];
    if (code != 0) {
        EXPECT_EQ(geloggt, code) << m[0];
    }
}

// The plant and a little work, so that any run that got through would leave
// traces: an operation with messages and a marker, and parameter rows of
// every kind but 3 (a mode that ran would log the missing row of kind 3).
void daten()
{
    TestLauf_Werk();
    for (int art : {1, 2, 4, 5, 7, 9})
        TestLauf_Parameter(art, 1);
    TestLauf_Arbeitsgang("A-1", "00010");
    TestLauf_Arbeitstag(1, "P1", "A-1", "00010", "20250107");
    TestLauf_Merker("P1", "A-1", "00010");
    TestLauf_Fehlerzeile("A-1", "00010");
    TestLauf_AlterSatz(5, "P1", "A-1", "00010");
}

const std::vector<std::string> kBereich = {"A-1", "00000", "A-1", "99999", "X"};

class LaufFehler : public LaufTest {};

// A run with other than five arguments logs the count it got and does nothing else.
TEST_P(LaufFehler, WrongArgumentCount)
{
    daten();
    auto vorher = TestLauf_Bestand(GetParam());
    const struct {
        std::vector<std::string> argumente;
        int anzahl;
    } faelle[] = {
        {{}, 1},
        {{"A-1", "00000", "A-1", "99999"}, 5},
        {{"A-1", "00000", "A-1", "99999", "X", "Y"}, 7},
        {{"000000000000", "00000", "000000000000", "00000"}, 5},
        {{"A-1", "00000", "A-1", "99999", "X", "Y", "Z", "", "", ""}, 11},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.anzahl);
        TestLauf_LogLeeren(lauf);
        Laufen(f.argumente);
        EXPECT_EQ(TestLauf_Meldungen(lauf),
                  std::vector<std::string>{"Lza_Ermitteln | Anzahl Parameter <> 6 | " +
                                           std::to_string(f.anzahl)});
        EXPECT_EQ(TestLauf_Bestand(GetParam()), vorher);
    }
}

// Without a database the run logs the failed connect alone, with a code for
// its cause, whatever its arguments, and ends with 0. A file that is no
// database is left as it was, an empty one too.
TEST_P(LaufFehler, NoDatabase)
{
    daten();
    auto vorher = TestLauf_Bestand(GetParam());
    struct Fall {
        const char* name;
        std::string dienst;
        std::string passwort;  // empty: the right one
        int code;
    };
    std::vector<Fall> faelle;
    if (GetParam() == Backend::SQLite) {
        schreiben(lauf.wurzel + "/kaputt.db", std::string(4096, 'x'));
        schreiben(lauf.wurzel + "/leer.db", "");
        fs::create_directories(lauf.wurzel + "/ordner.db");
        faelle = {{"missing file", "sqlite:../../../../fehlt.db", "", -12154},
                  {"no database file", "sqlite:../../../../kaputt.db", "", -1122},
                  {"empty file", "sqlite:../../../../leer.db", "", -1122},
                  {"a folder", "sqlite:../../../../ordner.db", "", -27041},
                  {"no path", "sqlite:", "", -12154}};
    } else {
        // A service of the file whose database does not exist.
        std::string datei = lauf.wurzel + "/pg_service.conf";
        std::string text = lesen(datei);
        std::string fehlt = text;
        fehlt.replace(fehlt.find("[lzatest]"), 9, "[lzafehlt]");
        fehlt.replace(fehlt.find("dbname="), std::string::npos, "dbname=lza_gibt_es_nicht\n");
        schreiben(datei, text + fehlt);
        faelle = {{"unknown service", "keindienst", "", -12154},
                  {"database missing", "lzafehlt", "", -12154},
                  {"wrong password", "lzatest", "falsches-Passwort-1", -1017}};
    }
    std::string login = lauf.login, passwort = lauf.passwort;
    for (const Fall& f : faelle) {
        for (std::size_t n : {std::size_t{5}, std::size_t{4}}) {
            SCOPED_TRACE(std::string(f.name) + ", " + std::to_string(n) + " arguments");
            ASSERT_EQ(TestLauf_KonfigurationSchreiben(lauf, login, f.passwort.empty() ? passwort : f.passwort,
                                                      f.dienst),
                      "");
            TestLauf_LogLeeren(lauf);
            TestLaufErgebnis e = Laufen(std::vector<std::string>(kBereich.begin(), kBereich.begin() + n));
            nurConnectFehler(lauf, f.code);
            EXPECT_EQ(e.aus, "");
            EXPECT_EQ(TestLauf_Bestand(GetParam()), vorher);
        }
    }
    if (GetParam() == Backend::SQLite) {
        EXPECT_EQ(lesen(lauf.wurzel + "/kaputt.db"), std::string(4096, 'x'));
        EXPECT_EQ(fs::file_size(lauf.wurzel + "/leer.db"), 0u);
        EXPECT_FALSE(fs::exists(lauf.wurzel + "/leer.db-wal"));
        EXPECT_FALSE(fs::exists(lauf.wurzel + "/fehlt.db"));
    }
}

// The configuration file's pairs as written, for the variants below.
struct Konfiguration {
    std::string text;
    std::size_t zeile(int n) const  // index of the line end ending line n (from 1)
    {
        std::size_t p = std::string::npos;
        for (int i = 0; i < n; ++i)
            p = text.find('\n', p + 1);
        return p;
    }
    std::size_t wert(const char* name) const  // index of the value of name
    {
        std::string marke = std::string(";") + name + ";";
        return text.find(marke) + marke.size();
    }
};

// A missing, empty, cut or garbled configuration file, or one enciphered
// under another key than the run's, fails the connect; the run logs it and
// ends with 0, and the database stays as it was.
TEST_P(LaufFehler, BrokenConfiguration)
{
    daten();
    auto vorher = TestLauf_Bestand(GetParam());
    const Konfiguration k{lesen(lauf.ini)};
    ASSERT_FALSE(k.text.empty());
    std::string ziffernVerschoben = k.text, ohneSemikolon, einBitAnders = k.text, buchstaben = k.text;
    for (const char* name : {"LOGIN", "PASS", "NET8"})
        for (std::size_t i = k.wert(name); k.text[i] != '\n'; ++i)
            ziffernVerschoben[i] = static_cast<char>('0' + (k.text[i] - '0' + 3) % 10);
    for (char c : k.text)
        if (c != ';')
            ohneSemikolon += c;
    einBitAnders[k.wert("NET8") + 4] = einBitAnders[k.wert("NET8") + 4] == '1' ? '2' : '1';
    for (const char* name : {"LOGIN", "PASS", "NET8"})
        for (std::size_t i = k.wert(name); buchstaben[i] != '\n'; ++i)
            buchstaben[i] = static_cast<char>('A' + (i % 26));
    std::string binaer;
    uint32_t x = 12345;
    for (int i = 0; i < 600; ++i) {
        x = x * 1103515245u + 12345u;
        binaer += static_cast<char>(x >> 24);
    }
    // LOGIN and NET8 values exchanged.
    std::string vertauscht = k.text;
    {
        std::string login = k.text.substr(k.wert("LOGIN"), k.text.find('\n', k.wert("LOGIN")) - k.wert("LOGIN"));
        std::string netz = k.text.substr(k.wert("NET8"), k.text.find('\n', k.wert("NET8")) - k.wert("NET8"));
        vertauscht = k.text.substr(0, k.wert("LOGIN")) + netz +
                     k.text.substr(k.wert("LOGIN") + login.size(), k.wert("NET8") - k.wert("LOGIN") - login.size()) +
                     login + "\n";
    }
    std::string mitNul = k.text;
    mitNul[k.wert("LOGIN") + 3] = '\0';
    // The reader keeps the first 398 characters of a line and skips the rest.
    std::string langeZeile = k.text.substr(0, k.wert("NET8")) + std::string(5000, '7') + "\n";

    const struct {
        const char* name;
        bool vorhanden;
        std::string text;
        const char* schluessel;  // the child's CFG_SCHLUESSEL, nullptr: unset
        int code = 0;            // the logged code, where the README names it
    } faelle[] = {
        {"missing", false, "", nullptr, -1017},  // no login: refused as a wrong one
        {"empty", true, "", nullptr, -1017},
        {"one byte", true, k.text.substr(0, 1), nullptr},
        {"first line only", true, k.text.substr(0, k.zeile(1) + 1), nullptr},
        {"cut in the login", true, k.text.substr(0, k.wert("LOGIN") + 7), nullptr},
        {"login pair only", true, k.text.substr(0, k.zeile(2) + 1), nullptr},
        {"no service pair", true, k.text.substr(0, k.zeile(4) + 1), nullptr},
        {"cut in the service", true, k.text.substr(0, k.wert("NET8") + 23), nullptr},
        {"last line end missing", true, k.text.substr(0, k.text.size() - 1), nullptr},
        {"digits shifted", true, ziffernVerschoben, nullptr},
        {"one digit of the service changed", true, einBitAnders, nullptr},
        {"letters for digits", true, buchstaben, nullptr},
        {"no semicolons", true, ohneSemikolon, nullptr},
        {"binary", true, binaer, nullptr},
        {"login and service exchanged", true, vertauscht, nullptr},
        {"NUL in the login", true, mitNul, nullptr},
        {"a service of 5000 digits", true, langeZeile, nullptr},
        {"another cipher key", true, k.text, "ANDERS1", -12154},  // another service name
        {"a key that differs in its last character", true, k.text, "KVELMAS", -12154},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        fs::remove(lauf.ini);
        if (f.vorhanden)
            schreiben(lauf.ini, f.text);
        lauf.umgebung.erase(std::remove_if(lauf.umgebung.begin(), lauf.umgebung.end(),
                                           [](const auto& v) { return v.first == "CFG_SCHLUESSEL"; }),
                            lauf.umgebung.end());
        if (f.schluessel)
            lauf.umgebung.emplace_back("CFG_SCHLUESSEL", f.schluessel);
        TestLauf_LogLeeren(lauf);
        TestLaufErgebnis e = Laufen(kBereich);
        nurConnectFehler(lauf, f.code);
        EXPECT_EQ(e.aus + e.fehler, "");
        EXPECT_EQ(TestLauf_Bestand(GetParam()), vorher);
    }
}

// What the configuration file may vary and still connect: line ends with a
// carriage return, and a cipher key of the run's own (cut to seven
// characters, an empty setting meaning the default).
TEST_P(LaufFehler, ConfigurationVariantsThatConnect)
{
    const struct {
        const char* name;
        const char* schreiber;  // the key the file is written with, nullptr: default
        const char* kind;       // the child's CFG_SCHLUESSEL, nullptr: unset
        bool crlf;
    } faelle[] = {
        {"CR LF line ends", nullptr, nullptr, true},
        {"own key", "GEHEIM7", "GEHEIM7", false},
        {"own key, set longer", "GEHEIM7", "GEHEIM7-und-mehr", false},
        {"empty setting", nullptr, "", false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        Frisch();
        daten();
        TestLauf_Parameter(3, 1);
        ASSERT_EQ(TestLauf_Konfigurieren(lauf, GetParam(), f.schreiber), "");
        if (f.crlf) {
            std::string text, alt = lesen(lauf.ini);
            for (char c : alt)
                text += c == '\n' ? std::string("\r\n") : std::string(1, c);
            schreiben(lauf.ini, text);
        }
        lauf.umgebung.erase(std::remove_if(lauf.umgebung.begin(), lauf.umgebung.end(),
                                           [](const auto& v) { return v.first == "CFG_SCHLUESSEL"; }),
                            lauf.umgebung.end());
        if (f.kind)
            lauf.umgebung.emplace_back("CFG_SCHLUESSEL", f.kind);
        Laufen(kBereich);
        EXPECT_EQ(TestLauf_Meldungen(lauf),
                  std::vector<std::string>{"Nza_M_A_Loeschen | Nza_SA_Del (SA_C) | 1403"});
        EXPECT_EQ(TestDb_Wert("SELECT count(*) FROM Nrd590Nza WHERE NzaSa = 8"), "1");
    }
}

// Arguments are plain values: quotes, semicolons, SQL text, format
// characters, control characters and non-ASCII bytes select the rows whose
// keys hold exactly those bytes, every argument is cut to its width, and an
// empty one matches nothing. Nothing of the schema or of other rows changes.
TEST_P(LaufFehler, ArgumentsArePlainValues)
{
    const std::string lang(5000, 'x');
    const struct {
        std::vector<std::string> argumente;
        std::vector<std::string> ausgewertet;  // orders with a kind-8 total afterwards
    } faelle[] = {
        {{"x'; DROP TABLE Nrd590Nza; --", "0", "x'; DROP TABLE Nrd590Nza; --", "9", "X"}, {}},
        {{"K'1", "00000", "K'1", "99999", "'; --"}, {"K'1"}},
        {{"A;B", "00000", "A;B", "9;9", ";"}, {"A;B"}},
        {{"' OR '1'='1", "00000", "zzzzzzzzzzzz", "99999", "' OR 1=1"},
         {"A;B", "AUFTRAG00001", "AUFTRAG00002", "K'1"}},
        {{"\xC4-100", "00000", "\xC4-100", "99999", "\xFF\xFE"}, {"\xC4-100"}},
        {{"\xC3\x9C-7", "00000", "\xC3\x9C-7", "99999", "X"}, {"\xC3\x9C-7"}},
        {{"AUFTRAG0000\xC3\x9C", "00000", "AUFTRAG0000\xC3\x9C", "99999", "X"}, {}},
        {{"AUFTRAG000029", "00000", "AUFTRAG000029", "99999", "X"}, {"AUFTRAG00002"}},
        {{"AUFTRAG00001", "000109", "AUFTRAG00001", "000109", "X"}, {"AUFTRAG00001"}},
        {{"AUFTRAG00001" + lang, "00010" + lang, "AUFTRAG00001" + lang, "00010" + lang, lang},
         {"AUFTRAG00001"}},
        {{"AUFTRAG00001\n", "00000", "AUFTRAG00001\t", "99999", "\r\n"}, {"AUFTRAG00001"}},
        {{"%s%n%s%n", "%n", "%s%s%s%s", "%%", "%n%n%n%n"}, {}},
        {{"", "", "", "", ""}, {}},
        {{"AUFTRAG00001", "", "AUFTRAG00001", "99999", "X"}, {}},
        {{"000000000000", "'; --", "000000000000", "\xFF", "%n"}, {}},
    };
    auto laden = [] {
        TestLauf_Werk();
        TestLauf_AlleParameter();
        int bnr = 0;
        for (const char* apk : {"AUFTRAG00001", "AUFTRAG00002", "K'1", "A;B", "\xC4-100", "\xC3\x9C-7"}) {
            TestLauf_Arbeitsgang(apk, "00010");
            TestLauf_Arbeitstag(++bnr, "P1", apk, "00010", "20250107");
        }
        TestLauf_AlterSatz(5, "P2", "ZZZ", "00010");
        TestLauf_Fehlerzeile("ZZZ", "00010");
    };
    laden();
    auto bestand = [&] {
        auto b = TestLauf_Bestand(GetParam());
        b.erase(GetParam() == Backend::SQLite ? "Nrd590Nza" : "public.nrd590nza");
        b.erase(GetParam() == Backend::SQLite ? "Nrd591Nzp" : "public.nrd591nzp");
        return b;
    };
    auto vorher = bestand();
    ASSERT_GT(vorher.size(), 30u);
    for (const auto& f : faelle) {
        SCOPED_TRACE(::testing::PrintToString(f.argumente[0].substr(0, 40)) + " " +
                     ::testing::PrintToString(f.argumente[1].substr(0, 20)));
        TestDb_Sql("DELETE FROM Nrd590Nza WHERE NzaApk <> 'ZZZ'");
        TestLauf_LogLeeren(lauf);
        Laufen(f.argumente);
        std::vector<std::string> ausgewertet;
        for (const auto& z : TestDb_Abfrage("SELECT NzaApk FROM Nrd590Nza WHERE NzaSa = 8 ORDER BY NzaApk"))
            ausgewertet.push_back(z[0]);
        EXPECT_EQ(ausgewertet, f.ausgewertet);
        for (const std::string& m : TestLauf_Meldungen(lauf))
            EXPECT_EQ(m, "Nza_M_A_Loeschen | Nza_SA_Del (SA_C) | 1403");
        EXPECT_EQ(bestand(), vorher);
        EXPECT_EQ(TestLauf_Zeilen("SELECT NzaSa, NzaApl, NzaApk, NzaErf FROM Nrd590Nza WHERE NzaApk = 'ZZZ'"),
                  std::vector<std::string>{"5|P2|ZZZ|ALT"});
    }
}

// Neither the password nor the connect string reaches the log or the
// child's output, on a run that works, one that logs failures, and ones
// whose connect fails.
TEST_P(LaufFehler, SecretsStayOut)
{
    daten();  // without the parameter row of kind 3: the run logs its read and write-back
    const std::string login = lauf.login, passwort = lauf.passwort, dienst = lauf.dienst;
    const std::string falsch = "Falsch-Geheim-5511";
    const struct {
        const char* name;
        std::string passwort, dienst;
        std::vector<std::string> argumente;
    } faelle[] = {
        {"run", passwort, dienst, kBereich},
        {"marker run", passwort, dienst, {"000000000000", "00000", "000000000000", "00000", "X"}},
        {"wrong count", passwort, dienst, {"A-1"}},
        {"wrong password", falsch, dienst, kBereich},
        {"no database", passwort, GetParam() == Backend::SQLite ? "sqlite:../../../../fehlt.db" : "keindienst",
         kBereich},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        ASSERT_EQ(TestLauf_KonfigurationSchreiben(lauf, login, f.passwort, f.dienst), "");
        TestLauf_LogLeeren(lauf);
        TestLaufErgebnis e = Laufen(f.argumente);
        std::string log = TestLauf_Log(lauf);
        ASSERT_FALSE(log.empty());
        for (const std::string* text : {&log, &e.aus, &e.fehler}) {
            for (const std::string& geheim :
                 {passwort, falsch, login + "/" + f.passwort, "/" + f.passwort + "@", f.passwort + "@" + f.dienst}) {
                EXPECT_EQ(text->find(geheim), std::string::npos) << geheim << " in\n" << *text;
            }
        }
    }
}

// A session that lacks what every run needs fails the connect, which the
// run logs once, and does nothing else: nothing is evaluated, on the
// schema's shared work table or anywhere. On PostgreSQL: a login without
// TEMPORARY (for the session's own copy of the work table) or without USAGE
// on lza_compat (-1031); on both backends: a database without the work
// table (-942).
TEST_P(LaufFehler, ConnectWithoutWhatEveryRunNeeds)
{
    struct Fall {
        const char* name;
        const char* ohne;  // the privilege the login lacks; nullptr: the work table is missing
        int code;
    };
    std::vector<Fall> faelle = {{"no work table", nullptr, -942}};
    if (GetParam() == Backend::PostgreSQL) {
        faelle.push_back({"a login without TEMPORARY", "TEMPORARY", -1031});
        faelle.push_back({"a login without USAGE on lza_compat", "lza_compat", -1031});
    }
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Frisch();
        daten();
        TestLauf_Parameter(3, 1);
        auto vorher = TestLauf_Bestand(GetParam());
        {
            std::optional<TestLogin> login;
            // The schema's table, not the test session's own copy. PostgreSQL
            // keeps its schema from test to test: the table comes back,
            // however the case ends.
            const std::string schema = GetParam() == Backend::SQLite ? "main." : "public.";
            struct Zurueck {
                std::string tabelle;  // "" while the table is in place
                ~Zurueck()
                {
                    if (!tabelle.empty())
                        TestDb_Sql("ALTER TABLE " + tabelle + "_weg RENAME TO Nrd561Mlt");
                }
            } zurueck;
            if (f.ohne) {
                login.emplace(f.ohne);
                ASSERT_EQ(login->fehler, "");
                ASSERT_EQ(TestLauf_KonfigurationSchreiben(lauf, login->name, login->passwort, lauf.dienst), "");
            } else {
                ASSERT_GE(TestDb_Sql("ALTER TABLE " + schema + "Nrd561Mlt RENAME TO Nrd561Mlt_weg"), 0);
                zurueck.tabelle = schema + "Nrd561Mlt";
            }
            for (const auto& argumente :
                 {kBereich, std::vector<std::string>{"000000000000", "00000", "000000000000", "00000", "X"}}) {
                SCOPED_TRACE(argumente[0]);
                TestLauf_LogLeeren(lauf);
                Laufen(argumente);
                nurConnectFehler(lauf, f.code);
            }
        }
        EXPECT_EQ(TestLauf_Bestand(GetParam()), vorher);
    }
}

// A site's trigger that refuses the inserts of the evaluation records: the
// inserts fail with a negative status, whatever the trigger's message, and
// are logged; no record is written and the marker stays for the next run.
TEST_P(LaufFehler, InsertsRefusedByASiteTrigger)
{
    const struct {
        const char* meldung;
        int code;
    } faelle[] = {
        {"ORA-x site rule", -600},
        {"ORA-00000: site rule", -600},
        {"ORA-20001: site rule", -20001},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.meldung);
        Frisch();
        daten();
        TestLauf_Parameter(3, 1);
        TestRegel regel(GetParam(), "lza_regel", "Nrd590Nza", "1 = 1", f.meldung);
        ASSERT_TRUE(regel.ok);
        Laufen({"000000000000", "00000", "000000000000", "00000", "X"});
        auto m = TestLauf_Meldungen(lauf);
        const std::string code = std::to_string(f.code);
        std::size_t einfuegen = 0;
        for (const std::string& z : m) {
            if (z.find("| Nza_PKeyIns |") != std::string::npos) {
                ++einfuegen;
                EXPECT_EQ(z.substr(z.rfind("| ") + 2), code) << z;
            }
        }
        EXPECT_GT(einfuegen, 0u) << ::testing::PrintToString(m);
        ASSERT_FALSE(m.empty());
        EXPECT_EQ(m.back(), "Lza_MerkerErmitteln | Merker bleibt stehen | " + code);
        EXPECT_EQ(TestDb_Wert("SELECT count(*) FROM Nrd590Nza WHERE NzaErf = 'Quivar'"), "0");
        EXPECT_EQ(TestDb_Wert("SELECT count(*) FROM Nrd563Mrk"), "1");
    }
}

LZA_BEIDE_BACKENDS(LaufFehler);

}  // namespace
