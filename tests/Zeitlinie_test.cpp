// The time line of one evaluation in the work table: the message rows and
// the made-up "AE" that Mlt_M_A_Meldung writes, the shift and break rows that
// Mlt_M_A_BDE writes for each day, and their removal. Each case calls the
// operation itself and reads Nrd561Mlt before anything is deleted.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "db/DbMel/Mlt.h"
#include "evaluation/Mlt_Zeitlinie.h"
#include "sql/Text.h"
#include "support/TestAnlage.h"

namespace {

using Zeilen = std::vector<std::string>;

class ZeitlinieTest : public AnlageTest {
protected:
    // A message of APL1, order A1, operation 0010.
    static void meldung(const char* msk, const char* zeit, const char* pnr = "PERS1",
                        const char* ubg = "")
    {
        TestAnlage_Meldung({"APL1", "A1", "0010", msk, zeit, "00", pnr, ubg});
    }

    // The object record of a work place with the span of the given days.
    static NzaSatz spanne(const char* apl, const char* von, const char* bis)
    {
        NzaSatz o = Objekt();
        Text_Setzen(o.NzaApl, apl);
        Text_Setzen(o.NzaDtmDat, von);
        Text_Setzen(o.NzaDtmUhr, "080000");
        Text_Setzen(o.NzaEdtDat, bis);
        Text_Setzen(o.NzaEdtUhr, "100000");
        return o;
    }

    // The "KM" rows as "yyyymmddHHMMSS model day-type shift-text".
    static Zeilen kommen()
    {
        Zeilen aus;
        for (const auto& z : TestDb_Abfrage("SELECT to_char(MltMdt, 'yyyymmddHH24MISS'), MltEmo, "
                                            "MltTtp, MltArg FROM Nrd561Mlt WHERE MltObj = 'KM' "
                                            "ORDER BY MltLfn"))
            aus.push_back(z[0] + " " + z[1] + " " + z[2] + " " + z[3]);
        return aus;
    }

    static std::string rows() { return TestDb_Wert("SELECT count(*) FROM Nrd561Mlt"); }
};

TEST_P(ZeitlinieTest, MessageRowsAndTheMadeUpEndOfAnOpenInterval)
{
    meldung("AB", "20250312080000");
    meldung("AU", "20250312090000", "PERS2", "0815");
    meldung("AW", "20250312093000", "PERS3", "0816");
    NzaSatz o = Objekt();
    int32_t lfn = 0;
    EXPECT_EQ(Mlt_M_A_Meldung(kJetzt, o, lfn), 1);
    EXPECT_EQ(lfn, 4);
    // The made-up "AE" takes person, keys and reason of the last message.
    EXPECT_EQ(TestAnlage_MltZeilen(kJetzt),
              (Zeilen{
                  "Lfn=1 Obj=AB Pnr=PERS1 Apl=APL1 Apk=A1 App=0010 Arg='        ' Mdt=20250312080000",
                  "Lfn=2 Obj=AU Pnr=PERS2 Apl=APL1 Apk=A1 App=0010 Arg='        ' Mdt=20250312090000 "
                  "Ubg=0815",
                  "Lfn=3 Obj=AW Pnr=PERS3 Apl=APL1 Apk=A1 App=0010 Arg='        ' Mdt=20250312093000 "
                  "Ubg=0816",
                  "Lfn=4 Obj=AE Pnr=PERS3 Apl=APL1 Apk=A1 App=0010 Arg='        ' Mdt=20250312160000 "
                  "Ubg=0816",
              }));
    EXPECT_EQ(rows(), "4");
    EXPECT_EQ(Text_Von(o.NzaDtmDat), "20250312");
    EXPECT_EQ(Text_Von(o.NzaDtmUhr), "080000");
    EXPECT_EQ(Text_Von(o.NzaEdtDat), "20250312");
    EXPECT_EQ(Text_Von(o.NzaEdtUhr), "160000");
    EXPECT_EQ(Text_Von(o.NzaBmk), "GE");
    EXPECT_EQ(o.NzaBbn, 0);
    // Nothing else of the record changes.
    EXPECT_EQ(o.NzaSa, 4);
    EXPECT_EQ(Text_Von(o.NzaApl), "APL1");
    EXPECT_EQ(Text_Von(o.NzaPnr), "        ");
    EXPECT_EQ(Text_Von(o.NzaEmk), "");
    EXPECT_EQ(Text_Von(o.NzaTnr), "");
    EXPECT_EQ(TestLog_Meldungen(), Zeilen{});
}

// One flag for work and setup, driven by the last of AB, RB, AE, RE written.
TEST_P(ZeitlinieTest, OpenIntervalDecidesTheMadeUpEndAndTheSpan)
{
    const struct {
        std::vector<std::pair<const char*, const char*>> meldungen;  // kind, time on 12 March
        Zeilen zeilen;
        const char* ende;  // NzaEdtDat + NzaEdtUhr
        const char* bmk;
    } faelle[] = {
        {{{"AB", "080000"}, {"AE", "120000"}},
         {"1 AB 20250312080000", "2 AE 20250312120000"}, "20250312120000", "AE"},
        {{{"AB", "080000"}}, {"1 AB 20250312080000", "2 AE 20250312160000"}, "20250312160000", "GE"},
        {{{"AB", "080000"}, {"AT", "100000"}},
         {"1 AB 20250312080000", "2 AT 20250312100000", "3 AE 20250312160000"}, "20250312160000",
         "GE"},
        {{{"AB", "080000"}, {"RE", "100000"}},
         {"1 AB 20250312080000", "2 RE 20250312100000"}, "20250312100000", "RE"},
        {{{"RB", "080000"}}, {"1 RB 20250312080000", "2 AE 20250312160000"}, "20250312160000", "GE"},
        {{{"RB", "080000"}, {"AE", "090000"}},
         {"1 RB 20250312080000", "2 AE 20250312090000"}, "20250312090000", "AE"},
        {{{"AE", "080000"}, {"AB", "090000"}, {"AU", "100000"}},
         {"1 AE 20250312080000", "2 AB 20250312090000", "3 AU 20250312100000",
          "4 AE 20250312160000"},
         "20250312160000", "GE"},
        {{{"AU", "080000"}}, {"1 AU 20250312080000"}, "20250312080000", "AU"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.zeilen.front() + " ... " + f.bmk);
        TestDb_Sql("DELETE FROM Nrd560Mel");
        TestDb_Sql("DELETE FROM Nrd561Mlt");
        for (const auto& [msk, uhr] : f.meldungen)
            meldung(msk, (std::string("20250312") + uhr).c_str());
        NzaSatz o = Objekt();
        int32_t lfn = 0;
        EXPECT_EQ(Mlt_M_A_Meldung(kJetzt, o, lfn), 1);
        EXPECT_EQ(TestAnlage_MltZeiten(kJetzt), f.zeilen);
        EXPECT_EQ(lfn, static_cast<int32_t>(f.zeilen.size()));
        EXPECT_EQ(std::string(o.NzaDtmDat) + o.NzaDtmUhr,
                  "20250312" + std::string(f.meldungen.front().second));
        EXPECT_EQ(std::string(o.NzaEdtDat) + o.NzaEdtUhr, f.ende);
        EXPECT_EQ(Text_Von(o.NzaBmk), f.bmk);
        EXPECT_EQ(o.NzaBbn, 0);
    }
}

// Date, time, then KeySek; only the object's messages of object type "M_A".
TEST_P(ZeitlinieTest, MessagesOfTheObjectInDateTimeAndSequenceOrder)
{
    TestAnlage_Meldung({"APL1", "A1", "0010", "AE", "20250312100000", "01"});
    TestAnlage_Meldung({"APL1", "A1", "0010", "RE", "20250312100000", "00"});
    TestAnlage_Meldung({"APL1", "A1", "0010", "AB", "20250311150000"});
    TestAnlage_Meldung({"APL1", "A1", "0010", "RB", "20250311140000"});
    TestAnlage_Meldung({"APL2", "A1", "0010", "AB", "20250311130000"});
    TestAnlage_Meldung({"APL1", "A2", "0010", "AB", "20250311130000"});
    TestAnlage_Meldung({"APL1", "A1", "0020", "AB", "20250311130000"});
    TestAnlage_Meldung({"APL1", "A1", "0010", "AB", "20250311130000", "00", "PERS1", "", "MPA"});
    NzaSatz o = Objekt();
    int32_t lfn = 0;
    EXPECT_EQ(Mlt_M_A_Meldung(kJetzt, o, lfn), 1);
    EXPECT_EQ(TestAnlage_MltZeiten(kJetzt), (Zeilen{"1 RB 20250311140000", "2 AB 20250311150000",
                                                   "3 RE 20250312100000", "4 AE 20250312100000"}));
    EXPECT_EQ(std::string(o.NzaDtmDat) + o.NzaDtmUhr, "20250311140000");
    EXPECT_EQ(std::string(o.NzaEdtDat) + o.NzaEdtUhr, "20250312100000");
    EXPECT_EQ(Text_Von(o.NzaBmk), "AE");
}

TEST_P(ZeitlinieTest, WithoutMessagesNothingIsWrittenAndTheRecordStays)
{
    TestAnlage_Meldung({"APL1", "A1", "0010", "AB", "20250312080000", "00", "PERS1", "", "MPA"});
    NzaSatz o = Objekt();
    int32_t lfn = 5;
    EXPECT_EQ(Mlt_M_A_Meldung(kJetzt, o, lfn), 0);
    EXPECT_EQ(lfn, 5);
    EXPECT_EQ(rows(), "0");
    EXPECT_EQ(Text_Von(o.NzaDtmDat), "");
    EXPECT_EQ(Text_Von(o.NzaEdtDat), "");
    EXPECT_EQ(Text_Von(o.NzaBmk), "");
}

// A row that cannot be inserted uses up its number, is logged, and neither
// opens nor closes the interval; when every row fails the result is 0.
TEST_P(ZeitlinieTest, FailedMessageRowIsLoggedAndCountsForNothing)
{
    ASSERT_EQ(TestDb_Sql("INSERT INTO Nrd561Mlt (MltErf, MltDat, MltLfn, MltObj) "
                         "VALUES ('Quivar', ?, 2, 'XX')",
                         {kJetzt}),
              0);
    meldung("AB", "20250312080000");
    meldung("AE", "20250312120000");
    NzaSatz o = Objekt();
    int32_t lfn = 0;
    EXPECT_EQ(Mlt_M_A_Meldung(kJetzt, o, lfn), 1);
    EXPECT_EQ(lfn, 3);
    EXPECT_EQ(TestAnlage_MltZeiten(kJetzt),
              (Zeilen{"1 AB 20250312080000", "2 XX NULL", "3 AE 20250312160000"}));
    EXPECT_EQ(std::string(o.NzaEdtDat) + o.NzaEdtUhr, kJetzt);
    EXPECT_EQ(Text_Von(o.NzaBmk), "GE");
    EXPECT_EQ(TestLog_Meldungen(), (Zeilen{"Mlt_M_A_Meldung | Mlt_PKeyIns | -1"}));

    const char* zweite = "20250312160001";
    ASSERT_EQ(TestDb_Sql("INSERT INTO Nrd561Mlt (MltErf, MltDat, MltLfn, MltObj) "
                         "VALUES ('Quivar', ?, 1, 'XX'), ('Quivar', ?, 2, 'XX')",
                         {zweite, zweite}),
              0);
    TestLog_Neu();
    NzaSatz o2 = Objekt();
    lfn = 0;
    EXPECT_EQ(Mlt_M_A_Meldung(zweite, o2, lfn), 0);
    EXPECT_EQ(lfn, 2);
    EXPECT_EQ(TestLog_Meldungen(), (Zeilen{"Mlt_M_A_Meldung | Mlt_PKeyIns | -1",
                                           "Mlt_M_A_Meldung | Mlt_PKeyIns | -1"}));
}

// The corner rows of one day (11 March) for one shift model, in the order
// written: per cursor row "KM"/"GH" when the shift's begin changes, then
// "BP"/"EP". A time not later than the shift's begin falls on the next day.
TEST_P(ZeitlinieTest, CornerRowsOfOneDay)
{
    struct Pause {
        int beg, end;
        const char* gbi = "20261231";
    };
    struct Linie {
        const char* txt;
        int beg, end;
        std::vector<Pause> pausen;
    };
    const struct {
        const char* fall;
        std::vector<Linie> linien;
        Zeilen zeilen;
    } faelle[] = {
        {"day shift with breaks",
         {{"Frueh", 360, 840, {{540, 555}, {720, 750}}}},
         {"1 KM 20250311060000", "2 GH 20250311140000", "3 BP 20250311090000",
          "4 EP 20250311091500", "5 BP 20250311120000", "6 EP 20250311123000"}},
        // Breaks come by their begin, so the one after midnight first.
        {"night shift across midnight",
         {{"Nacht", 1320, 360, {{1380, 1410}, {120, 150}}}},
         {"1 KM 20250311220000", "2 GH 20250312060000", "3 BP 20250312020000",
          "4 EP 20250312023000", "5 BP 20250311230000", "6 EP 20250311233000"}},
        {"shift beginning at 00:00", {{"Null", 0, 480, {{120, 135}}}},
         {"1 BP 20250311020000", "2 EP 20250311021500"}},
        {"shift ending at 24:00", {{"Spaet", 960, 1440, {{1200, 1215}}}},
         {"1 KM 20250311160000", "2 GH 20250311235959", "3 BP 20250311200000",
          "4 EP 20250311201500"}},
        {"break beginning with the shift", {{"Frueh", 360, 840, {{360, 375}}}},
         {"1 KM 20250311060000", "2 GH 20250311140000", "3 BP 20250312060000",
          "4 EP 20250311061500"}},
        {"two shifts",
         {{"Spaet", 840, 1320, {{1080, 1095}}}, {"Frueh", 360, 840, {{540, 555}}}},
         {"1 KM 20250311060000", "2 GH 20250311140000", "3 BP 20250311090000",
          "4 EP 20250311091500", "5 KM 20250311140000", "6 GH 20250311220000",
          "7 BP 20250311180000", "8 EP 20250311181500"}},
        {"a shift without a break valid on the day",
         {{"Frueh", 360, 840, {{540, 555, "20250310"}}}, {"Spaet", 840, 1320, {{1080, 1095}}}},
         {"1 KM 20250311140000", "2 GH 20250311220000", "3 BP 20250311180000",
          "4 EP 20250311181500"}},
    };
    int n = 0;
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        TestDb_Sql("DELETE FROM Nrd561Mlt");
        std::string nr = std::to_string(++n);
        std::string apl = "Z" + nr, emo = "M" + nr, pmo = "PM" + nr;
        TestAnlage_Platz(apl.c_str(), "GRPX");
        // Valid from the day itself: the day before has no rows.
        TestAnlage_Zuordnung(2, apl.c_str(), emo.c_str(), "20250311");
        int p = 0;
        for (const Linie& l : f.linien) {
            std::string lpmo = pmo + "_" + std::to_string(p);
            TestAnlage_Schicht(emo.c_str(), "A", l.txt, l.beg, l.end, lpmo.c_str());
            for (const Pause& b : l.pausen) {
                std::string pms = nr + "_" + std::to_string(++p);
                TestAnlage_Pause(lpmo.c_str(), pms.c_str(), b.beg, b.end, "20240101", b.gbi);
            }
        }
        int32_t lfn = 0;
        Mlt_M_A_BDE(kJetzt, spanne(apl.c_str(), "20250311", "20250311"), lfn);
        EXPECT_EQ(TestAnlage_MltZeiten(kJetzt), f.zeilen);
        EXPECT_EQ(lfn, static_cast<int32_t>(f.zeilen.size()));
    }
    EXPECT_EQ(TestLog_Meldungen(), Zeilen{});
}

// Every column of the shift and break rows; the year text comes from the
// span's first day, the calendar numbers from the row's own day.
TEST_P(ZeitlinieTest, ShiftRowsCarryTheDaysModelAndCalendarNumbers)
{
    TestAnlage_Basiskalender("20241231", "20250101");
    TestAnlage_Kalender("K1", "20241231", "20250101", "A");
    int32_t lfn = 0;
    Mlt_M_A_BDE(kJetzt, spanne("APL1", "20250101", "20250101"), lfn);
    auto zeile = [](int lfn, const char* obj, const char* mdt, const char* kalender) {
        return "Lfn=" + std::to_string(lfn) + " Obj=" + obj +
               " Pnr='        ' Apl=APL1 Apk=A1 App=0010 00E=0 00R=0 00A=0 00S=0 00U=0 Bkg=0 "
               "Pbe=0 Arg=Frueh Emo=TAG Ttp=A " +
               kalender + " Jwo=2025 Mdt=" + mdt;
    };
    const char* silvester = "Woc=1 Wtg=2 Jtg=366";
    const char* neujahr = "Woc=1 Wtg=3 Jtg=1";
    EXPECT_EQ(TestAnlage_MltZeilen(kJetzt), (Zeilen{
                                                zeile(1, "KM", "20241231060000", silvester),
                                                zeile(2, "GH", "20241231140000", silvester),
                                                zeile(3, "BP", "20241231090000", silvester),
                                                zeile(4, "EP", "20241231091500", silvester),
                                                zeile(5, "BP", "20241231120000", silvester),
                                                zeile(6, "EP", "20241231123000", silvester),
                                                zeile(7, "KM", "20250101060000", neujahr),
                                                zeile(8, "GH", "20250101140000", neujahr),
                                                zeile(9, "BP", "20250101090000", neujahr),
                                                zeile(10, "EP", "20250101091500", neujahr),
                                                zeile(11, "BP", "20250101120000", neujahr),
                                                zeile(12, "EP", "20250101123000", neujahr),
                                            }));
}

// A span from 10 to 12 March looks up 9, 10, 11 and 12 March, in this order;
// the running number goes on from the caller's.
TEST_P(ZeitlinieTest, DaysFromTheDayBeforeTheSpanToItsLastDay)
{
    int32_t lfn = 7;
    Mlt_M_A_BDE(kJetzt, spanne("APL1", "20250310", "20250312"), lfn);
    EXPECT_EQ(lfn, 31);
    Zeilen zeiten = TestAnlage_MltZeiten(kJetzt);
    ASSERT_EQ(zeiten.size(), 24u);
    EXPECT_EQ(zeiten.front(), "8 KM 20250309060000");
    EXPECT_EQ(zeiten.back(), "31 EP 20250312123000");
    auto km = TestDb_Abfrage("SELECT MltLfn, to_char(MltMdt, 'yyyymmdd'), MltWoc, MltWtg, MltJtg "
                             "FROM Nrd561Mlt WHERE MltObj = 'KM' ORDER BY MltLfn");
    EXPECT_EQ(km, (std::vector<std::vector<std::string>>{{"8", "20250309", "10", "7", "68"},
                                                         {"14", "20250310", "11", "1", "69"},
                                                         {"20", "20250311", "11", "2", "70"},
                                                         {"26", "20250312", "11", "3", "71"}}));
    EXPECT_EQ(TestLog_Meldungen(), Zeilen{});
}

// Which shift model a day gets: the work place's own, else its group's; a
// day cursor row per valid assignment whose model has a line for the day's
// type.
TEST_P(ZeitlinieTest, ShiftModelOfEachDay)
{
    TestAnlage_Platz("APL4", "GRP1");
    TestAnlage_Zuordnung(2, "APL4", "NACHT");
    TestAnlage_Platz("APL5", "GRP1");
    TestAnlage_Zuordnung(2, "APL5", "TAG");
    TestAnlage_Zuordnung(2, "APL5", "NACHT");
    TestAnlage_Schicht("FEIER", "F", "Feiertag", 480, 720, "PFEIER");
    TestAnlage_Pause("PFEIER", "P10", 600, 615);
    TestAnlage_Platz("APLF", "GRPF");
    TestAnlage_Zuordnung(2, "APLF", "TAG");
    TestAnlage_Zuordnung(1, "GRPF", "FEIER");
    const struct {
        const char* fall;
        const char* apl;
        const char* tag;  // the span's only day
        Zeilen kommen;
        Zeilen log;
    } faelle[] = {
        {"own model", "APL1", "20250312",
         {"20250311060000 TAG A Frueh", "20250312060000 TAG A Frueh"}, {}},
        {"the group's model", "APL2", "20250312",
         {"20250311060000 TAG A Frueh", "20250312060000 TAG A Frueh"}, {}},
        {"own model before the group's", "APL4", "20250312",
         {"20250311220000 NACHT A Nacht", "20250312220000 NACHT A Nacht"}, {}},
        {"two own models valid", "APL5", "20250312",
         {"20250311220000 NACHT A Nacht", "20250311060000 TAG A Frueh",
          "20250312220000 NACHT A Nacht", "20250312060000 TAG A Frueh"},
         {}},
        {"own model without a line for the day type", "APLF", "20250316",
         {"20250315060000 TAG A Frueh", "20250316080000 FEIER F Feiertag"}, {}},
        {"no model with a line for the day type", "APL1", "20250316",
         {"20250315060000 TAG A Frueh"}, {}},
        {"no work place row", "APL3", "20250312", {},
         {"Mlt_M_A_BDE | Apl_PKeyReadk | 1403", "Mlt_M_A_BDE | Apl_PKeyReadk | 1403"}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        TestDb_Sql("DELETE FROM Nrd561Mlt");
        TestLog_Neu();
        int32_t lfn = 0;
        Mlt_M_A_BDE(kJetzt, spanne(f.apl, f.tag, f.tag), lfn);
        EXPECT_EQ(kommen(), f.kommen);
        EXPECT_EQ(TestLog_Meldungen(), f.log);
    }
}

// A base calendar that lacks the next day ends the day loop with a log
// record instead of repeating the day.
TEST_P(ZeitlinieTest, CalendarWithoutTheNextDayEndsTheDays)
{
    ASSERT_EQ(TestDb_Sql("DELETE FROM NdSystem.Nrd133Bak WHERE BakDtm >= day_lo(?) AND "
                         "BakDtm < day_hi(?)",
                         {"20250311", "20250311"}),
              0);
    int32_t lfn = 0;
    Mlt_M_A_BDE(kJetzt, spanne("APL1", "20250310", "20250312"), lfn);
    EXPECT_EQ(kommen(), (Zeilen{"20250309060000 TAG A Frueh", "20250310060000 TAG A Frueh"}));
    EXPECT_EQ(rows(), "12");
    EXPECT_EQ(TestLog_Meldungen(), (Zeilen{"Mlt_M_A_BDE | Bak_DatumPlusReadk | 1403"}));

    // The calendar ends with the span's last day: every day gets its rows,
    // and nothing is lost, so nothing is reported.
    TestDb_Sql("DELETE FROM Nrd561Mlt");
    TestLog_Neu();
    lfn = 0;
    Mlt_M_A_BDE(kJetzt, spanne("APL1", "20250319", "20250320"), lfn);
    EXPECT_EQ(kommen(), (Zeilen{"20250318060000 TAG A Frueh", "20250319060000 TAG A Frueh",
                                "20250320060000 TAG A Frueh"}));
    EXPECT_TRUE(TestLog_Meldungen().empty());

    // Without the day before the span's first day the loop starts on the
    // first day.
    TestDb_Sql("DELETE FROM Nrd561Mlt");
    TestLog_Neu();
    lfn = 0;
    Mlt_M_A_BDE(kJetzt, spanne("APL1", "20250301", "20250301"), lfn);
    EXPECT_EQ(kommen(), (Zeilen{"20250301060000 TAG A Frueh"}));
    EXPECT_EQ(TestLog_Meldungen(), Zeilen{});
}

// Message rows are numbered before the shift rows, so the walk's cursor
// delivers a message before a made-up row of the same second.
TEST_P(ZeitlinieTest, MessageComesBeforeAMadeUpRowOfTheSameSecond)
{
    meldung("AB", "20250312060000");
    NzaSatz o = Objekt();
    int32_t lfn = 0;
    ASSERT_EQ(Mlt_M_A_Meldung(kJetzt, o, lfn), 1);
    Mlt_M_A_BDE(kJetzt, o, lfn);
    EXPECT_EQ(lfn, 14);
    Zeilen zeiten = TestAnlage_MltZeiten(kJetzt);
    ASSERT_EQ(zeiten.size(), 14u);
    EXPECT_EQ(zeiten[0], "1 AB 20250312060000");
    EXPECT_EQ(zeiten[1], "2 AE 20250312160000");
    EXPECT_EQ(zeiten[2], "3 KM 20250311060000");
    EXPECT_EQ(zeiten[8], "9 KM 20250312060000");

    Zeilen gelesen;
    ASSERT_EQ(Mlt_ErfDat_Open("Quivar", kJetzt), 0);
    MltSatz z{};
    while (Mlt_ErfDat_Read(z) == 0) {
        if (std::string(z.MltMdtDat) == "20250312")
            gelesen.push_back(std::string(z.MltObj) + " " + z.MltMdtUhr);
    }
    Mlt_ErfDat_Close();
    EXPECT_EQ(gelesen, (Zeilen{"AB 060000", "KM 060000", "BP 090000", "EP 091500", "BP 120000",
                               "EP 123000", "GH 140000", "AE 160000"}));
}

TEST_P(ZeitlinieTest, RemovalTakesTheEvaluationsRowsOnly)
{
    meldung("AB", "20250312080000");
    meldung("AE", "20250312100000");
    for (const char* ts : {kJetzt, "20250312160001"}) {
        NzaSatz o = Objekt();
        int32_t lfn = 0;
        ASSERT_EQ(Mlt_M_A_Meldung(ts, o, lfn), 1);
        Mlt_M_A_BDE(ts, o, lfn);
    }
    TestDb_Sql("INSERT INTO Nrd561Mlt (MltErf, MltDat, MltLfn, MltObj) VALUES ('Andere', ?, 1, 'AB')",
               {kJetzt});
    EXPECT_EQ(rows(), "29");
    Mlt_M_A_Loeschen(kJetzt);
    EXPECT_EQ(TestDb_Wert("SELECT count(*) FROM Nrd561Mlt WHERE MltDat = ?", {kJetzt}), "1");
    EXPECT_EQ(TestDb_Wert("SELECT count(*) FROM Nrd561Mlt WHERE MltDat = '20250312160001'"), "14");
}

LZA_BEIDE_BACKENDS(ZeitlinieTest);

}  // namespace
