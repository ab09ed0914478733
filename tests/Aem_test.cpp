// Shift models and breaks on both backends: the assignment valid on a day
// with the day's calendar attributes, the shift lines with their breaks, the
// break total, the lines of a day type and the count of assignments.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "db/Dbstd/Aem.h"
#include "sql/Status.h"
#include "sql/Text.h"
#include "support/TestDb.h"

namespace {

// Copies a C string into a std::string, so EXPECT_EQ compares text contents rather than pointers
// and '+' can join record fields.
std::string T(const char* s) { return s; }

// Inserts one day of calendar kal with day type btp, the date as 8 digits. A failed ASSERT_EQ in a
// void helper returns only from the helper, and the caller carries on.
void KalTag(const char* kal, const char* tag, const char* btp)
{
    ASSERT_EQ(TestDb_Sql("INSERT INTO NdSystem.Nrd133Kal (KalNum, KalDtm, KalBtp) "
                         "VALUES (?, to_date(?, 'yyyymmdd'), ?)",
                         {kal, tag, btp}),
              0);
}

// The day-of-month column is cut from the date text itself: "20240611".substr(6) is "11", stored
// as 11. std::stoi throws on a date text shorter than 7 characters.
void BakTag(const char* tag, int jhr, int mon, int wch, int wtg, int jtg)
{
    ASSERT_EQ(TestDb_Sql("INSERT INTO NdSystem.Nrd133Bak (BakDtm, BakJhr, BakMon, BakTag, BakWch, "
                         "BakWtg, BakJtg) VALUES (to_date(?, 'yyyymmdd'), ?, ?, ?, ?, ?, ?)",
                         {tag, jhr, mon, std::stoi(std::string(tag).substr(6)), wch, wtg, jtg}),
              0);
}

// An assignment; validity texts of 8 or 14 digits, nullptr for NULL.
void Zuordnung(int kng, const char* apg, const char* emo, TestWert gvo, TestWert gbi,
               const char* kal = "K1", const char* bez = "Zuordnung")
{
    // gvo and gbi are copies, so padding them leaves the caller's values alone. An 8-digit text
    // such as "20240611" becomes "20240611000000" to fit the single 14-digit to_date format. NULL
    // and 14-digit texts pass unchanged.
    for (TestWert* w : {&gvo, &gbi}) {
        if (w->art == TestWert::Art::Text && w->text.size() == 8)
            w->text += "000000";
    }
    // AemTxt is always the literal 'Text', and the ten numeric columns get the fixed values 1 to
    // 10. The first test reads both back.
    ASSERT_EQ(TestDb_Sql("INSERT INTO Nrd532Aem (AemKng, AemApg, AemEmo, AemGvo, AemGbi, AemBez, "
                         "AemTxt, AemKal, AemLkz, AemVzt, AemEzt, AemPrz, AemAfz, AemApz, AemPrp, "
                         "AemAfp, AemApp, AemMaz) VALUES (?, ?, ?, "
                         "to_date(?, 'yyyymmddHH24MISS'), to_date(?, 'yyyymmddHH24MISS'), "
                         "?, 'Text', ?, "
                         "1, 2, 3, 4, 5, 6, 7, 8, 9, 10)",
                         {kng, apg, emo, gvo, gbi, bez, kal}),
              0);
}

// Adds one line of model emo for day type ttp, which points to break model pmo. A model can only
// match a day whose type has at least one such line.
void Linie(const char* emo, const char* ttp, const char* txt, int beg, int end, int art,
           const char* pmo)
{
    ASSERT_EQ(TestDb_Sql("INSERT INTO Nrd533Emo (EmoEmo, EmoTtp, EmoTxt, EmoBeg, EmoEnd, EmoArt, "
                         "EmoPmo) VALUES (?, ?, ?, ?, ?, ?, ?)",
                         {emo, ttp, txt, beg, end, art, pmo}),
              0);
}

// Links break pms to model pmo for gvo..gbi, then creates the break row only if it is missing. A
// break reused by a second model keeps its first begin and end. The fixed columns give PmsInt 11,
// PmsPse 12, PmsBzt 13 and PmsPrz 14.
void Pause(const char* pmo, const char* pms, TestWert gvo, TestWert gbi, int beg, int end)
{
    ASSERT_EQ(TestDb_Sql("INSERT INTO Nrd536Pmz (PmzPmo, PmzPms, PmzGvo, PmzGbi) VALUES "
                         "(?, ?, to_date(?, 'yyyymmdd'), to_date(?, 'yyyymmdd'))",
                         {pmo, pms, gvo, gbi}),
              0);
    // TestDb_Wert answers as text, hence the comparison with "0".
    if (TestDb_Wert("SELECT count(*) FROM Nrd535Pms WHERE PmsNum = ?", {pms}) == "0") {
        ASSERT_EQ(TestDb_Sql("INSERT INTO Nrd535Pms (PmsNum, PmsBeg, PmsEnd, PmsInt, PmsPse, "
                             "PmsBzt, PmsPrz) VALUES (?, ?, ?, 11, 12, 13, 14)",
                             {pms, beg, end}),
                  0);
    }
}

// A query record from zero: only kind key, work place and day are set.
AemSatz Anfrage(int32_t kng, const char* apg, const char* tag)
{
    AemSatz r{};
    r.AemKng = kng;
    Text_Setzen(r.AemApg, apg);
    Text_Setzen(r.KalDtm, tag);
    return r;
}

// The assignments Aem_Tag delivers, as "Gvo/Emo".
std::vector<std::string> Tag(int32_t kng, const char* apg, const char* tag)
{
    std::vector<std::string> zeilen;
    AemSatz r = Anfrage(kng, apg, tag);
    // EXPECT rather than ASSERT, so a failed open still returns the list and the caller's
    // comparison reports it. The read loop stops on any non-zero status, not only on the end of
    // rows.
    EXPECT_EQ(Aem_Tag_Open(r), 0);
    while (Aem_Tag_Read(r) == 0)
        zeilen.push_back(T(r.AemGvo) + "/" + r.AemEmo);
    EXPECT_EQ(Aem_Tag_Close(), 0);
    return zeilen;
}

class AemTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // Skipped or failed base setup leaves nothing to insert into, so the fixture stops here.
        if (IsSkipped() || HasFatalFailure())
            return;
        // Calendar K1: 10 to 12 June workdays, 13 June missing, 15 June a
        // Saturday; the base calendar lacks 14 June. Calendar K2 makes 11 June
        // a Saturday.
        for (const char* tag : {"20240610", "20240611", "20240612", "20240614"})
            KalTag("K1", tag, "WT");
        KalTag("K1", "20240615", "SA");
        KalTag("K2", "20240611", "SA");
        // The arguments after the date are read back as BakJhr, BakMon, BakWch, BakWtg and BakJtg.
        // 14 June is left without a base row on purpose.
        BakTag("20240610", 2024, 6, 24, 1, 162);
        BakTag("20240611", 2024, 6, 24, 2, 163);
        BakTag("20240612", 2024, 6, 24, 3, 164);
        BakTag("20240613", 2024, 6, 24, 4, 165);
        BakTag("20240615", 2024, 6, 24, 6, 167);
        // Model M1: two workday lines, one Saturday line. M2: Saturdays only.
        Linie("M1", "WT", "Frueh", 360, 840, 1, "PM1");
        Linie("M1", "WT", "Spaet", 840, 1320, 2, "PM2");
        Linie("M1", "SA", "Samstag", 480, 720, 3, "PM1");
        Linie("M2", "SA", "Samstag", 480, 720, 3, "PM1");
    }
};

TEST_P(AemTest, TagDeliversTheValidAssignmentWithTheDaysAttributes)
{
    // Valid from 1 June with an open end, so 11 June is covered.
    Zuordnung(2, "P1", "M1", "20240601", nullptr, "K1", "Platz eins");
    AemSatz r = Anfrage(2, "P1", "20240611");
    ASSERT_EQ(Aem_Tag_Open(r), 0);
    ASSERT_EQ(Aem_Tag_Read(r), 0);
    EXPECT_EQ(r.AemKng, 2);
    EXPECT_EQ(T(r.AemApg), "P1");
    EXPECT_EQ(T(r.AemEmo), "M1");
    EXPECT_EQ(T(r.AemGvo), "20240601");
    EXPECT_EQ(T(r.AemBez), "Platz eins");
    EXPECT_EQ(T(r.AemTxt), "Text");
    EXPECT_EQ(T(r.AemKal), "K1");
    std::vector<int32_t> zahlen = {r.AemLkz, r.AemVzt, r.AemEzt, r.AemPrz, r.AemAfz,
                                   r.AemApz, r.AemPrp, r.AemAfp, r.AemApp, r.AemMaz};
    EXPECT_EQ(zahlen, (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    // KalBtp comes from K1's row for 11 June, and the Bak fields from that day's base row: BakWtg
    // 2 and BakJtg 163, as SetUp wrote them.
    EXPECT_EQ(T(r.KalBtp), "WT");
    EXPECT_EQ(T(r.KalDtm), "20240611");
    EXPECT_EQ(r.BakJhr, 2024);
    EXPECT_EQ(r.BakMon, 6);
    EXPECT_EQ(r.KwJahr, 2024);
    EXPECT_EQ(r.BakWch, 24);
    EXPECT_EQ(r.BakWtg, 2);
    EXPECT_EQ(r.BakJtg, 163);
    // The shift model has two workday lines; the assignment still comes once.
    // The end leaves the record as it was.
    AemSatz kopie;
    // A byte snapshot, so the memcmp after the end-of-rows read shows that not one byte of the
    // record changed.
    std::memcpy(&kopie, &r, sizeof r);
    EXPECT_EQ(Aem_Tag_Read(r), sql::kKeineZeile);
    EXPECT_EQ(std::memcmp(&kopie, &r, sizeof r), 0);
    EXPECT_EQ(Aem_Tag_Close(), 0);
    // After the first close the cursor is gone, so a second close answers kCursorUngueltig.
    EXPECT_EQ(Aem_Tag_Close(), sql::kCursorUngueltig);
}

TEST_P(AemTest, TagValidityIsInclusiveAndANullEndIsOpen)
{
    struct Fall {
        TestWert gvo, gbi;
        bool gueltig;
    } faelle[] = {
        {"20240611", nullptr, true},
        {"20240101", nullptr, true},
        {"20240601", "20240611", true},
        {"20240611", "20240611", true},
        {"20240611235959", "20240611000000", true},  // only the days are compared
        {"20240612", nullptr, false},
        {"20240601", "20240610", false},
        {"20240610235959", "20240610235959", false},
        {nullptr, nullptr, false},
        {nullptr, "20241231", false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.gvo.text + ".." + f.gbi.text);
        // Each case starts from an empty table. DELETE on no rows gives 1403, which ASSERT_GE
        // accepts.
        ASSERT_GE(TestDb_Sql("DELETE FROM Nrd532Aem"), 0);  // 1403 when empty
        Zuordnung(2, "P1", "M1", f.gvo, f.gbi);
        // The query day is 11 June. For example, 20240611235959..20240611000000 counts because
        // only the days are compared, while 20240610235959 ends the day before. A NULL begin never
        // matches.
        EXPECT_EQ(Tag(2, "P1", "20240611").size(), f.gueltig ? 1u : 0u);
    }
}

TEST_P(AemTest, TagNeedsKindKeyBothCalendarDaysAndALineForTheDayType)
{
    // The reference row. The next four differ from it in one thing each: kind, model lines,
    // calendar, and a model with no lines.
    Zuordnung(2, "P1", "M1", "20240101", nullptr);
    Zuordnung(1, "G1", "M1", "20240101", nullptr);
    Zuordnung(2, "P2", "M2", "20240101", nullptr);  // Saturday lines only
    Zuordnung(2, "P3", "M1", "20240101", nullptr, "K2");
    Zuordnung(2, "P4", "M9", "20240101", nullptr);  // a model without lines
    struct Fall {
        int32_t kng;
        const char *apg, *tag;
        std::vector<std::string> zeilen;
    } faelle[] = {
        {2, "P1", "20240611", {"20240101/M1"}},
        {1, "P1", "20240611", {}},  // the work place's assignment is kind 2
        {1, "G1", "20240611", {"20240101/M1"}},
        {2, "G1", "20240611", {}},
        {2, "P9", "20240611", {}},
        {2, "P2", "20240611", {}},  // no line of M2 for a workday
        {2, "P2", "20240615", {"20240101/M2"}},
        {2, "P3", "20240611", {"20240101/M1"}},  // a Saturday in K2: M1 has a line
        {2, "P3", "20240612", {}},  // K2 does not hold the day
        {2, "P1", "20240613", {}},  // K1 does not hold the day
        {2, "P1", "20240614", {}},  // the base calendar does not hold the day
        {2, "P4", "20240611", {}},
        {2, "P1", "", {}},
        {2, "P1", "2024061", {}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.kng) + " " + f.apg + " " + f.tag);
        EXPECT_EQ(Tag(f.kng, f.apg, f.tag), f.zeilen);
    }
    // For P3 the day's attributes come from K2: KalBtp SA and AemKal K2.
    AemSatz r = Anfrage(2, "P3", "20240611");
    ASSERT_EQ(Aem_Tag_Open(r), 0);
    ASSERT_EQ(Aem_Tag_Read(r), 0);
    EXPECT_EQ(T(r.KalBtp), "SA");
    EXPECT_EQ(T(r.AemKal), "K2");
    EXPECT_EQ(Aem_Tag_Close(), 0);
}

TEST_P(AemTest, SeveralValidAssignmentsComeByBeginThenModel)
{
    Zuordnung(2, "P1", "M2", "20240601", nullptr);
    Zuordnung(2, "P1", "M1", "20240601", "20240630");
    Zuordnung(2, "P1", "M1", "20240501", nullptr);
    Zuordnung(2, "P1", "M1", "20240401", "20240430");  // ended
    // Sorted by begin, then by model. The April row ended before the day. On 11 June, a workday,
    // M2 drops out because it has no WT line.
    EXPECT_EQ(Tag(2, "P1", "20240615"),
              (std::vector<std::string>{"20240501/M1", "20240601/M1", "20240601/M2"}));
    EXPECT_EQ(Tag(2, "P1", "20240611"), (std::vector<std::string>{"20240501/M1", "20240601/M1"}));
}

TEST_P(AemTest, CalendarWeekYear)
{
    struct Fall {
        const char* tag;
        int jhr, mon, wch, kwJahr;
    } faelle[] = {
        {"20081229", 2008, 12, 1, 2009},  {"20100101", 2010, 1, 53, 2009},
        {"20100102", 2010, 1, 52, 2009},  {"20100103", 2010, 1, 51, 2010},
        {"20101231", 2010, 12, 53, 2010}, {"20101230", 2010, 12, 52, 2010},
        {"20100104", 2010, 1, 1, 2010},   {"20100615", 2010, 6, 24, 2010},
    };
    // One assignment valid from 2000 covers every case day.
    Zuordnung(2, "P1", "M1", "20000101", nullptr);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.tag);
        KalTag("K1", f.tag, "WT");
        // Weekday and day of year are 1 in every case; only year, month and week decide KwJahr.
        // Per the cases, week 1 in December gives the next year (20081229 gives 2009), week 52 or
        // 53 in January gives the year before (20100101 gives 2009), and anything else keeps
        // BakJhr (20100103, week 51, stays 2010).
        BakTag(f.tag, f.jhr, f.mon, f.wch, 1, 1);
        AemSatz r = Anfrage(2, "P1", f.tag);
        ASSERT_EQ(Aem_Tag_Open(r), 0);
        ASSERT_EQ(Aem_Tag_Read(r), 0);
        EXPECT_EQ(r.BakJhr, f.jhr);
        EXPECT_EQ(r.KwJahr, f.kwJahr);
        EXPECT_EQ(Aem_Tag_Close(), 0);
    }
}

TEST_P(AemTest, CountOfAWorkPlacesOwnAssignmentsWhateverTheirValidity)
{
    Zuordnung(2, "P1", "M1", "20240101", nullptr);
    Zuordnung(2, "P1", "M1", "20200101", "20201231");
    // A row with no validity at all still counts.
    Zuordnung(2, "P1", "M1", nullptr, nullptr);
    // Kind 1 for the same work place is not counted, so P1 gives 3, not 4.
    Zuordnung(1, "P1", "M1", "20240101", nullptr);
    struct Fall {
        const char* apl;
        int32_t anzahl;
    } faelle[] = {{"P1", 3}, {"P2", 0}, {"", 0}};
    for (const Fall& f : faelle) {
        // Starting at -1 shows that the call wrote the count even when it is 0.
        int32_t anzahl = -1;
        EXPECT_EQ(Aem_Count(f.apl, anzahl), 0);
        EXPECT_EQ(anzahl, f.anzahl) << f.apl;
    }
}

class EmoTest : public AemTest {
protected:
    void SetUp() override
    {
        AemTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // PM1: P10 and the empty P12 all year, P11 until 10 June. PM2: P20 on
        // 11 June alone (across midnight), P21 with no end (never valid).
        Pause("PM1", "P10", "20240101", "20241231", 600, 615);
        Pause("PM1", "P12", "20240101", "20241231", 600, 600);
        Pause("PM1", "P11", "20240101", "20240610", 700, 710);
        // The end 30 lies below the begin 1380, so the sum test counts this break across midnight.
        Pause("PM2", "P20", "20240611", "20240611", 1380, 30);
        Pause("PM2", "P21", "20240101", nullptr, 900, 930);
        // A NULL begin, like P21's NULL end, makes the break valid on no day.
        Pause("PM2", "P22", nullptr, "20241231", 900, 930);
    }
};

// The rows of Emo_Pms as "line text/break".
std::vector<std::string> Pms(const char* emo, const char* ttp, const char* tag)
{
    std::vector<std::string> zeilen;
    // Opened before the record exists; each read fills the line and break fields.
    EXPECT_EQ(Emo_Pms_Open(emo, ttp, tag), 0);
    EmoSatz r{};
    while (Emo_Pms_Read(r) == 0)
        zeilen.push_back(T(r.EmoTxt) + "/" + r.PmsNum);
    EXPECT_EQ(Emo_Pms_Close(), 0);
    return zeilen;
}

TEST_P(EmoTest, PmsGivesOneRowPerLineAndValidBreak)
{
    struct Fall {
        const char *emo, *ttp, *tag;
        std::vector<std::string> zeilen;
    } faelle[] = {
        // The late line's only valid break is P20: only on 11 June does it give a row.
        {"M1", "WT", "20240611", {"Frueh/P12", "Frueh/P10", "Spaet/P20"}},
        {"M1", "WT", "20240610", {"Frueh/P12", "Frueh/P10", "Frueh/P11"}},
        {"M1", "WT", "20240612", {"Frueh/P12", "Frueh/P10"}},
        {"M1", "WT", "20250101", {}},
        {"M1", "SA", "20240611", {"Samstag/P12", "Samstag/P10"}},
        {"M1", "XX", "20240611", {}},
        {"M9", "WT", "20240611", {}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.emo) + " " + f.ttp + " " + f.tag);
        EXPECT_EQ(Pms(f.emo, f.ttp, f.tag), f.zeilen);
    }
}

TEST_P(EmoTest, PmsCopiesEveryFieldButTheKindAndKeepsTheRecordAtTheEnd)
{
    ASSERT_EQ(Emo_Pms_Open("M1", "WT", "20240611"), 0);
    EmoSatz r{};
    // 77 must survive the reads, because EmoArt is the one field Emo_Pms_Read does not fill.
    r.EmoArt = 77;
    // Three reads reach Spaet/P20, following the order Frueh/P12, Frueh/P10, Spaet/P20.
    ASSERT_EQ(Emo_Pms_Read(r), 0);
    ASSERT_EQ(Emo_Pms_Read(r), 0);
    ASSERT_EQ(Emo_Pms_Read(r), 0);
    EXPECT_EQ(T(r.EmoEmo), "M1");
    EXPECT_EQ(T(r.EmoTtp), "WT");
    EXPECT_EQ(T(r.EmoTxt), "Spaet");
    EXPECT_EQ(r.EmoBeg, 840);
    EXPECT_EQ(r.EmoEnd, 1320);
    EXPECT_EQ(r.EmoArt, 77);
    EXPECT_EQ(T(r.PmsNum), "P20");
    std::vector<int32_t> pause = {r.PmsBeg, r.PmsEnd, r.PmsInt, r.PmsPse, r.PmsBzt, r.PmsPrz};
    EXPECT_EQ(pause, (std::vector<int32_t>{1380, 30, 11, 12, 13, 14}));
    EmoSatz kopie;
    std::memcpy(&kopie, &r, sizeof r);
    EXPECT_EQ(Emo_Pms_Read(r), sql::kKeineZeile);
    EXPECT_EQ(std::memcmp(&kopie, &r, sizeof r), 0);
    EXPECT_EQ(Emo_Pms_Close(), 0);
}

TEST_P(EmoTest, PmsSummeAddsBreaksAcrossMidnight)
{
    // Model M4: two lines share break model PM1, so its breaks count twice.
    Linie("M4", "WT", "Eins", 360, 840, 1, "PM1");
    Linie("M4", "WT", "Zwei", 840, 1320, 1, "PM1");
    struct Fall {
        const char *emo, *ttp, *tag;
        int32_t summe;
    } faelle[] = {
        {"M1", "WT", "20240611", 15 + 0 + 90},
        {"M1", "WT", "20240610", 15 + 0 + 10},
        {"M1", "WT", "20250101", 0},
        {"M1", "XX", "20240611", 0},
        {"M4", "WT", "20240612", 2 * 15},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.emo) + " " + f.ttp + " " + f.tag);
        EmoSatz r{};
        Text_Setzen(r.EmoEmo, f.emo);
        Text_Setzen(r.EmoTtp, f.ttp);
        // 999 must be replaced even where the sum is 0, and EmoBeg must keep its 5.
        r.PmsPse = 999;
        r.EmoBeg = 5;
        EXPECT_EQ(Emo_PmsSumme(r, f.tag), 0);
        EXPECT_EQ(r.PmsPse, f.summe);
        EXPECT_EQ(r.EmoBeg, 5);
    }
}

TEST_P(EmoTest, TtpGivesTheLinesOfTheDayTypeByBegin)
{
    // Added after SetUp's lines but with the earliest begin, so it comes first. The query takes no
    // date and never touches breaks.
    Linie("M1", "WT", "Nacht", 0, 360, 4, "PM2");
    ASSERT_EQ(Emo_Ttp_Open("M1", "WT"), 0);
    EmoSatz r{};
    // These break fields are preset to show that the read leaves them as they were.
    Text_Setzen(r.PmsNum, "P99");
    r.PmsBeg = 1;
    std::vector<std::string> zeilen;
    while (Emo_Ttp_Read(r) == 0)
        zeilen.push_back(T(r.EmoTxt) + "/" + std::to_string(r.EmoBeg) + "-" +
                         std::to_string(r.EmoEnd) + "/" + std::to_string(r.EmoArt));
    EXPECT_EQ(zeilen, (std::vector<std::string>{"Nacht/0-360/4", "Frueh/360-840/1",
                                                "Spaet/840-1320/2"}));
    EXPECT_EQ(T(r.EmoEmo), "M1");
    EXPECT_EQ(T(r.EmoTtp), "WT");
    EXPECT_EQ(T(r.PmsNum), "P99");
    EXPECT_EQ(r.PmsBeg, 1);
    EXPECT_EQ(Emo_Ttp_Close(), 0);
}

// TEST_P cases only run once their suite is instantiated; EmoTest needs its own line even though
// it derives from AemTest.
LZA_BEIDE_BACKENDS(AemTest);
LZA_BEIDE_BACKENDS(EmoTest);

}  // namespace
