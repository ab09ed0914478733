// Markers (Nrd563Mrk) on both backends: the cursor's order and the items it
// copies, the key read, the six-column key of read, update and delete, the
// group delete of "LZM" markers, insert and count.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "db/DbMel/Mrk.h"
#include "sql/Status.h"
#include "sql/Text.h"
#include "support/TestDb.h"

namespace {

// Renders all ten fields of a marker in one line, so two records compare as one string and a
// failed comparison prints every field; the tests use it to prove that a read left a record as it
// was.
std::string bild(const MrkSatz& r)
{
    return std::string("Kng=") + r.MrkKng + " Apl=" + r.MrkApl + " Apk=" + r.MrkApk +
           " App=" + r.MrkApp + " Pnr=" + r.MrkPnr + " Bnr=" + std::to_string(r.MrkBnr) +
           " Obj=" + r.MrkObj + " Mdt=" + r.MrkMdt + " Dat=" + r.MrkDat + " Esb=" + r.MrkEsb;
}

// Builds a marker from its six key fields and the optional time, object type and MrkEsb; MrkDat
// stays as the zero-initialisation leaves it.
MrkSatz satz(const char* kng, const char* apl, const char* apk, const char* app, const char* pnr,
             int32_t bnr, const char* mdt = "", const char* obj = "", const char* esb = "")
{
    MrkSatz r{};
    Text_Setzen(r.MrkKng, kng);
    Text_Setzen(r.MrkApl, apl);
    Text_Setzen(r.MrkApk, apk);
    Text_Setzen(r.MrkApp, app);
    Text_Setzen(r.MrkPnr, pnr);
    r.MrkBnr = bnr;
    Text_Setzen(r.MrkMdt, mdt);
    Text_Setzen(r.MrkObj, obj);
    Text_Setzen(r.MrkEsb, esb);
    return r;
}

// An empty text is stored as NULL, as the module stores it.
TestWert wert(const char* t)
{
    return *t ? TestWert(t) : TestWert();
}

// A stored marker, every column from the record (MrkEsb too, which the
// insert of the module leaves out); MrkDat a fixed old time.
void ablegen(const MrkSatz& r)
{
    // MrkObj, MrkMdt and MrkEsb go through wert, so a marker built with an empty time is stored
    // with a NULL MrkMdt. MrkDat is pinned to 2000-01-01, so a later check can tell whether the
    // module stamped it. The ASSERT leaves only this helper on failure, not the calling test.
    ASSERT_EQ(TestDb_Sql("INSERT INTO Nrd563Mrk (MrkKng, MrkApl, MrkApk, MrkApp, MrkPnr, MrkBnr, "
                         "MrkObj, MrkMdt, MrkDat, MrkEsb) VALUES (?, ?, ?, ?, ?, ?, ?, "
                         "to_date(?, 'yyyymmddHH24MISS'), to_date('20000101000000', "
                         "'yyyymmddHH24MISS'), ?)",
                         {r.MrkKng, r.MrkApl, r.MrkApk, r.MrkApp, r.MrkPnr, r.MrkBnr, wert(r.MrkObj),
                          wert(r.MrkMdt), wert(r.MrkEsb)}),
              0)
        << bild(r);
}

// The stored markers in key order, every column as text.
std::vector<std::vector<std::string>> tabelle()
{
    // Sorting on the six key columns makes the result independent of storage order; a NULL column
    // comes back as the text NULL, as the insert test expects.
    return TestDb_Abfrage(
        "SELECT MrkKng, MrkApl, MrkApk, MrkApp, MrkPnr, MrkBnr, MrkObj, "
        "to_char(MrkMdt, 'yyyymmddHH24MISS'), to_char(MrkDat, 'yyyymmddHH24MISS'), MrkEsb "
        "FROM Nrd563Mrk ORDER BY MrkKng, MrkApl, MrkApk, MrkApp, MrkPnr, MrkBnr");
}

class MrkTest : public DbTest {};

// Only LZA rows come back, sorted by work place, order and operation, then by marker time, then by
// person and number. A2 comes last although its time is the earliest, because the work place sorts
// first; the row without a time ends the A1 K P group.
TEST_P(MrkTest, KngDeliversByObjectThenMarkerTime)
{
    ablegen(satz("LZA", "A2", "K", "P", "P1", 1, "20200101000000"));
    ablegen(satz("LZA", "A1", "K", "P", "P1", 1, "20240310100000"));
    ablegen(satz("LZA", "A1", "K", "P", "P1", 2, "20240310080000"));
    ablegen(satz("LZA", "A1", "L", "P", "P1", 1, "20210101000000"));
    ablegen(satz("LZA", "A1", "K", "Q", "P1", 1, "20220101000000"));
    // Equal in work place, order, operation and time: by person and number.
    ablegen(satz("LZA", "A1", "K", "P", "P9", 1, "20240310090000"));
    ablegen(satz("LZA", "A1", "K", "P", "P0", 5, "20240310090000"));
    ablegen(satz("LZA", "A1", "K", "P", "P0", 3, "20240310090000"));
    ablegen(satz("LZA", "A1", "K", "P", "P2", 7, ""));  // no time: last of its object
    ablegen(satz("LZM", "A1", "K", "P", "P1", 1, "20240310070000"));

    ASSERT_EQ(Mrk_Kng_Open("LZA"), 0);
    std::vector<std::string> geliefert;
    MrkSatz r{};
    int32_t st;
    // The cap of 20 rows stops a cursor that never reports its end.
    while ((st = Mrk_Kng_Read(r)) == sql::kOk && geliefert.size() < 20)
        geliefert.push_back(std::string(r.MrkApl) + " " + r.MrkApk + " " + r.MrkApp + " " +
                            r.MrkPnr + " " + std::to_string(r.MrkBnr) + " " + r.MrkMdt);
    EXPECT_EQ(st, sql::kKeineZeile);
    EXPECT_EQ(geliefert, (std::vector<std::string>{
                             "A1 K P P1 2 20240310080000", "A1 K P P0 3 20240310090000",
                             "A1 K P P0 5 20240310090000", "A1 K P P9 1 20240310090000",
                             "A1 K P P1 1 20240310100000", "A1 K P P2 7 ", "A1 K Q P1 1 20220101000000",
                             "A1 L P P1 1 20210101000000", "A2 K P P1 1 20200101000000"}));
    EXPECT_EQ(Mrk_Kng_Close(), 0);
}

// The row fills every text column with a distinct value, so a field copied into the wrong member
// shows up in the comparison.
TEST_P(MrkTest, KngCopiesNineItemsAndPKeyReadkEight)
{
    ablegen(satz("LZA", "APL4567890", "APK456789012", "APP45", "00000000", 4, "20240310081530",
                 "M_A", "ESB45678"));

    // The cursor fills every field but MrkDat.
    ASSERT_EQ(Mrk_Kng_Open("LZA"), 0);
    // Empty key fields and a marker text in MrkDat show which fields the read writes.
    MrkSatz r = satz("", "", "", "", "", 0);
    Text_Setzen(r.MrkDat, "bleibt");
    ASSERT_EQ(Mrk_Kng_Read(r), 0);
    EXPECT_EQ(bild(r), "Kng=LZA Apl=APL4567890 Apk=APK456789012 App=APP45 Pnr=00000000 Bnr=4 "
                       "Obj=M_A Mdt=20240310081530 Dat=bleibt Esb=ESB45678");
    const std::string zuletzt = bild(r);
    // The read past the last row returns kKeineZeile and must leave the record exactly as the last
    // row filled it.
    EXPECT_EQ(Mrk_Kng_Read(r), sql::kKeineZeile);
    EXPECT_EQ(bild(r), zuletzt) << "the end of the rows copies nothing";
    EXPECT_EQ(Mrk_Kng_Close(), 0);

    // The key read fills time and object type and leaves MrkEsb and MrkDat.
    MrkSatz k = satz("LZA", "APL4567890", "APK456789012", "APP45", "00000000", 4, "", "", "caller");
    Text_Setzen(k.MrkDat, "bleibt");
    ASSERT_EQ(Mrk_PKeyReadk(k), 0);
    EXPECT_EQ(bild(k), "Kng=LZA Apl=APL4567890 Apk=APK456789012 App=APP45 Pnr=00000000 Bnr=4 "
                       "Obj=M_A Mdt=20240310081530 Dat=bleibt Esb=caller");
}

// A kind that has no rows yields kKeineZeile on the first read without touching the record; once
// the cursor is closed, a read returns kCursorUngueltig.
TEST_P(MrkTest, KngOfAKindWithoutRows)
{
    ablegen(satz("LZM", "A", "K", "P", "P1", 1, "20240310070000"));
    ASSERT_EQ(Mrk_Kng_Open("LZA"), 0);
    MrkSatz r = satz("X", "Y", "Z", "W", "V", 9, "20000101000000", "OBJ", "ESB");
    const std::string vorher = bild(r);
    EXPECT_EQ(Mrk_Kng_Read(r), sql::kKeineZeile);
    EXPECT_EQ(bild(r), vorher);
    EXPECT_EQ(Mrk_Kng_Close(), 0);
    EXPECT_EQ(Mrk_Kng_Read(r), sql::kCursorUngueltig);
}

// A key that differs from the stored row in any one of its six fields
// reads, updates and deletes nothing.
TEST_P(MrkTest, EveryKeyFieldCounts)
{
    // Each case below differs from this row in exactly one key field, so a hit would mean that
    // field is ignored by the key.
    const MrkSatz gespeichert = satz("LZA", "A", "K", "P", "00000000", 1, "20240310080000", "M_A");
    ablegen(gespeichert);
    const auto vorher = tabelle();

    const struct {
        const char* feld;
        MrkSatz r;
    } faelle[] = {
        {"MrkKng", satz("LZM", "A", "K", "P", "00000000", 1)},
        {"MrkApl", satz("LZA", "B", "K", "P", "00000000", 1)},
        {"MrkApk", satz("LZA", "A", "L", "P", "00000000", 1)},
        {"MrkApp", satz("LZA", "A", "K", "Q", "00000000", 1)},
        {"MrkPnr", satz("LZA", "A", "K", "P", "00000001", 1)},
        {"MrkBnr", satz("LZA", "A", "K", "P", "00000000", 2)},
    };
    for (const auto& f : faelle) {
        MrkSatz r = f.r;
        // A far-off time makes a wrongly matched update visible in tabelle, and a wrongly matched
        // key read would overwrite it, which the next check catches.
        Text_Setzen(r.MrkMdt, "20991231235959");
        const std::string vorLesen = bild(r);
        EXPECT_EQ(Mrk_PKeyReadk(r), sql::kKeineZeile) << f.feld;
        EXPECT_EQ(bild(r), vorLesen) << f.feld;
        EXPECT_EQ(Mrk_PKeyUpd(r), sql::kKeineZeile) << f.feld;
        EXPECT_EQ(Mrk_PKeyDel(r), sql::kKeineZeile) << f.feld;
    }
    // An unchanged table proves that no update or delete matched, not merely that each call
    // returned kKeineZeile.
    EXPECT_EQ(tabelle(), vorher);

    // The exact key still finds and deletes the row, so the misses above came from the one changed
    // field alone.
    MrkSatz r = satz("LZA", "A", "K", "P", "00000000", 1);
    ASSERT_EQ(Mrk_PKeyReadk(r), 0);
    ASSERT_EQ(Mrk_PKeyDel(r), 0);
    EXPECT_EQ(tabelle().size(), 0u);
}

// Only LZM rows of work place A with a marker time from the start of 2024-03-10 onwards go; AB
// stays, so the work place is matched whole and not as a prefix.
TEST_P(MrkTest, Del_AplLzmFromADayOn)
{
    const struct {
        const char *kng, *apl, *mdt;
        bool bleibt;
    } zeilen[] = {
        {"LZM", "A", "20240309235959", true},   // the day before
        {"LZM", "A", "20240310000000", false},  // the day, at any hour
        {"LZM", "A", "20240310235959", false},
        {"LZM", "A", "20250101120000", false},  // later days
        {"LZM", "B", "20240310120000", true},   // another work place
        {"LZA", "A", "20240310120000", true},   // another kind
        {"LZM", "AB", "20240310120000", true},
    };
    // Numbers 1 to 7 follow the table order, so ORDER BY MrkBnr lists the survivors in the order
    // of the expected list.
    int32_t bnr = 0;
    for (const auto& z : zeilen)
        ablegen(satz(z.kng, z.apl, "K", "P", "00000000", ++bnr, z.mdt));
    // Whatever the order, operation, person and number.
    ablegen(satz("LZM", "A", "L", "Q", "P7", 99, "20240311000000"));

    ASSERT_EQ(Mrk_Del_AplLzm("A", "20240310"), 0);
    std::vector<std::string> erwartet, bleiben;
    for (const auto& z : zeilen)
        if (z.bleibt)
            erwartet.push_back(std::string(z.kng) + " " + z.apl + " " + z.mdt);
    for (const auto& z : TestDb_Abfrage("SELECT MrkKng, MrkApl, to_char(MrkMdt, 'yyyymmddHH24MISS') "
                                        "FROM Nrd563Mrk ORDER BY MrkBnr"))
        bleiben.push_back(z[0] + " " + z[1] + " " + z[2]);
    EXPECT_EQ(bleiben, erwartet);
    // With nothing left to delete, the second call returns kKeineZeile and not 0.
    EXPECT_EQ(Mrk_Del_AplLzm("A", "20240310"), sql::kKeineZeile);
}

// Row 1 is updated with a new time, another object type and another MrkEsb; only the time and
// MrkDat change, and row 2, which differs only in its number, stays as stored.
TEST_P(MrkTest, PKeyUpdSetsTheMarkerTimeAndTheTimeOfWritingOnly)
{
    ablegen(satz("LZA", "A", "K", "P", "00000000", 1, "20240310080000", "M_A", "ESB"));
    ablegen(satz("LZA", "A", "K", "P", "00000000", 2, "20240310080000", "M_A", "ESB"));
    MrkSatz r = satz("LZA", "A", "K", "P", "00000000", 1, "20240311091500", "MPA", "ANDERER");
    ASSERT_EQ(Mrk_PKeyUpd(r), 0);
    auto t = tabelle();
    ASSERT_EQ(t.size(), 2u);
    // Columns 6 to 9 are MrkObj, MrkMdt, MrkDat and MrkEsb, in the order tabelle selects them.
    EXPECT_EQ(t[0][6], "M_A");
    EXPECT_EQ(t[0][7], "20240311091500");
    EXPECT_NE(t[0][8], "20000101000000") << "MrkDat is stamped";
    EXPECT_EQ(t[0][9], "ESB");
    EXPECT_EQ(t[1], (std::vector<std::string>{"LZA", "A", "K", "P", "00000000", "2", "M_A",
                                              "20240310080000", "20000101000000", "ESB"}));
}

TEST_P(MrkTest, PKeyInsStoresTheListedColumns)
{
    // A negative number is stored as given; each text is at full width, so the concatenated key
    // shows any cut-off or padding.
    MrkSatz r = satz("LZA", "APL4567890", "APK456789012", "APP45", "PNR45678", -3, "20240310081530",
                     "M_A", "ESB");
    ASSERT_EQ(Mrk_PKeyIns(r), 0);
    auto t = tabelle();
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0][0] + t[0][1] + t[0][2] + t[0][3] + t[0][4] + " " + t[0][5] + " " + t[0][6] + " " +
                  t[0][7],
              "LZAAPL4567890APK456789012APP45PNR45678 -3 M_A 20240310081530");
    EXPECT_NE(t[0][8], "NULL") << "MrkDat is stamped";
    EXPECT_EQ(t[0][9], "NULL") << "the insert names no MrkEsb";
    // A second insert of the same six-field key returns kEindeutigVerletzt.
    EXPECT_EQ(Mrk_PKeyIns(r), sql::kEindeutigVerletzt);

    // The key read returns the time and object type the insert stored.
    MrkSatz g = satz("LZA", "APL4567890", "APK456789012", "APP45", "PNR45678", -3);
    ASSERT_EQ(Mrk_PKeyReadk(g), 0);
    EXPECT_STREQ(g.MrkMdt, "20240310081530");
    EXPECT_STREQ(g.MrkObj, "M_A");
}

// With no rows the count is 0 and overwrites the 99; afterwards each kind counts only its own
// rows, 3 LZA and 1 LZM.
TEST_P(MrkTest, CountByKind)
{
    int32_t n = 99;
    ASSERT_EQ(Mrk_Count("LZA", n), 0);
    EXPECT_EQ(n, 0);
    for (int32_t bnr : {1, 2, 3})
        ablegen(satz("LZA", "A", "K", "P", "00000000", bnr, "20240310080000"));
    ablegen(satz("LZM", "A", "K", "P", "00000000", 1, "20240310080000"));
    ASSERT_EQ(Mrk_Count("LZA", n), 0);
    EXPECT_EQ(n, 3);
    ASSERT_EQ(Mrk_Count("LZM", n), 0);
    EXPECT_EQ(n, 1);
}

LZA_BEIDE_BACKENDS(MrkTest);

}  // namespace
