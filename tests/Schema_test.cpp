// Both schema files create every table of the system on an empty database,
// describe the same database, and on SQLite every column that is no text
// takes only what its PostgreSQL column holds.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "sql/Sitzung.h"
#include "sql/Status.h"
#include "support/TestDb.h"

namespace {

class SchemaTest : public DbTest {};

TEST_P(SchemaTest, EveryTableExists)
{
    const char* tabellen[] = {
        "Nrd590Nza", "Nrd561Mlt", "Nrd563Mrk", "Nrd554Err", "Nrd560Mel", "Nrd552Bnr",
        "Nrd565Map", "Nrd580Pps", "Nrd562Mld", "Nrd327Tag", "Nrd328Bup", "Nrd329Ztg",
        "Nrd140Azv", "Nrd143Pse", "Nrd323Gps", "Nrd322Gaz", "Nrd501Apk", "Nrd504App",
        "Nrd530Apg", "Nrd531Apl", "Nrd521Ubg", "Nrd510Prv", "Nrd537Ksg", "Nrd559Fbe",
        "Nrd553Fzu", "Nrd555Vrg", "Nrd300Pnr", "Nrd310Bsv", "Nrd532Aem", "Nrd533Emo",
        "Nrd535Pms", "Nrd536Pmz", "Nrd591Nzp", "NdSystem.Nrd133Bak", "NdSystem.Nrd133Kal",
        "NdSystem.Nrd301Asw",
    };
    for (const char* t : tabellen)
        EXPECT_EQ(TestDb_Wert(std::string("SELECT count(*) FROM ") + t), "0") << t;
}

LZA_BEIDE_BACKENDS(SchemaTest);

std::string dateiLesen(const std::string& name)
{
    std::ifstream in(std::filesystem::path(LZA_SOURCE_DIR) / "schema" / name, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string klein(std::string s)
{
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

using Zeilen = std::vector<std::vector<std::string>>;

// The rows of a query on a database of its own, each value as text.
Zeilen sqliteAbfrage(sqlite3* db, const std::string& sql)
{
    Zeilen z;
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &s, nullptr) != SQLITE_OK) {
        ADD_FAILURE() << sqlite3_errmsg(db) << ": " << sql;
        return z;
    }
    while (sqlite3_step(s) == SQLITE_ROW) {
        std::vector<std::string> zeile;
        for (int c = 0; c < sqlite3_column_count(s); ++c) {
            const unsigned char* t = sqlite3_column_text(s, c);
            zeile.push_back(t ? reinterpret_cast<const char*>(t) : "NULL");
        }
        z.push_back(zeile);
    }
    sqlite3_finalize(s);
    return z;
}

// What the CHECK named after each column lets through: the part of its name
// after "<column> must be ", by column (lower case), from the tables' SQL.
std::map<std::string, std::string> pruefungen(const std::string& tabellenSql)
{
    std::map<std::string, std::string> p;
    static const std::regex name("CONSTRAINT \"(\\w+) must be ([^\"]*)\"");
    for (auto it = std::sregex_iterator(tabellenSql.begin(), tabellenSql.end(), name);
         it != std::sregex_iterator(); ++it)
        p[klein((*it)[1])] = (*it)[2];
    return p;
}

// A table as both files should describe it: its columns in order with the
// values their type holds and NOT NULL, its key, and its indexes with their
// columns in order.
using Beschreibung = std::map<std::string, std::vector<std::string>>;

Beschreibung sqliteBeschreibung()
{
    Beschreibung b;
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open(":memory:", &db), SQLITE_OK);
    char* fehler = nullptr;
    EXPECT_EQ(sqlite3_exec(db, dateiLesen("sqlite.sql").c_str(), nullptr, nullptr, &fehler), SQLITE_OK)
        << (fehler ? fehler : "");
    sqlite3_free(fehler);
    for (const auto& t : sqliteAbfrage(db, "SELECT name, sql FROM sqlite_master WHERE type = 'table'")) {
        std::vector<std::string>& zeilen = b[klein(t[0])];
        std::map<std::string, std::string> p = pruefungen(t[1]);
        std::map<int, std::string> schluessel;
        for (const auto& s : sqliteAbfrage(db, "SELECT name, type, \"notnull\", pk FROM pragma_table_info('" +
                                                  t[0] + "') ORDER BY cid")) {
            std::string spalte = klein(s[0]);
            auto regel = p.find(spalte);
            std::string wert = s[1] + (regel == p.end() ? "" : " " + regel->second);
            static const std::map<std::string, std::string> werte = {
                {"TEXT", "text"},
                {"TEXT a date YYYY-MM-DD HH:MM:SS", "timestamp(0)"},
                {"INTEGER an integer of 32 bits", "integer"},
                {"INTEGER an integer of 16 bits", "smallint"},
                {"REAL a number", "double precision"},
            };
            auto w = werte.find(wert);
            zeilen.push_back(spalte + " " + (w == werte.end() ? "unchecked " + wert : w->second) +
                             (s[2] == "1" ? " NOT NULL" : ""));
            if (s[3] != "0")
                schluessel[std::stoi(s[3])] = spalte;
        }
        std::string key;
        for (const auto& [n, spalte] : schluessel)
            key += (key.empty() ? "" : ", ") + spalte;
        if (!key.empty())
            zeilen.push_back("PRIMARY KEY (" + key + ")");
        for (const auto& i : sqliteAbfrage(db, "SELECT name, \"unique\" FROM pragma_index_list('" + t[0] +
                                                   "') WHERE origin = 'c' ORDER BY name")) {
            std::string spalten;
            for (const auto& s :
                 sqliteAbfrage(db, "SELECT name FROM pragma_index_info('" + i[0] + "') ORDER BY seqno"))
                spalten += (spalten.empty() ? "" : ", ") + klein(s[0]);
            zeilen.push_back(std::string(i[1] == "1" ? "UNIQUE " : "") + "INDEX " + klein(i[0]) + " (" +
                             spalten + ")");
        }
    }
    sqlite3_close(db);
    return b;
}

Beschreibung pgBeschreibung()
{
    Beschreibung b;
    const char* inSchemas = " IN ('public', 'ndsystem')";
    for (const auto& s : TestDb_Abfrage(
             std::string("SELECT table_name, column_name, data_type, datetime_precision, collation_name, "
                         "is_nullable FROM information_schema.columns WHERE table_schema") +
             inSchemas + " AND table_name <> 'lza_probe' ORDER BY table_name, ordinal_position")) {
        std::string typ = s[2];
        if (typ == "character varying")
            typ = s[4] == "C" ? "text" : "text collated " + s[4];
        else if (typ == "timestamp without time zone")
            typ = "timestamp(" + s[3] + ")";
        b[s[0]].push_back(s[1] + " " + typ + (s[5] == "NO" ? " NOT NULL" : ""));
    }
    // Key and indexes with their columns in order; the key first, as above.
    for (const auto& i : TestDb_Abfrage(
             std::string("SELECT t.relname, i.relname, x.indisprimary, x.indisunique, "
                         "(SELECT string_agg(a.attname, ', ' ORDER BY k.o) "
                         " FROM unnest(x.indkey::int2[]) WITH ORDINALITY AS k(n, o) "
                         " JOIN pg_attribute a ON a.attrelid = x.indrelid AND a.attnum = k.n) "
                         "FROM pg_index x JOIN pg_class i ON i.oid = x.indexrelid "
                         "JOIN pg_class t ON t.oid = x.indrelid JOIN pg_namespace n ON n.oid = t.relnamespace "
                         "WHERE n.nspname") +
             inSchemas + " AND t.relname <> 'lza_probe' ORDER BY x.indisprimary DESC, i.relname")) {
        if (i[2] == "t")
            b[i[0]].push_back("PRIMARY KEY (" + i[4] + ")");
        else
            b[i[0]].push_back(std::string(i[3] == "t" ? "UNIQUE " : "") + "INDEX " + i[1] + " (" + i[4] + ")");
    }
    return b;
}

// The two files describe the same database: the same tables, each with the
// same columns in the same order, types that hold the same values (SQLite's
// through the CHECK named after the column), the same NOT NULL, key and
// indexes. Text widths are PostgreSQL's alone.
TEST(SchemaDateien, DescribeTheSameDatabase)
{
    bool ueberspringen = false;
    std::string fehler = TestDb_Frisch(Backend::PostgreSQL, &ueberspringen);
    if (ueberspringen)
        GTEST_SKIP() << fehler;
    ASSERT_EQ(fehler, "");
    Beschreibung pg = pgBeschreibung();
    Beschreibung lite = sqliteBeschreibung();
    std::set<std::string> tabellenPg, tabellenLite;
    for (const auto& [t, z] : pg)
        tabellenPg.insert(t);
    for (const auto& [t, z] : lite)
        tabellenLite.insert(t);
    ASSERT_EQ(tabellenLite, tabellenPg);
    EXPECT_EQ(tabellenPg.size(), 36u);
    for (const auto& [t, z] : pg)
        EXPECT_EQ(lite[t], z) << t;
    EXPECT_EQ(TestDb_Abfrage("SELECT table_name FROM information_schema.tables WHERE table_schema = "
                             "'ndsystem' ORDER BY table_name"),
              (Zeilen{{"nrd133bak"}, {"nrd133kal"}, {"nrd301asw"}}));
}

// What each column kind of the SQLite schema refuses and takes: SQL
// literals, so that a text, a double and an integer of the same value are
// told apart.
struct Wertfall {
    const char* literal;
    bool gilt;
};

enum class Art { Datum, Ganz32, Ganz16, Zahl };

const std::map<Art, std::vector<Wertfall>> kFaelle = {
    {Art::Datum,
     {{"'2024-02-29 23:59:59'", true}, {"NULL", true}, {"'garbage'", false}, {"'2024-06-11'", false},
      {"''", false}, {"'2026-02-29 00:00:00'", false}, {"20240611", false}, {"2.5", false}}},
    {Art::Ganz32,
     {{"2147483647", true}, {"-2147483648", true}, {"'7'", true}, {"5.0", true}, {"NULL", true},
      {"2147483648", false}, {"-2147483649", false}, {"4294967297", false}, {"'abc'", false},
      {"''", false}, {"2.5", false}, {"1e30", false}, {"x'01'", false}}},
    {Art::Ganz16,
     {{"32767", true}, {"-32768", true}, {"NULL", true}, {"32768", false}, {"-32769", false},
      {"40000", false}, {"'abc'", false}, {"2.5", false}}},
    {Art::Zahl,
     {{"1.5", true}, {"7", true}, {"'2.5'", true}, {"1e308", true}, {"NULL", true}, {"'abc'", false},
      {"''", false}, {"'1,5'", false}, {"x'01'", false}}},
};

const std::map<Art, std::string> kMeldung = {
    {Art::Datum, "must be a date YYYY-MM-DD HH:MM:SS"},
    {Art::Ganz32, "must be an integer of 32 bits"},
    {Art::Ganz16, "must be an integer of 16 bits"},
    {Art::Zahl, "must be a number"},
};

struct Spalte {
    std::string tabelle, name;
    Art art;
    bool pflicht;
};

// Every date and number column of the SQLite schema, as the schema declares
// it: the type of the column (PRAGMA table_info), a date where its line is
// marked "-- date", 16 bits where its PostgreSQL column is a smallint.
std::vector<Spalte> zahlUndDatumsspalten(std::map<std::string, std::vector<std::string>>& nichtNull)
{
    std::set<std::string> kurz;
    std::string pg = dateiLesen("postgresql.sql");
    static const std::regex smallint("\\n\\s+(\\w+)\\s+smallint");
    for (auto it = std::sregex_iterator(pg.begin(), pg.end(), smallint); it != std::sregex_iterator(); ++it)
        kurz.insert(klein((*it)[1]));
    std::vector<Spalte> spalten;
    for (const auto& t : TestDb_Abfrage("SELECT name, sql FROM sqlite_master WHERE type = 'table' AND "
                                        "name <> 'lza_probe' ORDER BY name")) {
        for (const auto& s : TestDb_Abfrage("SELECT name, type, \"notnull\" FROM pragma_table_info(?) "
                                            "ORDER BY cid",
                                            {t[0]})) {
            bool pflicht = s[2] == "1";
            if (pflicht)
                nichtNull[t[0]].push_back(s[0]);
            std::regex datum("\\n\\s+" + s[0] + " TEXT[^\\n]*-- date\\n");
            if (s[1] == "TEXT" && std::regex_search(t[1], datum))
                spalten.push_back({t[0], s[0], Art::Datum, pflicht});
            else if (s[1] == "INTEGER")
                spalten.push_back({t[0], s[0], kurz.count(klein(s[0])) ? Art::Ganz16 : Art::Ganz32, pflicht});
            else if (s[1] == "REAL")
                spalten.push_back({t[0], s[0], Art::Zahl, pflicht});
            else
                EXPECT_EQ(s[1], "TEXT") << t[0] << "." << s[0];
        }
    }
    return spalten;
}

// A value that every column of the kind takes, for the key columns beside
// the one tried.
std::string gueltig(Art a)
{
    return a == Art::Datum ? "'2026-01-01 00:00:00'" : "1";
}

// Every date and number column of the SQLite schema takes only what its
// PostgreSQL column holds, or NULL: written by the program, the refusal is
// -2290; at the plain sqlite3 shell, which knows none of the program's
// functions, the CHECK names the column and what it must be.
TEST(SqliteSpalten, EveryDateAndNumberColumnHoldsOnlyWhatPostgresqlHolds)
{
    ASSERT_EQ(TestDb_Frisch(Backend::SQLite), "");
    std::map<std::string, std::vector<std::string>> nichtNull;
    std::vector<Spalte> spalten = zahlUndDatumsspalten(nichtNull);
    std::map<Art, int> anzahl;
    for (const Spalte& s : spalten)
        ++anzahl[s.art];
    std::string schema = dateiLesen("sqlite.sql");
    int datumsmarken = 0;
    for (std::size_t p = 0; (p = schema.find("-- date\n", p)) != std::string::npos; ++p)
        ++datumsmarken;
    EXPECT_EQ(anzahl[Art::Datum], datumsmarken);
    EXPECT_EQ(anzahl[Art::Datum], 75);
    EXPECT_EQ(anzahl[Art::Ganz32], 134);
    EXPECT_EQ(anzahl[Art::Ganz16], 20);
    EXPECT_EQ(anzahl[Art::Zahl], 79);

    sqlite3* shell = nullptr;
    ASSERT_EQ(sqlite3_open_v2(TestDb_SqlitePfad().c_str(), &shell, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    sqlite3_busy_timeout(shell, 10000);
    for (const Spalte& s : spalten) {
        SCOPED_TRACE(s.tabelle + "." + s.name);
        std::string namen, werte;
        for (const std::string& n : nichtNull[s.tabelle]) {
            if (n == s.name)
                continue;
            auto andere = std::find_if(spalten.begin(), spalten.end(),
                                       [&](const Spalte& x) { return x.tabelle == s.tabelle && x.name == n; });
            namen += n + ", ";
            werte += (andere == spalten.end() ? "'K'" : gueltig(andere->art)) + ", ";
        }
        std::string anfang = "INSERT INTO " + s.tabelle + " (" + namen + s.name + ") VALUES (" + werte;
        bool gemeldet = false;
        for (const Wertfall& f : kFaelle.at(s.art)) {
            SCOPED_TRACE(f.literal);
            if (s.pflicht && std::string(f.literal) == "NULL")
                continue;
            std::string einfuegen = anfang + f.literal + ")";
            ASSERT_EQ(TestDb_Sql(einfuegen), f.gilt ? sql::kOk : sql::kPruefungVerletzt);
            if (f.gilt) {
                ASSERT_EQ(TestDb_Sql("DELETE FROM " + s.tabelle), sql::kOk);
            } else if (!gemeldet) {
                gemeldet = true;
                EXPECT_EQ(sqlite3_exec(shell, einfuegen.c_str(), nullptr, nullptr, nullptr), SQLITE_CONSTRAINT);
                EXPECT_EQ(sqlite3_errmsg(shell),
                          "CHECK constraint failed: " + s.name + " " + kMeldung.at(s.art));
            }
        }
    }
    sqlite3_close(shell);
    for (const auto& [t, n] : nichtNull)
        EXPECT_EQ(TestDb_Wert("SELECT count(*) FROM " + t), "0") << t;

    // The sqlite3 shell itself.
    bool erfolg = true;
    std::string aus = TestDb_Sqlite3Shell(
        "INSERT INTO Nrd590Nza (NzaSa, NzaApl, NzaApk, NzaApp, NzaPnr, NzaDtm, NzaBeg) "
        "VALUES (4, 'P1', 'A-1', '00010', 'X', '2026-01-01 00:00:00', 3000000000)",
        &erfolg);
    EXPECT_FALSE(erfolg);
    EXPECT_NE(aus.find("CHECK constraint failed: NzaBeg must be an integer of 32 bits"), std::string::npos)
        << aus;
    EXPECT_EQ(TestDb_Wert("SELECT count(*) FROM Nrd590Nza"), "0");
}

}  // namespace
