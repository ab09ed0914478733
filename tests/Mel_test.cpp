// Booking messages: insert, update, delete and read by key, the copy
// routine's failure branch, and the two sums, on both backends.
#include <gtest/gtest.h>

#include <string>

#include "db/DbMel/Mel.h"
#include "sql/Status.h"
#include "sql/Text.h"
#include "support/TestDb.h"

namespace {

// A message with a different value in every field.
MelSatz voll(int32_t bnr, int32_t lfn)
{
    // Value-initialising sets every field to zero first, so any text field not set below reads as
    // an empty string.
    MelSatz r{};
    r.KeyBnr = bnr;
    r.KeyLfn = lfn;
    Text_Setzen(r.ObjTyp, "M_A");
    Text_Setzen(r.KeyPnr, "P0004711");
    Text_Setzen(r.KeyApl, "APL0000001");
    Text_Setzen(r.KeyApk, "AUFTRAG00012");
    Text_Setzen(r.KeyApp, "00010");
    // The sixteen status texts each get a different single letter, 'a' for Sts00E up to 'p' for
    // Sts016. If an insert or read swapped two of these columns, erwarteGleich would report it.
    char* sts[16] = {r.Sts00E, r.Sts00R, r.Sts00A, r.Sts00U, r.Sts00S, r.Sts006,
                     r.Sts007, r.Sts008, r.Sts009, r.Sts010, r.Sts011, r.Sts012,
                     r.Sts013, r.Sts014, r.Sts015, r.Sts016};
    for (int i = 0; i < 16; ++i) {
        sts[i][0] = static_cast<char>('a' + i);
        sts[i][1] = '\0';
    }
    Text_Setzen(r.KeyDat, "20050303");
    Text_Setzen(r.KeyUhr, "070509");
    Text_Setzen(r.KeySek, "07");
    Text_Setzen(r.KeyUbg, "UB12");
    Text_Setzen(r.KeyAug, "AU34");
    Text_Setzen(r.MelMsk, "AN");
    Text_Setzen(r.MelFcd, "A07");
    Text_Setzen(r.MelAwn, "AWN00001");
    Text_Setzen(r.MelTrm, "T1");
    Text_Setzen(r.MelOff, "O");
    // A negative MelFnr checks that the sign survives the trip; MelFnrTravelsAsSixteenBits covers
    // the edges of its range.
    r.MelFnr = -2;
    r.MelGum = 1.5;
    r.MelFam = 2.25;
    r.MelMam = 3.5;
    r.MelNam = 4.75;
    Text_Setzen(r.MelMee, "STK");
    r.MelZt1 = 11.3;
    r.MelZt2 = 12.45;
    r.MelZt3 = 13.59;
    Text_Setzen(r.MelAec, "X");
    Text_Setzen(r.MelTrc, "Y");
    Text_Setzen(r.MelKsb, "KSB00001");
    // Unlike KeyDat and KeyUhr, MelKdt is one 14-digit text for a date and time.
    // InsertAndReadByKeyGiveBackEveryField finds it both in the record and, through to_char, in
    // the column.
    Text_Setzen(r.MelKdt, "20041231235958");
    Text_Setzen(r.MelKfc, "KFC");
    r.MelKgm = 5.5;
    r.MelKfm = 6.5;
    r.MelKmm = 7.5;
    r.MelKnm = 8.5;
    Text_Setzen(r.KeyTnr, "TEIL-000000000000020");
    // MelDat is set only to show that no operation takes it. melDatFrisch later finds the insert's
    // own time in the column, not 1999.
    Text_Setzen(r.MelDat, "19990101000000");
    Text_Setzen(r.MelErf, "ERFASS01");
    return r;
}

// Every field but MelDat, which no operation transfers.
void erwarteGleich(const MelSatz& a, const MelSatz& b)
{
// T compares text fields by content, and Z compares numbers exactly. `<< #f` adds the field's name
// to each failure.
#define MEL_GLEICH_T(f) EXPECT_STREQ(a.f, b.f) << #f
#define MEL_GLEICH_Z(f) EXPECT_EQ(a.f, b.f) << #f
    MEL_GLEICH_Z(KeyBnr);
    MEL_GLEICH_Z(KeyLfn);
    MEL_GLEICH_T(ObjTyp);
    MEL_GLEICH_T(KeyPnr);
    MEL_GLEICH_T(KeyApl);
    MEL_GLEICH_T(KeyApk);
    MEL_GLEICH_T(KeyApp);
    MEL_GLEICH_T(Sts00E);
    MEL_GLEICH_T(Sts00R);
    MEL_GLEICH_T(Sts00A);
    MEL_GLEICH_T(Sts00U);
    MEL_GLEICH_T(Sts00S);
    MEL_GLEICH_T(Sts006);
    MEL_GLEICH_T(Sts007);
    MEL_GLEICH_T(Sts008);
    MEL_GLEICH_T(Sts009);
    MEL_GLEICH_T(Sts010);
    MEL_GLEICH_T(Sts011);
    MEL_GLEICH_T(Sts012);
    MEL_GLEICH_T(Sts013);
    MEL_GLEICH_T(Sts014);
    MEL_GLEICH_T(Sts015);
    MEL_GLEICH_T(Sts016);
    MEL_GLEICH_T(KeyDat);
    MEL_GLEICH_T(KeyUhr);
    MEL_GLEICH_T(KeySek);
    MEL_GLEICH_T(KeyUbg);
    MEL_GLEICH_T(KeyAug);
    MEL_GLEICH_T(MelMsk);
    MEL_GLEICH_T(MelFcd);
    MEL_GLEICH_T(MelAwn);
    MEL_GLEICH_T(MelTrm);
    MEL_GLEICH_T(MelOff);
    MEL_GLEICH_Z(MelFnr);
    MEL_GLEICH_Z(MelGum);
    MEL_GLEICH_Z(MelFam);
    MEL_GLEICH_Z(MelMam);
    MEL_GLEICH_Z(MelNam);
    MEL_GLEICH_T(MelMee);
    MEL_GLEICH_Z(MelZt1);
    MEL_GLEICH_Z(MelZt2);
    MEL_GLEICH_Z(MelZt3);
    MEL_GLEICH_T(MelAec);
    MEL_GLEICH_T(MelTrc);
    MEL_GLEICH_T(MelKsb);
    MEL_GLEICH_T(MelKdt);
    MEL_GLEICH_T(MelKfc);
    MEL_GLEICH_Z(MelKgm);
    MEL_GLEICH_Z(MelKfm);
    MEL_GLEICH_Z(MelKmm);
    MEL_GLEICH_Z(MelKnm);
    MEL_GLEICH_T(KeyTnr);
    MEL_GLEICH_T(MelErf);
#undef MEL_GLEICH_T
#undef MEL_GLEICH_Z
}

// Only the key and a marker in MelDat are set. After a read, every other field must come from the
// row, and MelDat must still read "unberuehrt".
MelSatz nurSchluessel(int32_t bnr, int32_t lfn)
{
    MelSatz r{};
    r.KeyBnr = bnr;
    r.KeyLfn = lfn;
    Text_Setzen(r.MelDat, "unberuehrt");
    return r;
}

// to_char shows the whole stored DATE as yyyymmddHH24MISS, including its time of day, which the
// record's text fields split apart. The key values are bound as parameters.
std::string gespeichert(const char* spalte, int32_t bnr, int32_t lfn)
{
    return TestDb_Wert(std::string("SELECT to_char(") + spalte +
                           ", 'yyyymmddHH24MISS') FROM Nrd560Mel WHERE KeyBnr = ? AND KeyLfn = ?",
                       {bnr, lfn});
}

// MelDat written within the last day (the test needs no exact clock).
std::string melDatFrisch(int32_t bnr, int32_t lfn)
{
    // The count is "1" only if MelDat lies in the day up to now. It is "0" for a row whose MelDat
    // was set back, as UpdateRewritesEveryColumnOfTheKeyedRow does for its other row.
    return TestDb_Wert("SELECT count(*) FROM Nrd560Mel WHERE KeyBnr = ? AND KeyLfn = ? "
                       "AND MelDat > add_days(sysdate(), -1) AND MelDat <= sysdate()",
                       {bnr, lfn});
}

class MelTest : public DbTest {};

TEST_P(MelTest, InsertAndReadByKeyGiveBackEveryField)
{
    MelSatz ein = voll(17, 3);
    ASSERT_EQ(Mel_PKeyIns(ein), 0);

    MelSatz aus = nurSchluessel(17, 3);
    ASSERT_EQ(Mel_PKeyReadk(aus), 0);
    erwarteGleich(aus, ein);
    EXPECT_STREQ(aus.KeyDat, "20050303");
    EXPECT_STREQ(aus.KeyUhr, "070509");
    EXPECT_STREQ(aus.MelKdt, "20041231235958");
    EXPECT_EQ(aus.MelFnr, -2);
    // The read by key leaves MelDat alone, even though the row has a value in it.
    EXPECT_STREQ(aus.MelDat, "unberuehrt");

    // Both DATE columns hold the full date and time; MelDat is the insert's time.
    EXPECT_EQ(gespeichert("KeyDat", 17, 3), "20050303070509");
    // KeyDat ("20050303") and KeyUhr ("070509") are each stored as the same combined date and
    // time. Both columns therefore read "20050303070509".
    EXPECT_EQ(gespeichert("KeyUhr", 17, 3), "20050303070509");
    EXPECT_EQ(gespeichert("MelKdt", 17, 3), "20041231235958");
    EXPECT_EQ(melDatFrisch(17, 3), "1");
}

TEST_P(MelTest, MelFnrTravelsAsSixteenBits)
{
    const struct {
        int32_t ein, aus;
    } faelle[] = {{-2, -2}, {32767, 32767}, {-32768, -32768}, {40000, -25536}};
    int32_t lfn = 0;
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.ein);
        // Each case takes the next KeyLfn (1 to 4) under KeyBnr 1, so the inserts never clash on
        // the key.
        MelSatz r = voll(1, ++lfn);
        r.MelFnr = f.ein;
        ASSERT_EQ(Mel_PKeyIns(r), 0);
        MelSatz aus = nurSchluessel(1, lfn);
        ASSERT_EQ(Mel_PKeyReadk(aus), 0);
        EXPECT_EQ(aus.MelFnr, f.aus);
    }
}

// A value beyond 16 bits that an older SQLite file holds (its column took
// any integer) is no MelFnr: the read fails, by key and by cursor, and the
// read's failure rule applies instead of a wrapped value.
TEST_P(MelTest, StoredMelFnrBeyondSixteenBitsFailsTheRead)
{
    // On PostgreSQL the column rejects 40000, so the stored out-of-range value can only be
    // produced on SQLite.
    if (GetParam() != Backend::SQLite)
        GTEST_SKIP() << "a PostgreSQL smallint holds no such value";
    ASSERT_EQ(Mel_PKeyIns(voll(6, 1)), 0);
    // With CHECK enforcement off, the UPDATE can store 40000 as an older file might hold it.
    // Enforcement is switched back on right after.
    ASSERT_EQ(TestDb_Sql("PRAGMA ignore_check_constraints = 1"), 0);
    ASSERT_EQ(TestDb_Sql("UPDATE Nrd560Mel SET MelFnr = 40000"), 0);
    ASSERT_EQ(TestDb_Sql("PRAGMA ignore_check_constraints = 0"), 0);

    MelSatz r = nurSchluessel(6, 1);
    EXPECT_EQ(Mel_PKeyReadk(r), sql::kGanzzahlUeberlauf);
    // A key of 0 is the same zeroing that FailedReadZeroesKeyAndQuantitiesAndKeepsTheRest shows
    // for a missing row.
    EXPECT_EQ(r.KeyBnr, 0) << "the failure rule of the read, not a half-copied row";
    EXPECT_NE(r.MelFnr, -25536);

    // The cursor read by KeyBnr takes its own path to the same overflow status. The test does not
    // check Close's result.
    ASSERT_EQ(Mel_Bnr_Open(6), 0);
    MelSatz c = nurSchluessel(6, 1);
    EXPECT_EQ(Mel_Bnr_Read(c), sql::kGanzzahlUeberlauf);
    EXPECT_NE(c.MelFnr, -25536);
    Mel_Bnr_Close();
}

TEST_P(MelTest, EmptyTextsAreStoredAsNullAndReadBackEmpty)
{
    MelSatz r = voll(2, 1);
    Text_Setzen(r.KeyPnr, "");
    Text_Setzen(r.MelKdt, "");
    Text_Setzen(r.Sts00S, "");
    ASSERT_EQ(Mel_PKeyIns(r), 0);
    EXPECT_EQ(TestDb_Wert("SELECT count(*) FROM Nrd560Mel WHERE KeyPnr IS NULL AND MelKdt IS NULL "
                          "AND Sts00S IS NULL"),
              "1");
    // Reading into a full record, not a key-only one, proves that the read overwrites the old
    // texts with empty strings rather than leaving them.
    MelSatz aus = voll(2, 1);
    ASSERT_EQ(Mel_PKeyReadk(aus), 0);
    EXPECT_STREQ(aus.KeyPnr, "");
    EXPECT_STREQ(aus.MelKdt, "");
    EXPECT_STREQ(aus.Sts00S, "");
}

TEST_P(MelTest, StoredFiveCharacterUbgIsCutToFourInTheRecord)
{
    ASSERT_EQ(Mel_PKeyIns(voll(3, 1)), 0);
    // KeyUbg receives five characters, while KeyAug receives exactly four as a control.
    ASSERT_EQ(TestDb_Sql("UPDATE Nrd560Mel SET KeyUbg = 'ABCDE', KeyAug = 'WXYZ'"), 0);
    MelSatz aus = nurSchluessel(3, 1);
    ASSERT_EQ(Mel_PKeyReadk(aus), 0);
    // Only the first four characters reach the record. The intact MelMsk below shows that the
    // fifth did not spill into the next field.
    EXPECT_STREQ(aus.KeyUbg, "ABCD");
    EXPECT_STREQ(aus.KeyAug, "WXYZ");
    EXPECT_STREQ(aus.MelMsk, "AN");  // the field after KeyUbg is intact
}

TEST_P(MelTest, FailedReadZeroesKeyAndQuantitiesAndKeepsTheRest)
{
    MelSatz ein = voll(4, 1);
    ASSERT_EQ(Mel_PKeyIns(ein), 0);
    MelSatz r = nurSchluessel(4, 1);
    ASSERT_EQ(Mel_PKeyReadk(r), 0);

    // r still holds every field of the row read just before. The failed read must then keep most
    // of them and zero only the key and the quantities.
    r.KeyBnr = 4;
    r.KeyLfn = 2;  // no such row
    EXPECT_EQ(Mel_PKeyReadk(r), sql::kKeineZeile);

    // The expected record is ein with both key parts and the eight quantities (MelGum to MelNam,
    // MelKgm to MelKnm) set to 0.
    MelSatz erwartet = ein;
    erwartet.KeyBnr = erwartet.KeyLfn = 0;
    erwartet.MelGum = erwartet.MelFam = erwartet.MelMam = erwartet.MelNam = 0.0;
    erwartet.MelKgm = erwartet.MelKfm = erwartet.MelKmm = erwartet.MelKnm = 0.0;
    erwarteGleich(r, erwartet);  // texts, MelFnr and MelZt1..3 of the earlier row
    EXPECT_STREQ(r.MelDat, "unberuehrt");
}

TEST_P(MelTest, FetchCopyFailureBranchAppliesToEveryStatus)
{
    // All three non-zero statuses, including the NULL one, take the same failure branch of the
    // copy.
    for (int32_t st : {sql::kKeineZeile, sql::kCursorUngueltig, sql::kNullOhneIndikator}) {
        SCOPED_TRACE(st);
        MelSatz r = voll(5, 6);
        Mel_FetchCopy(r, st);
        EXPECT_EQ(r.KeyBnr, 0);
        EXPECT_EQ(r.KeyLfn, 0);
        // Each quantity in voll is positive, so a sum of 0.0 means all four were zeroed.
        EXPECT_EQ(r.MelGum + r.MelFam + r.MelMam + r.MelNam, 0.0);
        EXPECT_EQ(r.MelKgm + r.MelKfm + r.MelKmm + r.MelKnm, 0.0);
        EXPECT_EQ(r.MelFnr, -2);
        EXPECT_EQ(r.MelZt3, 13.59);
        EXPECT_STREQ(r.KeyUhr, "070509");
    }
}

TEST_P(MelTest, UpdateRewritesEveryColumnOfTheKeyedRow)
{
    ASSERT_EQ(Mel_PKeyIns(voll(6, 1)), 0);
    ASSERT_EQ(Mel_PKeyIns(voll(6, 2)), 0);
    // Both rows get an old MelDat. melDatFrisch can then tell the updated row ("1") from the
    // untouched one ("0").
    ASSERT_EQ(TestDb_Sql("UPDATE Nrd560Mel SET MelDat = to_date('20000101000000', "
                         "'yyyymmddHH24MISS')"),
              0);

    // The changes reach texts, date and time, the 16-bit maximum of MelFnr, a negative quantity
    // and a small time value. The key stays (6, 1).
    MelSatz neu = voll(6, 1);
    Text_Setzen(neu.ObjTyp, "MPA");
    Text_Setzen(neu.KeyApl, "APL2");
    Text_Setzen(neu.Sts016, "Z");
    // KeyDat and KeyUhr together become "20051231235959" in both DATE columns.
    Text_Setzen(neu.KeyDat, "20051231");
    Text_Setzen(neu.KeyUhr, "235959");
    Text_Setzen(neu.KeySek, "99");
    Text_Setzen(neu.MelAwn, "AWN2");
    Text_Setzen(neu.MelFcd, "A06");
    Text_Setzen(neu.MelKdt, "20060102030405");
    neu.MelFnr = 32767;
    neu.MelNam = 99.5;
    neu.MelZt2 = 0.01;
    neu.MelKnm = -1.25;
    Text_Setzen(neu.KeyTnr, "T2");
    Text_Setzen(neu.MelErf, "ERF2");
    ASSERT_EQ(Mel_PKeyUpd(neu), 0);

    MelSatz aus = nurSchluessel(6, 1);
    ASSERT_EQ(Mel_PKeyReadk(aus), 0);
    erwarteGleich(aus, neu);
    EXPECT_EQ(gespeichert("KeyDat", 6, 1), "20051231235959");
    EXPECT_EQ(gespeichert("KeyUhr", 6, 1), "20051231235959");
    EXPECT_EQ(melDatFrisch(6, 1), "1");

    // The other row is untouched.
    MelSatz anderer = nurSchluessel(6, 2);
    ASSERT_EQ(Mel_PKeyReadk(anderer), 0);
    erwarteGleich(anderer, voll(6, 2));
    EXPECT_EQ(melDatFrisch(6, 2), "0");
}

TEST_P(MelTest, UpdateAndDeleteOfAMissingKeyReturn1403)
{
    ASSERT_EQ(Mel_PKeyIns(voll(7, 1)), 0);
    // A missing key is reported as kKeineZeile and is not treated as success. The count afterwards
    // shows that neither call removed or added a row.
    EXPECT_EQ(Mel_PKeyUpd(voll(7, 2)), sql::kKeineZeile);
    EXPECT_EQ(Mel_PKeyDel(7, 2), sql::kKeineZeile);
    EXPECT_EQ(TestDb_Wert("SELECT count(*) FROM Nrd560Mel"), "1");
}

TEST_P(MelTest, DeleteRemovesOnlyTheKeyedRow)
{
    // The rows (8, 2) and (9, 1) each share one key part with (8, 1). The delete must match both
    // parts to leave them.
    ASSERT_EQ(Mel_PKeyIns(voll(8, 1)), 0);
    ASSERT_EQ(Mel_PKeyIns(voll(8, 2)), 0);
    ASSERT_EQ(Mel_PKeyIns(voll(9, 1)), 0);
    EXPECT_EQ(Mel_PKeyDel(8, 1), 0);
    EXPECT_EQ(TestDb_Abfrage("SELECT KeyBnr, KeyLfn FROM Nrd560Mel ORDER BY KeyBnr, KeyLfn"),
              (std::vector<std::vector<std::string>>{{"8", "2"}, {"9", "1"}}));
}

TEST_P(MelTest, FailedInsertsLeaveNoRow)
{
    ASSERT_EQ(Mel_PKeyIns(voll(10, 1)), 0);
    MelSatz doppelt = voll(10, 1);
    Text_Setzen(doppelt.KeyApl, "ANDERS");
    // A duplicate key fails even when the other columns differ.
    EXPECT_EQ(Mel_PKeyIns(doppelt), sql::kEindeutigVerletzt);

    MelSatz falsch = voll(10, 2);
    // An impossible date makes the insert fail with kTagUngueltig before any row is stored.
    Text_Setzen(falsch.KeyDat, "20050230");  // no 30 February
    EXPECT_EQ(Mel_PKeyIns(falsch), sql::kTagUngueltig);

    // Only the first row remains, and it still has its own KeyApl, so neither failed insert added
    // or changed anything.
    EXPECT_EQ(TestDb_Abfrage("SELECT KeyLfn, KeyApl FROM Nrd560Mel"),
              (std::vector<std::vector<std::string>>{{"1", "APL0000001"}}));
}

// Sums over the A07 and A06 messages of an order operation.
class MelSummeTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // Rows 4 to 6 carry large quantities that show up in a sum only if the filter on function
        // code, KeyApp or KeyApk lets them through. In row 9, nullptr makes MelGum NULL.
        const struct {
            int lfn;
            const char *obj, *apl, *apk, *app, *fcd;
            TestWert gum, fam, nam;
        } zeilen[] = {
            {1, "M_A", "P1", "A1", "10", "A07", 5.0, 1.0, 0.5},
            {2, "MPA", "P1", "A1", "10", "A07", 7.0, 2.0, 0.25},
            {3, "M__", "P2", "A1", "10", "A06", 2.0, 4.0, 1.0},
            {4, "M_A", "P1", "A1", "10", "X99", 100.0, 100.0, 100.0},
            {5, "M_A", "P1", "A1", "20", "A07", 1000.0, 1000.0, 1000.0},
            {6, "M_A", "P1", "B1", "10", "A07", 1000.0, 1000.0, 1000.0},
            {7, "M_A", "P1", "C1", "10", "A07", 5.0, 1.0, 1.0},
            {8, "M_A", "P1", "C1", "10", "A03", 7.0, 1.0, 1.0},
            {9, "M_A", "P1", "N1", "10", "A07", nullptr, 1.0, 1.0},
        };
        for (const auto& z : zeilen) {
            ASSERT_EQ(TestDb_Sql("INSERT INTO Nrd560Mel (KeyBnr, KeyLfn, ObjTyp, KeyApl, KeyApk, "
                                 "KeyApp, MelFcd, MelGum, MelFam, MelNam) "
                                 "VALUES (1, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                                 {z.lfn, z.obj, z.apl, z.apk, z.app, z.fcd, z.gum, z.fam, z.nam}),
                      0);
        }
    }

    // NzaGum and NzaAum start at 77, so a sum that is not written shows. NzaRf1, NzaMaz and NzaRf2
    // carry marker values to check which fields a sum changes.
    static NzaSatz satz(const char* apl, const char* apk, const char* app)
    {
        NzaSatz r{};
        Text_Setzen(r.NzaApl, apl);
        Text_Setzen(r.NzaApk, apk);
        Text_Setzen(r.NzaApp, app);
        r.NzaGum = r.NzaAum = 77.0;
        r.NzaRf1 = 3.5;
        r.NzaMaz = 42;
        r.NzaRf2 = 9.0;
        return r;
    }
};

TEST_P(MelSummeTest, ApkAppSummeCountsEveryWorkPlaceAndObjectType)
{
    // For A1/10, rows 1 to 3 count: NzaGum 5+7+2 = 14, NzaAum from MelFam 1+2+4 = 7, NzaRf1 from
    // MelNam 0.5+0.25+1.0 = 1.75, and NzaMaz counts 3 rows. With the NULL status, the expected
    // sums are 0 and NzaMaz is 1.
    const struct {
        const char *apk, *app;
        int32_t st;
        double gum, aum, rf1;
        int32_t maz;
    } faelle[] = {
        {"A1", "10", 0, 14.0, 7.0, 1.75, 3},   // A07 and A06 at P1 and P2; X99 left out
        {"C1", "10", 0, 5.0, 1.0, 1.0, 1},     // A03 left out
        {"A1", "30", sql::kNullOhneIndikator, 0, 0, 0, 1},  // no message: NULL sums
        {"N1", "10", sql::kNullOhneIndikator, 0, 0, 0, 1},  // NULL quantities only
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.apk) + "/" + f.app);
        // No row has work place P9, so this sum must ignore the record's NzaApl.
        NzaSatz r = satz("P9", f.apk, f.app);
        EXPECT_EQ(Mel_ApkAppSumme(r), f.st);
        EXPECT_EQ(r.NzaGum, f.gum);
        EXPECT_EQ(r.NzaAum, f.aum);
        EXPECT_EQ(r.NzaRf1, f.rf1);
        EXPECT_EQ(r.NzaMaz, f.maz);
        EXPECT_EQ(r.NzaRf2, 9.0);
        EXPECT_STREQ(r.NzaApk, f.apk);
    }
}

TEST_P(MelSummeTest, AplApkAppSummeCountsOnlyTheRecordsWorkPlace)
{
    // P1 matches rows 1 and 2 (M_A and MPA): NzaGum 5+7 = 12, NzaAum 1+2 = 3. P2 matches row 3
    // alone. P3 matches nothing, which gives the NULL status.
    const struct {
        const char *apl, *apk, *app;
        int32_t st;
        double gum, aum;
    } faelle[] = {
        {"P1", "A1", "10", 0, 12.0, 3.0},
        {"P2", "A1", "10", 0, 2.0, 4.0},
        {"P3", "A1", "10", sql::kNullOhneIndikator, 0, 0},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.apl);
        NzaSatz r = satz(f.apl, f.apk, f.app);
        EXPECT_EQ(Mel_AplApkAppSumme(r), f.st);
        EXPECT_EQ(r.NzaGum, f.gum);
        EXPECT_EQ(r.NzaAum, f.aum);
        // NzaRf1 and NzaMaz keep their values from satz both after a sum and after a failure.
        EXPECT_EQ(r.NzaRf1, 3.5);  // neither sum nor failure touches these
        EXPECT_EQ(r.NzaMaz, 42);
    }
}

LZA_BEIDE_BACKENDS(MelTest);
LZA_BEIDE_BACKENDS(MelSummeTest);

}  // namespace
