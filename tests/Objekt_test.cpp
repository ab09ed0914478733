// The evaluation of one object (work place, order, operation) from end to
// end: deletion of earlier results, time line, walk, records and the two
// totals, compared row by row in every column of Nrd590Nza but NzaDat.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "evaluation/Lza_Objekt.h"
#include "sql/Text.h"
#include "support/TestAnlage.h"

namespace {

using Zeilen = std::vector<std::string>;

const char* kLoeschen3 = "Nza_M_A_Loeschen | Nza_SA_Del (SA_C) | 1403";

MelSatz auftrag(const char* apl, const char* app = "0010")
{
    MelSatz j{};
    Text_Setzen(j.KeyApl, apl);
    Text_Setzen(j.KeyApk, "A1");
    Text_Setzen(j.KeyApp, app);
    return j;
}

std::string mitDauern(const std::string& kopf, const std::string& dauern, const std::string& fuss)
{
    return kopf + (dauern.empty() ? "" : " " + dauern) + " " + fuss;
}

// A presence-period record of a shift in week 11 of 2025; `wtgJtg` is
// "Wtg=.. Jtg=.." of the shift's day.
std::string anwesenheit(const char* apl, const char* pnr, const char* von, const char* bis,
                        const char* emo, const char* wtgJtg, const char* dauern,
                        const char* app = "0010")
{
    return mitDauern(std::string("Sa=4 Apl=") + apl + " Apk=A1 App=" + app + " Pnr=" + pnr +
                         " Dtm=" + von + " Bmk=BG Edt=" + bis + " Emk=EG Ubg=0000 Emo=" + emo +
                         " " + wtgJtg + " Ttp=A Jwo=2025 Woc=11",
                     dauern, "Erf=Quivar Tnr=TEIL-1");
}

// The day record of the time booked outside presence periods.
std::string tagessatz(const char* apl, const char* tag, const char* dauern)
{
    return mitDauern(std::string("Sa=4 Apl=") + apl + " Apk=A1 App=0010 Pnr=00:0024:00 Dtm=" + tag +
                         "000000 Bmk=BG Edt=" + tag + "235959 Emk=EG Ubg=0000 Emo=Dummy Ttp=0 Jwo=0",
                     dauern, "Erf=Quivar Tnr=TEIL-1");
}

// A kind-5 (apl given) or kind-8 (apl nullptr) total.
std::string summe(const char* apl, const char* von, const char* bis, const char* dauern,
                  const char* app = "0010")
{
    std::string platz = apl ? std::string("Sa=5 Apl=") + apl : "Sa=8 Apl='          '";
    return mitDauern(platz + " Apk=A1 App=" + app + " Pnr='        ' Dtm=" + von + " Bmk=BG Edt=" +
                         bis + " Emk=EG",
                     dauern, "Erf=Quivar Tnr=TEIL-1");
}

class ObjektTest : public AnlageTest {
protected:
    static void meldung(const char* apl, const char* msk, const char* zeit, const char* sek = "00",
                        const char* ubg = "", const char* app = "0010")
    {
        TestAnlage_Meldung({apl, "A1", app, msk, zeit, sek, "PERS1", ubg});
    }

    static std::string zeilenZahl(const char* tabelle)
    {
        return TestDb_Wert(std::string("SELECT count(*) FROM ") + tabelle);
    }
};

// Objects evaluated on the plant: shift models, the day loop, open intervals
// and the order of the walk, each with all records it writes and its log.
TEST_P(ObjektTest, EvaluationsOfOneObject)
{
    struct Meldung {
        const char* msk;
        const char* zeit;
        const char* sek = "00";
    };
    const struct {
        const char* fall;
        std::function<void()> anlage;  // master data of the case
        const char* apl;
        std::vector<Meldung> meldungen;
        Zeilen nza;
        Zeilen log;  // after the kind-3 delete's 1403
    } faelle[] = {
        {"day shift with breaks and setup", [] {}, "APL1",
         {{"RB", "20250310061000"},
          {"RE", "20250310063000", "00"},
          {"AB", "20250310063000", "01"},
          {"AE", "20250310133000"}},
         {anwesenheit("APL1", "Frueh", "20250310060000", "20250310140000", "TAG", "Wtg=1 Jtg=69",
                      "Nzr=20.00 Bzr=20.00 Nza=375.00 BzA=420.00 Pza=45.00"),
          summe("APL1", "20250310061000", "20250310133000",
                "Nzr=20.00 Bzr=20.00 Nza=375.00 BzA=420.00 Pza=45.00"),
          summe(nullptr, "20250310061000", "20250310133000",
                "Nzr=20.00 Bzr=20.00 Nza=375.00 BzA=420.00 Pza=45.00")},
         {}},
        {"night shift across midnight",
         [] {
             TestAnlage_Platz("APLN", "GRP1");
             TestAnlage_Zuordnung(2, "APLN", "NACHT");
         },
         "APLN",
         {{"AB", "20250310223000"}, {"AE", "20250311053000"}},
         {anwesenheit("APLN", "Nacht", "20250310220000", "20250311060000", "NACHT", "Wtg=1 Jtg=69",
                      "Nza=360.00 BzA=420.00 Pza=60.00"),
          summe("APLN", "20250310223000", "20250311053000", "Nza=360.00 BzA=420.00 Pza=60.00"),
          summe(nullptr, "20250310223000", "20250311053000", "Nza=360.00 BzA=420.00 Pza=60.00")},
         {}},
        // No come and go rows: the work is booked outside presence periods,
        // its pause included.
        {"shift beginning at 00:00",
         [] {
             TestAnlage_Schicht("NULL", "A", "Null", 0, 480, "PNULL");
             TestAnlage_Pause("PNULL", "P0200", 120, 135);
             TestAnlage_Platz("APLM", "GRP1");
             TestAnlage_Zuordnung(2, "APLM", "NULL");
         },
         "APLM",
         {{"AB", "20250312010000"}, {"AE", "20250312030000"}},
         {tagessatz("APLM", "20250312", "Nza=105.00 BzA=120.00 Pza=15.00"),
          summe("APLM", "20250312010000", "20250312030000", "Nza=105.00 BzA=120.00 Pza=15.00"),
          summe(nullptr, "20250312010000", "20250312030000", "Nza=105.00 BzA=120.00 Pza=15.00")},
         {}},
        {"shift ending at 24:00",
         [] {
             TestAnlage_Schicht("SPAET", "A", "Spaet", 960, 1440, "PSPAET");
             TestAnlage_Pause("PSPAET", "P2000", 1200, 1215);
             TestAnlage_Platz("APLS", "GRP1");
             TestAnlage_Zuordnung(2, "APLS", "SPAET");
         },
         "APLS",
         {{"AB", "20250312170000"}, {"AE", "20250312230000"}},
         {anwesenheit("APLS", "Spaet", "20250312160000", "20250312235959", "SPAET", "Wtg=3 Jtg=71",
                      "Nza=345.00 BzA=360.00 Pza=15.00"),
          summe("APLS", "20250312170000", "20250312230000", "Nza=345.00 BzA=360.00 Pza=15.00"),
          summe(nullptr, "20250312170000", "20250312230000", "Nza=345.00 BzA=360.00 Pza=15.00")},
         {}},
        {"the group's shift model", [] {}, "APL2",
         {{"AB", "20250312080000"}, {"AE", "20250312100000"}},
         {anwesenheit("APL2", "Frueh", "20250312060000", "20250312140000", "TAG", "Wtg=3 Jtg=71",
                      "Nza=105.00 BzA=120.00 Pza=15.00"),
          summe("APL2", "20250312080000", "20250312100000", "Nza=105.00 BzA=120.00 Pza=15.00"),
          summe(nullptr, "20250312080000", "20250312100000", "Nza=105.00 BzA=120.00 Pza=15.00")},
         {}},
        {"work place without a row", [] {}, "APL3",
         {{"AB", "20250312080000"}, {"AE", "20250312100000"}},
         {tagessatz("APL3", "20250312", "Nza=120.00 BzA=120.00"),
          summe("APL3", "20250312080000", "20250312100000", "Nza=120.00 BzA=120.00"),
          summe(nullptr, "20250312080000", "20250312100000", "Nza=120.00 BzA=120.00")},
         {"Mlt_M_A_BDE | Apl_PKeyReadk | 1403", "Mlt_M_A_BDE | Apl_PKeyReadk | 1403"}},
        {"day type without a line", [] {}, "APL1",
         {{"AB", "20250316080000"}, {"AE", "20250316100000"}},
         {tagessatz("APL1", "20250316", "Nza=120.00 BzA=120.00"),
          summe("APL1", "20250316080000", "20250316100000", "Nza=120.00 BzA=120.00"),
          summe(nullptr, "20250316080000", "20250316100000", "Nza=120.00 BzA=120.00")},
         {}},
        // Work across three shifts; an interval across midnight counts for
        // the day it began on.
        {"work over several days", [] {}, "APL1",
         {{"AB", "20250310130000"}, {"AE", "20250312070000"}},
         {tagessatz("APL1", "20250310", "Nza=960.00 BzA=960.00"),
          tagessatz("APL1", "20250311", "Nza=960.00 BzA=960.00"),
          anwesenheit("APL1", "Frueh", "20250310060000", "20250310140000", "TAG", "Wtg=1 Jtg=69",
                      "Nza=60.00 BzA=60.00"),
          anwesenheit("APL1", "Frueh", "20250311060000", "20250311140000", "TAG", "Wtg=2 Jtg=70",
                      "Nza=435.00 BzA=480.00 Pza=45.00"),
          anwesenheit("APL1", "Frueh", "20250312060000", "20250312140000", "TAG", "Wtg=3 Jtg=71",
                      "Nza=60.00 BzA=60.00"),
          summe("APL1", "20250310130000", "20250312070000", "Nza=2475.00 BzA=2520.00 Pza=45.00"),
          summe(nullptr, "20250310130000", "20250312070000", "Nza=2475.00 BzA=2520.00 Pza=45.00")},
         {}},
        // The made-up "AE" at the evaluation timestamp ends the work after
        // the shift, and the span.
        {"open interval at the end", [] {}, "APL1", {{"AB", "20250312080000"}},
         {tagessatz("APL1", "20250312", "Nza=120.00 BzA=120.00"),
          anwesenheit("APL1", "Frueh", "20250312060000", "20250312140000", "TAG", "Wtg=3 Jtg=71",
                      "Nza=315.00 BzA=360.00 Pza=45.00"),
          summe("APL1", "20250312080000", "20250312160000", "Nza=435.00 BzA=480.00 Pza=45.00"),
          summe(nullptr, "20250312080000", "20250312160000", "Nza=435.00 BzA=480.00 Pza=45.00")},
         {}},
        // "RE" closes the interval: no made-up "AE", so the work after the
        // shift is never booked.
        {"AB then RE", [] {}, "APL1", {{"AB", "20250312080000"}, {"RE", "20250312100000"}},
         {anwesenheit("APL1", "Frueh", "20250312060000", "20250312140000", "TAG", "Wtg=3 Jtg=71",
                      "Nza=315.00 BzA=360.00 Pza=45.00"),
          summe("APL1", "20250312080000", "20250312100000", "Nza=315.00 BzA=360.00 Pza=45.00"),
          summe(nullptr, "20250312080000", "20250312100000", "Nza=315.00 BzA=360.00 Pza=45.00")},
         {}},
        {"AT leaves the interval open", [] {}, "APL1",
         {{"AB", "20250312080000"}, {"AT", "20250312100000"}},
         {anwesenheit("APL1", "Frueh", "20250312060000", "20250312140000", "TAG", "Wtg=3 Jtg=71",
                      "Nza=105.00 BzA=120.00 Pza=15.00"),
          summe("APL1", "20250312080000", "20250312160000", "Nza=105.00 BzA=120.00 Pza=15.00"),
          summe(nullptr, "20250312080000", "20250312160000", "Nza=105.00 BzA=120.00 Pza=15.00")},
         {}},
        // The go message at 06:00 walks before the made-up come of that
        // second, so the shift's presence period opens after it and holds
        // the work up to 14:00.
        {"message and made-up KM at the same second", [] {}, "APL1",
         {{"AB", "20250312050000"}, {"GH", "20250312060000"}, {"AE", "20250312150000"}},
         {tagessatz("APL1", "20250312", "Nza=120.00 BzA=120.00"),
          anwesenheit("APL1", "Frueh", "20250312060000", "20250312140000", "TAG", "Wtg=3 Jtg=71",
                      "Nza=435.00 BzA=480.00 Pza=45.00"),
          summe("APL1", "20250312050000", "20250312150000", "Nza=555.00 BzA=600.00 Pza=45.00"),
          summe(nullptr, "20250312050000", "20250312150000", "Nza=555.00 BzA=600.00 Pza=45.00")},
         {}},
        {"walk books nothing", [] {}, "APL1", {{"AE", "20250312080000"}},
         {summe("APL1", "20250312080000", "20250312080000", ""),
          summe(nullptr, "20250312080000", "20250312080000", "")},
         {}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        TestDb_Sql("DELETE FROM Nrd590Nza");
        TestDb_Sql("DELETE FROM Nrd560Mel");
        TestLog_Neu();
        f.anlage();
        for (const Meldung& m : f.meldungen)
            meldung(f.apl, m.msk, m.zeit, m.sek);
        Lza_M_A_Ermitteln(auftrag(f.apl));
        EXPECT_EQ(TestAnlage_NzaZeilen(), f.nza);
        Zeilen log{kLoeschen3};
        log.insert(log.end(), f.log.begin(), f.log.end());
        EXPECT_EQ(TestLog_Meldungen(), log);
        EXPECT_EQ(zeilenZahl("Nrd561Mlt"), "0");
    }
}

// A base calendar without 11 March ends the day loop at 10 March; the walk
// still runs over what was written.
TEST_P(ObjektTest, CalendarGapInsideTheSpan)
{
    ASSERT_EQ(TestDb_Sql("DELETE FROM NdSystem.Nrd133Bak WHERE BakDtm >= day_lo(?) AND "
                         "BakDtm < day_hi(?)",
                         {"20250311", "20250311"}),
              0);
    meldung("APL1", "AB", "20250310130000");
    meldung("APL1", "AE", "20250312070000");
    Lza_M_A_Ermitteln(auftrag("APL1"));
    EXPECT_EQ(TestAnlage_NzaZeilen(),
              (Zeilen{tagessatz("APL1", "20250310", "Nza=2460.00 BzA=2460.00"),
                      anwesenheit("APL1", "Frueh", "20250310060000", "20250310140000", "TAG",
                                  "Wtg=1 Jtg=69", "Nza=60.00 BzA=60.00"),
                      summe("APL1", "20250310130000", "20250312070000", "Nza=2520.00 BzA=2520.00"),
                      summe(nullptr, "20250310130000", "20250312070000", "Nza=2520.00 BzA=2520.00")}));
    EXPECT_EQ(TestLog_Meldungen(), (Zeilen{kLoeschen3, "Mlt_M_A_BDE | Bak_DatumPlusReadk | 1403"}));
    EXPECT_EQ(zeilenZahl("Nrd561Mlt"), "0");
}

// A rerun deletes the object's records of kinds 3, 4 and 5 and the order
// operation's kind 8, whatever their begin or work place field, and writes
// the same rows again; other objects keep theirs. With kind 5 off the
// interruption records stay and none is written.
TEST_P(ObjektTest, RerunReplacesTheEarlierResults)
{
    const char* leer = "        ";
    TestAnlage_Nza(3, "APL1", "A1", "0010", leer, "20250301080000", "20250301090000");
    TestAnlage_Nza(4, "APL1", "A1", "0010", "Frueh", "20250301060000", "20250301140000");
    TestAnlage_Nza(4, "APL1", "A1", "0010", "00:0024:00", "20250312000000", "20250312235959");
    TestAnlage_Nza(5, "APL1", "A1", "0010", leer, "20250301080000", "20250301090000");
    TestAnlage_Nza(8, "APLX", "A1", "0010", leer, "20250301080000", "20250301090000");
    TestAnlage_Nza(8, "          ", "A1", "0010", leer, "20250312080000", "20250312110000");
    // Other objects.
    TestAnlage_Nza(3, "APL2", "A1", "0010", leer, "20250301080000", "20250301090000");
    TestAnlage_Nza(4, "APL1", "A1", "0020", "Frueh", "20250301060000", "20250301140000");
    TestAnlage_Nza(4, "APL2", "A1", "0010", "Frueh", "20250301060000", "20250301140000");
    TestAnlage_Nza(8, "          ", "A1", "0020", leer, "20250301080000", "20250301090000");
    meldung("APL1", "AB", "20250312080000");
    meldung("APL1", "AU", "20250312100000", "00", "0815");
    meldung("APL1", "AW", "20250312103000");
    meldung("APL1", "AE", "20250312110000");

    const Zeilen fremd3 = {"Sa=3 Apl=APL2 Apk=A1 App=0010 Pnr='        ' Dtm=20250301080000 "
                           "Edt=20250301090000 Erf=Alt"};
    const Zeilen fremd4 = {
        "Sa=4 Apl=APL1 Apk=A1 App=0020 Pnr=Frueh Dtm=20250301060000 Edt=20250301140000 Erf=Alt",
        "Sa=4 Apl=APL2 Apk=A1 App=0010 Pnr=Frueh Dtm=20250301060000 Edt=20250301140000 Erf=Alt"};
    const std::string fremd8 = "Sa=8 Apl='          ' Apk=A1 App=0020 Pnr='        ' "
                               "Dtm=20250301080000 Edt=20250301090000 Erf=Alt";
    const std::string unterbrechung =
        "Sa=3 Apl=APL1 Apk=A1 App=0010 Pnr='        ' Dtm=20250312100000 Bmk=BG "
        "Edt=20250312103000 Emk=EG Ubg=0815 Uza=30.00 Nzu=30.00 Bzu=30.00 Ubz=30.00 Erf=Quivar "
        "Tnr=TEIL-1";
    // The totals leave out the interruption columns of the kind-4 record.
    const Zeilen neu = {
        anwesenheit("APL1", "Frueh", "20250312060000", "20250312140000", "TAG", "Wtg=3 Jtg=71",
                    "Nza=135.00 BzA=150.00 Uza=30.00 Pza=15.00 Nzu=30.00 Bzu=30.00"),
        fremd4[0],
        fremd4[1],
        summe("APL1", "20250312080000", "20250312110000", "Nza=135.00 BzA=150.00 Uza=30.00 Pza=15.00"),
        summe(nullptr, "20250312080000", "20250312110000",
              "Nza=135.00 BzA=150.00 Uza=30.00 Pza=15.00"),
        fremd8,
    };
    auto erwartet = [&](const Zeilen& art3) {
        Zeilen z = art3;
        z.insert(z.end(), neu.begin(), neu.end());
        return z;
    };

    for (int lauf = 1; lauf <= 2; ++lauf) {
        SCOPED_TRACE("run " + std::to_string(lauf));
        TestLog_Neu();
        Lza_M_A_Ermitteln(auftrag("APL1"));
        EXPECT_EQ(TestAnlage_NzaZeilen(), erwartet({unterbrechung, fremd3[0]}));
        // The kind-3 delete found the earlier record each time.
        EXPECT_EQ(TestLog_Meldungen(), Zeilen{});
    }

    Nzm_ArtAktiv[kNzmPosArt5] = 0;
    TestAnlage_Nza(3, "APL1", "A1", "0010", leer, "20250302080000", "20250302090000");
    TestLog_Neu();
    Lza_M_A_Ermitteln(auftrag("APL1"));
    EXPECT_EQ(TestAnlage_NzaZeilen(),
              erwartet({"Sa=3 Apl=APL1 Apk=A1 App=0010 Pnr='        ' Dtm=20250302080000 "
                        "Edt=20250302090000 Erf=Alt",
                        unterbrechung, fremd3[0]}));
    EXPECT_EQ(TestLog_Meldungen(), Zeilen{});
}

// The kind-8 total is rebuilt from the kind-5 records of every work place of
// the operation, and spans them all: from the earliest begin to the latest
// end, whichever work place the cursor gives first (here the later days are
// at the work place read first). Both evaluations share one timestamp.
TEST_P(ObjektTest, OperationTotalOverTwoWorkPlaces)
{
    meldung("APL1", "AB", "20250312080000");
    meldung("APL1", "AE", "20250312090000");
    meldung("APL2", "AB", "20250311070000");
    meldung("APL2", "AE", "20250311083000");
    const std::string apl1[] = {
        anwesenheit("APL1", "Frueh", "20250312060000", "20250312140000", "TAG", "Wtg=3 Jtg=71",
                    "Nza=60.00 BzA=60.00"),
        summe("APL1", "20250312080000", "20250312090000", "Nza=60.00 BzA=60.00")};

    Lza_M_A_Ermitteln(auftrag("APL1"));
    EXPECT_EQ(TestAnlage_NzaZeilen(),
              (Zeilen{apl1[0], apl1[1],
                      summe(nullptr, "20250312080000", "20250312090000", "Nza=60.00 BzA=60.00")}));

    Lza_M_A_Ermitteln(auftrag("APL2"));
    EXPECT_EQ(TestAnlage_NzaZeilen(),
              (Zeilen{apl1[0],
                      anwesenheit("APL2", "Frueh", "20250311060000", "20250311140000", "TAG",
                                  "Wtg=2 Jtg=70", "Nza=90.00 BzA=90.00"),
                      apl1[1],
                      summe("APL2", "20250311070000", "20250311083000", "Nza=90.00 BzA=90.00"),
                      summe(nullptr, "20250311070000", "20250312090000", "Nza=150.00 BzA=150.00")}));
    EXPECT_EQ(TestLog_Meldungen(), (Zeilen{kLoeschen3, kLoeschen3}));
    EXPECT_EQ(zeilenZahl("Nrd561Mlt"), "0");
}

// The kind-8 span from the stored kind-5 totals of two work places, APL1's
// read first: begins and ends compare by date and time, the end with the
// other totals' ends, wherever they lie against each other.
TEST_P(ObjektTest, OperationTotalSpansTheWorkPlacesTotalsToTheSecond)
{
    const struct {
        const char* name;
        const char* apl1[2];  // begin and end of the kind-5 total
        const char* apl2[2];
        const char* spanne[2];
    } faelle[] = {
        {"one day, the earlier begin read last",
         {"20250310100000", "20250310120000"}, {"20250310080000", "20250310090000"},
         {"20250310080000", "20250310120000"}},
        {"one day, the later end read last",
         {"20250310080000", "20250310090000"}, {"20250310100000", "20250310120000"},
         {"20250310080000", "20250310120000"}},
        {"one second apart",
         {"20250310080001", "20250310115959"}, {"20250310080000", "20250310120000"},
         {"20250310080000", "20250310120000"}},
        {"overlapping", {"20250310080000", "20250310120000"}, {"20250310100000", "20250310140000"},
         {"20250310080000", "20250310140000"}},
        {"the one read last within the first",
         {"20250310080000", "20250311140000"}, {"20250310100000", "20250310120000"},
         {"20250310080000", "20250311140000"}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        ASSERT_EQ(TestDb_Sql("DELETE FROM Nrd590Nza") >= 0, true);
        TestAnlage_Nza(5, "APL1", "A1", "0010", "        ", f.apl1[0], f.apl1[1]);
        TestAnlage_Nza(5, "APL2", "A1", "0010", "        ", f.apl2[0], f.apl2[1]);
        TestLog_Neu();
        Nza_M_A_LaufzeitGesamt(auftrag("APL1"));
        EXPECT_EQ(TestDb_Abfrage("SELECT to_char(NzaDtm, 'yyyymmddHH24MISS'), "
                                 "to_char(NzaEdt, 'yyyymmddHH24MISS') FROM Nrd590Nza WHERE NzaSa = 8"),
                  (std::vector<std::vector<std::string>>{{f.spanne[0], f.spanne[1]}}));
        EXPECT_EQ(TestLog_Meldungen(), Zeilen{});
    }
}

TEST_P(ObjektTest, OperationMissingFromTheOperationsGetsNoKind8Total)
{
    TestAnlage_Nza(8, "          ", "A1", "0099", "        ", "20250301080000", "20250301090000");
    meldung("APL1", "AB", "20250312080000", "00", "", "0099");
    meldung("APL1", "AE", "20250312090000", "00", "", "0099");
    Lza_M_A_Ermitteln(auftrag("APL1", "0099"));
    EXPECT_EQ(TestAnlage_NzaZeilen(),
              (Zeilen{anwesenheit("APL1", "Frueh", "20250312060000", "20250312140000", "TAG",
                                  "Wtg=3 Jtg=71", "Nza=60.00 BzA=60.00", "0099"),
                      summe("APL1", "20250312080000", "20250312090000", "Nza=60.00 BzA=60.00",
                            "0099")}));
    EXPECT_EQ(TestLog_Meldungen(),
              (Zeilen{kLoeschen3, "Nza_M_A_LaufzeitGesamt | App_PKeyReadk | 1403"}));
}

// Without a message row in the work table the old records are gone and
// nothing new is written: no "M_A" message, or every insert failing.
TEST_P(ObjektTest, ObjectWithoutMessageRowsOnlyLosesItsRecords)
{
    auto alte = [] {
        const char* leer = "        ";
        TestAnlage_Nza(3, "APL1", "A1", "0010", leer, "20250301080000", "20250301090000");
        TestAnlage_Nza(4, "APL1", "A1", "0010", "Frueh", "20250301060000", "20250301140000");
        TestAnlage_Nza(5, "APL1", "A1", "0010", leer, "20250301080000", "20250301090000");
        TestAnlage_Nza(8, "APL1", "A1", "0010", leer, "20250301080000", "20250301090000");
    };
    alte();
    TestAnlage_Meldung({"APL1", "A1", "0010", "AB", "20250312080000", "00", "PERS1", "", "MPA"});
    Lza_M_A_Ermitteln(auftrag("APL1"));
    EXPECT_EQ(TestAnlage_NzaZeilen(), Zeilen{});
    EXPECT_EQ(zeilenZahl("Nrd561Mlt"), "0");
    EXPECT_EQ(TestLog_Meldungen(), Zeilen{});

    // Work-table rows left under the evaluation's timestamp (by a run killed
    // within the same second) are removed before the evaluation writes its
    // own: it gives the rows an undisturbed evaluation gives.
    alte();
    meldung("APL1", "AB", "20250312080000");
    Lza_M_A_Ermitteln(auftrag("APL1"));
    Zeilen ungestoert = TestAnlage_NzaZeilen();
    ASSERT_FALSE(ungestoert.empty());
    TestDb_Sql("DELETE FROM Nrd590Nza");
    alte();
    ASSERT_EQ(TestDb_Sql("INSERT INTO Nrd561Mlt (MltErf, MltDat, MltLfn, MltObj) "
                         "VALUES ('Quivar', ?, 1, 'XX')",
                         {kJetzt}),
              0);
    TestLog_Neu();
    Lza_M_A_Ermitteln(auftrag("APL1"));
    EXPECT_EQ(TestAnlage_NzaZeilen(), ungestoert);
    EXPECT_EQ(zeilenZahl("Nrd561Mlt"), "0");
    EXPECT_EQ(TestLog_Meldungen(), Zeilen{});
}

// The totals add stored durations in whole seconds, over the eight columns
// NzaNza, NzaBzA, NzaUza, NzaPza, NzaNzr, NzaBzr, NzaUzr and NzaPzr only;
// every other number of a total is 0.
TEST_P(ObjektTest, TotalsAddStoredDurationsOfTheirEightColumns)
{
    TestAnlage_Nza(4, "APL1", "A1", "0010", "Frueh", "20250310060000", "20250310140000",
                   {{"NzaNzr", 0.59}, {"NzaBzr", 10.00}, {"NzaUzr", 0.29}, {"NzaPzr", 0.31},
                    {"NzaNza", 0.45}, {"NzaBzA", 59.59}, {"NzaUza", 1.30}, {"NzaPza", 0.29},
                    {"NzaRbz", 1.0}, {"NzaAbz", 2.0}, {"NzaNzu", 3.0}, {"NzaBzu", 4.0},
                    {"NzaPzu", 5.0}, {"NzaUbz", 6.0}, {"NzaSol", 7.0}, {"NzaIst", 8.0},
                    {"NzaPau", 9.0}, {"NzaRf1", 10.0}, {"NzaRf2", 11.0}, {"NzaRf3", 12.0},
                    {"NzaGum", 13.0}, {"NzaAum", 14.0}, {"NzaBeg", 1}, {"NzaWoc", 11},
                    {"NzaFnr", 5}, {"NzaEmo", "TAG"}});
    TestAnlage_Nza(4, "APL1", "A1", "0010", "00:0024:00", "20250311000000", "20250311235959",
                   {{"NzaNzr", 0.01}, {"NzaBzr", 5.30}, {"NzaPzr", 0.29}, {"NzaNza", 0.30},
                    {"NzaBzA", 0.01}, {"NzaUza", 0.45}, {"NzaPza", 0.31}, {"NzaNzu", 1.0},
                    {"NzaBzu", 1.0}, {"NzaPzu", 1.0}, {"NzaRf1", 1.0}});
    // Not the object's kind-4 records.
    TestAnlage_Nza(3, "APL1", "A1", "0010", "        ", "20250310090000", "20250310100000",
                   {{"NzaNza", 7.0}});
    TestAnlage_Nza(4, "APL2", "A1", "0010", "Frueh", "20250310060000", "20250310140000",
                   {{"NzaNza", 5.0}});
    TestAnlage_Nza(4, "APL1", "A1", "0020", "Frueh", "20250310060000", "20250310140000",
                   {{"NzaNza", 9.0}});
    // Kind-5 records of the operation's other work place and of another
    // operation.
    TestAnlage_Nza(5, "APL2", "A1", "0010", "        ", "20250301000000", "20250302000000",
                   {{"NzaNza", 59.59}, {"NzaPzr", 0.01}, {"NzaNzu", 2.0}});
    TestAnlage_Nza(5, "APL1", "A1", "0020", "        ", "20250301000000", "20250302000000",
                   {{"NzaNza", 3.0}});

    // The object record as the walk leaves it: its totals and attributes do
    // not reach the kind-5 total.
    NzaSatz o = Objekt();
    Text_Setzen(o.NzaDtmDat, "20250310");
    Text_Setzen(o.NzaDtmUhr, "061000");
    Text_Setzen(o.NzaEdtDat, "20250311");
    Text_Setzen(o.NzaEdtUhr, "133000");
    Text_Setzen(o.NzaBmk, "GE");
    Text_Setzen(o.NzaTnr, "ALT");
    o.NzaBbn = 17;
    o.NzaWoc = 11;
    o.NzaNza = 99.0;
    o.NzaNzu = 98.0;
    o.NzaSol = 97.0;
    Nza_M_A_LaufzeitApl(o);
    Nza_M_A_LaufzeitGesamt(auftrag("APL1"));

    Zeilen summen;
    for (const std::string& z : TestAnlage_NzaZeilen()) {
        if (z.rfind("Sa=5 Apl=APL1 Apk=A1 App=0010 ", 0) == 0 ||
            z.rfind("Sa=8 Apl='          ' Apk=A1 App=0010 ", 0) == 0)
            summen.push_back(z);
    }
    // 0.45 + 0.30 = 1.15, 59.59 + 0.01 = 60.00, 0.29 stays 29 s, and the
    // kind-8 total adds 59.59 more.
    EXPECT_EQ(summen,
              (Zeilen{summe("APL1", "20250310061000", "20250311133000",
                            "Nzr=1.00 Bzr=15.30 Uzr=0.29 Pzr=1.00 Nza=1.15 BzA=60.00 Uza=2.15 "
                            "Pza=1.00"),
                      summe(nullptr, "20250301000000", "20250311133000",
                            "Nzr=1.00 Bzr=15.30 Uzr=0.29 Pzr=1.01 Nza=61.14 BzA=60.00 Uza=2.15 "
                            "Pza=1.00")}));
    EXPECT_EQ(TestLog_Meldungen(), Zeilen{});

    // A total whose key is taken already is not written, and logged.
    Nza_M_A_LaufzeitApl(o);
    Nza_M_A_LaufzeitGesamt(auftrag("APL1"));
    EXPECT_EQ(TestLog_Meldungen(), (Zeilen{"Nza_M_A_LaufzeitApl(SA_E) | Nza_PKeyIns | -1",
                                           "Nza_M_A_LaufzeitGesamt | Nza_PKeyIns | -1"}));
}

LZA_BEIDE_BACKENDS(ObjektTest);

}  // namespace
