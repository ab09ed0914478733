// The run under faults as an operator's machine meets them: stored dates
// that are no dates, a cursor that cannot be opened, tables that are
// missing, writes that fail, a configuration file rewritten during a run, a
// second installation on the same database, and locks that another program
// holds. No object's results may go without a log record, and a rerun
// repairs what a failure left.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <thread>

#include "db/DbDb.h"
#include "evaluation/Lza_AddErmitteln.h"
#include "evaluation/Lza_Objekt.h"
#include "sql/Status.h"
#include "sql/Text.h"
#include "support/TestAuswertung.h"
#include "support/TestLauf.h"
#include "support/TestSperre.h"
#include "support/TestStoerung.h"

namespace {

const std::vector<std::string> kMerkerModus = {"000000000000", "00000", "000000000000", "00000",
                                               "X"};
const std::vector<std::string> kBereichA = {"A-1", "00000", "A-9", "99999", "X"};
const std::vector<std::string> kBereichK = {"K-000", "00000", "K-999", "99999", "X"};

std::vector<std::string> objekte(int sa)
{
    return TestLauf_Zeilen("SELECT DISTINCT NzaApl, NzaApk, NzaApp FROM Nrd590Nza WHERE NzaSa = " +
                           std::to_string(sa));
}

std::vector<std::string> merker()
{
    return TestLauf_Zeilen("SELECT MrkApl, MrkApk, MrkApp FROM Nrd563Mrk");
}

// The records that begin with `anfang`.
std::vector<std::string> beginnendMit(const TestLauf& l, const std::string& anfang)
{
    std::vector<std::string> aus;
    for (const std::string& m : TestLauf_Meldungen(l))
        if (m.rfind(anfang, 0) == 0)
            aus.push_back(m);
    return aus;
}

// Waits until the log holds a record that contains `teil`.
bool warteAufMeldung(const TestLauf& l, const std::string& teil, double sekunden = 60)
{
    auto ende = std::chrono::steady_clock::now() + std::chrono::duration<double>(sekunden);
    while (std::chrono::steady_clock::now() < ende) {
        for (const std::string& m : TestLauf_Meldungen(l))
            if (m.find(teil) != std::string::npos)
                return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

void endeOhneFehler(const TestLaufErgebnis& e)
{
    EXPECT_TRUE(e.beendet) << "signal " << e.signal << (e.zeitUeberschritten ? ", timed out" : "");
    EXPECT_EQ(e.code, 0);
}

// Three operations at P1, each with a working day, a record of an earlier
// run and an "LZA" marker; kind 5 is switched off, so a normal run logs
// nothing.
void dreiObjekte()
{
    TestLauf_Werk();
    TestLauf_AlleParameter(false);
    for (const char* apk : {"A-1", "A-2", "A-3"}) {
        TestLauf_Arbeitsgang(apk, "00010");
        TestLauf_Arbeitstag(apk[2] - '0', "P1", apk, "00010", "20250107");
        TestLauf_AlterSatz(5, "P1", apk, "00010");
        TestLauf_Merker("P1", apk, "00010");
    }
}

// The job of operation A-1 at work place apl, with the last message of A-1's
// working day as the new one of the add mode.
MelSatz neueMeldungA1(const char* apl)
{
    MelSatz job{};
    Text_Setzen(job.KeyApl, apl);
    Text_Setzen(job.KeyApk, "A-1");
    Text_Setzen(job.KeyApp, "00010");
    Text_Setzen(job.KeyDat, "20250107");
    Text_Setzen(job.KeyUhr, "100000");
    Text_Setzen(job.KeySek, "00");
    return job;
}

class LaufStoerung : public LaufTest {
protected:
    void TearDown() override
    {
        TestSperre_Loesen();
        // PostgreSQL keeps its schema from test to test: undo what a case did
        // to it.
        zuruecknehmen();
        LaufTest::TearDown();
    }

    // Undoes the changes of sqlMitAufraeumen, the last first. Returns whether
    // every one was undone.
    bool zuruecknehmen()
    {
        bool gut = true;
        for (auto it = aufraeumen.rbegin(); it != aufraeumen.rend(); ++it) {
            int32_t st = TestDb_Sql(*it);
            EXPECT_EQ(st, 0) << *it;
            gut = gut && st == 0;
        }
        aufraeumen.clear();
        return gut;
    }

    void sqlMitAufraeumen(const std::string& tun, const std::string& zurueck)
    {
        ASSERT_EQ(TestDb_Sql(tun), 0) << tun;
        aufraeumen.push_back(zurueck);
    }

    void umbenennen(const std::string& tabelle)
    {
        sqlMitAufraeumen("ALTER TABLE " + tabelle + " RENAME TO " + tabelle + "_weg",
                         "ALTER TABLE " + tabelle + "_weg RENAME TO " + tabelle);
    }

    // A rerun over A-1 to A-3 in the mode given, with the cause gone, leaves
    // what an undisturbed run leaves, logs nothing and, in marker mode, leaves
    // no marker.
    void wiederholen(bool merkerModus, const std::vector<std::string>& ungestoert)
    {
        TestLauf_LogLeeren(lauf);
        Laufen(merkerModus ? kMerkerModus : kBereichA);
        EXPECT_EQ(TestLauf_Zeilen(TestLauf_NzaOhneDat), ungestoert);
        EXPECT_EQ(TestLauf_Meldungen(lauf), std::vector<std::string>{});
        if (merkerModus) {
            EXPECT_EQ(merker(), std::vector<std::string>{});
        }
    }

    // The booking messages of order A-2 cannot be read: on SQLite a stored
    // time that is no date (as a database of an older schema may hold it), on
    // PostgreSQL, which cannot store one, a view in front of the table that
    // fails on the same rows.
    void unlesbareMeldungen()
    {
        if (GetParam() == Backend::SQLite) {
            ASSERT_EQ(TestDb_Sql("PRAGMA ignore_check_constraints = 1"), 0);
            ASSERT_EQ(TestDb_Sql("UPDATE Nrd560Mel SET KeyUhr = 'garbage' WHERE KeyApk = 'A-2' AND "
                                 "KeyLfn = 2"),
                      0);
            ASSERT_EQ(TestDb_Sql("PRAGMA ignore_check_constraints = 0"), 0);
            return;
        }
        sichtDavor("Nrd560Mel", "KeyUhr",
                   "CASE WHEN KeyApk = 'A-2' THEN (KeyApk || ' 25:99')::timestamp(0) ELSE KeyUhr END");
    }

    // PostgreSQL: the table renamed away and a view in its place that
    // delivers `ausdruck` as its column `spalte` (TestDb_SichtDavor).
    void sichtDavor(const std::string& tabelle, const std::string& spalte, const std::string& ausdruck)
    {
        ASSERT_EQ(TestDb_SichtDavor(tabelle, spalte, ausdruck, aufraeumen), "");
    }

    std::vector<std::string> aufraeumen;
};

// A cursor that a mode or an evaluation depends on and that cannot be opened
// leaves one record with the step's name and its status; the run goes on
// with the next object. An object whose messages cannot be copied has lost
// its old records: that is seen in the log, and marker mode keeps its
// marker.
TEST_P(LaufStoerung, FailedCursorOpensAreLogged)
{
    const std::vector<std::string> alle = {"P1|A-1|00010", "P1|A-2|00010", "P1|A-3|00010"};
    const std::vector<std::string> ohneA2 = {"P1|A-1|00010", "P1|A-3|00010"};
    const std::string merkerBleibt = "Lza_MerkerErmitteln | Merker bleibt stehen | ";
    const struct {
        const char* name;
        bool unlesbar;        // the messages of A-2 cannot be read
        const char* tabelle;  // renamed away, else nullptr
        bool merkerModus;
        std::vector<std::string> meldungen;  // prefixes, in order
        std::vector<std::string> neu;        // objects with a new kind-5 total
        std::vector<std::string> alt;        // objects that keep their old one
        std::vector<std::string> merkerDanach;
    } faelle[] = {
        {"messages unreadable, range mode", true, nullptr, false,
         {"Mel_MA_Open | Fehler: Cursor Open | -"}, ohneA2, {}, alle},
        {"messages unreadable, marker mode", true, nullptr, true,
         {"Mel_MA_Open | Fehler: Cursor Open | -", merkerBleibt}, ohneA2, {}, {"P1|A-2|00010"}},
        {"no operations table", false, "Nrd504App", false,
         {"App_VonBisSts_Open | Fehler: Cursor Open | -942"}, {}, alle, alle},
        {"no messages table, range mode", false, "Nrd560Mel", false,
         {"Mel_AplLst_MA_Open | Fehler: Cursor Open | -942",
          "Mel_AplLst_MA_Open | Fehler: Cursor Open | -942",
          "Mel_AplLst_MA_Open | Fehler: Cursor Open | -942"},
         {}, alle, alle},
        {"no messages table, marker mode", false, "Nrd560Mel", true,
         {"Mel_MA_Open | Fehler: Cursor Open | -942", merkerBleibt + "-942",
          "Mel_MA_Open | Fehler: Cursor Open | -942", merkerBleibt + "-942",
          "Mel_MA_Open | Fehler: Cursor Open | -942", merkerBleibt + "-942"},
         {}, {}, alle},
        {"no marker table", false, "Nrd563Mrk", true,
         {"Mrk_Kng_Open | Fehler: Cursor Open | -942"}, {}, alle, alle},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        Frisch();
        dreiObjekte();
        if (f.unlesbar)
            unlesbareMeldungen();
        if (f.tabelle)
            umbenennen(f.tabelle);

        Laufen(f.merkerModus ? kMerkerModus : kBereichA);

        auto m = TestLauf_Meldungen(lauf);
        ASSERT_EQ(m.size(), f.meldungen.size()) << ::testing::PrintToString(m);
        for (std::size_t i = 0; i < m.size(); ++i)
            EXPECT_EQ(m[i].rfind(f.meldungen[i], 0), 0u) << m[i];
        ASSERT_TRUE(zuruecknehmen());
        EXPECT_EQ(TestLauf_Zeilen("SELECT NzaApl, NzaApk, NzaApp FROM Nrd590Nza WHERE NzaSa = 5 AND "
                                  "NzaErf = 'Quivar'"),
                  f.neu);
        EXPECT_EQ(TestLauf_Zeilen("SELECT NzaApl, NzaApk, NzaApp FROM Nrd590Nza WHERE NzaSa = 5 AND "
                                  "NzaErf = 'ALT'"),
                  f.alt);
        if (f.merkerModus) {
            EXPECT_EQ(merker(), f.merkerDanach);
        }
    }
}

// A read of an object's evaluation that fails (a negative status) is logged
// with its step and status, and the object's evaluation ends there: the old
// records are deleted, no record is built on a time line without its shift or
// break times, marker mode keeps the marker, and a rerun with the cause gone
// gives what an undisturbed run gives. On SQLite the table is missing; on
// PostgreSQL the run's login may not read it.
TEST_P(LaufStoerung, FailedReadEndsTheObjectsEvaluation)
{
    dreiObjekte();
    Laufen(kBereichA);
    auto ungestoert = TestLauf_Zeilen(TestLauf_NzaOhneDat);
    ASSERT_EQ(objekte(5).size(), 3u);

    bool pg = GetParam() == Backend::PostgreSQL;
    // The run's login on PostgreSQL: what the README grants, so that a revoke
    // takes effect (the test's own login is the server's superuser).
    std::string rolle;
    if (pg) {
        rolle = "lza_lesen_" + TestDb_Wert("SELECT current_database()");
        TestDb_Sql("DROP OWNED BY " + rolle);
        TestDb_Sql("DROP ROLE IF EXISTS " + rolle);
        sqlMitAufraeumen("CREATE ROLE " + rolle + " LOGIN PASSWORD 'Lesen-pw-3'", "DROP ROLE " + rolle);
        sqlMitAufraeumen("GRANT USAGE ON SCHEMA public, ndsystem, lza_compat TO " + rolle,
                         "DROP OWNED BY " + rolle);
        ASSERT_EQ(TestDb_Sql("GRANT SELECT, INSERT, UPDATE, DELETE ON ALL TABLES IN SCHEMA public, "
                             "ndsystem TO " + rolle),
                  0);
    }
    const std::string merkerBleibt = "Lza_MerkerErmitteln | Merker bleibt stehen | ";
    const struct {
        const char* tabelle;
        bool merkerModus;
        std::string meldung;  // once per object, with the status the backend gives
    } faelle[] = {
        {"Nrd533Emo", false, "Aem_Tag_Open | Fehler: Cursor Open | "},
        {"Nrd532Aem", true, "Aem_Tag_Open | Fehler: Cursor Open | "},
        {"NdSystem.Nrd133Kal", false, "Aem_Tag_Open | Fehler: Cursor Open | "},
        {"Nrd535Pms", true, "Emo_Pms_Open | Fehler: Cursor Open | "},
        {"Nrd536Pmz", false, "Emo_Pms_Open | Fehler: Cursor Open | "},
        {"NdSystem.Nrd133Bak", false, "Mlt_M_A_BDE | Bak_DatumPlusReadk | "},
        {"Nrd531Apl", true, "Mlt_M_A_BDE | Apl_PKeyReadk | "},
        {"Nrd590Nza", true, "Nza_SA_AplApkApp_Open | Fehler: Cursor Open | "},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.tabelle) + (f.merkerModus ? ", marker mode" : ", range mode"));
        Frisch();
        dreiObjekte();
        if (pg) {
            ASSERT_EQ(TestLauf_KonfigurationSchreiben(lauf, rolle, "Lesen-pw-3", lauf.dienst), "");
        }
        std::string tabelle = f.tabelle;
        std::string ohneSchema = tabelle.substr(tabelle.find('.') + 1);
        std::string code;
        if (pg) {
            sqlMitAufraeumen("REVOKE SELECT ON " + tabelle + " FROM " + rolle,
                             "GRANT SELECT ON " + tabelle + " TO " + rolle);
            code = "-1031";
        } else {
            umbenennen(ohneSchema);
            code = "-942";
        }

        Laufen(f.merkerModus ? kMerkerModus : kBereichA);

        std::vector<std::string> erwartet;
        for (int i = 0; i < 3; ++i) {
            erwartet.push_back(f.meldung + code);
            if (f.merkerModus)
                erwartet.push_back(merkerBleibt + code);
        }
        EXPECT_EQ(TestLauf_Meldungen(lauf), erwartet);

        for (auto it = aufraeumen.rbegin(); it != aufraeumen.rend();) {
            if (it->rfind("GRANT SELECT ON ", 0) != 0 && it->rfind("ALTER TABLE ", 0) != 0) {
                ++it;
                continue;
            }
            ASSERT_EQ(TestDb_Sql(*it), 0) << *it;
            it = decltype(it)(aufraeumen.erase(std::next(it).base()));
        }
        // Nothing was built after the failed read; the delete pass ran unless
        // it was the delete pass's cursor that failed.
        const std::vector<std::string> alt = {"5|A-1|ALT", "5|A-2|ALT", "5|A-3|ALT"};
        EXPECT_EQ(TestLauf_Zeilen("SELECT NzaSa, NzaApk, NzaErf FROM Nrd590Nza"),
                  ohneSchema == "Nrd590Nza" ? alt : std::vector<std::string>{});
        if (f.merkerModus) {
            EXPECT_EQ(merker().size(), 3u);
        }
        wiederholen(f.merkerModus, ungestoert);
    }
}

// The order header gives the evaluation records only their part number: an
// order header that cannot be read (a value in a column the evaluation never
// uses that its field cannot take) is logged at every read, and the order's records are written all the same, without a part
// number; marker mode keeps the order's marker for a run after the repair;
// the run's other objects, markers and parameter row are as ever.
TEST_P(LaufStoerung, OrderHeaderThatCannotBeReadLeavesOnlyThePartNumberOut)
{
    bool pg = GetParam() == Backend::PostgreSQL;
    dreiObjekte();
    Laufen(kBereichA);
    auto ungestoert = TestLauf_Zeilen(TestLauf_NzaOhneDat);
    // An older SQLite file's values; PostgreSQL stores none of them, so a
    // view in front of the table delivers one in A-2's row.
    struct Fall {
        const char* name;
        std::function<void()> tun;
        int32_t code;
    };
    auto alteDatei = [](const char* sql) {
        return [sql] {
            ASSERT_EQ(TestDb_Sql("PRAGMA ignore_check_constraints = 1"), 0);
            ASSERT_EQ(TestDb_Sql(sql), 0);
            ASSERT_EQ(TestDb_Sql("PRAGMA ignore_check_constraints = 0"), 0);
        };
    };
    std::vector<Fall> faelle;
    if (pg) {
        faelle.push_back({"a header that cannot be read",
                          [this] {
                              sichtDavor("Nrd501Apk", "ApkAfo",
                                         "CASE WHEN ApkApk = 'A-2' THEN 40000 ELSE ApkAfo END");
                          },
                          -1455});
    } else {
        faelle.push_back({"a text in a number column",
                          alteDatei("UPDATE Nrd501Apk SET ApkSme = '' WHERE ApkApk = 'A-2'"), -1722});
        faelle.push_back({"a 16-bit column beyond 16 bits",
                          alteDatei("UPDATE Nrd501Apk SET ApkAfo = 40000 WHERE ApkApk = 'A-2'"), -1455});
    }
    for (const auto& f : faelle) {
        for (bool merkerModus : {false, true}) {
            SCOPED_TRACE(std::string(f.name) + (merkerModus ? ", marker mode" : ", range mode"));
            Frisch();
            dreiObjekte();
            f.tun();

            Laufen(merkerModus ? kMerkerModus : kBereichA);
            ASSERT_TRUE(zuruecknehmen());

            const std::string code = " | Apk_PKeyReadk | " + std::to_string(f.code);
            std::vector<std::string> erwartet = {"Nza_ArbeitsGangSatz" + code,
                                                 "Nza_M_A_LaufzeitApl(SA_E)" + code,
                                                 "Nza_M_A_LaufzeitGesamt" + code};
            // The marker stays, so that a run after the repair writes the
            // part number.
            if (merkerModus)
                erwartet.push_back("Lza_MerkerErmitteln | Merker bleibt stehen | " + std::to_string(f.code));
            EXPECT_EQ(TestLauf_Meldungen(lauf), erwartet);
            // Every record as an undisturbed run writes it, but A-2's part number.
            TestDb_Sql("UPDATE Nrd590Nza SET NzaTnr = 'T-1' WHERE NzaApk = 'A-2' AND NzaTnr IS NULL");
            EXPECT_EQ(TestLauf_Zeilen(TestLauf_NzaOhneDat), ungestoert);
            const std::vector<std::string> alle = {"P1|A-1|00010", "P1|A-2|00010", "P1|A-3|00010"};
            EXPECT_EQ(merker(), merkerModus ? std::vector<std::string>{"P1|A-2|00010"} : alle);
            EXPECT_EQ(TestLauf_Zeilen("SELECT NzpAus FROM Nrd591Nzp WHERE NzpAkz = 3"),
                      std::vector<std::string>{"Quivar"});
        }
    }
}

// A stored value that its field cannot take (an older SQLite file, written
// before the schema checked its numbers) fails the read of its row in the
// cursor step of an evaluation: the step is logged with its status, the
// object's evaluation ends there and builds nothing from a time line or a
// sum without that row, marker mode keeps the marker, and a rerun with the
// value repaired gives what an undisturbed run gives. PostgreSQL stores no
// such value: a view in front of the table delivers it, where the run only
// reads the table.
TEST_P(LaufStoerung, StoredValueItsFieldCannotTakeEndsTheObjectsEvaluation)
{
    // Beside the three objects: an old presence-period record of A-2, which
    // the delete pass reads, and a total of A-2 at P2, a work place without
    // messages, which the order operation's total sums.
    auto laden = [] {
        dreiObjekte();
        TestLauf_AlterSatz(4, "P1", "A-2", "00010");
        TestLauf_AlterSatz(5, "P2", "A-2", "00010");
    };
    laden();
    Laufen(kBereichA);
    auto ungestoert = TestLauf_Zeilen(TestLauf_NzaOhneDat);
    const std::string andere = std::string(TestLauf_NzaOhneDat) + " WHERE NzaApk <> 'A-2'";
    auto ungestoertAndere = TestLauf_Zeilen(andere);
    const std::string a2 = "SELECT NzaSa, NzaApl, NzaErf FROM Nrd590Nza WHERE NzaApk = 'A-2'";
    ASSERT_EQ(TestLauf_Zeilen(a2), (std::vector<std::string>{"4|P1|Quivar", "5|P1|Quivar", "5|P2|ALT",
                                                             "8|          |Quivar"}));

    bool pg = GetParam() == Backend::PostgreSQL;
    const std::string merkerBleibt = "Lza_MerkerErmitteln | Merker bleibt stehen | ";
    const std::vector<std::string> alle = {"P1|A-1|00010", "P1|A-2|00010", "P1|A-3|00010"};
    const std::vector<std::string> nurA2 = {"P1|A-2|00010"};
    const std::string leseFehler = " | Fehler: Cursor Read";
    const struct {
        const char* name;
        const char* tabelle;
        const char* spalte;
        const char* wo;        // the rows that hold the value
        const char* schlecht;  // the value, as SQL
        const char* gut;       // what the row held before
        bool aufPg;            // the run only reads the table, so a view can stand for it
        bool merkerModus;
        std::string meldung;   // the step that fails and its text, before the code
        int32_t code;
        bool nurA2;  // only A-2's evaluation reads the row; else every object's does
        std::vector<std::string> a2Danach;  // A-2's records after the run
    } faelle[] = {
        // The shift model of every object's group: its days get no corner
        // rows, so nothing is built on their time lines.
        {"text in a shift line's begin", "Nrd533Emo", "EmoBeg", "EmoEmo = 'TAG'", "'abc'", "360",
         false, false, "Emo_Pms_Read" + leseFehler, sql::kZahlUngueltig, false, {"5|P2|ALT"}},
        {"shift line's end beyond 32 bits", "Nrd533Emo", "EmoEnd", "EmoEmo = 'TAG'", "3000000000",
         "840", true, true, "Emo_Pms_Read" + leseFehler, sql::kGanzzahlUeberlauf, false,
         {"5|P2|ALT"}},
        {"text in the group's assignment", "Nrd532Aem", "AemLkz", "AemApg = 'G1'", "'abc'", "NULL",
         false, true, "Aem_Tag_Read" + leseFehler, sql::kZahlUngueltig, false, {"5|P2|ALT"}},
        {"group's assignment beyond 32 bits", "Nrd532Aem", "AemMaz", "AemApg = 'G1'", "3000000000",
         "NULL", true, false, "Aem_Tag_Read" + leseFehler, sql::kGanzzahlUeberlauf, false,
         {"5|P2|ALT"}},
        // The day of every object's messages, after the day before it is
        // in the time line.
        {"day's week beyond 32 bits", "NdSystem.Nrd133Bak", "BakWch",
         "BakDtm = to_date('20250107', 'yyyymmdd')", "3000000000", "2", true, false,
         "Mlt_M_A_BDE | Bak_DatumPlusReadk", sql::kGanzzahlUeberlauf, false, {"5|P2|ALT"}},
        // A-2's second message, after its first is in the time line.
        {"message's number beyond 16 bits", "Nrd560Mel", "MelFnr", "KeyApk = 'A-2' AND KeyLfn = 2",
         "70000", "NULL", true, true, "Mel_MA_Read" + leseFehler, sql::kGanzzahlUeberlauf, true,
         {"5|P2|ALT"}},
        // The delete pass stops at the old record: the older ones stay.
        {"old record's begin beyond 32 bits", "Nrd590Nza", "NzaBeg", "NzaSa = 4 AND NzaApk = 'A-2'",
         "3000000000", "NULL", false, true, "Nza_SA_AplApkApp_Read" + leseFehler,
         sql::kGanzzahlUeberlauf, true, {"4|P1|ALT", "5|P1|ALT", "5|P2|ALT"}},
        // The operation's total goes without the row it cannot sum.
        {"text in another work place's total", "Nrd590Nza", "NzaNza", "NzaSa = 5 AND NzaApl = 'P2'",
         "'abc'", "1.0", false, false, "Nza_SA_ApkApp_Read" + leseFehler, sql::kZahlUngueltig, true,
         {"4|P1|Quivar", "5|P1|Quivar", "5|P2|ALT"}},
    };
    for (const auto& f : faelle) {
        if (pg && !f.aufPg)
            continue;  // the run writes the table, or PostgreSQL has no text there to deliver
        SCOPED_TRACE(f.name);
        Frisch();
        laden();
        std::string tabelle = f.tabelle;
        ASSERT_EQ(TestDb_Unpassend(GetParam(), tabelle, f.spalte, f.wo, f.schlecht, aufraeumen), "");
        if (!pg)
            aufraeumen.push_back("UPDATE " + tabelle + " SET " + f.spalte + " = " + f.gut + " WHERE " +
                                 f.wo);

        Laufen(f.merkerModus ? kMerkerModus : kBereichA);

        std::string code = std::to_string(f.code);
        std::vector<std::string> erwartet;
        for (int i = 0; i < (f.nurA2 ? 1 : 3); ++i) {
            erwartet.push_back(f.meldung + " | " + code);
            if (f.merkerModus)
                erwartet.push_back(merkerBleibt + code);
        }
        EXPECT_EQ(TestLauf_Meldungen(lauf), erwartet);
        EXPECT_EQ(TestLauf_Zeilen(a2), f.a2Danach);
        EXPECT_EQ(TestLauf_Zeilen(andere), f.nurA2 ? ungestoertAndere : std::vector<std::string>{});
        if (f.merkerModus) {
            EXPECT_EQ(merker(), f.nurA2 ? nurA2 : alle);
        }

        ASSERT_TRUE(zuruecknehmen());
        wiederholen(f.merkerModus, ungestoert);
    }
}

// Marker mode keeps the marker of an object whose writes failed, and deletes
// the others; the next run, with the cause gone, evaluates the object and
// then deletes its marker, ending as a run that never failed.
TEST_P(LaufStoerung, MarkerOfAFailedEvaluationStays)
{
    dreiObjekte();
    Laufen(kMerkerModus);
    auto ungestoert = TestLauf_Zeilen(TestLauf_NzaOhneDat);
    ASSERT_EQ(objekte(5).size(), 3u);

    Frisch();
    dreiObjekte();
    if (GetParam() == Backend::SQLite) {
        sqlMitAufraeumen("CREATE TRIGGER nein BEFORE INSERT ON Nrd590Nza WHEN NEW.NzaApk = 'A-2' "
                         "BEGIN SELECT RAISE(ABORT, 'nein'); END",
                         "DROP TRIGGER nein");
    } else {
        sqlMitAufraeumen("CREATE FUNCTION nein() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN IF "
                         "NEW.NzaApk = 'A-2' THEN RAISE EXCEPTION 'nein'; END IF; RETURN NEW; END $$",
                         "DROP FUNCTION nein()");
        sqlMitAufraeumen("CREATE TRIGGER nein BEFORE INSERT ON Nrd590Nza FOR EACH ROW EXECUTE "
                         "FUNCTION nein()",
                         "DROP TRIGGER nein ON Nrd590Nza");
    }
    Laufen(kMerkerModus);
    EXPECT_EQ(merker(), std::vector<std::string>{"P1|A-2|00010"});
    EXPECT_EQ(objekte(5), (std::vector<std::string>{"P1|A-1|00010", "P1|A-3|00010"}));
    auto m = TestLauf_Meldungen(lauf);
    ASSERT_FALSE(m.empty());
    EXPECT_EQ(m.back().rfind("Lza_MerkerErmitteln | Merker bleibt stehen | -", 0), 0u)
        << m.back();

    ASSERT_TRUE(zuruecknehmen());
    TestLauf_LogLeeren(lauf);
    Laufen(kMerkerModus);
    EXPECT_EQ(merker(), std::vector<std::string>{});
    EXPECT_EQ(TestLauf_Zeilen(TestLauf_NzaOhneDat), ungestoert);
    EXPECT_EQ(TestLauf_Meldungen(lauf), std::vector<std::string>{});
}

// Runs of one installation take turns, also when the configuration file is
// replaced during a run: a run started after lza-config has rewritten the
// file waits for the one that began before. The first run is held at its
// first write by a lock of another session, so that the second, were it not
// waiting, would log its start (the parameter row of kind 3 is missing) in
// the meantime.
TEST_P(LaufStoerung, TurnHoldsWhenTheConfigurationIsRewritten)
{
    auto laden = [] {
        TestLauf_VieleObjekte(false, 8, false);
        for (int art : {1, 2, 4, 7, 9})
            TestLauf_Parameter(art, 1);
        TestLauf_Parameter(5, 0);
    };
    laden();
    Laufen(kBereichK);
    auto ungestoert = TestLauf_Zeilen(TestLauf_NzaOhneDat);
    const std::string start = "Nzm_Parameter | Nzp_PKeyReadk | 1403";

    Frisch();
    laden();
    ASSERT_EQ(TestSperre_Halten(GetParam(), "LOCK TABLE Nrd590Nza IN EXCLUSIVE MODE"), "");
    TestKind a = TestLauf_Starten(lauf, kBereichK);
    ASSERT_TRUE(warteAufMeldung(lauf, start));

    // lza-config writes the new file beside the old one and renames it into
    // place, as an operator changing the password would.
    std::string befehl = std::string(LZA_BINARY_DIR) + "/lza-config --stdin '" + lauf.ini + "'";
    FILE* p = ::popen(befehl.c_str(), "w");
    ASSERT_NE(p, nullptr);
    std::fprintf(p, "%s\n%s\n%s\n", lauf.login.c_str(), lauf.passwort.c_str(), lauf.dienst.c_str());
    ASSERT_EQ(::pclose(p), 0);

    TestKind b = TestLauf_Starten(lauf, kBereichK);
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    EXPECT_TRUE(TestLauf_Laeuft(b));
    EXPECT_EQ(beginnendMit(lauf, start).size(), 1u) << "the second run did not wait";

    TestSperre_Loesen();
    endeOhneFehler(TestLauf_Warten(a));
    endeOhneFehler(TestLauf_Warten(b));
    EXPECT_EQ(beginnendMit(lauf, start).size(), 2u);
    EXPECT_EQ(TestLauf_Zeilen(TestLauf_NzaOhneDat), ungestoert);
    for (const std::string& m : TestLauf_Meldungen(lauf))
        EXPECT_EQ(m.rfind("Nzm_Parameter", 0), 0u) << m;
}

// Two installations (two configuration files) on one database run over the
// same range at once: no turn of an installation keeps them apart, but no
// order operation is evaluated by both at once, and no work row of one is
// seen by the other. Both end, and together they leave what one run leaves.
TEST_P(LaufStoerung, TwoInstallationsOnOneDatabase)
{
    TestLauf_VieleObjekte(false, 20);
    Laufen(kBereichK);
    auto einzeln = TestLauf_Zeilen(TestLauf_NzaOhneDat);

    Frisch();
    TestLauf_VieleObjekte(false, 20);
    TestLauf zweite;
    ASSERT_EQ(TestLauf_Anlegen(zweite), "");
    ASSERT_EQ(TestLauf_Konfigurieren(zweite, GetParam()), "");
    TestKind a = TestLauf_Starten(lauf, kBereichK);
    TestKind b = TestLauf_Starten(zweite, kBereichK);
    endeOhneFehler(TestLauf_Warten(a, 120));
    endeOhneFehler(TestLauf_Warten(b, 120));
    EXPECT_EQ(TestLauf_Zeilen(TestLauf_NzaOhneDat), einzeln);
    const std::string routine = "Nza_M_A_Loeschen | Nza_SA_Del (SA_C) | 1403";
    for (const TestLauf* l : {&lauf, &zweite}) {
        for (const std::string& m : TestLauf_Meldungen(*l))
            EXPECT_EQ(m, routine);
    }
    TestLauf_Entfernen(zweite);
}

// A lock that another session holds past the bound (DB_SPERRZEIT) for the
// whole run fails the waiting statement with -54, logged once, and costs one
// wait, not one per write. On SQLite the lock is the database file's: once a
// write waited in vain nothing more can be written, so the run ends there as
// after a lost session (no parameter row, the markers stay). On PostgreSQL
// the lock covers the rows of one object (A-2): that object's evaluation ends
// at its first write, its marker stays, and the run evaluates the others.
// Once the lock is gone a rerun repairs what the run left.
TEST_P(LaufStoerung, LockHeldPastTheBoundCostsOneWait)
{
    dreiObjekte();
    Laufen(kBereichA);
    auto ungestoert = TestLauf_Zeilen(TestLauf_NzaOhneDat);
    bool pg = GetParam() == Backend::PostgreSQL;
    const char* parameter = "SELECT NzpAdt, NzpAus FROM Nrd591Nzp WHERE NzpAkz = 3";

    for (bool merkerModus : {false, true}) {
        SCOPED_TRACE(merkerModus ? "marker mode" : "range mode");
        Frisch();
        dreiObjekte();
        TestDb_Sql("UPDATE Nrd591Nzp SET NzpAdt = to_date('20240101000000', 'yyyymmddHH24MISS'), "
                   "NzpAus = 'ALT' WHERE NzpAkz = 3");
        auto vorher = TestLauf_Zeilen(parameter);
        lauf.umgebung.emplace_back("DB_SPERRZEIT", "1");
        ASSERT_EQ(TestSperre_Halten(GetParam(), "SELECT * FROM Nrd590Nza WHERE NzaApk = 'A-2' FOR UPDATE"),
                  "");
        TestLaufErgebnis e = TestLauf_Ausfuehren(lauf, merkerModus ? kMerkerModus : kBereichA);
        TestSperre_Loesen();
        lauf.umgebung.pop_back();
        endeOhneFehler(e);

        // Range mode's first write is the delete of the operation's error rows.
        std::vector<std::string> erwartet = {pg || merkerModus
                                                 ? "Nza_M_A_Loeschen | Nza_PKeyDel (SA_E) | -54"
                                                 : "Lza_AfoErmitteln | Err_LZADel | -54"};
        if (pg && merkerModus)
            erwartet.push_back("Lza_MerkerErmitteln | Merker bleibt stehen | -54");
        EXPECT_EQ(TestLauf_Meldungen(lauf), erwartet);
        // SQLite: the first object's first write waited, and nothing after it
        // ran. PostgreSQL: only A-2 was left as it was.
        EXPECT_EQ(TestLauf_Zeilen("SELECT NzaSa, NzaApk, NzaErf FROM Nrd590Nza WHERE NzaSa IN (5, 8)"),
                  (pg ? std::vector<std::string>{"5|A-1|Quivar", "5|A-2|ALT", "5|A-3|Quivar", "8|A-1|Quivar",
                                                 "8|A-3|Quivar"}
                      : std::vector<std::string>{"5|A-1|ALT", "5|A-2|ALT", "5|A-3|ALT"}));
        if (merkerModus) {
            EXPECT_EQ(merker(), (pg ? std::vector<std::string>{"P1|A-2|00010"}
                                    : std::vector<std::string>{"P1|A-1|00010", "P1|A-2|00010",
                                                               "P1|A-3|00010"}));
        }
        if (pg)
            EXPECT_NE(TestLauf_Zeilen(parameter), vorher);
        else
            EXPECT_EQ(TestLauf_Zeilen(parameter), vorher);

        wiederholen(merkerModus, ungestoert);
    }
}

// Range mode deletes each operation's error rows before its evaluations, and
// their failure is not looked at; but a lock of another session on one
// operation's error rows held past the bound costs that wait: it is logged,
// as every such wait is, and only that operation's rows stay (for the next
// run). The later operations' rows are deleted and every object is
// evaluated as ever. PostgreSQL: on SQLite every lock is the whole file's
// (above).
TEST_P(LaufStoerung, LockOnOneOperationsErrorRowsKeepsOnlyThose)
{
    if (GetParam() != Backend::PostgreSQL)
        GTEST_SKIP() << "on SQLite a lock is the whole file's";
    dreiObjekte();
    Laufen(kBereichA);
    auto ungestoert = TestLauf_Zeilen(TestLauf_NzaOhneDat);

    Frisch();
    dreiObjekte();
    for (const char* apk : {"A-1", "A-2", "A-3"})
        TestLauf_Fehlerzeile(apk, "00010");
    lauf.umgebung.emplace_back("DB_SPERRZEIT", "1");
    ASSERT_EQ(TestSperre_Halten(GetParam(), "SELECT * FROM Nrd554Err WHERE ErrApk = 'A-2' FOR UPDATE"), "");
    Laufen(kBereichA);
    TestSperre_Loesen();
    lauf.umgebung.pop_back();

    EXPECT_EQ(TestLauf_Meldungen(lauf), std::vector<std::string>{"Lza_AfoErmitteln | Err_LZADel | -54"});
    EXPECT_EQ(TestLauf_Zeilen(TestLauf_NzaOhneDat), ungestoert);
    EXPECT_EQ(TestLauf_Zeilen("SELECT ErrApk FROM Nrd554Err"), std::vector<std::string>{"A-2"});
    EXPECT_EQ(TestLauf_Zeilen("SELECT NzpAus FROM Nrd591Nzp WHERE NzpAkz = 3"),
              std::vector<std::string>{"Quivar"});
    TestLauf_LogLeeren(lauf);
    Laufen(kBereichA);
    EXPECT_EQ(TestLauf_Zeilen("SELECT count(*) FROM Nrd554Err"), std::vector<std::string>{"0"});
    EXPECT_EQ(TestLauf_Meldungen(lauf), std::vector<std::string>{});
}

// A lock of another session on a whole table that the run needs (LOCK TABLE,
// ALTER TABLE, VACUUM FULL), held past the bound, would meet every later
// object: the run ends after its first wait, logged once with -54, as a
// held SQLite file ends it (LockHeldPastTheBoundCostsOneWait). So does such
// a lock still queued behind a long read of the table, since every later
// statement that it keeps out queues behind it. Nothing after the wait
// runs: the markers stay, the parameter row is not written, and a rerun
// with the lock gone repairs everything. A plain read waits only for a lock
// that keeps out reads as well; a write for any lock of the table that
// keeps out writes. The run has the README's login, which reads the locks
// of other sessions as the superuser does. PostgreSQL: on SQLite every lock
// is the whole file's.
TEST_P(LaufStoerung, LockOnAWholeTableEndsTheRunAfterOneWait)
{
    if (GetParam() != Backend::PostgreSQL)
        GTEST_SKIP() << "on SQLite every lock is the whole file's";
    TestLaufLogin login;
    ASSERT_EQ(login.fehler, "");
    auto alsLogin = [&] {
        ASSERT_EQ(TestLauf_KonfigurationSchreiben(lauf, login.name, login.passwort, lauf.dienst), "");
    };
    // Besides the three objects two operations without booking messages or
    // records, B-1 and B-2.
    auto laden = [] {
        dreiObjekte();
        TestLauf_Arbeitsgang("B-1", "00010");
        TestLauf_Arbeitsgang("B-2", "00010");
        for (const char* apk : {"A-1", "A-2", "A-3"})
            TestLauf_Fehlerzeile(apk, "00010");
    };
    laden();
    alsLogin();
    Laufen(kBereichA);
    auto ungestoert = TestLauf_Zeilen(TestLauf_NzaOhneDat);
    const std::vector<std::string> kBereichB = {"B-1", "00000", "B-9", "99999", "X"};
    const char* parameter = "SELECT NzpAdt, NzpAus FROM Nrd591Nzp WHERE NzpAkz = 3";
    const std::vector<std::string> keins;
    const char* lesen = "SELECT count(*) FROM Nrd590Nza";
    const struct {
        const char* sperre;  // the other session's statement, in its open transaction
        const char* angestellt;  // a third session's, queued behind it, or ""
        bool merkerModus;
        bool ohneMeldungen;  // over B-1 to B-9
        const char* meldung;
        std::vector<std::string> neu;  // objects with the run's kind-5 total afterwards
    } faelle[] = {
        {"LOCK TABLE Nrd590Nza IN ACCESS EXCLUSIVE MODE", "", false, false,
         "Nza_SA_AplApkApp_Open | Fehler: Cursor Open | -54", keins},
        {"ALTER TABLE Nrd590Nza ADD COLUMN lza_neu integer", "", true, false,
         "Nza_SA_AplApkApp_Open | Fehler: Cursor Open | -54", keins},
        {"LOCK TABLE Nrd590Nza IN EXCLUSIVE MODE", "", false, false,
         "Nza_M_A_Loeschen | Nza_PKeyDel (SA_E) | -54", keins},
        {"LOCK TABLE Nrd590Nza IN SHARE MODE", "", true, false,
         "Nza_M_A_Loeschen | Nza_PKeyDel (SA_E) | -54", keins},
        {"LOCK TABLE Nrd554Err IN EXCLUSIVE MODE", "", false, false, "Lza_AfoErmitteln | Err_LZADel | -54",
         keins},
        {"LOCK TABLE Nrd563Mrk IN SHARE ROW EXCLUSIVE MODE", "", true, false,
         "Get_MerkLoeschen | Mrk_PKeyDel | -54", {"A-1"}},
        {"LOCK TABLE Nrd533Emo IN ACCESS EXCLUSIVE MODE", "", true, false,
         "Aem_Tag_Open | Fehler: Cursor Open | -54", keins},
        {"LOCK TABLE Nrd501Apk IN ACCESS EXCLUSIVE MODE", "", false, false,
         "Nza_ArbeitsGangSatz | Apk_PKeyReadk | -54", keins},
        // The second list of range mode is read for an operation without
        // booking messages too.
        {"LOCK TABLE Nrd590Nza IN ACCESS EXCLUSIVE MODE", "", false, true,
         "Nza_AplLst_Open | Fehler: Cursor Open | -54", keins},
        // Queued behind a read of the table in a long transaction, or
        // behind a write, which holds the lock of the next mode up.
        {lesen, "LOCK TABLE Nrd590Nza IN ACCESS EXCLUSIVE MODE", false, false,
         "Nza_SA_AplApkApp_Open | Fehler: Cursor Open | -54", keins},
        {lesen, "LOCK TABLE Nrd590Nza IN ACCESS EXCLUSIVE MODE", true, false,
         "Nza_SA_AplApkApp_Open | Fehler: Cursor Open | -54", keins},
        {"LOCK TABLE Nrd590Nza IN ROW EXCLUSIVE MODE", "LOCK TABLE Nrd590Nza IN EXCLUSIVE MODE", true, false,
         "Nza_M_A_Loeschen | Nza_PKeyDel (SA_E) | -54", keins},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.sperre) + (*f.angestellt ? std::string(", then queued: ") + f.angestellt : "") +
                     (f.merkerModus ? ", marker mode" : ", range mode"));
        Frisch();
        laden();
        alsLogin();
        auto vorher = TestLauf_Zeilen(parameter);
        auto fehlerzeilen = TestLauf_Zeilen("SELECT ErrApk FROM Nrd554Err");
        lauf.umgebung.emplace_back("DB_SPERRZEIT", "1");
        ASSERT_EQ(TestSperre_Halten(GetParam(), f.sperre), "");
        if (*f.angestellt) {
            ASSERT_EQ(TestSperre_Anstellen(f.angestellt), "");
        }
        TestLaufErgebnis e =
            TestLauf_Ausfuehren(lauf, f.ohneMeldungen ? kBereichB : f.merkerModus ? kMerkerModus : kBereichA);
        TestSperre_Loesen();
        lauf.umgebung.pop_back();
        endeOhneFehler(e);

        EXPECT_EQ(TestLauf_Meldungen(lauf), std::vector<std::string>{f.meldung});
        EXPECT_EQ(TestLauf_Zeilen("SELECT NzaApk FROM Nrd590Nza WHERE NzaSa = 5 AND NzaErf = 'Quivar'"),
                  f.neu);
        EXPECT_EQ(merker().size(), 3u);
        EXPECT_EQ(TestLauf_Zeilen(parameter), vorher);
        if (f.ohneMeldungen) {
            EXPECT_EQ(TestLauf_Zeilen("SELECT ErrApk FROM Nrd554Err"), fehlerzeilen);
            TestLauf_LogLeeren(lauf);
            Laufen(kBereichB);
            EXPECT_EQ(TestLauf_Meldungen(lauf), std::vector<std::string>{});
            EXPECT_NE(TestLauf_Zeilen(parameter), vorher);
        } else {
            wiederholen(f.merkerModus, ungestoert);
        }
    }
}

// The disk of the database full (on PostgreSQL the server's own code for it,
// disk_full; on SQLite what the session maps a full disk to, -1653, here
// from a site's trigger): every write would fail alike, and the run's log
// would fill with one record per write. The first write that fails so ends
// the run, logged once; the markers stay, the parameter row is not written,
// and a rerun with room again repairs everything.
TEST_P(LaufStoerung, FullDiskEndsTheRunAtItsFirstWrite)
{
    dreiObjekte();
    Laufen(kBereichA);
    auto ungestoert = TestLauf_Zeilen(TestLauf_NzaOhneDat);
    const char* parameter = "SELECT NzpAdt, NzpAus FROM Nrd591Nzp WHERE NzpAkz = 3";
    bool pg = GetParam() == Backend::PostgreSQL;

    for (bool merkerModus : {false, true}) {
        SCOPED_TRACE(merkerModus ? "marker mode" : "range mode");
        Frisch();
        dreiObjekte();
        auto vorher = TestLauf_Zeilen(parameter);
        if (pg) {
            sqlMitAufraeumen("CREATE FUNCTION lza_voll() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
                             "RAISE EXCEPTION 'could not extend file' USING ERRCODE = 'disk_full'; END $$",
                             "DROP FUNCTION lza_voll() CASCADE");
            ASSERT_EQ(TestDb_Sql("CREATE TRIGGER lza_voll BEFORE INSERT ON Nrd590Nza FOR EACH ROW "
                                 "EXECUTE FUNCTION lza_voll()"),
                      0);
        } else {
            sqlMitAufraeumen("CREATE TRIGGER lza_voll BEFORE INSERT ON Nrd590Nza BEGIN SELECT "
                             "RAISE(ABORT, 'ORA-01653: unable to extend table'); END",
                             "DROP TRIGGER lza_voll");
        }
        Laufen(merkerModus ? kMerkerModus : kBereichA);
        ASSERT_TRUE(zuruecknehmen());

        EXPECT_EQ(TestLauf_Meldungen(lauf),
                  std::vector<std::string>{"Nza_ArbeitsGangSatz() | Nza_PKeyIns | -1653"});
        // The first object's old records went in its delete pass.
        EXPECT_EQ(TestLauf_Zeilen("SELECT NzaSa, NzaApk, NzaErf FROM Nrd590Nza"),
                  (std::vector<std::string>{"5|A-2|ALT", "5|A-3|ALT"}));
        EXPECT_EQ(merker().size(), 3u);
        EXPECT_EQ(TestLauf_Zeilen(parameter), vorher);
        wiederholen(merkerModus, ungestoert);
    }
}

// The delete of an object's old records goes row by row. A row that another
// session holds past the bound ends it there, after one wait and with one
// record: the rows behind it stay, and so does every other record of the
// object, for a rerun to delete; the run evaluates the other objects as
// ever. Here A-2 holds three old presence-period records, the first two
// held. PostgreSQL: on SQLite a lock is the whole file's, which ends the run
// (above).
TEST_P(LaufStoerung, HeldRowEndsTheDeleteOfTheObjectsOldRecords)
{
    if (GetParam() != Backend::PostgreSQL)
        GTEST_SKIP() << "on SQLite a lock is the whole file's and ends the run";
    auto laden = [] {
        dreiObjekte();
        for (const char* dtm : {"20240101060000", "20240102060000", "20240103060000"})
            TestLauf_AlterSatz(4, "P1", "A-2", "00010", dtm);
    };
    laden();
    Laufen(kBereichA);
    auto ungestoert = TestLauf_Zeilen(TestLauf_NzaOhneDat);
    const std::string andere = std::string(TestLauf_NzaOhneDat) + " WHERE NzaApk <> 'A-2'";
    auto ungestoertAndere = TestLauf_Zeilen(andere);
    const std::string a2 =
        "SELECT NzaSa, to_char(NzaDtm, 'yyyymmdd'), NzaErf FROM Nrd590Nza WHERE NzaApk = 'A-2'";
    const std::vector<std::string> a2Alt = {"4|20240101|ALT", "4|20240102|ALT", "4|20240103|ALT",
                                            "5|20240101|ALT"};
    const std::string halten = "SELECT * FROM Nrd590Nza WHERE NzaSa = 4 AND NzaApk = 'A-2' AND "
                               "NzaDtm < '2024-01-03' FOR UPDATE";

    for (bool merkerModus : {false, true}) {
        SCOPED_TRACE(merkerModus ? "marker mode" : "range mode");
        Frisch();
        laden();
        ASSERT_EQ(TestLauf_Zeilen(a2), a2Alt);
        lauf.umgebung.emplace_back("DB_SPERRZEIT", "1");
        ASSERT_EQ(TestSperre_Halten(GetParam(), halten), "");
        Laufen(merkerModus ? kMerkerModus : kBereichA);
        TestSperre_Loesen();
        lauf.umgebung.pop_back();

        std::vector<std::string> erwartet = {"Nza_M_A_Loeschen | Nza_PKeyDel (SA_D) | -54"};
        if (merkerModus)
            erwartet.push_back("Lza_MerkerErmitteln | Merker bleibt stehen | -54");
        EXPECT_EQ(TestLauf_Meldungen(lauf), erwartet);
        EXPECT_EQ(TestLauf_Zeilen(a2), a2Alt);
        EXPECT_EQ(TestLauf_Zeilen(andere), ungestoertAndere);
        if (merkerModus) {
            EXPECT_EQ(merker(), std::vector<std::string>{"P1|A-2|00010"});
        }
        wiederholen(merkerModus, ungestoert);
    }
}

// Range mode's second list of work places is the first statement on the
// evaluation records for an order operation without booking messages. A
// failed open of it loses the work places that the operation's messages
// left, so it is logged with its status, and the run goes on with the next
// operation; a rerun with the cause gone clears them.
TEST_P(LaufStoerung, FailedOpenOfTheSecondWorkPlaceListIsLogged)
{
    dreiObjekte();
    Laufen(kBereichA);
    ASSERT_EQ(objekte(5).size(), 3u);
    ASSERT_EQ(TestDb_Sql("DELETE FROM Nrd560Mel"), 0);
    const auto vorher = TestLauf_Zeilen(TestLauf_NzaOhneDat);
    umbenennen("Nrd590Nza");
    TestLauf_LogLeeren(lauf);

    Laufen(kBereichA);
    EXPECT_EQ(TestLauf_Meldungen(lauf),
              std::vector<std::string>(3, "Nza_AplLst_Open | Fehler: Cursor Open | -942"));

    ASSERT_TRUE(zuruecknehmen());
    EXPECT_EQ(TestLauf_Zeilen(TestLauf_NzaOhneDat), vorher);
    TestLauf_LogLeeren(lauf);
    Laufen(kBereichA);
    EXPECT_EQ(TestLauf_Zeilen(TestLauf_NzaOhneDat), std::vector<std::string>{});
    EXPECT_EQ(TestLauf_Meldungen(lauf), std::vector<std::string>{});
}

// An evaluation waits for the turn of its order operation at most the lock
// bound: here the test's own session holds the turn of A-2. Without the turn
// the object is not touched (its old record stays) and the failure is
// logged; on PostgreSQL the other operations are evaluated meanwhile, on
// SQLite, where the turn is the database file's, none is.
TEST_P(LaufStoerung, TurnOfAnOperationHeldElsewhere)
{
    dreiObjekte();
    lauf.umgebung.emplace_back("DB_SPERRZEIT", "1");
    ASSERT_EQ(Db_AfoSperren("A-2", "00010"), 0);
    Laufen(kBereichA);
    ASSERT_EQ(Db_AfoFreigeben("A-2", "00010"), 0);

    bool pg = GetParam() == Backend::PostgreSQL;
    EXPECT_EQ(TestLauf_Meldungen(lauf),
              std::vector<std::string>(pg ? 1 : 3, "Lza_M_A_Ermitteln | Db_AfoSperren | -54"));
    EXPECT_EQ(TestLauf_Zeilen("SELECT NzaApk, NzaErf FROM Nrd590Nza WHERE NzaSa = 5"),
              (pg ? std::vector<std::string>{"A-1|Quivar", "A-2|ALT", "A-3|Quivar"}
                  : std::vector<std::string>{"A-1|ALT", "A-2|ALT", "A-3|ALT"}));
}

// Whichever way an evaluation of the test's own session ends (done, no
// message to evaluate, a failed read in the delete pass or in the time line),
// and after the add mode, the order operation's turn is free at once: a run
// that evaluates the operation right after it gets the turn within a bound
// of one second and logs nothing.
TEST_P(LaufStoerung, TurnIsFreeAfterEveryEvaluation)
{
    const struct {
        const char* name;
        const char* tabelle;  // renamed away during the evaluation, else nullptr
        const char* apl;      // of the evaluated object: P9 has no message
        bool addModus;
    } faelle[] = {
        {"done", nullptr, "P1", false},
        {"no message", nullptr, "P9", false},
        {"delete pass fails", "Nrd590Nza", "P1", false},
        {"time line fails", "Nrd533Emo", "P1", false},
        {"add mode", nullptr, "P1", true},
        {"add mode fails", "Nrd533Emo", "P1", true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        Frisch();
        dreiObjekte();
        if (f.tabelle) {
            umbenennen(f.tabelle);
        }
        TestLog_Neu();
        MelSatz job = neueMeldungA1(f.apl);
        if (f.addModus)
            Lza_M_A_AddErmitteln(job);
        else
            Lza_M_A_Ermitteln(job);
        EXPECT_EQ(TestLog_Meldungen().empty(), !f.tabelle);
        ASSERT_TRUE(zuruecknehmen());

        lauf.umgebung.emplace_back("DB_SPERRZEIT", "1");
        Laufen({"A-1", "00010", "A-1", "00010", "X"});
        lauf.umgebung.pop_back();
        EXPECT_EQ(TestLauf_Meldungen(lauf), std::vector<std::string>{});
        EXPECT_EQ(TestLauf_Zeilen("SELECT NzaApk, NzaErf FROM Nrd590Nza WHERE NzaSa = 5"),
                  (std::vector<std::string>{"A-1|Quivar", "A-2|ALT", "A-3|ALT"}));
    }
}

// The turn belongs to the order operation, not to the order: with the turn
// of one operation held elsewhere, the run evaluates the order's other
// operation and leaves only the held one untouched. On SQLite the turn is
// the database file's, for every operation at once.
TEST_P(LaufStoerung, TurnOfOneOperationLeavesTheOthersOfItsOrder)
{
    if (GetParam() != Backend::PostgreSQL)
        GTEST_SKIP() << "on SQLite every turn is the database file's";
    dreiObjekte();
    TestLauf_Arbeitsgang("A-2", "00020");
    TestLauf_Arbeitstag(7, "P1", "A-2", "00020", "20250107");
    TestLauf_AlterSatz(5, "P1", "A-2", "00020");
    lauf.umgebung.emplace_back("DB_SPERRZEIT", "1");
    ASSERT_EQ(Db_AfoSperren("A-2", "00010"), 0);
    Laufen({"A-2", "00000", "A-2", "99999", "X"});
    ASSERT_EQ(Db_AfoFreigeben("A-2", "00010"), 0);

    EXPECT_EQ(TestLauf_Meldungen(lauf),
              std::vector<std::string>{"Lza_M_A_Ermitteln | Db_AfoSperren | -54"});
    EXPECT_EQ(TestLauf_Zeilen("SELECT NzaApk, NzaApp, NzaErf FROM Nrd590Nza WHERE NzaSa = 5"),
              (std::vector<std::string>{"A-1|00010|ALT", "A-2|00010|ALT", "A-2|00020|Quivar",
                                        "A-3|00010|ALT"}));
}

// Range mode rebuilds the leftover total of an operation that no work place
// is evaluated for only in the operation's turn and only once the old total
// is deleted: with the turn held elsewhere, or the old total's row held by
// another session past the bound, the total stays as it was and one record
// tells why; the rerun with the cause gone rebuilds it. Operation A-1 has no
// booking messages, the run's total and, at P1, a total of another program,
// which the rebuild sums. The row lock is PostgreSQL's: on SQLite a lock is
// the whole file's and ends the run at its first write (above).
TEST_P(LaufStoerung, LeftoverTotalIsRebuiltOnlyWithTheOperationToItself)
{
    const std::vector<std::string> kA1 = {"A-1", "00000", "A-1", "99999", "X"};
    const std::string summen =
        "SELECT NzaSa, NzaApl, to_char(NzaDtm, 'yyyymmddHH24MISS'), NzaErf FROM Nrd590Nza";
    const std::vector<std::string> alt = {"5|P1|20240101060000|ALT",
                                          "8|          |20240105060000|Quivar"};
    const struct {
        const char* name;
        const char* zeile;  // the other session's lock on the old total's row, else the turn
        const char* meldung;
    } faelle[] = {
        {"turn held elsewhere", nullptr, "Nza_M_A_LaufzeitGesamtErneuern | Db_AfoSperren | -54"},
        {"old total's row held", "SELECT * FROM Nrd590Nza WHERE NzaSa = 8 FOR UPDATE",
         "Nza_M_A_Loeschen | Nza_PKeyDel (SA_H) | -54"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        if (f.zeile && GetParam() != Backend::PostgreSQL)
            continue;
        Frisch();
        TestLauf_Werk();
        TestLauf_AlleParameter(false);
        TestLauf_Arbeitsgang("A-1", "00010");
        TestLauf_AlterSatz(5, "P1", "A-1", "00010");
        TestLauf_AlterSatz(8, "          ", "A-1", "00010", "20240105060000");
        ASSERT_EQ(TestDb_Sql("UPDATE Nrd590Nza SET NzaErf = 'Quivar' WHERE NzaSa = 8"), 0);
        ASSERT_EQ(TestLauf_Zeilen(summen), alt);

        lauf.umgebung.emplace_back("DB_SPERRZEIT", "1");
        if (f.zeile) {
            ASSERT_EQ(TestSperre_Halten(GetParam(), f.zeile), "");
        } else {
            ASSERT_EQ(Db_AfoSperren("A-1", "00010"), 0);
        }
        Laufen(kA1);
        TestSperre_Loesen();
        if (!f.zeile) {
            ASSERT_EQ(Db_AfoFreigeben("A-1", "00010"), 0);
        }
        lauf.umgebung.pop_back();
        EXPECT_EQ(TestLauf_Meldungen(lauf), std::vector<std::string>{f.meldung});
        EXPECT_EQ(TestLauf_Zeilen(summen), alt);

        TestLauf_LogLeeren(lauf);
        Laufen(kA1);
        EXPECT_EQ(TestLauf_Zeilen(summen),
                  (std::vector<std::string>{"5|P1|20240101060000|ALT",
                                            "8|          |20240101060000|Quivar"}));
        EXPECT_EQ(TestLauf_Meldungen(lauf), std::vector<std::string>{});
    }
}

// The session is lost during a run (the server restarted it, an operator
// terminated it): nothing more can succeed, so the run logs the loss once
// and ends with 0, in both modes; the markers stay and the next run repairs
// everything. The run is held at its first write by a lock of another
// session, and its session is terminated while it waits. An SQLite session
// is a file opened by the process itself: it has no server that could end
// it, so there is nothing to lose.
TEST_P(LaufStoerung, LostSessionIsLoggedOnceAndEndsTheRun)
{
    if (GetParam() != Backend::PostgreSQL)
        GTEST_SKIP() << "an SQLite session cannot be lost";
    auto laden = [](bool merker) {
        TestLauf_VieleObjekte(merker, 8, false);
        TestLauf_AlleParameter(false);
    };
    laden(false);
    Laufen(kBereichK);
    auto ungestoert = TestLauf_Zeilen(TestLauf_NzaOhneDat);
    ASSERT_EQ(TestLauf_Meldungen(lauf), std::vector<std::string>{});
    const std::string wartet = "SELECT pid FROM pg_stat_activity WHERE datname = current_database() "
                               "AND wait_event_type = 'Lock'";

    for (bool merkerModus : {false, true}) {
        SCOPED_TRACE(merkerModus ? "marker mode" : "range mode");
        Frisch();
        laden(merkerModus);
        const auto& modus = merkerModus ? kMerkerModus : kBereichK;
        ASSERT_EQ(TestSperre_Halten(GetParam(), "LOCK TABLE Nrd590Nza IN EXCLUSIVE MODE"), "");
        TestKind k = TestLauf_Starten(lauf, modus);
        auto ende = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (TestDb_Abfrage(wartet).empty() && std::chrono::steady_clock::now() < ende)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        ASSERT_EQ(TestDb_Wert("SELECT count(pg_terminate_backend(pid)) FROM (" + wartet + ") w"), "1");
        TestLaufErgebnis e = TestLauf_Warten(k, 30);
        TestSperre_Loesen();
        endeOhneFehler(e);

        // The step that met the loss logs it; nothing after it does.
        auto m = TestLauf_Meldungen(lauf);
        EXPECT_EQ(m, std::vector<std::string>{"Nza_ArbeitsGangSatz() | Nza_PKeyIns | -3113"});
        EXPECT_EQ(merker().size(), merkerModus ? 10u : 0u);

        TestLauf_LogLeeren(lauf);
        Laufen(modus);
        EXPECT_EQ(TestLauf_Zeilen(TestLauf_NzaOhneDat), ungestoert);
        EXPECT_EQ(TestLauf_Meldungen(lauf), std::vector<std::string>{});
        EXPECT_EQ(merker(), std::vector<std::string>{});
    }
}

// The session ends at one step of the run (its server process terminated
// right before the step runs), in each mode: the run ends there and leaves
// exactly one record, whichever step met the end. A step whose failure is
// logged tells it itself; one whose failure nothing logs (the release of an
// operation's turn, the read of a marker before its delete, the deletes of
// the work table) leaves the run's own record naming it. Nothing after it
// runs: the markers left stay, the parameter row is not written, and the
// next run repairs everything. Where A-1 is booked at P2 as well, the end
// meets the evaluation of its first work place, and range mode evaluates no
// other. An SQLite session ends only at a write to its file that waits in
// vain, and each such write is logged (above).
TEST_P(LaufStoerung, SessionEndedAtAnyStepIsToldOnce)
{
    if (GetParam() != Backend::PostgreSQL)
        GTEST_SKIP() << "an SQLite session ends only at a write, and every write's failure is logged";
    auto laden = [](bool zweiPlaetze) {
        dreiObjekte();
        if (zweiPlaetze)
            TestLauf_Arbeitstag(8, "P2", "A-1", "00010", "20250108");
    };
    std::vector<std::string> ungestoert[2];
    for (bool zweiPlaetze : {false, true}) {
        Frisch();
        laden(zweiPlaetze);
        Laufen(kBereichA);
        ungestoert[zweiPlaetze] = TestLauf_Zeilen(TestLauf_NzaOhneDat);
        ASSERT_EQ(TestLauf_Meldungen(lauf), std::vector<std::string>{});
    }
    const char* parameter = "SELECT NzpAus FROM Nrd591Nzp WHERE NzpAkz = 3";

    const struct {
        const char* schritt;  // the statement's name
        int wievielte;        // its occurrence in the run
        bool merkerModus;
        bool zweiPlaetze;     // A-1 at P1 and P2
        const char* meldung;
        std::size_t merkerDanach;  // of three; range mode leaves them all
    } faelle[] = {
        {"Sitzung_Freigeben", 1, false, false, "Lza_Ermitteln | Sitzung_Freigeben | -3113", 3},
        {"Sitzung_Freigeben", 1, false, true, "Lza_Ermitteln | Sitzung_Freigeben | -3113", 3},
        {"Sitzung_Freigeben", 2, true, false, "Lza_Ermitteln | Sitzung_Freigeben | -3113", 2},
        {"Mlt_PKeyDel", 1, false, false, "Lza_Ermitteln | Mlt_PKeyDel | -3113", 3},
        {"Mlt_PKeyDel", 1, false, true, "Lza_Ermitteln | Mlt_PKeyDel | -3113", 3},
        {"Mlt_PKeyDel", 1, true, false, "Lza_Ermitteln | Mlt_PKeyDel | -3113", 3},
        {"Mrk_PKeyReadk", 2, true, false, "Lza_Ermitteln | Mrk_PKeyReadk | -3113", 2},
        {"Err_LZADel", 2, false, false, "Lza_AfoErmitteln | Err_LZADel | -3113", 3},
        {"Nza_PKeyIns", 1, true, false, "Nza_ArbeitsGangSatz() | Nza_PKeyIns | -3113", 3},
        {"Mrk_PKeyDel", 1, true, false, "Get_MerkLoeschen | Mrk_PKeyDel | -3113", 3},
        {"Nzp_PKeyUpd", 1, false, false, "Nzm_Parameter | Nzp_PKeyUpd | -3113", 3},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.schritt) + " #" + std::to_string(f.wievielte) +
                     (f.merkerModus ? ", marker mode" : ", range mode") +
                     (f.zweiPlaetze ? ", A-1 at two work places" : ""));
        Frisch();
        laden(f.zweiPlaetze);
        auto parameterVorher = TestLauf_Zeilen(parameter);
        int gesehen = 0;
        TestStoerung_Laufen(GetParam(), f.merkerModus ? kMerkerModus : kBereichA, [&](const char* name) {
            if (std::strcmp(name, f.schritt) == 0 && ++gesehen == f.wievielte) {
                EXPECT_EQ(TestStoerung_SitzungBeenden(GetParam()), "");
            }
        });
        ASSERT_EQ(gesehen >= f.wievielte, true) << "the step did not come";
        EXPECT_EQ(TestLog_Meldungen(), std::vector<std::string>{f.meldung});
        EXPECT_EQ(merker().size(), f.merkerDanach);
        EXPECT_EQ(TestLauf_Zeilen(parameter), parameterVorher);
        wiederholen(f.merkerModus, ungestoert[f.zweiPlaetze]);
    }
}

// The add mode, which no run mode calls, tells the end of its session itself
// where the step that met it logs nothing: the session ends at the delete of
// its time line, and the one record names that step.
TEST_P(LaufStoerung, AddModeTellsTheEndOfItsSession)
{
    if (GetParam() != Backend::PostgreSQL)
        GTEST_SKIP() << "the work table of an SQLite session is in memory: its deletes cannot fail";
    dreiObjekte();
    MelSatz neu = neueMeldungA1("P1");
    bool beendet = false;
    TestStoerung_Ausfuehren(
        GetParam(), [&neu] { Lza_M_A_AddErmitteln(neu); },
        [&](const char* name) {
            if (!beendet && std::strcmp(name, "Mlt_PKeyDel") == 0) {
                beendet = true;
                EXPECT_EQ(TestStoerung_SitzungBeenden(GetParam()), "");
            }
        });
    ASSERT_TRUE(beendet);
    EXPECT_EQ(TestLog_Meldungen(), std::vector<std::string>{"Lza_M_A_AddErmitteln | Mlt_PKeyDel | -3113"});
}

LZA_BEIDE_BACKENDS(LaufStoerung);

// SQLite would store any text in a date column. The schema lets through only
// what a PostgreSQL timestamp(0) holds, whoever writes: a statement of the
// program or a person at the sqlite3 shell.
TEST(SqliteDatumsspalten, HoldOnlyWhatATimestampHolds)
{
    ASSERT_EQ(TestDb_Frisch(Backend::SQLite), "");
    const struct {
        const char* text;
        bool gilt;
    } faelle[] = {
        {"2026-12-08 07:05:00", true},   {"2024-02-29 23:59:59", true},
        {"0001-01-01 00:00:00", true},   {"9999-12-31 23:59:59", true},
        {"2026-12-08 25:99:00", false},  {"2599", false},
        {"", false},                     {"garbage", false},
        {"2024-06-11", false},           {"2026-12-08 24:00:00", false},
        {"2026-02-29 00:00:00", false},  {"2026-12-08 07:05:00.5", false},
        {"2026-12-08T07:05:00", false},  {" 2026-12-08 07:05:00", false},
        {"0000-01-01 00:00:00", false},  {"20261208070500", false},
    };
    int lfn = 0;
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.text);
        ++lfn;
        EXPECT_EQ(TestDb_Sql("INSERT INTO Nrd560Mel (KeyBnr, KeyLfn, ObjTyp, KeyApl, KeyApk, KeyApp, "
                             "KeyDat, KeyUhr) VALUES (1, ?, 'M_A', 'P1', 'A-1', '00010', "
                             "'2026-12-08 00:00:00', ?)",
                             {lfn, f.text}),
                  f.gilt ? 0 : -2290);
        EXPECT_EQ(TestDb_Sql("INSERT INTO Nrd133Bak (BakDtm) VALUES (?)", {f.text}), f.gilt ? 0 : -2290);
    }
    EXPECT_EQ(TestDb_Wert("SELECT count(*) FROM Nrd560Mel"), "4");

    bool erfolg = true;
    std::string aus =
        TestDb_Sqlite3Shell("INSERT INTO Nrd133Kal (KalNum, KalDtm) VALUES ('K1', '2024-06-11')", &erfolg);
    EXPECT_FALSE(erfolg);
    EXPECT_NE(aus.find("CHECK constraint failed: KalDtm must be a date YYYY-MM-DD HH:MM:SS"),
              std::string::npos)
        << aus;
    EXPECT_EQ(TestDb_Wert("SELECT count(*) FROM Nrd133Kal"), "0");
}

}  // namespace
