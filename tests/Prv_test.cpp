// Personnel on both backends: the two column orders of the reads and the
// cursors, the failed-read state, the insert with its five zero integers and
// its default FbeFbe, the update, the deletes, and texts that are bound as
// values and cut to their widths.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "db/Dbstd/Bsv.h"
#include "db/Dbstd/Prv.h"
#include "sql/Anweisung.h"
#include "sql/Sitzung.h"
#include "sql/Status.h"
#include "sql/Text.h"
#include "support/Felder.h"
#include "support/TestDb.h"

namespace {

std::string Tag(int n)
{
    return TestDb_Wert("SELECT to_char(add_days(trunc(sysdate()), ?), 'yyyymmdd')", {n});
}

std::string Jetzt()
{
    return TestDb_Wert("SELECT to_char(sysdate(), 'yyyymmddHH24MISS')");
}

// A record with a value in every field, valid today, over a background of
// 0x55 bytes; PrvDat holds a text that no read may touch.
PrvSatz Voll(const char* pnr, const char* awn = "AWN-1")
{
    PrvSatz r;
    std::memset(&r, 0x55, sizeof r);
    Text_Setzen(r.PrvPnr, pnr);
    Text_Setzen(r.PrvGvo, Tag(-10));
    Text_Setzen(r.PrvGbi, Tag(10));
    r.PrvBer = 11;
    Text_Setzen(r.PrvKst, "KST-1");
    Text_Setzen(r.PrvFbe, "FBE-1");
    r.PrvMmb = 12;
    Text_Setzen(r.PrvZf1, "frei eins");
    Text_Setzen(r.PrvZf2, "frei zwei");
    Text_Setzen(r.PrvZf3, "frei drei");
    Text_Setzen(r.PrvDna, "DNA");
    Text_Setzen(r.PrvDwn, "DWN-1");
    r.PrvAwa = 13;
    Text_Setzen(r.PrvAwn, awn);
    r.PrvAnw = 14;
    Text_Setzen(r.PrvAvn, "20240301061559");
    Text_Setzen(r.PrvAbi, "20241231235959");
    r.PrvApl = 15;
    r.PrvApp = 16;
    r.PrvSta = -2;
    Text_Setzen(r.PrvDat, "unberuehrt");
    Text_Setzen(r.PrvErf, "ERF-1");
    r.PrvPzm = 17;
    Text_Setzen(r.PrvNam, "Name");
    Text_Setzen(r.PrvStr, "Strasse 1");
    Text_Setzen(r.PrvOrt, "Ort");
    return r;
}

// A row with every column from the record, written without the operations.
void Einfuegen(const PrvSatz& r)
{
    ASSERT_EQ(TestDb_Sql("INSERT INTO Nrd510Prv (PrvPnr, PrvGvo, PrvGbi, PrvBer, PrvKst, PrvFbe, "
                         "PrvMmb, PrvZf1, PrvZf2, PrvZf3, PrvDna, PrvDwn, PrvAwa, PrvAwn, PrvAnw, "
                         "PrvAvn, PrvAbi, PrvApl, PrvApp, PrvSta, PrvDat, PrvErf, PrvPzm, PrvNam, "
                         "PrvStr, PrvOrt) VALUES (?, to_date(?, 'yyyymmdd'), "
                         "to_date(?, 'yyyymmdd'), ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                         "to_date(?, 'yyyymmddHH24MISS'), to_date(?, 'yyyymmddHH24MISS'), ?, ?, "
                         "?, to_date('20000101000000', 'yyyymmddHH24MISS'), ?, ?, ?, ?, ?)",
                         {r.PrvPnr, r.PrvGvo, r.PrvGbi, r.PrvBer, r.PrvKst, r.PrvFbe, r.PrvMmb,
                          r.PrvZf1, r.PrvZf2, r.PrvZf3, r.PrvDna, r.PrvDwn, r.PrvAwa, r.PrvAwn,
                          r.PrvAnw, r.PrvAvn, r.PrvAbi, r.PrvApl, r.PrvApp, r.PrvSta, r.PrvErf,
                          r.PrvPzm, r.PrvNam, r.PrvStr, r.PrvOrt}),
              0);
}

// Every column of the person's row as the database holds it, PrvDat last.
std::vector<std::string> Gespeichert(const char* pnr)
{
    auto zeilen = TestDb_Abfrage(
        "SELECT PrvPnr, to_char(PrvGvo, 'yyyymmddHH24MISS'), to_char(PrvGbi, 'yyyymmddHH24MISS'), "
        "PrvBer, PrvKst, PrvFbe, PrvMmb, PrvZf1, PrvZf2, PrvZf3, PrvDna, PrvDwn, PrvAwa, PrvAwn, "
        "PrvAnw, to_char(PrvAvn, 'yyyymmddHH24MISS'), to_char(PrvAbi, 'yyyymmddHH24MISS'), "
        "PrvApl, PrvApp, PrvSta, PrvErf, PrvPzm, PrvNam, PrvStr, PrvOrt, "
        "to_char(PrvDat, 'yyyymmddHH24MISS') FROM Nrd510Prv WHERE PrvPnr = ?",
        {pnr});
    return zeilen.size() == 1 ? zeilen[0] : std::vector<std::string>{};
}

// One read or fetch of the person P100 (badge AWN-1) into a record.
struct Leser {
    const char* name;
    std::function<int32_t(PrvSatz&)> lesen;
};
const Leser kLeser[] = {
    {"Prv_PKeyReadk", [](PrvSatz& r) { Text_Setzen(r.PrvPnr, "P100"); return Prv_PKeyReadk(r); }},
    {"Prv_AwnReadk", [](PrvSatz& r) { Text_Setzen(r.PrvAwn, "AWN-1"); return Prv_AwnReadk(r); }},
    {"Prv_VonBis",
     [](PrvSatz& r) {
         EXPECT_EQ(Prv_VonBis_Open("P100", "P100"), 0);
         int32_t st = Prv_VonBis_Read(r);
         EXPECT_EQ(Prv_VonBis_Close(), 0);
         return st;
     }},
    {"Prv_Awn",
     [](PrvSatz& r) {
         EXPECT_EQ(Prv_Awn_Open("AWN-1"), 0);
         int32_t st = Prv_Awn_Read(r);
         EXPECT_EQ(Prv_Awn_Close(), 0);
         return st;
     }},
};

class PrvTest : public DbTest {};

TEST_P(PrvTest, EveryReadFillsEveryFieldButPrvDatAndAWriteBackKeepsEveryColumn)
{
    const PrvSatz voll = Voll("P100");
    Einfuegen(voll);
    for (const Leser& l : kLeser) {
        SCOPED_TRACE(l.name);
        PrvSatz r;
        std::memset(&r, 0x55, sizeof r);
        Text_Setzen(r.PrvDat, "unberuehrt");
        ASSERT_EQ(l.lesen(r), 0);
        EXPECT_EQ(Bild(r), Bild(voll));

        std::vector<std::string> vorher = Gespeichert("P100");
        std::string jetzt = Jetzt();
        ASSERT_EQ(Prv_PKeyUpd(r), 0);
        std::vector<std::string> nachher = Gespeichert("P100");
        ASSERT_EQ(nachher.size(), vorher.size());
        EXPECT_GE(nachher.back(), jetzt);  // only the time of writing moves
        nachher.back() = vorher.back();
        EXPECT_EQ(nachher, vorher);
    }
}

TEST_P(PrvTest, InsertStoresTheFiveIntegersAs0AndTheUpdateWritesThem)
{
    PrvSatz r = Voll("P200");
    r.PrvBer = 5;
    r.PrvMmb = 6;
    r.PrvAnw = 7;
    r.PrvApl = 8;
    r.PrvApp = 9;
    const std::string bild = Bild(r);
    std::string jetzt = Jetzt();
    ASSERT_EQ(Prv_PKeyIns(r), 0);
    EXPECT_EQ(Bild(r), bild);  // PrvFbe was given: the record stays as it was
    std::vector<std::string> s = Gespeichert("P200");
    ASSERT_EQ(s.size(), 26u);
    EXPECT_EQ((std::vector<std::string>{s[3], s[6], s[14], s[17], s[18]}),
              (std::vector<std::string>{"0", "0", "0", "0", "0"}));
    EXPECT_EQ(s[12], "13");  // PrvAwa, PrvPzm and PrvSta come from the record
    EXPECT_EQ(s[21], "17");
    EXPECT_EQ(s[19], "-2");
    EXPECT_EQ(s[1], Tag(-10) + "000000");
    EXPECT_EQ(s[15], "20240301061559");
    EXPECT_EQ(s[5], "FBE-1");
    EXPECT_GE(s[25], jetzt);

    ASSERT_EQ(Prv_PKeyUpd(r), 0);
    s = Gespeichert("P200");
    EXPECT_EQ((std::vector<std::string>{s[3], s[6], s[14], s[17], s[18]}),
              (std::vector<std::string>{"5", "6", "7", "8", "9"}));
}

std::string GespeichertesFbe(const char* pnr)
{
    return TestDb_Wert("SELECT coalesce(PrvFbe, 'NULL') FROM Nrd510Prv WHERE PrvPnr = ?", {pnr});
}

TEST_P(PrvTest, InsertTakesTheDefaultFbeForAnEmptyOneOnlyFromTheOneRowOfType1)
{
    // A person with PrvFbe "ALT", read before each insert, leaves that value
    // in the module's buffers; no insert may take it.
    PrvSatz alt = Voll("P000");
    Text_Setzen(alt.PrvFbe, "ALT");
    Einfuegen(alt);
    struct Fall {
        const char* pnr;
        const char* fbe;
        std::vector<const char*> typ1;
        const char* erwartet;  // in the record; stored as NULL when empty
    } faelle[] = {
        {"P1", "EIGEN", {"DEF"}, "EIGEN"},
        {"P2", "", {"DEF"}, "DEF"},
        {"P3", "", {}, ""},
        {"P4", "", {"A", "B"}, ""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.pnr);
        ASSERT_GE(TestDb_Sql("DELETE FROM Nrd559Fbe"), 0);
        ASSERT_EQ(TestDb_Sql("INSERT INTO Nrd559Fbe (FbeFbe, FbeTyp) VALUES ('ANDERE', 2)"), 0);
        for (const char* fbe : f.typ1)
            ASSERT_EQ(TestDb_Sql("INSERT INTO Nrd559Fbe (FbeFbe, FbeTyp) VALUES (?, 1)", {fbe}), 0);
        PrvSatz gelesen{};
        Text_Setzen(gelesen.PrvPnr, "P000");
        ASSERT_EQ(Prv_PKeyReadk(gelesen), 0);

        PrvSatz r = Voll(f.pnr);
        Text_Setzen(r.PrvFbe, f.fbe);
        EXPECT_EQ(Prv_PKeyIns(r), 0);
        EXPECT_STREQ(r.PrvFbe, f.erwartet);
        EXPECT_EQ(GespeichertesFbe(f.pnr), *f.erwartet ? f.erwartet : "NULL");
    }

    // The default stays in the record of an insert that fails.
    ASSERT_GE(TestDb_Sql("DELETE FROM Nrd559Fbe"), 0);
    ASSERT_EQ(TestDb_Sql("INSERT INTO Nrd559Fbe (FbeFbe, FbeTyp) VALUES ('DEF', 1)"), 0);
    PrvSatz doppelt = Voll("P3");
    Text_Setzen(doppelt.PrvFbe, "");
    EXPECT_EQ(Prv_PKeyIns(doppelt), sql::kEindeutigVerletzt);
    EXPECT_STREQ(doppelt.PrvFbe, "DEF");
    EXPECT_EQ(GespeichertesFbe("P3"), "NULL");
}

// The record of a failed read: the key, name, street and town of the record
// before, and every other byte of every field NUL or 0.
PrvSatz Geleert(const PrvSatz& vorher, const char* pnr, const char* awn)
{
    PrvSatz r;
    std::memset(&r, 0, sizeof r);
    Text_Setzen(r.PrvPnr, pnr);
    Text_Setzen(r.PrvAwn, awn);
    std::memcpy(r.PrvNam, vorher.PrvNam, sizeof r.PrvNam);
    std::memcpy(r.PrvStr, vorher.PrvStr, sizeof r.PrvStr);
    std::memcpy(r.PrvOrt, vorher.PrvOrt, sizeof r.PrvOrt);
    return r;
}

TEST_P(PrvTest, FailedReadsKeepTheKeyAndTheNameAndClearEveryOtherField)
{
    Einfuegen(Voll("P100"));
    Einfuegen(Voll("P101", "DOPPELT"));
    Einfuegen(Voll("P102", "DOPPELT"));
    struct Fall {
        const char* name;
        int32_t (*lesen)(PrvSatz&);
        const char *pnr, *awn;  // the searched key
        int32_t status;
        const char *pnrDanach, *awnDanach;
    } faelle[] = {
        {"key not found", Prv_PKeyReadk, "P999", "AWN-1", sql::kKeineZeile, "P999", ""},
        {"badge not found", Prv_AwnReadk, "P100", "FEHLT", sql::kKeineZeile, "", "FEHLT"},
        {"badge of two persons", Prv_AwnReadk, "P100", "DOPPELT", sql::kMehrAlsEineZeile, "",
         "DOPPELT"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        PrvSatz r = Voll(f.pnr, f.awn);
        Text_Setzen(r.PrvNam, "Name vorher");
        const PrvSatz vorher = r;
        EXPECT_EQ(f.lesen(r), f.status);
        EXPECT_EQ(Bild(r), Bild(Geleert(vorher, f.pnrDanach, f.awnDanach)));
    }
}

TEST_P(PrvTest, BadgeCursorGivesEveryPersonValidTodayInKeyOrderAndKeepsTheRecordAtTheEnd)
{
    Einfuegen(Voll("P102", "DOPPELT"));
    Einfuegen(Voll("P101", "DOPPELT"));
    Einfuegen(Voll("P100"));
    struct Fall {
        const char* awn;
        std::vector<std::string> pnr;
    } faelle[] = {
        {"DOPPELT", {"P101", "P102"}},
        {"' OR '1'='1", {}},  // a value, not SQL
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.awn);
        ASSERT_EQ(Prv_Awn_Open(f.awn), 0);
        PrvSatz r = Voll("vorher");
        std::vector<std::string> pnr;
        while (Prv_Awn_Read(r) == 0)
            pnr.push_back(r.PrvPnr);
        EXPECT_EQ(pnr, f.pnr);
        const std::string bild = Bild(r);
        EXPECT_EQ(Prv_Awn_Read(r), sql::kKeineZeile);
        EXPECT_EQ(Bild(r), bild);
        EXPECT_EQ(Prv_Awn_Close(), 0);
    }
    EXPECT_EQ(Prv_Awn_Close(), sql::kCursorUngueltig);
}

// A write of the session left open: no writer pattern around it.
int32_t OffenSchreiben()
{
    static const sql::Anweisung a{"TestDb", "INSERT INTO Nrd559Fbe (FbeFbe, FbeTyp) VALUES ('OFFEN', 9)"};
    return sql::Aktuell()->ausfuehren(a, sql::Werte(), nullptr, nullptr);
}

std::string Anzahl(const char* tabelle)
{
    return TestDb_Wert(std::string("SELECT count(*) FROM ") + tabelle);
}

TEST_P(PrvTest, DeletesByKeyAndOfEveryRow)
{
    Einfuegen(Voll("P100"));
    Einfuegen(Voll("P101"));
    PrvSatz r{};
    Text_Setzen(r.PrvPnr, "P100");
    EXPECT_EQ(Prv_PKeyDel(r), 0);
    EXPECT_EQ(Prv_PKeyDel(r), sql::kKeineZeile);
    EXPECT_EQ(Anzahl("Nrd510Prv"), "1");

    // On a full table the delete commits, with whatever the session had
    // pending; on an empty one it gives 1403, and what was pending stays so.
    ASSERT_EQ(OffenSchreiben(), 0);
    EXPECT_EQ(Prv_Delete(), 0);
    EXPECT_EQ(Anzahl("Nrd510Prv"), "0");
    sql::Aktuell()->zuruecknehmen();
    EXPECT_EQ(Anzahl("Nrd510Prv"), "0");
    EXPECT_EQ(Anzahl("Nrd559Fbe"), "1");

    ASSERT_EQ(OffenSchreiben(), 0);
    EXPECT_EQ(Prv_Delete(), sql::kKeineZeile);
    sql::Aktuell()->zuruecknehmen();
    EXPECT_EQ(Anzahl("Nrd559Fbe"), "1");
}

// A caller's write left pending, then reads whose tables are gone: the read
// of the default FbeFbe fails inside Prv_PKeyIns, which stores the person all
// the same and commits the pending write with it; a failed Bsv_Check spoils
// none of the statements after it.
TEST_P(PrvTest, AFailedReadInsideAnOpenTransactionUndoesOnlyItself)
{
    // PostgreSQL keeps its schema from test to test: the tables come back,
    // however the case ends.
    struct Weg {
        std::vector<std::string> tabellen;
        ~Weg()
        {
            sql::Aktuell()->zuruecknehmen();
            for (const std::string& t : tabellen)
                TestDb_Sql("ALTER TABLE " + t + "_weg RENAME TO " + t);
        }
    } weg;
    for (const char* t : {"Nrd559Fbe", "Nrd310Bsv"}) {
        ASSERT_GE(TestDb_Sql(std::string("ALTER TABLE ") + t + " RENAME TO " + t + "_weg"), 0);
        weg.tabellen.push_back(t);
    }
    const sql::Anweisung offen{"TestDb", "INSERT INTO lza_probe (k) VALUES (?)"};
    auto offenSchreiben = [&](const char* k) {
        sql::Werte w;
        w.text(k);
        return sql::Aktuell()->ausfuehren(offen, w, nullptr, nullptr);
    };

    ASSERT_EQ(offenSchreiben("vorher"), 0);
    PrvSatz r = Voll("P100");
    Text_Setzen(r.PrvFbe, "");
    EXPECT_EQ(Prv_PKeyIns(r), 0);
    EXPECT_FALSE(sql::Aktuell()->transaktionOffen());
    EXPECT_EQ(Anzahl("Nrd510Prv"), "1");
    EXPECT_EQ(Anzahl("lza_probe"), "1");

    ASSERT_EQ(offenSchreiben("danach"), 0);
    EXPECT_EQ(Bsv_Check("P100"), sql::kTabelleFehlt);
    PrvSatz gelesen{};
    Text_Setzen(gelesen.PrvPnr, "P100");
    EXPECT_EQ(Prv_PKeyReadk(gelesen), 0);
    PrvSatz zweiter = Voll("P101");
    EXPECT_EQ(Prv_PKeyIns(zweiter), 0);
    EXPECT_EQ(Anzahl("Nrd510Prv"), "2");
    EXPECT_EQ(Anzahl("lza_probe"), "2");
}

TEST_P(PrvTest, TextsAreBoundAsValuesAndCutToTheirWidths)
{
    PrvSatz r = Voll("P100", "ABCDEFGH");
    Text_Setzen(r.PrvNam, "O'Hara'); DELETE FROM Nrd510Prv; --");
    Text_Setzen(r.PrvOrt, std::string(50, 'o'));
    std::memset(r.PrvKst, 'K', sizeof r.PrvKst);  // 11 characters, no terminator
    r.PrvSta = 40000;
    ASSERT_EQ(Prv_PKeyIns(r), 0);
    std::vector<std::string> s = Gespeichert("P100");
    ASSERT_EQ(s.size(), 26u);
    EXPECT_EQ(s[4], std::string(10, 'K'));
    EXPECT_EQ(s[19], "-25536");
    EXPECT_EQ(s[22], "O'Hara'); DELETE FROM Nrd510Prv; --");
    EXPECT_EQ(s[24], std::string(50, 'o'));

    // A badge argument longer than its 8 characters is cut to them.
    ASSERT_EQ(Prv_Awn_Open("ABCDEFGHIJKL"), 0);
    PrvSatz g = Voll("vorher");
    ASSERT_EQ(Prv_Awn_Read(g), 0);
    EXPECT_STREQ(g.PrvPnr, "P100");
    EXPECT_STREQ(g.PrvKst, "KKKKKKKKKK");
    EXPECT_STREQ(g.PrvFbe, "FBE-1");
    EXPECT_EQ(g.PrvSta, -25536);
    EXPECT_STREQ(g.PrvNam, "O'Hara'); DELETE FROM Nrd510Prv; --");
    EXPECT_EQ(Prv_Awn_Close(), 0);
}

LZA_BEIDE_BACKENDS(PrvTest);

}  // namespace
