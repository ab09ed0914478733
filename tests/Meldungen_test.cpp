// The failure records of the writers and routines of the run: each write
// forced to fail once, and the log record that names it ("Funktion |
// Message | Code"), exactly as an operator reads it.
//
// A write is made to fail by a trigger that refuses it with the user error
// ORA-20001, which both backends report as -20001, or by a row that takes
// its key first (-1). A trigger is dropped again when its case ends, since
// PostgreSQL keeps it across the tests of the process.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "db/DbMel/Mrk.h"
#include "evaluation/Lza_Objekt.h"
#include "evaluation/Mlt_Auswerten.h"
#include "evaluation/Mlt_Zeitlinie.h"
#include "main/Lza_Ermitteln.h"
#include "sql/Text.h"
#include "support/TestAnlage.h"

namespace {

using Zeilen = std::vector<std::string>;

// Refuses every `ereignis` (INSERT, UPDATE or DELETE) on `tabelle` of a row
// that meets `bedingung` (in NEW. and OLD. terms), for as long as it lives.
class Verweigerung {
public:
    Verweigerung(Backend b, std::string tabelle, const std::string& ereignis, const std::string& bedingung)
        : b_(b), tabelle_(std::move(tabelle))
    {
        if (b_ == Backend::SQLite) {
            // DDL changes no row: the session reports it as 1403.
            int32_t st = TestDb_Sql("CREATE TRIGGER lza_verweigert BEFORE " + ereignis + " ON " + tabelle_ +
                                    " WHEN " + bedingung +
                                    " BEGIN SELECT RAISE(ABORT, 'ORA-20001: refused by the test'); END");
            ok_ = st == 0 || st == 1403;
            return;
        }
        ok_ = TestDb_Sql("CREATE OR REPLACE FUNCTION lza_verweigern() RETURNS trigger LANGUAGE plpgsql AS "
                         "$$ BEGIN RAISE EXCEPTION 'ORA-20001: refused by the test'; END $$") == 0 &&
              TestDb_Sql("CREATE TRIGGER lza_verweigert BEFORE " + ereignis + " ON " + tabelle_ +
                         " FOR EACH ROW WHEN (" + bedingung + ") EXECUTE FUNCTION lza_verweigern()") == 0;
    }
    ~Verweigerung()
    {
        TestDb_Sql(b_ == Backend::SQLite ? "DROP TRIGGER IF EXISTS lza_verweigert"
                                         : "DROP TRIGGER IF EXISTS lza_verweigert ON " + tabelle_);
    }
    bool ok() const { return ok_; }

private:
    Backend b_;
    std::string tabelle_;
    bool ok_ = false;
};

MelSatz auftrag()
{
    MelSatz j{};
    Text_Setzen(j.KeyApl, "APL1");
    Text_Setzen(j.KeyApk, "A1");
    Text_Setzen(j.KeyApp, "0010");
    Text_Setzen(j.KeyDat, "20250312");
    Text_Setzen(j.KeyUhr, "160000");
    return j;
}

// A walk with a presence period (08:00 to 09:00) holding an interruption,
// and work after it: a presence-period, an interruption and a day record.
void laufen()
{
    Zeitlinie z("20250107120000");
    z.zeile("KM", "20250107", "080000").zeile("AB", "20250107", "080000");
    z.zeile("AU", "20250107", "083000", "        ", "0815").zeile("AW", "20250107", "084500");
    z.zeile("GH", "20250107", "090000").zeile("AE", "20250107", "100000");
    NzaSatz o = Objekt();
    Mlt_M_A_Auswerten(z.zeitstempel(), o);
}

// The presence-period and day records of that walk, there already.
void vorhandeneSaetze()
{
    TestAnlage_Nza(4, "APL1", "A1", "0010", "        ", "20250107080000", "20250107090000");
    TestAnlage_Nza(4, "APL1", "A1", "0010", "00:0024:00", "20250107000000", "20250107235959");
}

// Results of earlier runs of every kind that the evaluation deletes.
void fruehereSaetze()
{
    TestAnlage_Nza(3, "APL1", "A1", "0010", "        ", "20250107083000", "20250107084500");
    TestAnlage_Nza(4, "APL1", "A1", "0010", "        ", "20250107080000", "20250107090000");
    TestAnlage_Nza(5, "APL1", "A1", "0010", "        ", "20250107080000", "20250107100000");
    TestAnlage_Nza(8, "          ", "A1", "0010", "        ", "20250107080000", "20250107100000");
}

class MeldungenTest : public AnlageTest {};

TEST_P(MeldungenTest, EveryForcedFailureLogsItsRecord)
{
    const std::string nza = "Nrd590Nza";
    const struct {
        const char* fall;
        std::string tabelle, ereignis, bedingung;  // the refused write; no table: none
        std::function<void()> vorher, tun;
        Zeilen log;
    } faelle[] = {
        {"presence-period insert", nza, "INSERT", "NEW.NzaSa = 4 AND NEW.NzaPnr = '        '", [] {}, laufen,
         {"Nza_ArbeitsGangSatz() | Nza_PKeyIns | -20001"}},
        {"presence-period update", nza, "UPDATE", "OLD.NzaPnr = '        '", vorhandeneSaetze, laufen,
         {"Nza_ArbeitsGangSatz | Nza_PKeyUpd | -20001"}},
        {"interruption insert", nza, "INSERT", "NEW.NzaSa = 3", [] {}, laufen,
         {"Nza_SA_C_Ins() | Nza_PKeyIns | -20001"}},
        {"day-record insert", nza, "INSERT", "NEW.NzaPnr = '00:0024:00'", [] {}, laufen,
         {"Nza_WriteDummy | Nza_PKeyIns | -20001"}},
        {"day-record update", nza, "UPDATE", "OLD.NzaPnr = '00:0024:00'", vorhandeneSaetze, laufen,
         {"Nza_WriteDummy | Nza_PKeyUpd | -20001"}},
        {"delete of kind 3", nza, "DELETE", "OLD.NzaSa = 3", fruehereSaetze,
         [] { Nza_M_A_Loeschen(auftrag()); },
         {"Nza_M_A_Loeschen | Nza_SA_Del (SA_C) | -20001"}},
        {"delete of kind 4", nza, "DELETE", "OLD.NzaSa = 4", fruehereSaetze,
         [] { Nza_M_A_Loeschen(auftrag()); },
         {"Nza_M_A_Loeschen | Nza_PKeyDel (SA_D) | -20001"}},
        {"delete of kind 5", nza, "DELETE", "OLD.NzaSa = 5", fruehereSaetze,
         [] { Nza_M_A_Loeschen(auftrag()); },
         {"Nza_M_A_Loeschen | Nza_PKeyDel (SA_E) | -20001"}},
        {"delete of kind 8", nza, "DELETE", "OLD.NzaSa = 8", fruehereSaetze,
         [] { Nza_M_A_Loeschen(auftrag()); },
         {"Nza_M_A_Loeschen | Nza_PKeyDel (SA_H) | -20001"}},
        // The first day's four corner rows find their running numbers taken.
        {"shift and break rows", "", "", "",
         [] {
             for (int lfn = 1; lfn <= 4; ++lfn)
                 TestDb_Sql("INSERT INTO Nrd561Mlt (MltErf, MltDat, MltLfn, MltObj) VALUES ('Quivar', "
                            "'20250312160000', ?, 'XX')",
                            {lfn});
         },
         [] {
             NzaSatz o = Objekt();
             Text_Setzen(o.NzaDtmDat, "20250311");
             Text_Setzen(o.NzaEdtDat, "20250311");
             int32_t lfn = 0;
             Mlt_M_A_BDE("20250312160000", o, lfn);
         },
         {"BDE_Eckwerte: Kommen | Mlt_PKeyIns | -1", "BDE_Eckwerte: Gehen | Mlt_PKeyIns | -1",
          "BDE_Eckwerte: Pausebeginn | Mlt_PKeyIns | -1", "BDE_Eckwerte: Pauseende | Mlt_PKeyIns | -1"}},
        {"marker delete", "Nrd563Mrk", "DELETE", "OLD.MrkKng = 'LZA'",
         [] {
             TestDb_Sql("INSERT INTO Nrd563Mrk (MrkKng, MrkApl, MrkApk, MrkApp, MrkPnr, MrkBnr) VALUES "
                        "('LZA', 'APL1', 'A1', '0010', '00000000', 0)");
         },
         [] { Get_MerkLoeschen(auftrag()); }, {"Get_MerkLoeschen | Mrk_PKeyDel | -20001"}},
        {"error-row insert", "Nrd554Err", "INSERT", "NEW.ErrFun = 'LZA'", [] {},
         [] { Fehler_AuftragAfo(auftrag()); }, {"Fehler_AuftragAfo | Err_PKeyIns | -20001"}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        TestDb_Sql("DELETE FROM Nrd590Nza");
        TestDb_Sql("DELETE FROM Nrd561Mlt");
        f.vorher();
        TestLog_Neu();
        if (f.tabelle.empty()) {
            f.tun();
        } else {
            Verweigerung v(GetParam(), f.tabelle, f.ereignis, f.bedingung);
            ASSERT_TRUE(v.ok());
            f.tun();
        }
        EXPECT_EQ(TestLog_Meldungen(), f.log);
    }
}

LZA_BEIDE_BACKENDS(MeldungenTest);

}  // namespace
