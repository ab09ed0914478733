// The walk along a time line: what each interval books, and the presence-
// period, interruption and day records it writes.
#include <gtest/gtest.h>

#include <cstdio>

#include "evaluation/Lza_Zustand.h"
#include "evaluation/Mlt_Auswerten.h"
#include "evaluation/Nzm.h"
#include "support/TestAuswertung.h"
#include "support/TestLauf.h"
#include "sql/Text.h"

namespace {

// The walk's totals left in the object record, in the order of Nza_Zeilen.
std::string summen(const NzaSatz& o)
{
    const double w[] = {o.NzaNza, o.NzaBzA, o.NzaUza, o.NzaPza, o.NzaNzr, o.NzaBzr, o.NzaUzr,
                        o.NzaPzr, o.NzaBzu, o.NzaNzu, o.NzaPzu, o.NzaRf1, o.NzaUbz};
    std::string s;
    for (double d : w) {
        char t[32];
        std::snprintf(t, sizeof t, "%.2f", d);
        s += (s.empty() ? "" : " ") + std::string(t);
    }
    return s;
}

class AuswertenTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        TestLog_Neu();
        Nzm_ArtAktiv[kNzmPosArt5] = 1;
        Lza_AddModus = 0;
    }
    void TearDown() override
    {
        Nzm_ArtAktiv[kNzmPosArt5] = 0;
        Lza_AddModus = 0;
    }

    NzaSatz auswerten(const Zeitlinie& z)
    {
        NzaSatz o = Objekt();
        Mlt_M_A_Auswerten(z.zeitstempel(), o);
        return o;
    }
};

// Each row of the booking table, as one hour inside a presence period.
TEST_P(AuswertenTest, BookingTable)
{
    Nzm_ArtAktiv[kNzmPosArt5] = 0;
    const struct {
        std::vector<const char*> beginn;
        const char* summen;  // Nza BzA Uza Pza Nzr Bzr Uzr Pzr Bzu Nzu Pzu Rf1 Ubz
        bool satz;           // a presence-period record is written
    } faelle[] = {
        {{"AB"}, "60.00 60.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00", true},
        {{"AB", "BP"}, "0.00 60.00 0.00 60.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00", true},
        {{"AB", "BP", "AU"}, "0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00 60.00 0.00 60.00 0.00 0.00", false},
        {{"AB", "AU"}, "0.00 0.00 60.00 0.00 0.00 0.00 0.00 0.00 60.00 60.00 0.00 0.00 0.00", true},
        {{"RB"}, "0.00 0.00 0.00 0.00 60.00 60.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00", true},
        {{"RB", "BP"}, "0.00 0.00 0.00 0.00 0.00 60.00 0.00 60.00 0.00 0.00 0.00 0.00 0.00", true},
        {{"RB", "BP", "AU"}, "0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00 60.00 0.00", false},
        {{"RB", "AU"}, "0.00 0.00 0.00 0.00 0.00 0.00 60.00 0.00 0.00 0.00 0.00 0.00 0.00", false},
        {{"RB", "AB"}, "60.00 60.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00", true},
        {{}, "0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00", false},
    };
    for (const auto& f : faelle) {
        TestDb_Sql("DELETE FROM Nrd590Nza");
        std::string art;
        for (const char* b : f.beginn)
            art += std::string(b) + " ";
        Zeitlinie z(("2025010712000" + std::to_string(&f - faelle)).c_str());
        z.zeile("KM", "20250107", "080000");
        for (const char* b : f.beginn)
            z.zeile(b, "20250107", "080000");
        z.zeile("GH", "20250107", "090000");
        NzaSatz o = auswerten(z);
        EXPECT_EQ(summen(o), f.summen) << art;
        EXPECT_EQ(TestDb_Wert("SELECT count(*) FROM Nrd590Nza"), f.satz ? "1" : "0") << art;
    }
}

// The interruption record (kind 5 on) of each interrupted row of the booking
// table, as one hour inside a presence period and one outside any: its
// columns come from the interruption accumulators of the walk state or of
// the day state.
TEST_P(AuswertenTest, InterruptionRecordOfEachInterruptedRow)
{
    const struct {
        std::vector<const char*> beginn;
        const char* dauern;  // Nza BzA Uza Pza Nzr Bzr Uzr Pzr Bzu Nzu Pzu Rf1 Ubz
    } faelle[] = {
        {{"AB"}, "0.00 0.00 60.00 0.00 0.00 0.00 0.00 0.00 60.00 60.00 0.00 0.00 60.00"},
        {{"AB", "BP"}, "0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00 60.00 0.00 60.00 0.00 60.00"},
        {{"RB"}, "0.00 0.00 0.00 0.00 0.00 0.00 60.00 0.00 0.00 0.00 0.00 0.00 60.00"},
        {{"RB", "BP"}, "0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00 60.00 60.00"},
    };
    int n = 0;
    for (bool anwesend : {true, false}) {
        for (const auto& f : faelle) {
            std::string art = anwesend ? "present: " : "absent: ";
            for (const char* b : f.beginn)
                art += std::string(b) + " ";
            TestDb_Sql("DELETE FROM Nrd590Nza");
            Zeitlinie z(("202501071200" + std::to_string(10 + n++)).c_str());
            if (anwesend)
                z.zeile("KM", "20250107", "080000");
            for (const char* b : f.beginn)
                z.zeile(b, "20250107", "080000");
            z.zeile("AU", "20250107", "080000", "        ", "0815").zeile("AW", "20250107", "090000");
            if (anwesend)
                z.zeile("GH", "20250107", "090000");
            auswerten(z);
            std::vector<std::string> unterbrechungen;
            for (const std::string& zeile : Nza_Zeilen())
                if (zeile.rfind("3|", 0) == 0)
                    unterbrechungen.push_back(zeile);
            EXPECT_EQ(unterbrechungen,
                      std::vector<std::string>{std::string("3|APL1|        |20250107080000|20250107090000|") +
                                               f.dauern + "|0815"})
                << art;
        }
    }
}

// A read the walk needs that fails ends the walk there, logged with the
// step and its status: no record is built after it (the second presence
// period is not written), and the object record's totals are not set. The
// work table is missing (the session's own copy and the schema's table), or
// the table that a record's lookup reads is.
TEST_P(AuswertenTest, FailedReadEndsTheWalk)
{
    const struct {
        const char* tabelle;
        int mal;  // renamed this often: the work table exists twice
        const char* meldung;
    } faelle[] = {
        {"Nrd561Mlt", 2, "Mlt_ErfDat_Open | Fehler: Cursor Open | -942"},
        {"Nrd590Nza", 1, "Nza_ArbeitsGangSatz | Nza_PKeyReadk | -942"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.tabelle);
        TestDb_Sql("DELETE FROM Nrd590Nza");
        TestLog_Neu();
        Zeitlinie z(("2025010713000" + std::to_string(&f - faelle)).c_str());
        z.zeile("KM", "20250107", "080000").zeile("AB", "20250107", "080000");
        z.zeile("GH", "20250107", "090000").zeile("KM", "20250107", "100000");
        z.zeile("GH", "20250107", "110000").zeile("AE", "20250107", "110000");
        std::string t = f.tabelle;
        for (int i = 0; i < f.mal; ++i)
            ASSERT_EQ(TestDb_Sql("ALTER TABLE " + t + " RENAME TO " + t + "_weg"), 0);
        NzaSatz o = Objekt();
        EXPECT_EQ(Mlt_M_A_Auswerten(z.zeitstempel(), o), -942);
        for (int i = 0; i < f.mal; ++i)
            ASSERT_EQ(TestDb_Sql("ALTER TABLE " + t + "_weg RENAME TO " + t), 0);
        EXPECT_EQ(TestLog_Meldungen(), std::vector<std::string>{f.meldung});
        EXPECT_EQ(Nza_Zeilen(), std::vector<std::string>{});
        EXPECT_EQ(summen(o), "0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00");
    }
}

// The order header gives a record only its part number: a header that
// cannot be read is logged by every writer that reads it, and the walk writes
// its records all the same, the presence periods without a part number and
// the day record with the object record's.
TEST_P(AuswertenTest, OrderHeaderThatCannotBeReadLeavesThePartNumber)
{
    Zeitlinie z("20250107140000");
    z.zeile("KM", "20250107", "080000").zeile("AB", "20250107", "080000");
    z.zeile("GH", "20250107", "090000").zeile("KM", "20250107", "100000");
    z.zeile("GH", "20250107", "110000").zeile("AE", "20250107", "110000");
    ASSERT_EQ(TestDb_Sql("ALTER TABLE Nrd501Apk RENAME TO Nrd501Apk_weg"), 0);
    NzaSatz o = Objekt();
    Text_Setzen(o.NzaTnr, "TEIL-O");
    EXPECT_EQ(Mlt_M_A_Auswerten(z.zeitstempel(), o), 0);
    ASSERT_EQ(TestDb_Sql("ALTER TABLE Nrd501Apk_weg RENAME TO Nrd501Apk"), 0);
    EXPECT_EQ(TestLog_Meldungen(), (std::vector<std::string>{"Nza_ArbeitsGangSatz | Apk_PKeyReadk | -942",
                                                             "Nza_ArbeitsGangSatz | Apk_PKeyReadk | -942",
                                                             "Nza_WriteDummy | Apk_PKeyReadk | -942"}));
    EXPECT_EQ(TestLauf_Zeilen("SELECT NzaPnr, NzaTnr FROM Nrd590Nza"),
              (std::vector<std::string>{"        |NULL", "        |NULL", "00:0024:00|TEIL-O"}));
    EXPECT_EQ(summen(o), "120.00 120.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00");
}

TEST_P(AuswertenTest, PauseAndInterruptionOnAndOff)
{
    Zeitlinie z;
    z.zeile("KM", "20250107", "080000").zeile("AB", "20250107", "080000");
    z.zeile("BP", "20250107", "090000").zeile("EP", "20250107", "093000");
    z.zeile("AU", "20250107", "100000", "        ", "0815").zeile("AW", "20250107", "101500");
    z.zeile("AE", "20250107", "110000").zeile("GH", "20250107", "110000");
    NzaSatz o = auswerten(z);
    EXPECT_EQ(summen(o), "135.00 165.00 15.00 30.00 0.00 0.00 0.00 0.00 15.00 15.00 0.00 0.00 0.00");
    EXPECT_EQ(Nza_Zeilen(),
              (std::vector<std::string>{
                  "3|APL1|        |20250107100000|20250107101500|0.00 0.00 15.00 0.00 0.00 0.00 0.00 0.00 "
                  "15.00 15.00 0.00 0.00 15.00|0815",
                  "4|APL1|        |20250107080000|20250107110000|135.00 165.00 15.00 30.00 0.00 0.00 0.00 "
                  "0.00 15.00 15.00 0.00 0.00 0.00|0000",
              }));
    EXPECT_EQ(TestLog_Inhalt(), "");
}

TEST_P(AuswertenTest, ComeWorkEndGoAtTheSameSecondInEitherOrder)
{
    for (bool abZuerst : {false, true}) {
        TestDb_Sql("DELETE FROM Nrd590Nza");
        Zeitlinie z(abZuerst ? "20250107120001" : "20250107120002");
        if (abZuerst)
            z.zeile("AB", "20250107", "060000").zeile("KM", "20250107", "060000");
        else
            z.zeile("KM", "20250107", "060000").zeile("AB", "20250107", "060000");
        z.zeile("AE", "20250107", "140000").zeile("GH", "20250107", "140000");
        auswerten(z);
        EXPECT_EQ(Nza_Zeilen(), (std::vector<std::string>{
                                    "4|APL1|        |20250107060000|20250107140000|480.00 480.00 0.00 0.00 "
                                    "0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00|0000"}))
            << (abZuerst ? "AB first" : "KM first");
    }
}

TEST_P(AuswertenTest, WorkOutsidePresenceReachesTheDayRecord)
{
    Zeitlinie z;
    z.zeile("AB", "20250107", "070000").zeile("KM", "20250107", "080000");
    z.zeile("GH", "20250107", "100000").zeile("AE", "20250107", "110000");
    NzaSatz o = auswerten(z);
    EXPECT_EQ(Nza_Zeilen(),
              (std::vector<std::string>{
                  "4|APL1|        |20250107080000|20250107100000|120.00 120.00 0.00 0.00 0.00 0.00 0.00 "
                  "0.00 0.00 0.00 0.00 0.00 0.00|0000",
                  "4|APL1|00:0024:00|20250107000000|20250107235959|120.00 120.00 0.00 0.00 0.00 0.00 0.00 "
                  "0.00 0.00 0.00 0.00 0.00 0.00|0000",
              }));
    // the day state's totals grow only in add mode
    EXPECT_EQ(summen(o), "120.00 120.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00");
    auto tag = TestDb_Abfrage("SELECT NzaEmo, NzaTtp, NzaJwo, NzaBmk, NzaEmk, NzaErf FROM Nrd590Nza "
                              "WHERE NzaPnr = '00:0024:00'");
    EXPECT_EQ(tag, (std::vector<std::vector<std::string>>{{"Dummy", "0", "0", "BG", "EG", "Quivar"}}));
}

TEST_P(AuswertenTest, IntervalAcrossMidnightCountsForItsFirstDay)
{
    Zeitlinie z;
    z.zeile("AB", "20250106", "230000").zeile("AE", "20250107", "010000");
    auswerten(z);
    EXPECT_EQ(Nza_Zeilen(),
              (std::vector<std::string>{
                  "4|APL1|00:0024:00|20250106000000|20250106235959|120.00 120.00 0.00 0.00 0.00 0.00 0.00 "
                  "0.00 0.00 0.00 0.00 0.00 0.00|0000"}));
}

TEST_P(AuswertenTest, OpenPresencePeriodAtTheEndWritesNothing)
{
    Zeitlinie z;
    z.zeile("KM", "20250107", "080000").zeile("AB", "20250107", "080000").zeile("AE", "20250107",
                                                                               "100000");
    NzaSatz o = auswerten(z);
    EXPECT_TRUE(Nza_Zeilen().empty());
    EXPECT_EQ(summen(o), "0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00");
}

TEST_P(AuswertenTest, InterruptionAcrossGoIsReportedWithTheTimeAfterIt)
{
    for (bool art5 : {true, false}) {
        TestDb_Sql("DELETE FROM Nrd590Nza");
        Nzm_ArtAktiv[kNzmPosArt5] = art5 ? 1 : 0;
        Zeitlinie z(art5 ? "20250107120001" : "20250107120002");
        z.zeile("KM", "20250107", "080000").zeile("AB", "20250107", "080000");
        z.zeile("AU", "20250107", "090000", "        ", "0042").zeile("GH", "20250107", "100000");
        z.zeile("AW", "20250107", "103000").zeile("AE", "20250107", "110000");
        auswerten(z);
        std::vector<std::string> erwartet = {
            "4|APL1|        |20250107080000|20250107100000|60.00 60.00 60.00 0.00 0.00 0.00 0.00 0.00 "
            "60.00 60.00 0.00 0.00 0.00|0000",
            "4|APL1|00:0024:00|20250107000000|20250107235959|30.00 30.00 30.00 0.00 0.00 0.00 0.00 0.00 "
            "30.00 30.00 0.00 0.00 0.00|0000",
        };
        if (art5)
            erwartet.insert(erwartet.begin(),
                            "3|APL1|        |20250107090000|20250107103000|0.00 0.00 30.00 0.00 0.00 "
                            "0.00 0.00 0.00 30.00 30.00 0.00 0.00 30.00|0042");
        EXPECT_EQ(Nza_Zeilen(), erwartet) << (art5 ? "kind 5 on" : "kind 5 off");
    }
}

// An interruption end without any begin has no begin to key its record by:
// the insert fails and is logged, and the walk goes on.
TEST_P(AuswertenTest, InterruptionEndWithoutBegin)
{
    Zeitlinie z;
    z.zeile("KM", "20250107", "080000").zeile("AB", "20250107", "080000");
    z.zeile("AW", "20250107", "090000").zeile("AE", "20250107", "100000").zeile("GH", "20250107", "100000");
    auswerten(z);
    EXPECT_EQ(TestLog_Meldungen(), (std::vector<std::string>{"Nza_SA_C_Ins() | Nza_PKeyIns | -1400"}));
    EXPECT_EQ(Nza_Zeilen(),
              (std::vector<std::string>{
                  "4|APL1|        |20250107080000|20250107100000|120.00 120.00 0.00 0.00 0.00 0.00 0.00 "
                  "0.00 0.00 0.00 0.00 0.00 0.00|0000"}));
}

// A presence-period or day record whose key already has a row: its durations
// are replaced (or, in add mode, added to), every other column stays.
TEST_P(AuswertenTest, ExistingRecordIsUpdated)
{
    for (int add : {0, 1}) {
        TestDb_Sql("DELETE FROM Nrd590Nza");
        for (const char* pnr : {"        ", "00:0024:00"}) {
            ASSERT_EQ(TestDb_Sql("INSERT INTO Nrd590Nza (NzaSa, NzaApl, NzaApk, NzaApp, NzaPnr, NzaDtm, "
                                 "NzaNza, NzaGum, NzaEmo) VALUES (4, 'APL1', 'A1', '0010', ?, to_date(?, "
                                 "'yyyymmddHH24MISS'), 1.30, 5.5, 'ALT')",
                                 {pnr, std::string(pnr[0] == ' ' ? "20250107080000" : "20250107000000")}),
                      0);
        }
        Lza_AddModus = add;
        Zeitlinie z(add ? "20250107120001" : "20250107120002");
        z.zeile("AB", "20250107", "070000").zeile("KM", "20250107", "080000");
        z.zeile("GH", "20250107", "080045").zeile("AE", "20250107", "080045");
        auswerten(z);
        Lza_AddModus = 0;
        auto zeilen = TestDb_Abfrage("SELECT NzaPnr, NzaNza, NzaGum, NzaEmo FROM Nrd590Nza ORDER BY NzaPnr");
        const char* nza = add ? "2.15" : "0.45";
        const char* tag = add ? "61.3" : "60";
        EXPECT_EQ(zeilen, (std::vector<std::vector<std::string>>{{"        ", nza, "5.5", "ALT"},
                                                                   {"00:0024:00", tag, "5.5", "ALT"}}))
            << (add ? "add mode" : "replace mode");
    }
}

LZA_BEIDE_BACKENDS(AuswertenTest);

}  // namespace
