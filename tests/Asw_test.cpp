// Badge assignments and the names of persons on both backends: which fields
// of a PrvSatz each assignment read fills, the long AswErf, the persons
// without a name row, the order of the cursors, and the name read. Which
// assignments are valid on a day: Gueltig_test.cpp.
#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "db/Dbstd/Asw.h"
#include "db/Dbstd/Pnr.h"
#include "sql/Status.h"
#include "sql/Text.h"
#include "support/Felder.h"
#include "support/TestDb.h"

namespace {

// Asks the database for its own current day shifted by n days, as yyyymmdd, so the rows inserted
// here and the values expected later follow the same clock as the code under test; Tag(0) is today
// and Tag(-10) is ten days before it.
std::string Tag(int n)
{
    return TestDb_Wert("SELECT to_char(add_days(trunc(sysdate()), ?), 'yyyymmdd')", {n});
}

// An assignment from day `von` to day `bis` (NULL when not given).
void Zuordnung(const char* num, TestWert pnr, int von, std::optional<int> bis,
               const char* erf = "ERF-1")
{
    // AswDat is always the same fixed stamp, which is why Mit can expect PrvDat "20240301061559"
    // for every read.
    ASSERT_EQ(TestDb_Sql("INSERT INTO NdSystem.Nrd301Asw (AswNum, AswPnr, AswGvo, AswGbi, AswErf, "
                         "AswDat) VALUES (?, ?, to_date(?, 'yyyymmdd'), to_date(?, 'yyyymmdd'), ?, "
                         "to_date('20240301061559', 'yyyymmddHH24MISS'))",
                         {num, pnr, Tag(von), bis ? TestWert(Tag(*bis)) : TestWert(), erf}),
              0);
}

void Person(const char* pnr, const char* nam)
{
    // Every person gets the same street and city, which Mit copies into each expected record that
    // carries a name.
    ASSERT_EQ(TestDb_Sql("INSERT INTO Nrd300Pnr (PnrNum, PnrNam, PnrStr, PnrOrt) VALUES "
                         "(?, ?, 'Strasse', 'Ort')",
                         {pnr, nam}),
              0);
}

// A record that no row resembles, over 0x55 bytes.
PrvSatz Vorher()
{
    PrvSatz r;
    // Every byte, including any the listed fields leave out, starts as 0x55, so a read that writes
    // anywhere it should not changes Bild(r) and fails the comparison.
    std::memset(&r, 0x55, sizeof r);
    for (char* t : {r.PrvPnr, r.PrvGvo, r.PrvGbi, r.PrvKst, r.PrvFbe, r.PrvDna, r.PrvDwn,
                    r.PrvAwn, r.PrvErf})
        std::strcpy(t, "alt");
    for (char* t : {r.PrvZf1, r.PrvZf2, r.PrvZf3, r.PrvAvn, r.PrvAbi, r.PrvDat, r.PrvNam,
                    r.PrvStr, r.PrvOrt})
        std::strcpy(t, "alt");
    // 99 marks each numeric field as untouched; the long-recorder test checks PrvPzm against it.
    r.PrvBer = r.PrvMmb = r.PrvAwa = r.PrvAnw = r.PrvApl = r.PrvApp = r.PrvSta = r.PrvPzm = 99;
    return r;
}

// The record `vorher` with the fields of one assignment read filled in.
PrvSatz Mit(PrvSatz r, const char* pnr, const char* awn, const std::string& gvo,
            const std::string& gbi, const char* nam)
{
    // A null pnr or awn keeps the input's field, for the cursor whose key is that field: the
    // number cursor leaves PrvAwn as it was, and the person cursor leaves PrvPnr.
    if (pnr)
        Text_Setzen(r.PrvPnr, pnr);
    if (awn)
        Text_Setzen(r.PrvAwn, awn);
    Text_Setzen(r.PrvGvo, gvo);
    Text_Setzen(r.PrvGbi, gbi);
    Text_Setzen(r.PrvErf, "ERF-1");
    Text_Setzen(r.PrvDat, "20240301061559");
    // Name, street and city are expected only from reads that join the name row; the number and
    // person cursors pass nullptr here.
    if (nam) {
        Text_Setzen(r.PrvNam, nam);
        Text_Setzen(r.PrvStr, "Strasse");
        Text_Setzen(r.PrvOrt, "Ort");
    }
    return r;
}

class AswTest : public DbTest {};

// The key read matches number and begin day exactly, so day -9 finds nothing. N2 exists but its
// person PB has no name row, so it also finds nothing. Each miss must return kKeineZeile with the
// record byte for byte as it went in (e = r).
TEST_P(AswTest, KeyReadFillsOnlyItsFieldsAndNeedsTheNameRow)
{
    Zuordnung("N1", "PA", -10, 10);
    Zuordnung("N2", "PB", -10, std::nullopt);
    Person("PA", "Anna");
    struct Fall {
        const char* num;
        int von;
        int32_t status;
    } faelle[] = {
        {"N1", -10, 0},
        {"N1", -9, sql::kKeineZeile},
        {"N2", -10, sql::kKeineZeile},  // PB has no name row
        {"N9", -10, sql::kKeineZeile},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.num);
        PrvSatz r = Vorher();
        Text_Setzen(r.PrvAwn, f.num);
        Text_Setzen(r.PrvGvo, Tag(f.von));
        PrvSatz e = f.status == 0 ? Mit(r, "PA", nullptr, Tag(f.von), Tag(10), "Anna") : r;
        EXPECT_EQ(Asw_PKeyReadk(r), f.status);
        EXPECT_EQ(Bild(r), Bild(e));
    }
}

// The number cursor returns rows newest begin first and does not need a name row (PB has none).
// PC, which begins tomorrow, is not returned. An open end arrives as an empty PrvGbi.
TEST_P(AswTest, CursorsFillOnlyTheirFieldsNewestFirst)
{
    Zuordnung("N1", "PA", -30, -20);
    Zuordnung("N1", "PB", -10, std::nullopt);
    Zuordnung("N1", "PC", 1, std::nullopt);  // begins tomorrow
    Zuordnung("N2", "PA", -5, 5);
    Zuordnung("N3", "PA", -5, 5);
    Person("PA", "Anna");
    PrvSatz r = Vorher();
    const PrvSatz vorher = r;

    std::vector<std::string> bilder;
    ASSERT_EQ(Asw_Num_Open("N1"), 0);
    while (Asw_Num_Read(r) == 0)
        bilder.push_back(Bild(r));
    EXPECT_EQ(Asw_Num_Close(), 0);
    EXPECT_EQ(bilder, (std::vector<std::string>{
                          Bild(Mit(vorher, "PB", nullptr, Tag(-10), "", nullptr)),
                          Bild(Mit(vorher, "PA", nullptr, Tag(-30), Tag(-20), nullptr)),
                      }));

    // One person's numbers: newest first, one day's by number.
    r = vorher;
    bilder.clear();
    // N2 and N3 begin on the same day, so they come out in number order, ahead of the older N1.
    ASSERT_EQ(Asw_Pnr_Open("PA"), 0);
    while (Asw_Pnr_Read(r) == 0)
        bilder.push_back(Bild(r));
    EXPECT_EQ(Asw_Pnr_Close(), 0);
    EXPECT_EQ(bilder, (std::vector<std::string>{
                          Bild(Mit(vorher, nullptr, "N2", Tag(-5), Tag(5), nullptr)),
                          Bild(Mit(vorher, nullptr, "N3", Tag(-5), Tag(5), nullptr)),
                          Bild(Mit(vorher, nullptr, "N1", Tag(-30), Tag(-20), nullptr)),
                      }));
    // The end of the cursor leaves the last row in the record.
    EXPECT_EQ(bilder.back(), Bild(r));
}

// Only assignments valid today are returned: N6, which ended yesterday, is left out. Rows without
// a person (N4) or without a name row (N5) are dropped. The order is by person, then newest begin
// first, so PA's N3 (day -2) comes before N2 (day -9).
TEST_P(AswTest, AssignmentsValidTodayByPersonNewestFirstOnlyWithAName)
{
    Zuordnung("N1", "PB", -5, std::nullopt);
    Zuordnung("N2", "PA", -9, 9);
    Zuordnung("N3", "PA", -2, 9);
    Zuordnung("N4", nullptr, -5, 5);  // no person
    Zuordnung("N5", "PX", -5, 5);     // no name row
    Zuordnung("N6", "PA", -30, -1);   // ended
    Person("PA", "Anna");
    Person("PB", "Bert");
    Person("PC", "Carl");  // no assignment
    std::vector<std::string> bilder;
    const PrvSatz vorher = Vorher();
    PrvSatz r = vorher;
    ASSERT_EQ(Asw_Akt_Open(), 0);
    while (Asw_Akt_Read(r) == 0)
        bilder.push_back(Bild(r));
    EXPECT_EQ(Asw_Akt_Close(), 0);
    EXPECT_EQ(bilder, (std::vector<std::string>{
                          Bild(Mit(vorher, "PA", "N3", Tag(-2), Tag(9), "Anna")),
                          Bild(Mit(vorher, "PA", "N2", Tag(-9), Tag(9), "Anna")),
                          Bild(Mit(vorher, "PB", "N1", Tag(-5), "", "Bert")),
                      }));
}

TEST_P(AswTest, LongRecorderIsCutToPrvErfAndWritesNothingBeyond)
{
    // The expected PrvErf is the first 8 characters: the field keeps 8 and the terminator, and the
    // rest is cut.
    const std::string lang = std::string("ABCDEFGH") + std::string(42, 'x');  // 50 characters
    Zuordnung("N1", "PA", -5, 5, lang.c_str());
    Person("PA", "Anna");
    // Run 0 is the key read, run 1 the number cursor and run 2 the cursor of today's assignments;
    // each path must cut the long value the same way.
    for (int lauf = 0; lauf < 3; ++lauf) {
        SCOPED_TRACE(lauf);
        PrvSatz r = Vorher();
        Text_Setzen(r.PrvAwn, "N1");
        Text_Setzen(r.PrvGvo, Tag(-5));
        int32_t st;
        if (lauf == 0) {
            st = Asw_PKeyReadk(r);
        } else {
            EXPECT_EQ(lauf == 1 ? Asw_Num_Open("N1") : Asw_Akt_Open(), 0);
            st = lauf == 1 ? Asw_Num_Read(r) : Asw_Akt_Read(r);
            EXPECT_EQ(lauf == 1 ? Asw_Num_Close() : Asw_Akt_Close(), 0);
        }
        ASSERT_EQ(st, 0);
        EXPECT_STREQ(r.PrvErf, "ABCDEFGH");
        EXPECT_EQ(r.PrvPzm, 99);  // the field after PrvErf
    }
}

// PL's 50-character values arrive whole. A missing person and a duplicated one (PD twice) both
// leave the buffers at "a", "b" and "c". A key made of quotes and SQL words is matched as a plain
// value and finds no row.
TEST_P(AswTest, NameOfAPersonOrTheTextsAsTheyWere)
{
    Person("PA", "O'Hara");
    Person("PD", "Eins");
    Person("PD", "Zwei");
    ASSERT_EQ(TestDb_Sql("INSERT INTO Nrd300Pnr (PnrNum, PnrNam, PnrStr, PnrOrt) VALUES "
                         "('PL', ?, ?, ?)",
                         {std::string(50, 'n'), std::string(50, 's'), std::string(50, 'o')}),
              0);
    struct Fall {
        const char* pnr;
        int32_t status;
        std::string nam, str, ort;
    } faelle[] = {
        {"PA", 0, "O'Hara", "Strasse", "Ort"},
        {"PL", 0, std::string(50, 'n'), std::string(50, 's'), std::string(50, 'o')},
        {"P9", sql::kKeineZeile, "a", "b", "c"},
        {"PD", sql::kMehrAlsEineZeile, "a", "b", "c"},
        {"' OR 1=1 --", sql::kKeineZeile, "a", "b", "c"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.pnr);
        // Each buffer is 51 bytes, enough for a 50-character value and its terminator; the
        // starting texts show whether a failed read wrote anything.
        char nam[51] = "a", str[51] = "b", ort[51] = "c";
        EXPECT_EQ(Pnr_NameReadk(f.pnr, nam, str, ort), f.status);
        EXPECT_EQ(nam, f.nam);
        EXPECT_EQ(str, f.str);
        EXPECT_EQ(ort, f.ort);
    }
}

LZA_BEIDE_BACKENDS(AswTest);

}  // namespace
