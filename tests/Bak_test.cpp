// The base calendar on both backends: the day n days on, and the count of
// calendar days in a half-open range.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "db/Dbstd/Bak.h"
#include "evaluation/Kal_Tage.h"
#include "sql/Status.h"
#include "sql/Text.h"
#include "support/TestDb.h"

namespace {

class BakTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // Around a year end; 3 January is missing.
        struct Tag {
            const char* dtm;
            int jhr, mon, tag, wch, wtg, jtg;
        } tage[] = {
            {"20081229", 2008, 12, 29, 1, 1, 364}, {"20081230", 2008, 12, 30, 1, 2, 365},
            {"20081231", 2008, 12, 31, 1, 3, 366}, {"20090101", 2009, 1, 1, 1, 4, 1},
            {"20090102", 2009, 1, 2, 1, 5, 2},     {"20090104", 2009, 1, 4, 1, 7, 4},
        };
        for (const Tag& t : tage)
            ASSERT_EQ(TestDb_Sql("INSERT INTO NdSystem.Nrd133Bak (BakDtm, BakJhr, BakMon, BakTag, "
                                 "BakWch, BakWtg, BakJtg) VALUES (to_date(?, 'yyyymmdd'), ?, ?, ?, "
                                 "?, ?, ?)",
                                 {t.dtm, t.jhr, t.mon, t.tag, t.wch, t.wtg, t.jtg}),
                      0);
    }
};

BakSatz Anfrage(const char* a, int32_t n, const char* b = "")
{
    BakSatz r{};
    Text_Setzen(r.BakDtm, a);
    Text_Setzen(r.BakDtmBis, b);
    r.BakTage = n;
    return r;
}

TEST_P(BakTest, DatumPlusFindsTheCalendarDayAtThatDistance)
{
    struct Fall {
        const char* a;
        int32_t n;
        const char* tag;
        int jhr, mon, tg, wch, wtg, jtg;
    } faelle[] = {
        {"20081231", 1, "20090101", 2009, 1, 1, 1, 4, 1},
        {"20090101", -1, "20081231", 2008, 12, 31, 1, 3, 366},
        {"20090101", 0, "20090101", 2009, 1, 1, 1, 4, 1},
        {"20090102", 2, "20090104", 2009, 1, 4, 1, 7, 4},  // across the missing day
        {"20081229", 6, "20090104", 2009, 1, 4, 1, 7, 4},
        {"20090104", -6, "20081229", 2008, 12, 29, 1, 1, 364},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.a) + " " + std::to_string(f.n));
        BakSatz r = Anfrage(f.a, f.n, "20990101");
        ASSERT_EQ(Bak_DatumPlusReadk(r), 0);
        EXPECT_STREQ(r.BakDtm, f.tag);
        EXPECT_EQ(r.BakJhr, f.jhr);
        EXPECT_EQ(r.BakMon, f.mon);
        EXPECT_EQ(r.BakTag, f.tg);
        EXPECT_EQ(r.BakWch, f.wch);
        EXPECT_EQ(r.BakWtg, f.wtg);
        EXPECT_EQ(r.BakJtg, f.jtg);
        EXPECT_EQ(r.BakTage, f.n);
        EXPECT_STREQ(r.BakDtmBis, "20990101");
    }
}

TEST_P(BakTest, DatumPlusOfAMissingDayLeavesTheRecord)
{
    struct Fall {
        const char* a;
        int32_t n;
        bool fehler;  // a negative status rather than 1403
    } faelle[] = {
        {"20090102", 1, false},  // 3 January is missing
        {"20081229", -1, false},
        {"20081228", 0, false},
        {"", 1, false},          // an empty day binds as NULL
        {"20091301", 0, true},   // no date at all
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.a) + " " + std::to_string(f.n));
        BakSatz r;
        std::memset(&r, 0x55, sizeof r);
        Text_Setzen(r.BakDtm, f.a);
        r.BakTage = f.n;
        BakSatz kopie;
        std::memcpy(&kopie, &r, sizeof r);
        int32_t st = Bak_DatumPlusReadk(r);
        if (f.fehler) {
            EXPECT_LT(st, 0);
        } else {
            EXPECT_EQ(st, sql::kKeineZeile);
        }
        EXPECT_EQ(std::memcmp(&kopie, &r, sizeof r), 0);
    }
}

// A day past the year 9999 is out of range: the read fails with the date
// error rather than find the row of another year.
TEST_P(BakTest, DatumPlusPastTheYear9999IsADateError)
{
    ASSERT_EQ(TestDb_Sql("INSERT INTO NdSystem.Nrd133Bak (BakDtm, BakJhr) VALUES (to_date('02240611', "
                         "'yyyymmdd'), 224)"),
              0);
    BakSatz r = Anfrage("20240611", 2994988);
    EXPECT_EQ(Bak_DatumPlusReadk(r), sql::kKeinDatum);
    EXPECT_STREQ(r.BakDtm, "20240611");
    EXPECT_EQ(r.BakJhr, 0);
}

TEST_P(BakTest, CountCountsTheCalendarDaysAfterAUpToB)
{
    struct Fall {
        const char *a, *b;
        int32_t anzahl;
    } faelle[] = {
        {"20081231", "20081231", 0},
        {"20090104", "20081229", 0},
        {"20081231", "20090101", 1},
        {"20081229", "20090104", 5},  // 3 January is not counted
        {"20090102", "20090104", 1},
        {"20081201", "20081229", 1},
        {"", "20090104", 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.a) + ".." + f.b);
        BakSatz r = Anfrage(f.a, -1, f.b);
        r.BakJhr = 77;
        ASSERT_EQ(Bak_Count(r), 0);
        EXPECT_EQ(r.BakTage, f.anzahl);
        EXPECT_STREQ(r.BakDtm, f.a);
        EXPECT_EQ(r.BakJhr, 77);
    }
    // A failing count leaves the count as it was.
    BakSatz r = Anfrage("20081229", -1, "20091301");
    EXPECT_LT(Bak_Count(r), 0);
    EXPECT_EQ(r.BakTage, -1);
}

// The evaluation's day arithmetic on the calendar: a failed step hands the
// day back unchanged (also when the target is the input's array), and the
// seconds between two days count calendar days, not Gregorian ones.
TEST_P(BakTest, KalTageAndDiffSekundenGoByTheCalendar)
{
    char b[9] = "20090104";
    EXPECT_EQ(Kal_Tage(1, 0, "20081229", b), 5);
    char tag[9] = "20081231";
    EXPECT_EQ(Kal_Tage(2, 1, tag, tag), 0);
    EXPECT_STREQ(tag, "20090101");
    char ende[9] = "20090104";
    EXPECT_EQ(Kal_Tage(2, 1, ende, ende), sql::kKeineZeile);
    EXPECT_STREQ(ende, "20090104");
    EXPECT_EQ(Kal_Tage(3, 1, "20081231", b), 0);
    EXPECT_STREQ(b, "20090104");

    EXPECT_EQ(Diff_Sekunden("20081231", "230000", "20090101", "010000"), 7200);
    // 2 to 4 January is one calendar day: 3 January is missing.
    EXPECT_EQ(Diff_Sekunden("20090102", "120000", "20090104", "120000"), 86400);
    EXPECT_EQ(Diff_Sekunden("20090102", "120000", "20090102", "115959"), -1);
}

LZA_BEIDE_BACKENDS(BakTest);

}  // namespace
