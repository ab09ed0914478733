// lza-demo, the loader of the demo plant, started as a child on both
// backends: it loads into an empty database only, says why it refuses any
// other, and leaves nothing behind when it refuses or fails.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "support/TestLauf.h"

namespace {

class DemoTest : public LaufTest {
protected:
    TestLaufErgebnis Demo()
    {
        TestLaufErgebnis e = TestLauf_Ausfuehren(lauf, {lauf.login, lauf.passwort, lauf.dienst}, "lza-demo");
        EXPECT_TRUE(e.beendet) << "signal " << e.signal << "\nstderr: " << e.fehler;
        return e;
    }

    // A refusal: exit code 1, nothing on standard output, one line on standard
    // error that names what it found and that nothing was written, and every
    // table as it was.
    void Abgelehnt(const TestLaufErgebnis& e, const std::map<std::string, std::vector<std::string>>& vorher,
                   const std::string& gefunden)
    {
        EXPECT_EQ(e.code, 1);
        EXPECT_EQ(e.aus, "");
        EXPECT_EQ(std::count(e.fehler.begin(), e.fehler.end(), '\n'), 1) << e.fehler;
        EXPECT_NE(e.fehler.find(gefunden), std::string::npos) << e.fehler;
        EXPECT_NE(e.fehler.find("nothing written"), std::string::npos) << e.fehler;
        EXPECT_EQ(TestLauf_Bestand(GetParam()), vorher);
    }
};

const char* const kTabellen[] = {"NdSystem.Nrd133Bak", "NdSystem.Nrd133Kal", "Nrd533Emo", "Nrd535Pms",
                                 "Nrd536Pmz",          "Nrd530Apg",          "Nrd532Aem", "Nrd531Apl",
                                 "Nrd501Apk",          "Nrd504App",          "Nrd591Nzp", "Nrd560Mel",
                                 "Nrd563Mrk"};

}  // namespace

TEST_P(DemoTest, LoadsOnceAndRefusesASecondLoad)
{
    TestLaufErgebnis e = Demo();
    ASSERT_EQ(e.code, 0) << e.fehler;
    EXPECT_NE(e.aus.find("demo plant loaded"), std::string::npos) << e.aus;
    EXPECT_EQ(e.fehler, "");
    auto geladen = TestLauf_Bestand(GetParam());
    for (const char* t : kTabellen)
        EXPECT_NE(TestDb_Wert(std::string("SELECT count(*) FROM ") + t), "0") << t;

    SCOPED_TRACE("second load");
    TestLaufErgebnis zweite = Demo();
    Abgelehnt(zweite, geladen, "holds a plant already");
    for (const char* t : kTabellen)
        EXPECT_NE(zweite.fehler.find(t), std::string::npos) << t << " not named in: " << zweite.fehler;
}

// One row in any table the loader writes is enough to refuse: the loader
// would add to the plant that row belongs to.
TEST_P(DemoTest, RefusesWhenAnyTableItWritesHoldsRows)
{
    struct Fall {
        const char* tabelle;
        const char* zeile;
    } const faelle[] = {
        {"NdSystem.Nrd133Bak", "INSERT INTO NdSystem.Nrd133Bak (BakDtm) VALUES (to_date('20250101', 'yyyymmdd'))"},
        {"NdSystem.Nrd133Kal",
         "INSERT INTO NdSystem.Nrd133Kal (KalNum, KalDtm) VALUES ('K9', to_date('20250101', 'yyyymmdd'))"},
        {"Nrd533Emo", "INSERT INTO Nrd533Emo (EmoEmo) VALUES ('FREMD')"},
        {"Nrd535Pms", "INSERT INTO Nrd535Pms (PmsNum) VALUES ('P9')"},
        {"Nrd536Pmz", "INSERT INTO Nrd536Pmz (PmzPmo) VALUES ('P9')"},
        {"Nrd530Apg", "INSERT INTO Nrd530Apg (ApgApg) VALUES ('FREMD')"},
        {"Nrd532Aem", "INSERT INTO Nrd532Aem (AemApg) VALUES ('FREMD')"},
        {"Nrd531Apl", "INSERT INTO Nrd531Apl (AplApl) VALUES ('FREMD')"},
        {"Nrd501Apk", "INSERT INTO Nrd501Apk (ApkApk) VALUES ('F-1')"},
        {"Nrd504App", "INSERT INTO Nrd504App (AppApk, AppApp) VALUES ('F-1', '0010')"},
        {"Nrd591Nzp", "INSERT INTO Nrd591Nzp (NzpAkz, NzpGvn, NzpGbi) VALUES (3, to_date('20250101', "
                      "'yyyymmdd'), to_date('20350101', 'yyyymmdd'))"},
        {"Nrd560Mel", "INSERT INTO Nrd560Mel (KeyBnr, KeyLfn) VALUES (9, 1)"},
        {"Nrd563Mrk", "INSERT INTO Nrd563Mrk (MrkKng, MrkApl, MrkApk, MrkApp, MrkPnr, MrkBnr) "
                      "VALUES ('LZA', 'FREMD', 'F-1', '0010', '00000000', 0)"},
    };
    ASSERT_EQ(std::size(faelle), std::size(kTabellen));
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.tabelle);
        Frisch();
        ASSERT_EQ(TestDb_Sql(f.zeile), 0);
        auto vorher = TestLauf_Bestand(GetParam());
        Abgelehnt(Demo(), vorher, std::string("(rows in ") + f.tabelle + ")");
    }
}

// A write refused midway (here by a site's trigger on the messages) leaves
// none of the rows written before it.
TEST_P(DemoTest, LoadThatFailsMidwayLeavesNothing)
{
    auto leer = TestLauf_Bestand(GetParam());
    TestRegel regel(GetParam(), "lza_demo_regel", "Nrd560Mel", "NEW.KeyBnr = 1003",
                    "ORA-20001: no messages of this number");
    ASSERT_TRUE(regel.ok);
    TestLaufErgebnis e = Demo();
    EXPECT_EQ(e.code, 1);
    EXPECT_NE(e.fehler.find("lza-demo: loading failed with -20001; nothing written"), std::string::npos)
        << e.fehler;
    EXPECT_EQ(TestLauf_Bestand(GetParam()), leer);
}

LZA_BEIDE_BACKENDS(DemoTest);
