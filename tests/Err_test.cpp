// Error rows (Nrd554Err) on both backends: the insert, the constants and
// conditions of the seven deletes, the "PRF" bound joined without padding,
// and the count by function.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "db/DbMel/Err.h"
#include "sql/Status.h"
#include "sql/Text.h"
#include "support/TestDb.h"

namespace {

// One row of Nrd554Err. A null or empty text field is stored as an absent value through wert.
struct Zeile {
    int id;  // stored as ErrFnr, to tell the rows apart
    const char *ber, *fun, *apl, *apk, *app, *pnr, *obj, *edt;
};

// Gives a default TestWert for nullptr or "", and a text value otherwise, so a test can leave a
// column empty just by writing "".
TestWert wert(const char* t)
{
    return t && *t ? TestWert(t) : TestWert();
}

// Binds every column through placeholders. ErrEdt is converted from 14-digit text by to_date, and
// ErrFnr carries the row id so the test can tell rows apart.
void ablegen(const Zeile& z)
{
    ASSERT_EQ(TestDb_Sql("INSERT INTO Nrd554Err (ErrFnr, ErrBer, ErrFun, ErrApl, ErrApk, ErrApp, "
                         "ErrPnr, ErrObj, ErrEdt) VALUES (?, ?, ?, ?, ?, ?, ?, ?, "
                         "to_date(?, 'yyyymmddHH24MISS'))",
                         {z.id, wert(z.ber), wert(z.fun), wert(z.apl), wert(z.apk), wert(z.app),
                          wert(z.pnr), wert(z.obj), wert(z.edt)}),
              0)
        << z.id;
}

// Clears the table before inserting. The clear accepts any status of 0 or more, so an already
// empty table does not fail the setup.
void neu(const std::vector<Zeile>& zeilen)
{
    ASSERT_GE(TestDb_Sql("DELETE FROM Nrd554Err"), 0);
    for (const Zeile& z : zeilen)
        ablegen(z);
}

// Returns the ids left in the table in ascending order. Because ohne keeps the fixture's order,
// each fixture must list its ids in ascending order for the two lists to compare equal.
std::vector<int> bleiben()
{
    std::vector<int> ids;
    for (const auto& z : TestDb_Abfrage("SELECT ErrFnr FROM Nrd554Err ORDER BY ErrFnr"))
        ids.push_back(std::stoi(z[0]));
    return ids;
}

// Returns the expected survivors: the fixture ids minus those the delete should take.
std::vector<int> ohne(const std::vector<Zeile>& zeilen, const std::vector<int>& weg)
{
    std::vector<int> ids;
    for (const Zeile& z : zeilen)
        if (std::find(weg.begin(), weg.end(), z.id) == weg.end())
            ids.push_back(z.id);
    return ids;
}

class ErrTest : public DbTest {};

// LZADel takes rows 1 to 3 and NZADel takes rows 4 and 5. Empty Apl, Pnr, Obj and Edt values, as
// in rows 3 and 5, do not stop a match. Rows 6 to 10 each differ in Ber, App, Apk or Fun. The
// second call matches nothing and must report kKeineZeile rather than 0.
TEST_P(ErrTest, LZADelAndNZADelTakeEveryRowOfTheOrderOperationAndFunction)
{
    const std::vector<Zeile> zeilen = {
        {1, "BDE", "LZA", "A1", "K", "P", "P1", "M__", "20240310080000"},
        {2, "BDE", "LZA", "A2", "K", "P", "P2", "MPA", "20200101000000"},
        {3, "BDE", "LZA", "", "K", "P", "", "", ""},
        {4, "BDE", "NZA", "A1", "K", "P", "P1", "M__", "20240310080000"},
        {5, "BDE", "NZA", "A2", "K", "P", "", "M_A", ""},
        {6, "XYZ", "LZA", "A1", "K", "P", "P1", "M__", "20240310080000"},
        {7, "XYZ", "NZA", "A1", "K", "P", "P1", "M__", "20240310080000"},
        {8, "BDE", "LZA", "A1", "K", "Q", "P1", "M__", "20240310080000"},
        {9, "BDE", "NZA", "A1", "L", "P", "P1", "M__", "20240310080000"},
        {10, "BDE", "NZM", "A1", "K", "P", "P1", "M__", "20240310080000"},
    };
    const struct {
        const char* name;
        int32_t (*loeschen)(const char*, const char*);
        std::vector<int> weg;
    } faelle[] = {{"Err_LZADel", Err_LZADel, {1, 2, 3}}, {"Err_NZADel", Err_NZADel, {4, 5}}};
    for (const auto& f : faelle) {
        neu(zeilen);
        EXPECT_EQ(f.loeschen("K", "P"), 0) << f.name;
        EXPECT_EQ(bleiben(), ohne(zeilen, f.weg)) << f.name;
        EXPECT_EQ(f.loeschen("K", "P"), sql::kKeineZeile) << f.name;
    }
}

// For P1 on 20240310, rows 1 and 2 at 00:00:00 and 23:59:59 are taken, and row 2 is taken despite
// its empty key fields. Rows 3 and 4 fall just outside the day, and rows 5, 6 and 7 differ in
// person, function or Ber. Both deletes must leave the same survivors.
TEST_P(ErrTest, NZMDelAndPKeyDelTakeThePersonsRowsOfTheDay)
{
    const std::vector<Zeile> zeilen = {
        {1, "BDE", "NZM", "A", "K", "P", "P1", "M__", "20240310000000"},
        {2, "BDE", "NZM", "", "", "", "P1", "", "20240310235959"},
        {3, "BDE", "NZM", "A", "K", "P", "P1", "M__", "20240309235959"},
        {4, "BDE", "NZM", "A", "K", "P", "P1", "M__", "20240311000000"},
        {5, "BDE", "NZM", "A", "K", "P", "P2", "M__", "20240310120000"},
        {6, "BDE", "LZA", "A", "K", "P", "P1", "M__", "20240310120000"},
        {7, "XYZ", "NZM", "A", "K", "P", "P1", "M__", "20240310120000"},
    };
    const struct {
        const char* name;
        int32_t (*loeschen)(const char*, const char*);
    } faelle[] = {{"Err_NZMDel", Err_NZMDel}, {"Err_PKeyDel", Err_PKeyDel}};
    for (const auto& f : faelle) {
        neu(zeilen);
        EXPECT_EQ(f.loeschen("P1", "20240310"), 0) << f.name;
        EXPECT_EQ(bleiben(), ohne(zeilen, {1, 2})) << f.name;
        EXPECT_EQ(f.loeschen("P1", "20240310"), sql::kKeineZeile) << f.name;
    }
}

// Each "PRF" delete takes the rows of its object type from the bound on,
// matched on its own key columns.
TEST_P(ErrTest, PRFDeletesKeepToTheirObjectType)
{
    // The bound is 20240310 120000. M matches on Apl only, so it takes rows 2 to 4, including row
    // 4 with other Apk, App and Pnr. MA also matches Apk and App, so it takes rows 6 to 8 but not
    // row 9. MPA also matches Pnr, so it takes rows 11 and 12 but not row 13. Rows 1, 5 and 10 lie
    // one second before the bound. Rows 14 to 22 differ in function, Ber or Apl.
    const std::vector<Zeile> zeilen = {
        {1, "BDE", "PRF", "A", "K", "P", "P1", "M__", "20240310115959"},
        {2, "BDE", "PRF", "A", "K", "P", "P1", "M__", "20240310120000"},
        {3, "BDE", "PRF", "A", "K", "P", "P1", "M__", "20240311000000"},
        {4, "BDE", "PRF", "A", "L", "Q", "P2", "M__", "20240311000000"},
        {5, "BDE", "PRF", "A", "K", "P", "P1", "M_A", "20240310115959"},
        {6, "BDE", "PRF", "A", "K", "P", "P1", "M_A", "20240310120000"},
        {7, "BDE", "PRF", "A", "K", "P", "P1", "M_A", "20240311000000"},
        {8, "BDE", "PRF", "A", "K", "P", "P2", "M_A", "20240311000000"},
        {9, "BDE", "PRF", "A", "K", "Q", "P1", "M_A", "20240311000000"},
        {10, "BDE", "PRF", "A", "K", "P", "P1", "MPA", "20240310115959"},
        {11, "BDE", "PRF", "A", "K", "P", "P1", "MPA", "20240310120000"},
        {12, "BDE", "PRF", "A", "K", "P", "P1", "MPA", "20240311000000"},
        {13, "BDE", "PRF", "A", "K", "P", "P2", "MPA", "20240311000000"},
        {14, "BDE", "LZA", "A", "K", "P", "P1", "M__", "20240311000000"},
        {15, "BDE", "LZA", "A", "K", "P", "P1", "M_A", "20240311000000"},
        {16, "BDE", "LZA", "A", "K", "P", "P1", "MPA", "20240311000000"},
        {17, "XYZ", "PRF", "A", "K", "P", "P1", "M__", "20240311000000"},
        {18, "XYZ", "PRF", "A", "K", "P", "P1", "M_A", "20240311000000"},
        {19, "XYZ", "PRF", "A", "K", "P", "P1", "MPA", "20240311000000"},
        {20, "BDE", "PRF", "B", "K", "P", "P1", "M__", "20240311000000"},
        {21, "BDE", "PRF", "B", "K", "P", "P1", "M_A", "20240311000000"},
        {22, "BDE", "PRF", "B", "K", "P", "P1", "MPA", "20240311000000"},
    };
    const struct {
        const char* name;
        int32_t (*loeschen)(const char* dat, const char* uhr);
        std::vector<int> weg;
    } faelle[] = {
        {"Err_PRFDelM", [](const char* d, const char* u) { return Err_PRFDelM("A", d, u); },
         {2, 3, 4}},
        {"Err_PRFDelMA",
         [](const char* d, const char* u) { return Err_PRFDelMA("A", "K", "P", d, u); },
         {6, 7, 8}},
        {"Err_PRFDelMPA",
         [](const char* d, const char* u) { return Err_PRFDelMPA("A", "K", "P", "P1", d, u); },
         {11, 12}},
    };
    for (const auto& f : faelle) {
        neu(zeilen);
        EXPECT_EQ(f.loeschen("20240310", "120000"), 0) << f.name;
        EXPECT_EQ(bleiben(), ohne(zeilen, f.weg)) << f.name;
        EXPECT_EQ(f.loeschen("20240310", "120000"), sql::kKeineZeile) << f.name;
    }
}

// The bound is the date directly followed by the time, compared as text.
TEST_P(ErrTest, PRFBoundIsTheDateFollowedByTheTime)
{
    const std::vector<Zeile> zeilen = {
        {1, "BDE", "PRF", "A", "K", "P", "P1", "M_A", "20240309235959"},
        {2, "BDE", "PRF", "A", "K", "P", "P1", "M_A", "20240310000000"},
        {3, "BDE", "PRF", "A", "K", "P", "P1", "M_A", "20240310115959"},
        {4, "BDE", "PRF", "A", "K", "P", "P1", "M_A", "20240310120000"},
        {5, "BDE", "PRF", "A", "K", "P", "P1", "M_A", "20240310235959"},
    };
    // Traced for "1200": the bound becomes "202403101200". Row 3, "20240310115959", is lower at
    // the eleventh character (1 before 2). Row 4, "20240310120000", has the bound as a prefix and
    // is longer, so it ranks higher and is taken.
    const struct {
        const char *dat, *uhr;
        int32_t status;
        std::vector<int> weg;
    } faelle[] = {
        {"20240310", "120000", 0, {4, 5}},
        {"20240310", "", 0, {2, 3, 4, 5}},     // the date alone: the whole day on
        {"20240310", "1200", 0, {4, 5}},       // "202403101200", no blanks between
        {"20240310", "000000", 0, {2, 3, 4, 5}},
        {"20240311", "", sql::kKeineZeile, {}},
        {"", "", sql::kKeineZeile, {}},        // no bound at all: NULL matches nothing
    };
    for (const auto& f : faelle) {
        // Each case starts from the full fixture, because the previous delete removed rows.
        neu(zeilen);
        EXPECT_EQ(Err_PRFDelMA("A", "K", "P", f.dat, f.uhr), f.status) << f.dat << "+" << f.uhr;
        EXPECT_EQ(bleiben(), ohne(zeilen, f.weg)) << f.dat << "+" << f.uhr;
    }
}

// Rows come back ordered by ErrFnr, so record 12 comes first and 7011 second. The first record
// leaves ErrBnr, ErrPnr, ErrPgm, ErrObj and ErrErf unset, and they must read back as 0 and NULL.
TEST_P(ErrTest, PKeyInsStoresTheRecord)
{
    // Cleared and filled as the run's error writer fills it.
    ErrSatz r{};
    Text_Setzen(r.ErrBer, "BDE");
    Text_Setzen(r.ErrFun, "LZA");
    Text_Setzen(r.ErrEdt, "20240310081530");
    Text_Setzen(r.ErrApk, "APK456789012");
    Text_Setzen(r.ErrApp, "APP45");
    Text_Setzen(r.ErrApl, "APL4567890");
    r.ErrFnr = 7011;
    ASSERT_EQ(Err_PKeyIns(r), 0);

    // Every column from the field of its name.
    ErrSatz v{};
    Text_Setzen(v.ErrBer, "BE2");
    Text_Setzen(v.ErrFun, "PRF");
    Text_Setzen(v.ErrEdt, "20231231235959");
    v.ErrBnr = -5;
    Text_Setzen(v.ErrPnr, "PNR45678");
    Text_Setzen(v.ErrApk, "K");
    Text_Setzen(v.ErrApp, "P");
    Text_Setzen(v.ErrApl, "A");
    v.ErrFnr = 12;
    Text_Setzen(v.ErrPgm, "PGM4567890");
    Text_Setzen(v.ErrObj, "MPA");
    Text_Setzen(v.ErrErf, "ERF45678");
    ASSERT_EQ(Err_PKeyIns(v), 0);

    auto t = TestDb_Abfrage(
        "SELECT ErrBer, ErrFun, to_char(ErrEdt, 'yyyymmddHH24MISS'), ErrBnr, ErrPnr, ErrApk, "
        "ErrApp, ErrApl, ErrFnr, ErrPgm, ErrObj, ErrErf FROM Nrd554Err ORDER BY ErrFnr");
    EXPECT_EQ(t, (std::vector<std::vector<std::string>>{
                     {"BE2", "PRF", "20231231235959", "-5", "PNR45678",
                      "K", "P", "A", "12", "PGM4567890", "MPA", "ERF45678"},
                     {"BDE", "LZA", "20240310081530", "0", "NULL", "APK456789012", "APP45",
                      "APL4567890", "7011", "NULL", "NULL", "NULL"}}));
    // ErrDat is never set by the test, so it must fall within the last day up to the database's
    // current time.
    EXPECT_EQ(TestDb_Wert("SELECT count(*) FROM Nrd554Err WHERE ErrDat >= add_days(sysdate(), -1) "
                          "AND ErrDat <= sysdate()"),
              "2")
        << "ErrDat is the database's current time";
}

TEST_P(ErrTest, CountByFunction)
{
    // n starts at 99, so the check that follows proves the count writes 0 into n on an empty table
    // rather than leaving it unchanged.
    int32_t n = 99;
    ASSERT_EQ(Err_Count("LZA", n), 0);
    EXPECT_EQ(n, 0);
    neu({{1, "BDE", "LZA", "A", "K", "P", "P1", "M__", "20240310080000"},
         {2, "XYZ", "LZA", "", "", "", "", "", ""},
         {3, "BDE", "NZM", "A", "K", "P", "P1", "M__", "20240310080000"}});
    // The count keys on ErrFun alone: row 2, with Ber XYZ and every other field empty, is counted.
    ASSERT_EQ(Err_Count("LZA", n), 0);
    EXPECT_EQ(n, 2);
    ASSERT_EQ(Err_Count("NZM", n), 0);
    EXPECT_EQ(n, 1);
    // A function with no rows gives status 0 and a count of 0, not kKeineZeile.
    ASSERT_EQ(Err_Count("PRF", n), 0);
    EXPECT_EQ(n, 0);
}

LZA_BEIDE_BACKENDS(ErrTest);

}  // namespace
