/*
 * Checks the date and time helpers of base/Datum and the shared calendar of sql/Kalender, mostly
 * as tables of inputs and expected results, each case run under SCOPED_TRACE so that a failure
 * names it. Day counts are checked against the std::chrono calendar, which counts days from
 * 1970-01-01 and negative before it. Output buffers start filled with 'X', so a call that writes
 * nothing, or leaves no terminator, shows. The Get_DatumZeit tests run in a fixture that sets TZ
 * to UTC and fixes the clock with Uhr_Festlegen, so that the current time is known.
 */
#include "base/Datum.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <string>

#include "base/Uhr.h"
#include "sql/Kalender.h"

namespace {

// The int32 extremes serve both as extreme inputs and as the results that Diff_Zeitstempel and
// Diff_Tage are cut to.
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();

// Days from 1970-01-01, from the standard library's calendar.
int64_t Tage_Seit_1970(int y, unsigned m, unsigned d)
{
    using namespace std::chrono;
    // For example, 2000-01-01 gives 10957 days, and 10957 * 86400 = 946684800, the value the
    // two-digit-year table expects for year 0.
    return sys_days{year{y} / month{m} / day{d}}.time_since_epoch().count();
}

// The table shows each field written as two places with its own sign. 90 minutes is 01 hours and
// 30 minutes, so "013000". 1440 alone becomes "235959", because 1441 already gives "240100". -61
// is -1 hour and -1 minute, so "-1-100". A field that needs three places, such as -10 minutes or
// 100 hours at 6000, leaves the text empty.
TEST(DatumMinutenHhmmss, Table)
{
    struct Fall {
        int32_t minuten;
        const char* erwartet;
    } faelle[] = {
        {0, "000000"},    {90, "013000"},   {1439, "235900"}, {1440, "235959"},
        {1441, "240100"}, {1500, "250000"}, {5999, "995900"},
        // Negative minutes keep their signs where the text has six places.
        {-1, "00-100"},   {-9, "00-900"},   {-60, "-10000"},  {-61, "-1-100"},
        {-540, "-90000"}, {-549, "-9-900"},
        // No six-character time text: empty.
        {6000, ""},       {-10, ""},        {-90, ""},        {-599, ""},
        {-600, ""},       {kMax, ""},       {kMin, ""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.minuten);
        // Seven bytes hold the six characters and the terminator.
        char zeit[7] = "XXXXXX";
        Minuten_Hhmmss(f.minuten, zeit);
        EXPECT_STREQ(zeit, f.erwartet);
    }
}

TEST(DatumDiffZeitstempel, Table)
{
    struct Fall {
        const char* zs1;
        const char* zs2;
        // The expected value is zs1 minus zs2 in seconds. 2038-01-19 03:14:07 lies exactly kMax
        // seconds after 1970, so one second later the difference is already cut to kMax.
        int32_t erwartet;
    } faelle[] = {
        {"20041231235959", "20050101000000", -1},
        {"20050101000000", "20041231235959", 1},
        {"20050307080910", "20050307080910", 0},
        {"20050101120000", "20050101000000", 43200},
        {"20050101000000", "20050101235959", -86399},
        // 29 February counts in a leap year, not in 1900, again in 2000.
        {"20040301000000", "20040228000000", 2 * 86400},
        {"20050301000000", "20050228000000", 86400},
        {"19000301000000", "19000228000000", 86400},
        {"20000301000000", "20000228000000", 2 * 86400},
        {"19000301000000", "19000228235959", 1},
        // Around the end of the 32-bit second count since 1970.
        {"20380119031408", "20380119031407", 1},
        {"20380120000000", "20380118000000", 2 * 86400},
        {"20380119031407", "19700101000000", kMax},
        {"20400101000000", "20300101000000", 3652 * 86400},
        // Differences beyond the int32 range are cut.
        {"20380119031408", "19700101000000", kMax},
        {"19700101000000", "20380119031408", kMin},
        {"21000101000000", "19000101000000", kMax},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.zs1) + " - " + f.zs2);
        EXPECT_EQ(Diff_Zeitstempel(f.zs1, f.zs2), f.erwartet);
    }
}

TEST(DatumDiffZeitstempel, BeforeAndAfter1970AgreeWithCalendar)
{
    // Dates before 1970 count negative, so differences across 1970 stay exact.
    int64_t tage = Tage_Seit_1970(1969, 12, 31) - Tage_Seit_1970(1960, 1, 1);
    // 1960-01-01 to 1969-12-31 spans 3652 days, three of the ten years being leap years, so the
    // difference is 3652 * 86400 seconds.
    EXPECT_EQ(Diff_Zeitstempel("19691231000000", "19600101000000"), tage * 86400);
    // One second across midnight into 1970 shows that pre-1970 seconds join the count without a
    // gap.
    EXPECT_EQ(Diff_Zeitstempel("19700101000000", "19691231235959"), 1);
}

// Years 0 to 69 become 2000 to 2069, 70 to 99 become 1970 to 1999, and 100 and above stay as they
// are. The expanded year is written back into the record.
TEST(DatumDatumSekunden, TwoDigitYears)
{
    struct Fall {
        int32_t jahr;
        int32_t jahrDanach;
        int64_t erwartet;
    } faelle[] = {
        {70, 1970, 0},
        {69, 2069, Tage_Seit_1970(2069, 1, 1) * 86400},
        {0, 2000, 946684800},
        {99, 1999, Tage_Seit_1970(1999, 1, 1) * 86400},
        {100, 100, Tage_Seit_1970(100, 1, 1) * 86400},
        {2005, 2005, Tage_Seit_1970(2005, 1, 1) * 86400},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.jahr);
        // Day 1, month 1 at 23:59:59. The expected values are the start of that day, so only the
        // date fields enter the result.
        DatumSatz satz{59, 59, 23, 1, 1, f.jahr};
        EXPECT_EQ(Datum_Sekunden(satz), f.erwartet);
        EXPECT_EQ(satz.Jahr, f.jahrDanach);
        // The time fields are not read nor changed.
        EXPECT_EQ(satz.Sekunde, 59);
        EXPECT_EQ(satz.Stunde, 23);
    }
}

TEST(DatumDatumSekunden, EveryDayFrom1600To2400AgreesWithCalendar)
{
    using namespace std::chrono;
    // The loop covers about 292,000 days. ASSERT_EQ stops at the first mismatch, so a wrong rule
    // reports one day instead of thousands.
    for (sys_days t = year{1600} / 1 / 1; t <= year{2400} / 12 / 31; t += days{1}) {
        year_month_day ymd{t};
        DatumSatz satz{0, 0, 0, static_cast<int32_t>(unsigned(ymd.day())),
                       static_cast<int32_t>(unsigned(ymd.month())), int(ymd.year())};
        ASSERT_EQ(Datum_Sekunden(satz), t.time_since_epoch().count() * int64_t{86400})
            << int(ymd.year()) << "-" << unsigned(ymd.month()) << "-" << unsigned(ymd.day());
    }
}

// February follows the full leap-year rule: 1900 and 2100 have 28 days, 2000 and 2400 have 29.
// Months outside 1 to 12 get 31 days.
TEST(DatumMonatTage, Table)
{
    struct Fall {
        int32_t monat;
        int32_t jahr;
        int32_t erwartet;
    } faelle[] = {
        {1, 2005, 31},  {2, 1900, 28},  {2, 2000, 29},  {2, 2004, 29}, {2, 2005, 28},
        {2, 2100, 28},  {2, 2400, 29},  {3, 2005, 31},  {4, 2005, 30}, {6, 2005, 30},
        {7, 2005, 31},  {8, 2005, 31},  {9, 2005, 30},  {11, 2005, 30}, {12, 2005, 31},
        {0, 2004, 31},  {13, 2004, 31}, {-2, 2004, 31},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.monat) + "/" + std::to_string(f.jahr));
        EXPECT_EQ(Monat_Tage(f.monat, f.jahr), f.erwartet);
    }
}

// The one calendar of every layer, against the standard library's, over
// whole eras before and after year 1 and the turns of the leap-year rule.
TEST(Kalender, EveryDayAgreesWithTheStandardCalendar)
{
    using namespace std::chrono;
    // chrono's proleptic calendar has a year 0 and negative years, so the range crosses year 1 and
    // several century turns of the leap-year rule.
    for (sys_days t = year{-801} / 1 / 1; t <= year{2800} / 12 / 31; t += days{1}) {
        year_month_day ymd{t};
        int j = int(ymd.year()), m = static_cast<int>(unsigned(ymd.month())),
            d = static_cast<int>(unsigned(ymd.day()));
        int64_t tage = t.time_since_epoch().count();
        // Kalender_Tage must give the same day number as chrono, and Kalender_Datum must turn that
        // number back into the same date.
        ASSERT_EQ(sql::Kalender_Tage(j, m, d), tage) << j << "-" << m << "-" << d;
        int jahr = 0, monat = 0, tag = 0;
        sql::Kalender_Datum(tage, jahr, monat, tag);
        // Packing the date into one number lets a single assertion compare all three fields. Both
        // sides use the same formula, so negative years compare correctly too.
        ASSERT_EQ(jahr * 10000 + monat * 100 + tag, j * 10000 + m * 100 + d) << tage;
        // Month length and leap year are checked once per month, on its first day.
        if (d == 1) {
            unsigned letzter = unsigned(year_month_day_last{ymd.year(), month_day_last{ymd.month()}}.day());
            ASSERT_EQ(sql::Kalender_MonatTage(j, m), static_cast<int>(letzter)) << j << "-" << m;
            ASSERT_EQ(sql::Kalender_Schaltjahr(j), ymd.year().is_leap()) << j;
        }
    }
    // Unlike Monat_Tage, which gives 31, Kalender_MonatTage gives 0 for a month outside 1 to 12.
    EXPECT_EQ(sql::Kalender_MonatTage(2004, 0), 0);
    EXPECT_EQ(sql::Kalender_MonatTage(2004, 13), 0);
    // The day is counted on past the month's end and before its first.
    EXPECT_EQ(sql::Kalender_Tage(2004, 2, 30), sql::Kalender_Tage(2004, 3, 1));
    EXPECT_EQ(sql::Kalender_Tage(2005, 1, 0), sql::Kalender_Tage(2004, 12, 31));
}

// The expected values are day numbers within the year. 1 March 2004 is 31 + 29 + 1 = 61, and 1
// March 1900 is 60. Month 13 of 2005 gives 365 + 1 = 366, and month 14 adds another 31 to give
// 397. A huge month stops at kMax.
TEST(DatumTagImJahr, Table)
{
    struct Fall {
        int32_t tag, monat, jahr;
        int32_t erwartet;
    } faelle[] = {
        {1, 1, 2005, 1},   {31, 12, 2004, 366}, {31, 12, 2005, 365}, {1, 3, 2004, 61},
        {1, 3, 1900, 60},  {1, 3, 2000, 61},
        // Months past December count 31 days each; none before January.
        {1, 13, 2005, 366}, {1, 14, 2005, 397}, {5, 0, 2005, 5}, {5, -3, 2005, 5},
        {1, kMax, 2005, kMax},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.tag) + "." + std::to_string(f.monat) + "." +
                     std::to_string(f.jahr));
        EXPECT_EQ(Datum_TagImJahr(f.tag, f.monat, f.jahr), f.erwartet);
    }
}

// The order of the two dates does not matter. 1900 to 2000 holds 24 leap days, 1900 not being one,
// so 36524 days. 2000 to 2100 holds 25, so 36525. A span beyond int32 is cut to kMax.
TEST(DatumDiffTage, NeverNegative)
{
    EXPECT_EQ(Diff_Tage(31, 12, 2004, 1, 1, 2005), 1);
    EXPECT_EQ(Diff_Tage(1, 1, 2005, 31, 12, 2004), 1);
    EXPECT_EQ(Diff_Tage(1, 1, 1970, 1, 1, 1970), 0);
    EXPECT_EQ(Diff_Tage(1, 1, 1900, 1, 1, 2000), 36524);
    EXPECT_EQ(Diff_Tage(1, 1, 2000, 1, 1, 2100), 36525);
    EXPECT_EQ(Diff_Tage(1, 1, 1, 1, 1, kMax), kMax);
}

// Get_DatumZeit's expected texts are UTC times, so TZ is set to UTC for each test and the caller's
// TZ, or its absence, is put back afterwards.
class DatumGetDatumZeit : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* tz = std::getenv("TZ");
        hatteTz_ = tz != nullptr;
        if (hatteTz_) alteTz_ = tz;
        setenv("TZ", "UTC", 1);
        // tzset makes the C library read the changed TZ; setenv alone does not.
        tzset();
    }

    void TearDown() override
    {
        // Because this runs in TearDown, it follows every test of the fixture, even one whose
        // assertion failed.
        Uhr_Frei();
        if (hatteTz_)
            setenv("TZ", alteTz_.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    bool hatteTz_ = false;
    std::string alteTz_;
};

TEST_F(DatumGetDatumZeit, Types)
{
    Uhr_Festlegen(1110182950);  // 2005-03-07 08:09:10 UTC
    struct Fall {
        int32_t typ;
        const char* datum;
        const char* zeit;
    } faelle[] = {
        {1, "07032005", "080910"}, {2, "07032005080910", ""}, {3, "20050307", "080910"},
        {4, "20050307080910", ""}, {5, "", ""},               {0, "", ""},
        {-1, "", ""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.typ);
        char datum[15] = "XXXXXXXXXXXXXX";
        char zeit[7] = "XXXXXX";
        // Every type returns 0, even 0, -1 and 5, which leave both outputs empty. Types 2 and 4
        // put date and time together in datum and leave zeit empty.
        EXPECT_EQ(Get_DatumZeit(datum, zeit, f.typ), 0);
        EXPECT_STREQ(datum, f.datum);
        EXPECT_STREQ(zeit, f.zeit);
    }
}

// The century digits are always written as 20: the clock at 1999-12-31 gives year 2099.
TEST_F(DatumGetDatumZeit, CenturyIsAlways20)
{
    Uhr_Festlegen(946684798);  // 1999-12-31 23:59:58 UTC
    char datum[15];
    char zeit[7];
    Get_DatumZeit(datum, zeit, 4);
    EXPECT_STREQ(datum, "20991231235958");
    Get_DatumZeit(datum, zeit, 1);
    EXPECT_STREQ(datum, "31122099");
    EXPECT_STREQ(zeit, "235958");
}

// The text is read as YYYYMMDDhhmmss and written as DD.MM.YYYY and hh:mm:ss. In "2005030" the
// day's first digit '0' is the last character present, so datum is "0" and zeit is empty.
TEST(DatumZsSplit, Table)
{
    struct Fall {
        const char* zs;
        const char* datum;
        const char* zeit;
    } faelle[] = {
        {"20050307080910", "07.03.2005", "08:09:10"},
        {"19991231235959", "31.12.1999", "23:59:59"},
        // Characters after the layout are not read.
        {"20050307080910999", "07.03.2005", "08:09:10"},
        // A short text: each output ends at its first missing character.
        {"200503070809", "07.03.2005", "08:09:"},
        {"2005030", "0", ""},
        {"", "", ""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.zs);
        char datum[11] = "XXXXXXXXXX";
        char zeit[9] = "XXXXXXXX";
        Zs_Split(f.zs, datum, zeit);
        EXPECT_STREQ(datum, f.datum);
        EXPECT_STREQ(zeit, f.zeit);
    }
}

// Each field is read from a fixed position, 0, 3 and 6, as up to two digits. "8:09:10" therefore
// reads 8, 9 and 0, giving 8 * 3600 + 9 * 60 = 29340. "99:99:99" gives 356400 + 5940 + 99 =
// 362439.
TEST(DatumZeitSekunden, Table)
{
    struct Fall {
        const char* text;
        int32_t erwartet;
    } faelle[] = {
        {"00:00:00", 0}, {"08:09:10", 29350}, {"23:59:59", 86399}, {"99:99:99", 362439},
        // A non-digit ends a number; no digit reads as 0.
        {"0x:09:10", 550}, {"8:09:10", 29340}, {"08:xx:10", 28810}, {"08:09", 29340},
        {"", 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text);
        EXPECT_EQ(Zeit_Sekunden(f.text), f.erwartet);
    }
}

// Hours come from positions 0 and 1, minutes from 2 and 3. "013" reads 1 hour and 3 minutes, so
// 63, and "ab30" reads 0 hours and 30 minutes.
TEST(DatumHhmmMinuten, Table)
{
    EXPECT_EQ(Hhmm_Minuten("0000"), 0);
    EXPECT_EQ(Hhmm_Minuten("0130"), 90);
    EXPECT_EQ(Hhmm_Minuten("2400"), 1440);
    EXPECT_EQ(Hhmm_Minuten("013"), 63);
    EXPECT_EQ(Hhmm_Minuten("ab30"), 30);
}

// The fields sit at positions 0, 2 and 4. In "01x005" the minutes "x0" read as 0, giving 3600 + 5
// = 3605.
TEST(DatumHhmmssSekunden, Table)
{
    EXPECT_EQ(Hhmmss_Sekunden("000000"), 0);
    EXPECT_EQ(Hhmmss_Sekunden("013005"), 5405);
    EXPECT_EQ(Hhmmss_Sekunden("235959"), 86399);
    EXPECT_EQ(Hhmmss_Sekunden("0130"), 5400);
    EXPECT_EQ(Hhmmss_Sekunden("01x005"), 3605);
    EXPECT_EQ(Hhmmss_Sekunden(""), 0);
}

// n is the number of decimal places implied at the end of the digits: "12345" with n = 2 gives
// 123.45. The cases pass with 11 digits on either side and fail with 12 before or 12 after. A text
// with fewer characters than n, or a negative n, fails. Leading zeros and spaces count as places,
// so "005" and " 7" succeed.
TEST(DatumStrDezToDouble, Table)
{
    struct Fall {
        const char* text;
        int32_t n;
        int32_t status;
        double erwartet;
    } faelle[] = {
        {"12345", 2, 0, 123.45},
        {"  0012345", 2, 0, 123.45},
        {"12345", 0, 0, 12345.0},
        {"100", 2, 0, 1.0},
        {"0", 0, 0, 0.0},
        {"", 0, 0, 0.0},
        {"12.45", 2, 0, 12.45},
        {"99999999999", 0, 0, 99999999999.0},
        {"9999999999912345678901", 11, 0, 99999999999.12345678901},
        // Decimals among the skipped leading zeros are zeros.
        {"005", 2, 0, 0.05},
        {"000", 2, 0, 0.0},
        {" 7", 2, 0, 0.07},
        // Failures.
        {"5", 2, -1, 0.0},
        {"", 1, -1, 0.0},
        {"123", -1, -1, 0.0},
        {"123456789012", 0, -1, 0.0},
        {"1234567890123", 12, -1, 0.0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.text) + " n=" + std::to_string(f.n));
        // 42.0 shows whether the result was written. Every case, failures included, expects a
        // value, and failures expect 0.0.
        double ergebnis = 42.0;
        EXPECT_EQ(Str_DezToDouble(f.text, ergebnis, f.n), f.status);
        EXPECT_EQ(ergebnis, f.erwartet);
    }
}

// Only the one-letter codes D, Z and T convert. Any other code, including "DD" and the empty code,
// leaves the result empty.
TEST(DatumAnzeigeToDb, Table)
{
    struct Fall {
        const char* text;
        const char* code;
        const char* erwartet;
    } faelle[] = {
        {"07.03.2005", "D", "20050307"},
        {"08:09:10", "Z", "080910"},
        {"07.03.200508:09:10", "T", "20050307080910"},
        {"07.03.2005", "X", ""},
        {"07.03.2005", "DD", ""},
        {"07.03.2005", "", ""},
        // A short text: the output ends at its first missing character.
        {"07.03.2005", "T", "20050307"},
        {"07.03", "D", ""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.text) + " " + f.code);
        char ergebnis[15] = "XXXXXXXXXXXXXX";
        Datum_AnzeigeToDb(f.text, ergebnis, f.code);
        EXPECT_STREQ(ergebnis, f.erwartet);
    }
}

TEST(DatumAnzeigeToDb, ResultMayShareTheInput)
{
    char text[15] = "07.03.2005";
    // The same buffer serves as input and result, and the conversion still comes out whole.
    Datum_AnzeigeToDb(text, text, "D");
    EXPECT_STREQ(text, "20050307");
}

// D, Z and T build the display from datum and zeit, and TS builds it from a 14-character datum,
// adding ".000000" where the display has microseconds. DZ goes the other way, filling datum and
// zeit from the display. An unknown code changes nothing.
TEST(DatumDbToAnzeige, Codes)
{
    struct Fall {
        const char* code;
        const char* datumVor;
        const char* zeitVor;
        const char* anzeigeVor;
        const char* datum;
        const char* zeit;
        const char* anzeige;
    } faelle[] = {
        {"D", "20050307", "080910", "", "20050307", "080910", "2005-03-07"},
        {"Z", "20050307", "080910", "", "20050307", "080910", "08.09.10"},
        {"T", "20050307", "080910", "", "20050307", "080910", "2005-03-07-08.09.10.000000"},
        {"TS", "20050307080910", "", "", "20050307080910", "", "2005-03-07-08.09.10.000000"},
        {"DZ", "", "", "20050307080910", "2005-03-07", "08.09.10", "20050307080910"},
        {"Q", "20050307", "080910", "unchanged", "20050307", "080910", "unchanged"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.code);
        char datum[15];
        char zeit[9];
        char anzeige[27];
        std::snprintf(datum, sizeof datum, "%s", f.datumVor);
        std::snprintf(zeit, sizeof zeit, "%s", f.zeitVor);
        std::snprintf(anzeige, sizeof anzeige, "%s", f.anzeigeVor);
        Datum_DbToAnzeige(datum, zeit, anzeige, f.code);
        EXPECT_STREQ(datum, f.datum);
        EXPECT_STREQ(zeit, f.zeit);
        EXPECT_STREQ(anzeige, f.anzeige);
    }
}

// Each result is cut to fit its array and keeps room for the terminator: 12 bytes hold
// "2005-03-07-", 5 hold "2005", and 7 hold "08.09.".
TEST(DatumDbToAnzeige, OutputIsCutToItsArray)
{
    char datum[9] = "20050307";
    char zeit[7] = "080910";
    char anzeige[12] = "";
    Datum_DbToAnzeige(datum, zeit, anzeige, "T");
    EXPECT_STREQ(anzeige, "2005-03-07-");

    char kurz[5] = "";
    char ts[27] = "20050307080910";
    Datum_DbToAnzeige(kurz, zeit, ts, "DZ");
    EXPECT_STREQ(kurz, "2005");
    EXPECT_STREQ(zeit, "08.09.");
}

}  // namespace
