// The time-management readers on both backends: the Nrd327Tag cursors and
// read, the Nrd328Bup window, the base calendar by week with its KwJahr, the
// join of Ztg_PnrTag, the Nrd143Pse cursor and the Nrd323Gps and Nrd322Gaz
// reads; what each leaves in the record when it finds nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "db/DbMel/Bak.h"
#include "db/DbMel/Bup.h"
#include "db/DbMel/Gaz.h"
#include "db/DbMel/Gps.h"
#include "db/DbMel/Pse.h"
#include "db/DbMel/Tag.h"
#include "db/DbMel/Ztg.h"
#include "sql/Status.h"
#include "sql/Text.h"
#include "support/TestDb.h"
#include "support/TestSatzBild.h"

namespace {

// Wraps a placeholder or quoted literal in a to_date call that reads 14 digits, date and time of
// day; adjacent string literals join, so the argument must be a literal.
#define DZ(x) "to_date(" x ", 'yyyymmddHH24MISS')"
// The same for a date alone, eight digits.
#define D(x) "to_date(" x ", 'yyyymmdd')"

// A Nrd327Tag row; begin and end given as 'yyyymmddHHMMSS', each stored in
// both of its DATE columns.
void tag(const char* pnr, const char* tagTag, const char* von, const char* bis, const char* tgb,
         TestWert one)
{
    // Each of von and bis is bound twice, once for each of its two DATE columns; the readers then
    // show the date part from one column and the time part from the other, as in "20240309
    // 060000". On failure the fatal assertion leaves only this helper, so the calling test goes
    // on.
    ASSERT_EQ(TestDb_Sql("INSERT INTO Nrd327Tag (TagPnr, TagTag, TagVon, TagUhr, TagBis, TagEnd, "
                         "TagTgb, TagOne) VALUES (?, " DZ("?") ", " DZ("?") ", " DZ("?") ", " DZ("?")
                         ", " DZ("?") ", ?, ?)",
                         {pnr, tagTag, von, von, bis, bis, tgb, one}),
              0)
        << pnr << " " << tagTag;
}

// Every row of a cursor, each as its record's picture, then the end.
template <class Satz, class Lesen, class Schliessen>
std::vector<std::string> alle(int32_t offen, Lesen lesen, Schliessen schliessen)
{
    // Rows are collected as Bild pictures, so a mismatch shows every field by name.
    std::vector<std::string> z;
    EXPECT_EQ(offen, 0);
    // One record is reused across all reads, so each read must overwrite the previous row, and the
    // final read is compared against the last row delivered.
    Satz r{};
    for (;;) {
        // Copy taken before the read, to prove that the read returning kKeineZeile writes nothing.
        const Satz vorher = r;
        int32_t st = lesen(r);
        // The cap of 50 rows turns a cursor that never ends into a failed expectation rather than
        // an endless loop, because st is then still kOk.
        if (st != sql::kOk || z.size() == 50) {
            EXPECT_EQ(st, sql::kKeineZeile);
            EXPECT_EQ(Bild(r), Bild(vorher)) << "the read that ends the rows copies nothing";
            break;
        }
        z.push_back(Bild(r));
    }
    EXPECT_EQ(schliessen(), 0);
    return z;
}

// The same for the Tag cursors, shortened to "pnr von uhr bis end tgb one".
std::vector<std::string> tage(int32_t offen, int32_t (*lesen)(TagSatz&), int32_t (*schliessen)())
{
    // Rows are kept as text rather than whole pictures, which leaves out TagTag; the cursors are
    // expected to leave that field alone.
    std::vector<std::string> z;
    EXPECT_EQ(offen, 0);
    TagSatz r{};
    // A marker value that no row holds, so any write to TagTag by a read shows up.
    Text_Setzen(r.TagTag, "bleibt");
    int32_t st;
    // The read comes before the size check; at 50 rows the loop stops with st still kOk, and the
    // expectation after it fails.
    while ((st = lesen(r)) == sql::kOk && z.size() < 50) {
        z.push_back(std::string(r.TagPnr) + " " + r.TagVon + " " + r.TagUhr + " " + r.TagBis + " " +
                    r.TagEnd + " " + r.TagTgb + " " + std::to_string(r.TagOne));
        EXPECT_STREQ(r.TagTag, "bleibt") << "no read touches TagTag";
    }
    EXPECT_EQ(st, sql::kKeineZeile);
    EXPECT_EQ(schliessen(), 0);
    return z;
}

// Parameterised fixture; each TEST_P runs on every backend supplied by LZA_BEIDE_BACKENDS at the
// end of the file.
class ZeitTest : public DbTest {
protected:
    void tagFixture()
    {
        // P1 has a day shift on the 9th, 10th and 12th; two rows on the 10th, where T10B (05:00)
        // begins before T10 (06:00); and a night shift T11 whose day is the 11th but which begins
        // on the 10th at 22:00.
        tag("P1", "20240309000000", "20240309060000", "20240309140000", "T09", 0);
        tag("P1", "20240310000000", "20240310060000", "20240310140000", "T10", 1);
        // A second row of the same day, by its time of day, beginning earlier.
        tag("P1", "20240310120000", "20240310050000", "20240310053000", "T10B", 0);
        // A night shift: its day begins the evening before.
        tag("P1", "20240311000000", "20240310220000", "20240311060000", "T11", 0);
        // TagOne is NULL here; the readers deliver it as 0, yet Tag_PnrVonBisOne still leaves this
        // row out.
        tag("P1", "20240312000000", "20240312060000", "20240312140000", "T12", nullptr);
        tag("P2", "20240310000000", "20240310070000", "20240310150000", "P2", 0);
    }
};

// The rows are chosen by their day, TagTag, and ordered by their begin. T11 begins on the 10th but
// belongs to the 11th, so the span 20240310–20240310 yields only {t10b, t10}.
TEST_P(ZeitTest, TagCursorsTakeTheDaysOfAPersonByBegin)
{
    tagFixture();
    // Each expected string is pnr, begin date, begin time, end date, end time, TagTgb and TagOne.
    const std::string t09 = "P1 20240309 060000 20240309 140000 T09 0";
    const std::string t10 = "P1 20240310 060000 20240310 140000 T10 1";
    const std::string t10b = "P1 20240310 050000 20240310 053000 T10B 0";
    const std::string t11 = "P1 20240310 220000 20240311 060000 T11 0";
    const std::string t12 = "P1 20240312 060000 20240312 140000 T12 0";
    // alle is the expected output of Tag_PnrVonBis; one is that of Tag_PnrVonBisOne, which keeps
    // only the rows whose TagOne is 0, so T10 (1) and T12 (NULL) never appear there.
    const struct {
        const char *pnr, *tag1, *tag2;
        std::vector<std::string> alle, one;
    } faelle[] = {
        {"P1", "20240310", "20240310", {t10b, t10}, {t10b}},
        {"P1", "20240310", "20240311", {t10b, t10, t11}, {t10b, t11}},
        {"P1", "20240301", "20240331", {t09, t10b, t10, t11, t12}, {t09, t10b, t11}},
        {"P1", "20240311", "20240310", {}, {}},
        {"P1", "20240313", "20240320", {}, {}},
        {"P3", "20240301", "20240331", {}, {}},
        // Bounds that are no days compare as texts.
        {"P1", "00000000", "99999999", {t09, t10b, t10, t11, t12}, {t09, t10b, t11}},
        {"P1", "2024031", "99999999", {t10b, t10, t11, t12}, {t10b, t11}},
        {"P1", "", "99999999", {}, {}},
    };
    // An inverted span, a span after the last day and an unknown person each yield no rows. With
    // the text bound "2024031", "20240309" sorts before it at its seventh character, while
    // "20240310" sorts after it because it is longer with the same prefix; so t09 drops out.
    for (const auto& f : faelle) {
        EXPECT_EQ(tage(Tag_PnrVonBis_Open(f.pnr, f.tag1, f.tag2), Tag_PnrVonBis_Read,
                       Tag_PnrVonBis_Close),
                  f.alle)
            << f.pnr << " " << f.tag1 << "-" << f.tag2;
        // The same cases, opened on the cursor that filters on TagOne.
        EXPECT_EQ(tage(Tag_PnrVonBisOne_Open(f.pnr, f.tag1, f.tag2), Tag_PnrVonBisOne_Read,
                       Tag_PnrVonBisOne_Close),
                  f.one)
            << f.pnr << " " << f.tag1 << "-" << f.tag2;
    }
}

// Tag_PKeyReadk looks up a row by person and day. TagTag comes back as the date alone, even though
// the row stores 00:00 as its time.
TEST_P(ZeitTest, TagPKeyReadkReadsTheRowOfTheDay)
{
    tagFixture();
    TagSatz r{};
    Text_Setzen(r.TagPnr, "P1");
    Text_Setzen(r.TagTag, "20240311");
    // The day 20240311 finds T11, whose begin is on the 10th at 22:00.
    ASSERT_EQ(Tag_PKeyReadk(r), 0);
    EXPECT_EQ(std::string(r.TagPnr) + " " + r.TagTag + " " + r.TagVon + r.TagUhr + " " + r.TagBis +
                  r.TagEnd + " " + r.TagTgb + " " + std::to_string(r.TagOne),
              "P1 20240311 20240310220000 20240311060000 T11 0");

    // No row, or two rows of one day: the record stays as it was.
    const struct {
        const char *pnr, *tag;
        int32_t status;
    } faelle[] = {{"P1", "20240313", sql::kKeineZeile},
                  {"P2", "20240311", sql::kKeineZeile},
                  {"P1", "2024031", sql::kKeineZeile},
                  {"P1", "20240310", sql::kMehrAlsEineZeile}};
    for (const auto& f : faelle) {
        TagSatz v{};
        Text_Setzen(v.TagPnr, f.pnr);
        Text_Setzen(v.TagTag, f.tag);
        Text_Setzen(v.TagVon, "alt");
        Text_Setzen(v.TagTgb, "alt");
        v.TagOne = 9;
        // The read works on a copy, so v stays as the reference picture.
        TagSatz g = v;
        EXPECT_EQ(Tag_PKeyReadk(g), f.status) << f.pnr << " " << f.tag;
        EXPECT_EQ(Bild(g), Bild(v)) << f.pnr << " " << f.tag;
    }
}

// TagOne takes any integer. Tag_PnrVonBisOne keeps the rows whose TagOne is 0
// and leaves out every other value as it leaves out 1, a negative one and one
// whose low 16 bits are 0 included; Tag_PnrVonBis and Tag_PKeyReadk deliver
// each value as stored.
TEST_P(ZeitTest, TagOneOtherThanZeroAndOne)
{
    // Values such as 65536, whose low 16 bits are zero, would pass as 0 if anything cut the value
    // to 16 bits; the test expects them to be left out all the same.
    const struct {
        const char* tag;
        int one;
    } zeilen[] = {{"20240301", 2}, {"20240302", -1}, {"20240303", 0},
                  {"20240304", 65536}, {"20240305", -70000}, {"20240306", 1000000}};
    // alle gets every row in day order; one gets only the row of 20240303.
    std::vector<std::string> alle, one;
    for (const auto& z : zeilen) {
        const std::string d = z.tag;
        tag("P1", (d + "000000").c_str(), (d + "060000").c_str(), (d + "140000").c_str(), "T",
            z.one);
        const std::string bild = "P1 " + d + " 060000 " + d + " 140000 T " + std::to_string(z.one);
        alle.push_back(bild);
        // Only the row with TagOne 0 is expected from the filtered cursor.
        if (z.one == 0)
            one.push_back(bild);
    }
    EXPECT_EQ(tage(Tag_PnrVonBis_Open("P1", "20240301", "20240331"), Tag_PnrVonBis_Read,
                   Tag_PnrVonBis_Close),
              alle);
    EXPECT_EQ(tage(Tag_PnrVonBisOne_Open("P1", "20240301", "20240331"), Tag_PnrVonBisOne_Read,
                   Tag_PnrVonBisOne_Close),
              one);
    // Each row must also come back whole from the key read.
    for (const auto& z : zeilen) {
        TagSatz r{};
        Text_Setzen(r.TagPnr, "P1");
        Text_Setzen(r.TagTag, z.tag);
        ASSERT_EQ(Tag_PKeyReadk(r), 0) << z.tag;
        EXPECT_EQ(r.TagOne, z.one) << z.tag;
    }
}

// A booking is delivered only when it lies wholly inside the span, both
// bounds included.
TEST_P(ZeitTest, BupPnrVonBisTakesTheBookingsInsideTheSpan)
{
    // The span given below is 20240310 06:00 to 14:30. drin marks the bookings expected in the
    // result; fkt orders two bookings that have the same begin.
    const struct {
        const char *pnr, *von, *bis;
        int fkt;
        bool drin;
    } buchungen[] = {
        {"P1", "20240310060000", "20240310143000", 2, true},   // exactly the span
        {"P1", "20240310055959", "20240310120000", 3, false},  // begins one second before
        {"P1", "20240310080000", "20240310143001", 4, false},  // ends one second after
        {"P1", "20240310060000", "20240310060000", 1, true},   // same begin: by BupFkt
        {"P1", "20240310100000", "20240310120000", 5, true},
        {"P1", "20240310143000", "20240310143000", 6, true},
        {"P1", "20240309230000", "20240310070000", 7, false},
        {"P2", "20240310080000", "20240310090000", 8, false},  // another person
    };
    // BupFfk is fkt * 10, and the remaining items are fixed at 11 to 16, so each field can be told
    // apart in the picture.
    for (const auto& b : buchungen)
        ASSERT_EQ(TestDb_Sql("INSERT INTO Nrd328Bup (BupPnr, BupVon, BupUhr, BupFkt, BupBis, "
                             "BupEnd, BupFfk, BupTvo, BupTbi, BupAvo, BupAbi, BupWzv, BupWzb) VALUES "
                             "(?, " DZ("?") ", " DZ("?") ", ?, " DZ("?") ", " DZ("?")
                             ", ?, 11, 12, 13, 14, 15, 16)",
                             {b.pnr, b.von, b.von, b.fkt, b.bis, b.bis, b.fkt * 10}),
                  0);
    // An end of NULL texts is no end; a begin of a date alone lies before
    // every time of that day.
    ASSERT_EQ(TestDb_Sql("INSERT INTO Nrd328Bup (BupPnr, BupVon, BupUhr, BupFkt) VALUES "
                         "('P1', " DZ("'20240310080000'") ", " DZ("'20240310080000'") ", 9)"),
              0);
    // BupFkt 9 has no end, and BupFkt 10 has no begin time; neither appears in the expected
    // result.
    ASSERT_EQ(TestDb_Sql("INSERT INTO Nrd328Bup (BupPnr, BupVon, BupFkt, BupBis, BupEnd) VALUES "
                         "('P1', " DZ("'20240310080000'") ", 10, " DZ("'20240310090000'") ", "
                         DZ("'20240310090000'") ")"),
              0);

    // The span is passed in a TagSatz: TagVon and TagUhr form the begin, TagBis and TagEnd the
    // end.
    TagSatz t{};
    Text_Setzen(t.TagPnr, "P1");
    Text_Setzen(t.TagVon, "20240310");
    Text_Setzen(t.TagUhr, "060000");
    Text_Setzen(t.TagBis, "20240310");
    Text_Setzen(t.TagEnd, "143000");
    std::vector<std::string> geliefert;
    // Each picture is cut just before "BupFfk", so only the key and time fields are compared here.
    for (const auto& b : alle<BupSatz>(Bup_PnrVonBis_Open(t), Bup_PnrVonBis_Read, Bup_PnrVonBis_Close))
        geliefert.push_back(b.substr(0, b.find("BupFfk")));
    // Splits a 14-digit time into its date (8 digits) and time of day, matching how the picture
    // shows the two columns.
    auto zeile = [](const char* von, const char* bis, int fkt) {
        return "BupPnr=P1\nBupVon=" + std::string(von, 8) + "\nBupUhr=" + std::string(von + 8) +
               "\nBupFkt=" + std::to_string(fkt) + "\nBupBis=" + std::string(bis, 8) +
               "\nBupEnd=" + std::string(bis + 8) + "\n";
    };
    // Ordered by begin, then BupFkt: fkt 1 and fkt 2 both begin at 06:00, and 1 comes first.
    EXPECT_EQ(geliefert, (std::vector<std::string>{zeile("20240310060000", "20240310060000", 1),
                                                   zeile("20240310060000", "20240310143000", 2),
                                                   zeile("20240310100000", "20240310120000", 5),
                                                   zeile("20240310143000", "20240310143000", 6)}));

    // Every item reaches its field.
    ASSERT_EQ(Bup_PnrVonBis_Open(t), 0);
    // A second open of the same span must begin again with fkt 1, whose BupFfk is 10.
    BupSatz r{};
    ASSERT_EQ(Bup_PnrVonBis_Read(r), 0);
    EXPECT_EQ(Bild(r), zeile("20240310060000", "20240310060000", 1) +
                           "BupFfk=10\nBupTvo=11\nBupTbi=12\nBupAvo=13\nBupAbi=14\nBupWzv=15\n"
                           "BupWzb=16\n");
    EXPECT_EQ(Bup_PnrVonBis_Close(), 0);
}

// Inserts one base-calendar day; the date is read as eight digits.
void kalender(const char* dtm, int jhr, int mon, int tag, int wch, int wtg, int jtg)
{
    ASSERT_EQ(TestDb_Sql("INSERT INTO NdSystem.Nrd133Bak (BakDtm, BakJhr, BakMon, BakTag, BakWch, "
                         "BakWtg, BakJtg) VALUES (" D("?") ", ?, ?, ?, ?, ?, ?)",
                         {dtm, jhr, mon, tag, wch, wtg, jtg}),
              0)
        << dtm;
}

// KwJahr is expected to follow from month and week: January in week 52 or 53 gives BakJhr − 1,
// December in week 1 gives BakJhr + 1, and any other day gives BakJhr. For example, 20241230
// (month 12, week 1) gives 2025, while 20251130 (month 11, week 1) stays 2025.
TEST_P(ZeitTest, BakReadsGiveTheYearOfTheCalendarWeek)
{
    const struct {
        const char* dtm;
        int jhr, mon, tag, wch, wtg, jtg, kwJahr;
    } tage[] = {
        {"20201230", 2020, 12, 30, 53, 3, 365, 2020},  // December in week 53: its own year
        {"20210102", 2021, 1, 2, 53, 6, 2, 2020},      // January in week 53: the year before
        {"20211231", 2021, 12, 31, 52, 5, 365, 2021},
        {"20220102", 2022, 1, 2, 52, 7, 2, 2021},      // week 52 too
        {"20220103", 2022, 1, 3, 1, 1, 3, 2022},
        {"20230115", 2023, 1, 15, 51, 7, 15, 2023},    // only weeks above 51 count
        {"20241230", 2024, 12, 30, 1, 1, 365, 2025},   // December in week 1: the next year
        {"20250102", 2025, 1, 2, 1, 4, 2, 2025},       // January in week 1: its own year
        {"20251130", 2025, 11, 30, 1, 7, 334, 2025},   // week 1 counts in December only
    };
    // Expected pictures, in ascending date order, which is also the order in which the rows are
    // inserted.
    std::vector<std::string> erwartet;
    for (const auto& t : tage) {
        kalender(t.dtm, t.jhr, t.mon, t.tag, t.wch, t.wtg, t.jtg);
        BakWchSatz e{};
        Text_Setzen(e.BakDtm, t.dtm);
        e.BakJhr = t.jhr;
        e.BakMon = t.mon;
        e.BakTag = t.tag;
        e.BakWch = t.wch;
        e.BakWtg = t.wtg;
        e.BakJtg = t.jtg;
        e.KwJahr = t.kwJahr;
        erwartet.push_back(Bild(e));
    }
    // KwJahr starts at −1 so that the key read is shown to set it.
    for (std::size_t i = 0; i < erwartet.size(); ++i) {
        BakWchSatz r{};
        Text_Setzen(r.BakDtm, tage[i].dtm);
        r.KwJahr = -1;
        ASSERT_EQ(Bak_PKeyReadk(r), 0) << tage[i].dtm;
        EXPECT_EQ(Bild(r), erwartet[i]);
    }
    // Both bounds are included, and the rows come out in date order.
    EXPECT_EQ(alle<BakWchSatz>(Bak_VonBis_Open("20201230", "20251130"), Bak_VonBis_Read,
                               Bak_VonBis_Close),
              erwartet);
    // Span of two days: entries 3 and 4 only.
    EXPECT_EQ(alle<BakWchSatz>(Bak_VonBis_Open("20220102", "20220103"), Bak_VonBis_Read,
                               Bak_VonBis_Close),
              (std::vector<std::string>{erwartet[3], erwartet[4]}));
    EXPECT_EQ(alle<BakWchSatz>(Bak_VonBis_Open("20220104", "20230114"), Bak_VonBis_Read,
                               Bak_VonBis_Close),
              std::vector<std::string>{});

    // A day without a calendar row leaves the record as it was.
    for (const char* tag : {"20220101", "2022010", ""}) {
        BakWchSatz r{};
        Text_Setzen(r.BakDtm, tag);
        // Preset values show that a read which finds nothing writes no field.
        r.BakJhr = r.KwJahr = 7;
        const std::string vorher = Bild(r);
        EXPECT_EQ(Bak_PKeyReadk(r), sql::kKeineZeile) << tag;
        EXPECT_EQ(Bild(r), vorher);
    }
}

// A working-time assignment of a person from a day; ZtgKst is fixed and plays no part in the
// expected pictures.
void arbeitszeit(const char* pnr, const char* von, const char* azt, const char* ttp, const char* agr)
{
    ASSERT_EQ(TestDb_Sql("INSERT INTO Nrd329Ztg (ZtgPnr, ZtgVon, ZtgAzt, ZtgTtp, ZtgAgr, ZtgKst) "
                         "VALUES (?, " D("?") ", ?, ?, ?, 'KST')",
                         {pnr, von, azt, ttp, agr}),
              0);
}

// An Nrd140Azv row whose values all derive from w.
void regel(const char* num, const char* gvo, const char* psm, int w)
{
    // The nine value columns get w+1 to w+9 in the order listed; for w = 200, that is AzvMav 201
    // up to AzvSol 209.
    ASSERT_EQ(TestDb_Sql("INSERT INTO Nrd140Azv (AzvNum, AzvGvo, AzvPsm, AzvMav, AzvMab, AzvNov, "
                         "AzvNob, AzvGlv, AzvGlb, AzvKev, AzvKeb, AzvSol) VALUES (?, " D("?")
                         ", ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                         {num, gvo, psm, w + 1, w + 2, w + 3, w + 4, w + 5, w + 6, w + 7, w + 8,
                          w + 9}),
              0);
}

// The picture Ztg_PnrTag gives for a row of regel(.., w).
std::string ztg(const char* pnr, const char* von, const char* azt, const char* psm, int w,
                int wch, int wtg, int jtg, const char* ttp, const char* agr)
{
    ZtgSatz r{};
    Text_Setzen(r.ZtgPnr, pnr);
    Text_Setzen(r.ZtgVon, von);
    Text_Setzen(r.ZtgAzt, azt);
    Text_Setzen(r.AzvPsm, psm);
    // Same field order as regel's columns, so index i holds w+1+i.
    int32_t* werte[] = {&r.AzvMav, &r.AzvMab, &r.AzvNov, &r.AzvNob, &r.AzvGlv,
                        &r.AzvGlb, &r.AzvKev, &r.AzvKeb, &r.AzvSol};
    for (int i = 0; i < 9; ++i)
        *werte[i] = w + 1 + i;
    r.BakWch = wch;
    r.BakWtg = wtg;
    r.BakJtg = jtg;
    Text_Setzen(r.ZtgTtp, ttp);
    Text_Setzen(r.ZtgAgr, agr);
    // The text every successful read sets; ZtgWt1 to ZtgWt3 remain 0 from r{}.
    Text_Setzen(r.ZtgTxt, "********************");
    return Bild(r);
}

// Ztg_PnrTag joins the person's row for that day with the calendar row of the day and the Azv
// rules whose AzvNum equals ZtgAzt and whose AzvGvo is not after the day, newest first. Rule "AZ"
// is never joined, because the match is exact.
TEST_P(ZeitTest, ZtgPnrTagJoinsTheRulesValidOnTheDayNewestFirst)
{
    kalender("20230310", 2023, 3, 10, 10, 5, 69);
    kalender("20240310", 2024, 3, 10, 10, 7, 70);
    arbeitszeit("P1", "20230310", "AZ1", "WT", "AGR1");
    arbeitszeit("P1", "20240310", "AZ1", "SO", "AGR2");
    arbeitszeit("P1", "20240311", "AZ1", "WT", "AGR3");  // no calendar row for that day
    arbeitszeit("P2", "20240310", "AZ2", "WT", "AGR4");
    regel("AZ1", "20230101", "PS23", 100);
    regel("AZ1", "20240101", "PS24", 200);
    regel("AZ1", "20240311", "PS25", 300);  // valid only after the day
    regel("AZ2", "20240310", "PS26", 400);  // valid from the day itself
    regel("AZ", "20200101", "PS27", 500);

    auto lesen = [](const char* pnr, const char* tag) {
        return alle<ZtgSatz>(Ztg_PnrTag_Open(pnr, tag), Ztg_PnrTag_Read, Ztg_PnrTag_Close);
    };
    // PS25, valid from 20240311, is left out; PS24 (20240101) comes before PS23 (20230101).
    EXPECT_EQ(lesen("P1", "20240310"),
              (std::vector<std::string>{
                  ztg("P1", "20240310", "AZ1", "PS24", 200, 10, 7, 70, "SO", "AGR2"),
                  ztg("P1", "20240310", "AZ1", "PS23", 100, 10, 7, 70, "SO", "AGR2")}));
    EXPECT_EQ(lesen("P1", "20230310"),
              (std::vector<std::string>{
                  ztg("P1", "20230310", "AZ1", "PS23", 100, 10, 5, 69, "WT", "AGR1")}));
    // A rule valid from the day itself is included.
    EXPECT_EQ(lesen("P2", "20240310"),
              (std::vector<std::string>{
                  ztg("P2", "20240310", "AZ2", "PS26", 400, 10, 7, 70, "WT", "AGR4")}));
    // P1 has a row for 20240311, but there is no calendar row for that day, so the join yields
    // nothing.
    EXPECT_EQ(lesen("P1", "20240311"), std::vector<std::string>{});
    EXPECT_EQ(lesen("P1", "20240309"), std::vector<std::string>{});
    EXPECT_EQ(lesen("P1", "2024031"), std::vector<std::string>{});

    // Every read with status 0 sets the three integers and the text; the read
    // that ends the cursor leaves them.
    ASSERT_EQ(Ztg_PnrTag_Open("P1", "20240310"), 0);
    // Fields are preset before each read so that the read is seen to write them.
    ZtgSatz r{};
    for (int i = 0; i < 2; ++i) {
        r.ZtgWt1 = r.ZtgWt2 = r.ZtgWt3 = 5;
        Text_Setzen(r.ZtgTxt, "vorher");
        ASSERT_EQ(Ztg_PnrTag_Read(r), 0);
        // Only the sum of the three integers is checked.
        EXPECT_EQ(r.ZtgWt1 + r.ZtgWt2 + r.ZtgWt3, 0);
        EXPECT_STREQ(r.ZtgTxt, "********************");
    }
    r.ZtgWt1 = r.ZtgWt2 = r.ZtgWt3 = 5;
    Text_Setzen(r.ZtgTxt, "vorher");
    const std::string vorher = Bild(r);
    // The end-of-cursor read leaves the preset values untouched.
    EXPECT_EQ(Ztg_PnrTag_Read(r), sql::kKeineZeile);
    EXPECT_EQ(Bild(r), vorher);
    EXPECT_EQ(Ztg_PnrTag_Close(), 0);
}

// ZtgAzt is joined in full in the database and arrives cut to the five
// characters of its field; the fields after it keep their own values.
TEST_P(ZeitTest, ZtgAztLongerThanItsFieldArrivesCut)
{
    // The join matches "AZ12345" in full, so PS1 is joined and PS2 (AZ123) is not; the delivered
    // ZtgAzt still reads "AZ123".
    kalender("20240310", 2024, 3, 10, 10, 7, 70);
    arbeitszeit("P1", "20240310", "AZ12345", "WT", "AGR");
    regel("AZ12345", "20240101", "PS1", 10);
    regel("AZ123", "20240101", "PS2", 20);
    EXPECT_EQ(alle<ZtgSatz>(Ztg_PnrTag_Open("P1", "20240310"), Ztg_PnrTag_Read, Ztg_PnrTag_Close),
              (std::vector<std::string>{
                  ztg("P1", "20240310", "AZ123", "PS1", 10, 10, 7, 70, "WT", "AGR")}));
}

// Rows of a number come in order of PseLfd. The two rows with PseLfd 2 are expected with PseVon
// 300 before 600, the reverse of the order in which they were inserted.
TEST_P(ZeitTest, PseNumDeliversTheRulesOfANumberByLfd)
{
    const struct {
        const char* num;
        int lfd, von;
    } zeilen[] = {{"N1", 2, 600}, {"N1", 1, 500}, {"N1", 3, 400}, {"N1", 2, 300},
                  {"N2", 1, 100}, {"N10", 1, 200}};
    // PseBis is PseVon + 60, and the other items are fixed at 1 to 4.
    for (const auto& z : zeilen)
        ASSERT_EQ(TestDb_Sql("INSERT INTO Nrd143Pse (PseNum, PseLfd, PseVon, PseBis, PseMin, PseMax, "
                             "PseInt, PsePse) VALUES (?, ?, ?, ?, 1, 2, 3, 4)",
                             {z.num, z.lfd, z.von, z.von + 60}),
                  0);
    auto zeile = [](int lfd, int von) {
        PseSatz r{};
        Text_Setzen(r.PseNum, "N1");
        r.PseLfd = lfd;
        r.PseVon = von;
        r.PseBis = von + 60;
        r.PseMin = 1;
        r.PseMax = 2;
        r.PseInt = 3;
        r.PsePse = 4;
        return Bild(r);
    };
    // N2 and N10 are not delivered for N1, so the number must match exactly.
    EXPECT_EQ(alle<PseSatz>(Pse_Num_Open("N1"), Pse_Num_Read, Pse_Num_Close),
              (std::vector<std::string>{zeile(1, 500), zeile(2, 300), zeile(2, 600), zeile(3, 400)}));
    // An unknown number gives an empty cursor with a clean close.
    EXPECT_EQ(alle<PseSatz>(Pse_Num_Open("N3"), Pse_Num_Read, Pse_Num_Close),
              std::vector<std::string>{});
}

// Gps is keyed by person, day and GpsLfd, and its GpsVon is lfd * 100; Gaz is keyed by person and
// day only.
TEST_P(ZeitTest, GpsAndGazReadTheRowOfPersonAndDay)
{
    for (int lfd : {1, 2})
        ASSERT_EQ(TestDb_Sql("INSERT INTO Nrd323Gps (GpsPnr, GpsDtm, GpsLfd, GpsVon, GpsBis, GpsMin, "
                             "GpsMax, GpsInt, GpsPse) VALUES ('P1', " D("'20240310'")
                             ", ?, ?, 2, 3, 4, 5, 6)",
                             {lfd, lfd * 100}),
                  0);
    ASSERT_EQ(TestDb_Sql("INSERT INTO Nrd322Gaz (GazPnr, GazDtm, GazMav, GazMab, GazNov, GazNob, "
                         "GazKev, GazGlv, GazGlb, GazKeb, GazSol) VALUES ('P1', " D("'20240310'")
                         ", 1, 2, 3, 4, 5, 6, 7, 8, 9)"),
              0);

    // GpsLfd 2 selects the second row, so GpsVon is 200.
    GpsSatz g{};
    Text_Setzen(g.GpsPnr, "P1");
    Text_Setzen(g.GpsDtm, "20240310");
    g.GpsLfd = 2;
    ASSERT_EQ(Gps_PKeyReadk(g), 0);
    EXPECT_EQ(Bild(g), "GpsPnr=P1\nGpsDtm=20240310\nGpsLfd=2\nGpsVon=200\nGpsBis=2\nGpsMin=3\n"
                       "GpsMax=4\nGpsInt=5\nGpsPse=6\n");
    GazSatz z{};
    Text_Setzen(z.GazPnr, "P1");
    Text_Setzen(z.GazDtm, "20240310");
    ASSERT_EQ(Gaz_PKeyReadk(z), 0);
    EXPECT_EQ(Bild(z), "GazPnr=P1\nGazDtm=20240310\nGazMav=1\nGazMab=2\nGazNov=3\nGazNob=4\n"
                       "GazKev=5\nGazGlv=6\nGazGlb=7\nGazKeb=8\nGazSol=9\n");

    // A missing row leaves the record unchanged, its day included.
    const struct {
        const char *pnr, *dtm;
        int32_t lfd;
    } fehlen[] = {{"P1", "20240311", 1}, {"P2", "20240310", 1}, {"P1", "20240310", 3},
                  {"P1", "2024031", 1}, {"P1", "", 1}};
    // Each missing case checks that the record, its key fields included, is left unchanged.
    for (const auto& f : fehlen) {
        GpsSatz gv{};
        Text_Setzen(gv.GpsPnr, f.pnr);
        Text_Setzen(gv.GpsDtm, f.dtm);
        gv.GpsLfd = f.lfd;
        gv.GpsVon = gv.GpsPse = 77;
        GpsSatz gl = gv;
        EXPECT_EQ(Gps_PKeyReadk(gl), sql::kKeineZeile) << f.pnr << f.dtm << f.lfd;
        EXPECT_EQ(Bild(gl), Bild(gv));
        // Gaz has no GpsLfd; the case with lfd 3 would still find the Gaz row of P1 on 20240310,
        // so only the cases with lfd 1 are checked against Gaz.
        if (f.lfd != 1)
            continue;
        GazSatz zv{};
        Text_Setzen(zv.GazPnr, f.pnr);
        Text_Setzen(zv.GazDtm, f.dtm);
        zv.GazMav = zv.GazSol = 77;
        GazSatz zl = zv;
        EXPECT_EQ(Gaz_PKeyReadk(zl), sql::kKeineZeile) << f.pnr << f.dtm;
        EXPECT_EQ(Bild(zl), Bild(zv));
    }
}

// Instantiates every ZeitTest test for the backends.
LZA_BEIDE_BACKENDS(ZeitTest);

}  // namespace
