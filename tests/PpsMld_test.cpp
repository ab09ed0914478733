// Tables Nrd580Pps and Nrd562Mld on both backends: the insert that stores
// its date texts as given, the Nrd562Mld insert with its conversions, and the
// cursor over a person's rows of a day.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "db/DbMel/Mld.h"
#include "db/DbMel/Pps.h"
#include "sql/Status.h"
#include "sql/Text.h"
#include "support/TestDb.h"
#include "support/TestSatzBild.h"

namespace {

PpsSatz pps(const char* dat, const char* mdt, const char* mzt)
{
    // Value-initialization zeroes every field first, so each text set below shorter than its array
    // stays terminated and unset numbers start at 0.
    PpsSatz r{};
    Text_Setzen(r.PpsDat, dat);
    // Every record from this builder carries PpsLfn -7. Tests that insert several rows overwrite
    // it, because ppsTabelle orders by PpsLfn.
    r.PpsLfn = -7;
    Text_Setzen(r.PpsVkz, "VKZ");
    Text_Setzen(r.PpsFcd, "A07");
    Text_Setzen(r.PpsPnr, "PNR45678");
    Text_Setzen(r.PpsApl, "APL4567890");
    Text_Setzen(r.PpsApk, "APK456789012");
    Text_Setzen(r.PpsApp, "APP45");
    Text_Setzen(r.PpsAwn, "AWN45678");
    Text_Setzen(r.PpsMdt, mdt);
    Text_Setzen(r.PpsMzt, mzt);
    Text_Setzen(r.PpsUbg, "UBG45");
    Text_Setzen(r.PpsAug, "AUG4");
    r.PpsSts = 40000;
    Text_Setzen(r.PpsSto, "S");
    r.PpsGum = 1.5;
    r.PpsFam = 2.25;
    r.PpsMam = -3.5;
    r.PpsNam = 4.75;
    Text_Setzen(r.PpsMee, "STK");
    r.PpsZt1 = 11.3;
    r.PpsZt2 = 12.45;
    r.PpsZt3 = 13.59;
    Text_Setzen(r.PpsZf1, "ZF1-567890");
    Text_Setzen(r.PpsZf2, "ZF2-5678901234567890");
    Text_Setzen(r.PpsZf3, "ZF3-56789012345678901234567890");
    return r;
}

// Every stored column, texts exactly as stored ("NULL" for NULL).
std::vector<std::vector<std::string>> ppsTabelle()
{
    // Column indexes used by the tests below: 0 is PpsDat, 9 PpsMdt, 10 PpsMzt, 14 PpsSto and 25
    // PpsZf3. Each row comes back as one vector of column texts.
    return TestDb_Abfrage(
        "SELECT PpsDat, PpsLfn, PpsVkz, PpsFcd, PpsPnr, PpsApl, PpsApk, PpsApp, PpsAwn, PpsMdt, "
        "PpsMzt, PpsUbg, PpsAug, PpsSts, PpsSto, PpsGum, PpsFam, PpsMam, PpsNam, PpsMee, PpsZt1, "
        "PpsZt2, PpsZt3, PpsZf1, PpsZf2, PpsZf3 FROM Nrd580Pps ORDER BY PpsLfn");
}

// Empty fixture: each TEST_P runs once per parameter that LZA_BEIDE_BACKENDS supplies at the end
// of the file.
class PpsTest : public DbTest {};

TEST_P(PpsTest, InsertStoresEveryColumn)
{
    // Pps_PKeyIns returns 0 on success. The expected row shows the negative lfn and the doubles
    // read back in their shortest decimal text.
    ASSERT_EQ(Pps_PKeyIns(pps("20240310081530", "20240310", "081530")), 0);
    EXPECT_EQ(ppsTabelle(),
              (std::vector<std::vector<std::string>>{
                  {"20240310081530", "-7", "VKZ", "A07", "PNR45678", "APL4567890", "APK456789012",
                   "APP45", "AWN45678", "20240310", "081530", "UBG45", "AUG4", "40000", "S", "1.5",
                   "2.25", "-3.5", "4.75", "STK", "11.3", "12.45", "13.59", "ZF1-567890",
                   "ZF2-5678901234567890", "ZF3-56789012345678901234567890"}}));
}

// The three date texts are stored as they were handed over: no format, no
// conversion, no check. An empty text is stored as NULL, as every empty text.
TEST_P(PpsTest, DateTextsAreStoredAsGiven)
{
    // The cases are: all empty, foreign formats, blanks around digits, out-of-range digits, and
    // quote characters. The last case passes only if the quotes reach the table as data, not as
    // part of the statement.
    const struct {
        const char *dat, *mdt, *mzt;
    } faelle[] = {
        {"", "", ""},
        {"2024-03-10 8:1", "10.3.24", "8h15"},
        {" 2024031008153", "  2024  ", " 0815 "},
        {"99999999999999", "20241340", "256161"},
        {"x');--", "'; --", "'"},
    };
    // Numbering the rows 1 to 5 makes the ORDER BY PpsLfn in ppsTabelle return them in the order
    // of faelle. This lets row i be compared with case i.
    int32_t lfn = 0;
    for (const auto& f : faelle) {
        PpsSatz r = pps(f.dat, f.mdt, f.mzt);
        r.PpsLfn = ++lfn;
        ASSERT_EQ(Pps_PKeyIns(r), 0) << f.dat;
    }
    auto t = ppsTabelle();
    ASSERT_EQ(t.size(), std::size(faelle));
    for (std::size_t i = 0; i < t.size(); ++i) {
        // Maps an empty C string to "NULL", the text ppsTabelle reports for a NULL column.
        auto gespeichert = [](const char* s) { return *s ? std::string(s) : std::string("NULL"); };
        EXPECT_EQ(t[i][0], gespeichert(faelle[i].dat)) << i;
        EXPECT_EQ(t[i][9], gespeichert(faelle[i].mdt)) << i;
        EXPECT_EQ(t[i][10], gespeichert(faelle[i].mzt)) << i;
    }
}

// Fields without terminator are cut to their widths.
TEST_P(PpsTest, TextsAreCutToTheirWidths)
{
    PpsSatz r = pps("", "", "");
    // std::fill writes up to the last byte, so these arrays hold no terminator. The insert must
    // stop at the array size instead of reading on into the next field.
    std::fill(std::begin(r.PpsDat), std::end(r.PpsDat), '1');
    std::fill(std::begin(r.PpsMzt), std::end(r.PpsMzt), '2');
    std::fill(std::begin(r.PpsZf3), std::end(r.PpsZf3), 'Z');
    std::fill(std::begin(r.PpsSto), std::end(r.PpsSto), 'S');
    ASSERT_EQ(Pps_PKeyIns(r), 0);
    auto t = ppsTabelle();
    ASSERT_EQ(t.size(), 1u);
    // The expected lengths 14, 6, 1 and 30 are the full array contents of PpsDat, PpsMzt, PpsSto
    // and PpsZf3.
    EXPECT_EQ(t[0][0], std::string(14, '1'));
    EXPECT_EQ(t[0][10], std::string(6, '2'));
    EXPECT_EQ(t[0][14], "S");
    EXPECT_EQ(t[0][25], std::string(30, 'Z'));
}

// Builds a Nrd562Mld record. Passing "" for pbg or pen makes the insert store NULL, as the second
// row of InsertConvertsItsDates shows.
MldSatz mld(const char* pnr, const char* dat, const char* uhr, const char* atg, int32_t lfn,
            const char* pbg = "20240310060000", const char* pen = "20240310143000")
{
    MldSatz r{};
    Text_Setzen(r.MldPnr, pnr);
    Text_Setzen(r.MldMldDat, dat);
    Text_Setzen(r.MldMldUhr, uhr);
    r.MldLfn = lfn;
    r.MldObj = -3;
    Text_Setzen(r.MldArt, "ART");
    Text_Setzen(r.MldAtg, atg);
    Text_Setzen(r.MldPbg, pbg);
    Text_Setzen(r.MldPen, pen);
    Text_Setzen(r.MldArg, "ARG4567890");
    Text_Setzen(r.MldErf, "ERFASS01");
    return r;
}

std::vector<std::string> mldTabelle()
{
    // Each row comes back as one space-joined text. MldMld joins MldMldDat and MldMldUhr:
    // "20240310" with "0705" reads back as 20240310070500. The last column checks that the insert
    // set MldDat within the past day.
    return TestDb_Zeilen(
        "SELECT MldPnr, to_char(MldMld, 'yyyymmddHH24MISS'), MldLfn, MldObj, MldArt, MldArg, "
        "MldErf, to_char(MldAtg, 'yyyymmddHH24MISS'), to_char(MldPbg, 'yyyymmddHH24MISS'), "
        "to_char(MldPen, 'yyyymmddHH24MISS'), CASE WHEN MldDat > add_days(sysdate(), -1) "
        "AND MldDat <= sysdate() THEN 'frisch' ELSE 'alt' END FROM Nrd562Mld ORDER BY MldLfn");
}

// Every row the cursor delivers for a person and day, as "pnr date time lfn".
std::vector<std::string> pnrAtg(const char* pnr, const char* tag)
{
    // EXPECT rather than ASSERT, because gtest allows ASSERT only in functions returning void.
    std::vector<std::string> z;
    EXPECT_EQ(Mld_PnrAtg_Open(pnr, tag), 0);
    MldSatz r{};
    int32_t st;
    // st is assigned before the size test. If the cap of 20 rows stops a runaway cursor, st is
    // still kOk and the check after the loop fails.
    while ((st = Mld_PnrAtg_Read(r)) == sql::kOk && z.size() < 20)
        z.push_back(std::string(r.MldPnr) + " " + r.MldMldDat + " " + r.MldMldUhr + " " +
                    std::to_string(r.MldLfn));
    EXPECT_EQ(st, sql::kKeineZeile);
    EXPECT_EQ(Mld_PnrAtg_Close(), 0);
    return z;
}

class MldTest : public DbTest {};

TEST_P(MldTest, InsertConvertsItsDates)
{
    ASSERT_EQ(Mld_PKeyIns(mld("PNR45678", "20240310", "0705", "20240310", 1)), 0);
    // A time of 235959 stays on 20240310. MldAtg, given as a day only, reads back with 000000.
    ASSERT_EQ(Mld_PKeyIns(mld("P2", "20240310", "235959", "20240311", 2, "", "")), 0);
    EXPECT_EQ(mldTabelle(),
              (std::vector<std::string>{
                  "PNR45678 20240310070500 1 -3 ART ARG4567890 ERFASS01 20240310000000 "
                  "20240310060000 20240310143000 frisch",
                  "P2 20240310235959 2 -3 ART ARG4567890 ERFASS01 20240311000000 NULL NULL frisch"}));
}

// Each case breaks one date field, and the status names the failed check: a non-digit, month 13, a
// six-digit day, hour 25, February 30.
TEST_P(MldTest, MalformedDatesStoreNothing)
{
    const struct {
        MldSatz r;
        int32_t status;
    } faelle[] = {
        {mld("P", "2024031x", "080000", "20240310", 1), sql::kKeineZiffer},
        {mld("P", "20240310", "080000", "20241301", 1), sql::kMonatUngueltig},
        {mld("P", "20240310", "080000", "202403", 1), sql::kTextZuKurz},
        {mld("P", "20240310", "080000", "20240310", 1, "20240310250000"), sql::kStundeUngueltig},
        {mld("P", "20240310", "080000", "20240310", 1, "20240310060000", "20240230143000"),
         sql::kTagUngueltig},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(Mld_PKeyIns(f.r), f.status) << Bild(f.r);
    // No case leaves a row behind, although all five share lfn 1.
    EXPECT_EQ(mldTabelle().size(), 0u);
}

// Rows are chosen by the MldAtg day, not the MldMld date, so rows 2 and 3 from the neighbouring
// dates are included. P10 is left out, so the person must match exactly.
TEST_P(MldTest, PnrAtgTakesOneDayWhateverTheTimeOfTheRow)
{
    ASSERT_EQ(Mld_PKeyIns(mld("P1", "20240310", "120000", "20240310", 1)), 0);
    ASSERT_EQ(Mld_PKeyIns(mld("P1", "20240309", "230000", "20240310", 2)), 0);  // the night before
    ASSERT_EQ(Mld_PKeyIns(mld("P1", "20240311", "000000", "20240310", 3)), 0);
    ASSERT_EQ(Mld_PKeyIns(mld("P1", "20240310", "080000", "20240310", 4)), 0);
    ASSERT_EQ(Mld_PKeyIns(mld("P1", "20240310", "080000", "20240310", 0)), 0);  // same MldMld
    ASSERT_EQ(Mld_PKeyIns(mld("P1", "20240310", "090000", "20240311", 5)), 0);  // another day
    ASSERT_EQ(Mld_PKeyIns(mld("P1", "20240310", "090000", "20240309", 6)), 0);
    ASSERT_EQ(Mld_PKeyIns(mld("P2", "20240310", "090000", "20240310", 7)), 0);  // another person
    ASSERT_EQ(Mld_PKeyIns(mld("P10", "20240310", "090000", "20240310", 8)), 0);
    // A row whose day carries a time of day still belongs to that day.
    ASSERT_EQ(TestDb_Sql("INSERT INTO Nrd562Mld (MldPnr, MldMld, MldLfn, MldAtg) VALUES ('P1', "
                         "to_date('20240310100000', 'yyyymmddHH24MISS'), 9, "
                         "to_date('20240310235959', 'yyyymmddHH24MISS'))"),
              0);

    // The expected order fits sorting by MldAtg, then MldMld, then MldLfn. Row 9 comes last
    // because its MldAtg carries 23:59:59. Rows 0 and 4 share MldMld and come in lfn order.
    EXPECT_EQ(pnrAtg("P1", "20240310"),
              (std::vector<std::string>{"P1 20240309 230000 2", "P1 20240310 080000 0",
                                        "P1 20240310 080000 4", "P1 20240310 120000 1",
                                        "P1 20240311 000000 3", "P1 20240310 100000 9"}));
    EXPECT_EQ(pnrAtg("P1", "20240309"), (std::vector<std::string>{"P1 20240310 090000 6"}));
    EXPECT_EQ(pnrAtg("P1", "20240312"), std::vector<std::string>{});
    // A day text too short or empty still opens the cursor with 0, but delivers no rows.
    EXPECT_EQ(pnrAtg("P1", "2024031"), std::vector<std::string>{});
    EXPECT_EQ(pnrAtg("P1", ""), std::vector<std::string>{});
}

// A Read copies ten items and never MldErf; the read that ends the cursor
// leaves the whole record.
TEST_P(MldTest, PnrAtgReadLeavesMldErf)
{
    ASSERT_EQ(Mld_PKeyIns(mld("PNR45678", "20240310", "081530", "20240310", 41)), 0);
    ASSERT_EQ(Mld_PnrAtg_Open("PNR45678", "20240310"), 0);
    MldSatz r{};
    Text_Setzen(r.MldErf, "bleibt");
    // Apart from the preset MldErf, r must equal the inserted record. MldMldDat and MldMldUhr come
    // back split from MldMld.
    ASSERT_EQ(Mld_PnrAtg_Read(r), 0);
    MldSatz erwartet = mld("PNR45678", "20240310", "081530", "20240310", 41);
    Text_Setzen(erwartet.MldErf, "bleibt");
    EXPECT_EQ(Bild(r), Bild(erwartet));
    MldSatz vorher = mld("X", "19990101", "000000", "19990101", 7, "19990101000000", "19990101000000");
    // Filling r with other values first makes any write by the ending read visible.
    r = vorher;
    EXPECT_EQ(Mld_PnrAtg_Read(r), sql::kKeineZeile);
    EXPECT_EQ(Bild(r), Bild(vorher));
    EXPECT_EQ(Mld_PnrAtg_Close(), 0);
    // A read after Close reports kCursorUngueltig and also leaves the record untouched.
    EXPECT_EQ(Mld_PnrAtg_Read(r), sql::kCursorUngueltig);
    EXPECT_EQ(Bild(r), Bild(vorher));
}

// Instantiates each fixture once per backend.
LZA_BEIDE_BACKENDS(PpsTest);
LZA_BEIDE_BACKENDS(MldTest);

}  // namespace
