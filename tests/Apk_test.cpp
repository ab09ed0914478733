// Order headers on both backends: the key read that clears, the writers with
// their date handling and 16-bit columns, and the two-cursor family.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

#include "db/Dbstd/Apk.h"
#include "sql/Status.h"
#include "sql/Text.h"
#include "support/TestDb.h"
#include "support/TestStempel.h"

namespace {

// Name, byte offset and width of one ApkSatz member, for the raw-byte checks.
struct Feld {
    const char* name;
    std::size_t ab, breite;
};
#define FELD(f) Feld{#f, offsetof(ApkSatz, f), sizeof(ApkSatz::f)}

// NurSchluessel checks only the members listed here.
const std::vector<Feld> kFelder = {
    FELD(ApkApk), FELD(ApkBz1), FELD(ApkBz2), FELD(ApkTxt), FELD(ApkSts), FELD(ApkSis),
    FELD(ApkKun), FELD(ApkKb1), FELD(ApkKb2), FELD(ApkBgs), FELD(ApkEns), FELD(ApkAfo),
    FELD(ApkEaf), FELD(ApkTnr), FELD(ApkTb1), FELD(ApkTb2), FELD(ApkSme), FELD(ApkIme),
    FELD(ApkMee), FELD(ApkBdiDat), FELD(ApkBdiUhr), FELD(ApkEdiDat), FELD(ApkEdiUhr),
    FELD(ApkFbe), FELD(ApkKst), FELD(ApkZf1), FELD(ApkZf2), FELD(ApkZf3), FELD(ApkKnz),
    FELD(ApkSsn), FELD(ApkDna), FELD(ApkDwn), FELD(ApkSta), FELD(ApkDat), FELD(ApkErf),
    FELD(ApkAba),
};

// The record holds the key (then NULs up to the field's end) and every other
// field is NUL or 0 over its whole width.
::testing::AssertionResult NurSchluessel(const ApkSatz& r, const std::string& schluessel)
{
    // The check is over raw bytes, so a leftover 0x55 or a value from an earlier row fails it.
    const unsigned char* b = reinterpret_cast<const unsigned char*>(&r);
    for (const Feld& f : kFelder) {
        std::string erwartet(f.breite, '\0');
        // The key is expected first, then NULs: "FEHLT" fills 5 bytes of ApkApk and the rest must
        // be 0.
        if (std::string(f.name) == "ApkApk")
            erwartet.replace(0, schluessel.size(), schluessel);
        if (std::memcmp(b + f.ab, erwartet.data(), f.breite) != 0)
            return ::testing::AssertionFailure() << f.name << " is not cleared";
    }
    return ::testing::AssertionSuccess();
}

// A record with a distinct value in every field.
ApkSatz Voll(const char* apk)
{
    // ApkDat is left unset, and the date-time fields are set only so the tests can show that the
    // insert ignores them.
    ApkSatz r{};
    Text_Setzen(r.ApkApk, apk);
    Text_Setzen(r.ApkBz1, "Erste Bezeichnung");
    Text_Setzen(r.ApkBz2, "Zweite Bezeichnung");
    Text_Setzen(r.ApkTxt, "Kurztext");
    r.ApkSts = 10;
    r.ApkSis = 11;
    Text_Setzen(r.ApkKun, "K123456");
    Text_Setzen(r.ApkKb1, "Kunde eins");
    Text_Setzen(r.ApkKb2, "Kunde zwei");
    Text_Setzen(r.ApkBgs, "20240102");
    Text_Setzen(r.ApkEns, "20241231");
    r.ApkAfo = 12;
    r.ApkEaf = 13;
    Text_Setzen(r.ApkTnr, "TEIL-000000000001234");
    Text_Setzen(r.ApkTb1, "Teil eins");
    Text_Setzen(r.ApkTb2, "Teil zwei");
    r.ApkSme = 100.5;
    r.ApkIme = 42.25;
    Text_Setzen(r.ApkMee, "STK");
    Text_Setzen(r.ApkBdiDat, "20240301");
    Text_Setzen(r.ApkBdiUhr, "061530");
    Text_Setzen(r.ApkEdiDat, "20240302");
    Text_Setzen(r.ApkEdiUhr, "235959");
    Text_Setzen(r.ApkFbe, "FBE1");
    Text_Setzen(r.ApkKst, "KST1");
    Text_Setzen(r.ApkZf1, "frei 1");
    Text_Setzen(r.ApkZf2, "frei 2");
    Text_Setzen(r.ApkZf3, "frei 3");
    Text_Setzen(r.ApkKnz, "J");
    r.ApkSsn = 14;
    Text_Setzen(r.ApkDna, "DNA");
    Text_Setzen(r.ApkDwn, "DWN12345");
    r.ApkSta = 15;
    Text_Setzen(r.ApkErf, "ERF12345");
    r.ApkAba = 123456;
    return r;
}

std::string T(const char* s) { return s; }

class ApkTest : public DbTest {
protected:
    void Auftraege(std::initializer_list<const char*> keys)
    {
        // Minimal rows, with ApkTnr "T-" plus the key: "B" gets "T-B".
        for (const char* k : keys)
            ASSERT_EQ(TestDb_Sql("INSERT INTO Nrd501Apk (ApkApk, ApkTnr) VALUES (?, ?)",
                                 {k, std::string("T-") + k}),
                      0);
    }
};

TEST_P(ApkTest, FailedKeyReadKeepsTheKeyAndClearsEverythingElse)
{
    ApkSatz vorher = Voll("A1");
    ASSERT_EQ(Apk_PKeyIns(vorher), 0);
    ApkSatz r;
    // Every byte starts as 0x55. A successful read comes first, so the failing read must clear a
    // real row's values too.
    std::memset(&r, 0x55, sizeof r);
    Text_Setzen(r.ApkApk, "A1");
    ASSERT_EQ(Apk_PKeyReadk(r), 0);  // a row first: nothing of it may survive the failure
    Text_Setzen(r.ApkApk, "FEHLT");
    // Set so the check covers ApkDat: the failed read clears it, though a successful read never
    // touches it.
    Text_Setzen(r.ApkDat, "20240101120000");
    EXPECT_EQ(Apk_PKeyReadk(r), sql::kKeineZeile);
    EXPECT_TRUE(NurSchluessel(r, "FEHLT"));
}

TEST_P(ApkTest, InsertAndKeyReadRoundTrip)
{
    ApkSatz ein = Voll("A1");
    ASSERT_EQ(Apk_PKeyIns(ein), 0);
    ApkSatz r;
    std::memset(&r, 0x55, sizeof r);
    Text_Setzen(r.ApkApk, "A1");
    Text_Setzen(r.ApkDat, "unberuehrt");
    ASSERT_EQ(Apk_PKeyReadk(r), 0);
    EXPECT_EQ(T(r.ApkApk), "A1");
    EXPECT_EQ(T(r.ApkBz1), "Erste Bezeichnung");
    EXPECT_EQ(T(r.ApkBz2), "Zweite Bezeichnung");
    EXPECT_EQ(T(r.ApkTxt), "Kurztext");
    EXPECT_EQ(r.ApkSts, 10);
    EXPECT_EQ(r.ApkSis, 11);
    EXPECT_EQ(T(r.ApkKun), "K123456");
    EXPECT_EQ(T(r.ApkKb1), "Kunde eins");
    EXPECT_EQ(T(r.ApkKb2), "Kunde zwei");
    EXPECT_EQ(T(r.ApkBgs), "20240102");
    EXPECT_EQ(T(r.ApkEns), "20241231");
    EXPECT_EQ(r.ApkAfo, 12);
    EXPECT_EQ(r.ApkEaf, 13);
    EXPECT_EQ(T(r.ApkTnr), "TEIL-000000000001234");  // 20 characters, the full width
    EXPECT_EQ(T(r.ApkTb1), "Teil eins");
    EXPECT_EQ(T(r.ApkTb2), "Teil zwei");
    EXPECT_DOUBLE_EQ(r.ApkSme, 100.5);
    EXPECT_DOUBLE_EQ(r.ApkIme, 42.25);
    EXPECT_EQ(T(r.ApkMee), "STK");
    // The insert stores no begin or end date-time, whatever the record holds.
    EXPECT_EQ(T(r.ApkBdiDat), "");
    EXPECT_EQ(T(r.ApkBdiUhr), "");
    EXPECT_EQ(T(r.ApkEdiDat), "");
    EXPECT_EQ(T(r.ApkEdiUhr), "");
    // The database check confirms that both columns are NULL, not only the text fields.
    EXPECT_EQ(TestDb_Wert("SELECT count(*) FROM Nrd501Apk WHERE ApkBdi IS NULL AND ApkEdi IS NULL"),
              "1");
    EXPECT_EQ(T(r.ApkFbe), "FBE1");
    EXPECT_EQ(T(r.ApkKst), "KST1");
    EXPECT_EQ(T(r.ApkZf1), "frei 1");
    EXPECT_EQ(T(r.ApkZf2), "frei 2");
    EXPECT_EQ(T(r.ApkZf3), "frei 3");
    EXPECT_EQ(T(r.ApkKnz), "J");
    EXPECT_EQ(r.ApkSsn, 14);
    EXPECT_EQ(T(r.ApkDna), "DNA");
    EXPECT_EQ(T(r.ApkDwn), "DWN12345");
    EXPECT_EQ(r.ApkSta, 15);
    EXPECT_EQ(T(r.ApkErf), "ERF12345");
    EXPECT_EQ(r.ApkAba, 123456);
    // No read fills the time of writing, though the insert stamped the column.
    EXPECT_EQ(T(r.ApkDat), "unberuehrt");
    // The column was stamped by the insert, yet the record still holds "unberuehrt".
    EXPECT_EQ(TestDb_Wert("SELECT count(*) FROM Nrd501Apk WHERE ApkDat IS NOT NULL"), "1");
}

TEST_P(ApkTest, SixteenBitColumnsKeepTheirLow16Bits)
{
    struct Fall {
        int32_t geschrieben, gelesen;
    } faelle[] = {{40000, -25536}, {-1, -1}, {32767, 32767}, {65536, 0}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.geschrieben);
        ApkSatz r = Voll("S1");
        r.ApkSts = r.ApkSis = r.ApkAfo = r.ApkEaf = r.ApkSsn = r.ApkSta = f.geschrieben;
        ASSERT_EQ(Apk_PKeyIns(r), 0);
        ApkSatz g{};
        Text_Setzen(g.ApkApk, "S1");
        ASSERT_EQ(Apk_PKeyReadk(g), 0);
        for (int32_t v : {g.ApkSts, g.ApkSis, g.ApkAfo, g.ApkEaf, g.ApkSsn, g.ApkSta})
            EXPECT_EQ(v, f.gelesen);
        // The update passes them the same way.
        r.ApkSts = r.ApkSis = r.ApkAfo = r.ApkEaf = r.ApkSsn = r.ApkSta = f.geschrieben;
        ASSERT_EQ(Apk_PKeyUpd(r), 0);
        ASSERT_EQ(Apk_PKeyReadk(g), 0);
        for (int32_t v : {g.ApkSts, g.ApkSis, g.ApkAfo, g.ApkEaf, g.ApkSsn, g.ApkSta})
            EXPECT_EQ(v, f.gelesen);
        // Removes S1 so the next case's insert does not hit the unique key.
        ASSERT_EQ(Apk_PKeyDel("S1"), 0);
    }
}

TEST_P(ApkTest, UpdateJoinsDateAndTimeByConcatenation)
{
    ApkSatz r = Voll("A1");
    ASSERT_EQ(Apk_PKeyIns(r), 0);
    struct Fall {
        const char *dat, *uhr, *gespeichert;
    } faelle[] = {
        {"20240301", "061530", "20240301061530"},
        {"20240301", "", "20240301000000"},  // the 8 digits alone go to the 14-digit format
        {"", "", "NULL"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.dat + std::string("/") + f.uhr);
        Text_Setzen(r.ApkBdiDat, f.dat);
        Text_Setzen(r.ApkBdiUhr, f.uhr);
        Text_Setzen(r.ApkEdiDat, f.dat);
        Text_Setzen(r.ApkEdiUhr, f.uhr);
        ASSERT_EQ(Apk_PKeyUpd(r), 0);
        EXPECT_EQ(TestDb_Wert("SELECT to_char(ApkBdi, 'yyyymmddHH24MISS') FROM Nrd501Apk"),
                  f.gespeichert);
        EXPECT_EQ(TestDb_Wert("SELECT to_char(ApkEdi, 'yyyymmddHH24MISS') FROM Nrd501Apk"),
                  f.gespeichert);
    }
    ApkSatz g{};
    Text_Setzen(r.ApkBdiDat, "20240301");
    Text_Setzen(r.ApkBdiUhr, "061530");
    ASSERT_EQ(Apk_PKeyUpd(r), 0);
    Text_Setzen(g.ApkApk, "A1");
    // The key read splits the stored date-time back into ApkBdiDat and ApkBdiUhr.
    ASSERT_EQ(Apk_PKeyReadk(g), 0);
    EXPECT_EQ(T(g.ApkBdiDat), "20240301");
    EXPECT_EQ(T(g.ApkBdiUhr), "061530");
}

TEST_P(ApkTest, UpdateAndDeleteOfAMissingOrderGive1403)
{
    ApkSatz r = Voll("A1");
    ASSERT_EQ(Apk_PKeyIns(r), 0);
    // Inserting the same key again answers kEindeutigVerletzt rather than 0.
    EXPECT_EQ(Apk_PKeyIns(r), sql::kEindeutigVerletzt);
    ApkSatz fehlt = Voll("B1");
    EXPECT_EQ(Apk_PKeyUpd(fehlt), sql::kKeineZeile);
    EXPECT_EQ(Apk_PKeyDel("B1"), sql::kKeineZeile);
    EXPECT_EQ(Apk_PKeyDel("A1"), 0);
    EXPECT_EQ(TestDb_Wert("SELECT count(*) FROM Nrd501Apk"), "0");
}

// The update stamps ApkDat anew even when it writes the values the row holds;
// the row of another order keeps its stamp.
TEST_P(ApkTest, UpdateStampsTheTimeOfWriting)
{
    ASSERT_EQ(Apk_PKeyIns(Voll("A1")), 0);
    ASSERT_EQ(Apk_PKeyIns(Voll("A2")), 0);
    Stempel_Alt("Nrd501Apk", "ApkDat");
    ASSERT_EQ(Apk_PKeyUpd(Voll("A2")), 0);
    // Only A2 was updated, so A1 keeps its old stamp.
    EXPECT_EQ(Stempel_Frisch("Nrd501Apk", "ApkDat", "ApkApk"),
              (std::vector<std::string>{"alt", "frisch"}));
}

std::vector<std::string> Lesen(int32_t richtung, ApkSatz& r, int32_t& ende)
{
    std::vector<std::string> keys;
    // The final status stays in ende, so the caller can tell a clean end (kKeineZeile) from an
    // error.
    while ((ende = Apk_VonBis_Read(r, richtung)) == 0)
        keys.push_back(r.ApkApk);
    return keys;
}

TEST_P(ApkTest, VonBisExcludesBothBounds)
{
    Auftraege({"A", "B", "C", "D"});
    struct Fall {
        const char *von, *bis;
        std::vector<std::string> auf, ab;
    } faelle[] = {
        {"A", "C", {"B"}, {"B"}},
        {"A", "A", {}, {}},
        {"C", "A", {}, {}},
        {"", "Z", {}, {}},  // an empty bound binds as NULL: no row
        {"0", "Z", {"A", "B", "C", "D"}, {"D", "C", "B", "A"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.von) + ".." + f.bis);
        // Direction 1 reads ascending and 2 descending. Both bounds are excluded, so "A".."C"
        // gives only B.
        for (int32_t richtung : {1, 2}) {
            ASSERT_EQ(Apk_VonBis_Open(f.von, f.bis, richtung), 0);
            ApkSatz r = Voll("X");
            int32_t ende = 0;
            std::vector<std::string> keys = Lesen(richtung, r, ende);
            EXPECT_EQ(keys, richtung == 1 ? f.auf : f.ab);
            EXPECT_EQ(ende, sql::kKeineZeile);
            EXPECT_EQ(Apk_VonBis_Close(richtung), 0);
        }
    }
}

TEST_P(ApkTest, CursorEndLeavesTheRecordAsItWas)
{
    Auftraege({"B"});
    ASSERT_EQ(Apk_VonBis_Open("A", "C", 1), 0);
    ApkSatz r;
    ASSERT_EQ(Apk_VonBis_Read(r, 1), 0);
    EXPECT_EQ(T(r.ApkTnr), "T-B");
    ApkSatz vorher;
    std::memcpy(&vorher, &r, sizeof r);
    // The end-of-rows read must not touch a single byte of the record.
    EXPECT_EQ(Apk_VonBis_Read(r, 1), sql::kKeineZeile);
    EXPECT_EQ(std::memcmp(&r, &vorher, sizeof r), 0);
    EXPECT_EQ(Apk_VonBis_Close(1), 0);
    EXPECT_EQ(Apk_VonBis_Close(1), sql::kCursorUngueltig);
    // Cursor 2 was never opened, so a read on it is invalid.
    EXPECT_EQ(Apk_VonBis_Read(r, 2), sql::kCursorUngueltig);
}

TEST_P(ApkTest, BothCursorsOpenAtOnceAndReadAlternately)
{
    Auftraege({"A", "B", "C"});
    ASSERT_EQ(Apk_VonBis_Open("0", "Z", 1), 0);
    ASSERT_EQ(Apk_VonBis_Open("0", "Z", 2), 0);
    ApkSatz r;
    std::vector<std::string> gelesen;
    for (int i = 0; i < 3; ++i) {
        for (int32_t richtung : {1, 2}) {
            ASSERT_EQ(Apk_VonBis_Read(r, richtung), 0);
            gelesen.push_back(r.ApkApk);
        }
    }
    // Each cursor keeps its own position: ascending gives A, B, C and descending gives C, B, A,
    // taken in turns.
    EXPECT_EQ(gelesen, (std::vector<std::string>{"A", "C", "B", "B", "C", "A"}));
    EXPECT_EQ(Apk_VonBis_Close(1), 0);
    // Closing cursor 1 leaves cursor 2, which has read all three rows, at its end.
    EXPECT_EQ(Apk_VonBis_Read(r, 2), sql::kKeineZeile);
    EXPECT_EQ(Apk_VonBis_Close(2), 0);
}

TEST_P(ApkTest, OtherDirectionsRunNothingAndAnswerTheStandingStatus)
{
    Auftraege({"A", "B"});
    ASSERT_EQ(Apk_VonBis_Open("0", "Z", 1), 0);
    ApkSatz r;
    ASSERT_EQ(Apk_VonBis_Read(r, 1), 0);  // the module's last fetched row: A
    // A successful statement that fetches nothing: the status stands at 0.
    ApkSatz b = Voll("B");
    // The update fetches nothing, leaves status 0, and fills the bind buffers with B's values.
    ASSERT_EQ(Apk_PKeyUpd(b), 0);
    ApkSatz d3;
    std::memset(&d3, 0, sizeof d3);
    // Direction 3 opens nothing and answers the standing status, here 0.
    EXPECT_EQ(Apk_VonBis_Open("0", "Z", 3), 0);
    EXPECT_EQ(Apk_VonBis_Read(d3, 3), 0);
    // The texts are the buffers as the update left them, B's values; the
    // numbers those of the module's last fetched row, A.
    EXPECT_EQ(T(d3.ApkApk), "B");
    EXPECT_EQ(T(d3.ApkTnr), T(b.ApkTnr));
    EXPECT_EQ(T(d3.ApkDwn), T(b.ApkDwn));
    EXPECT_EQ(T(d3.ApkDna), T(b.ApkDna));
    EXPECT_EQ(Apk_VonBis_Close(3), 0);
    // Cursor 1 went on untouched by the direction-3 steps.
    ASSERT_EQ(Apk_VonBis_Read(r, 1), 0);
    EXPECT_EQ(T(r.ApkApk), "B");
    EXPECT_EQ(Apk_VonBis_Close(1), 0);

    // After a statement that failed the standing status is its status, and
    // the record stays as it was.
    ApkSatz fehlt{};
    Text_Setzen(fehlt.ApkApk, "FEHLT");
    ASSERT_EQ(Apk_PKeyReadk(fehlt), sql::kKeineZeile);
    ApkSatz vorher;
    std::memcpy(&vorher, &d3, sizeof d3);
    // The failed key read set the standing status to 1403, so direction 0 returns it and copies
    // nothing. Close(-1) does the same.
    EXPECT_EQ(Apk_VonBis_Read(d3, 0), sql::kKeineZeile);
    EXPECT_EQ(std::memcmp(&d3, &vorher, sizeof d3), 0);
    EXPECT_EQ(Apk_VonBis_Close(-1), sql::kKeineZeile);
    // 16-bit direction: 65537 is 1.
    EXPECT_EQ(Apk_VonBis_Open("0", "Z", 65537), 0);
    EXPECT_EQ(Apk_VonBis_Close(1), 0);
}

TEST_P(ApkTest, EachCursorKeepsTheBoundsItWasOpenedWith)
{
    Auftraege({"A", "B", "C"});
    ASSERT_EQ(Apk_VonBis_Open("A", "C", 1), 0);
    // The second open and a key read put other values into the same buffers.
    ASSERT_EQ(Apk_VonBis_Open("0", "Z", 2), 0);
    ApkSatz r{};
    Text_Setzen(r.ApkApk, "C");
    ASSERT_EQ(Apk_PKeyReadk(r), 0);
    ASSERT_EQ(Apk_VonBis_Read(r, 1), 0);
    EXPECT_EQ(T(r.ApkApk), "B");
    // With both bounds excluded, B is the only row cursor 1 can deliver.
    EXPECT_EQ(Apk_VonBis_Read(r, 1), sql::kKeineZeile);
    ASSERT_EQ(Apk_VonBis_Read(r, 2), 0);
    EXPECT_EQ(T(r.ApkApk), "C");
    EXPECT_EQ(Apk_VonBis_Close(1), 0);
    EXPECT_EQ(Apk_VonBis_Close(2), 0);
}

// TEST_P cases run only once this instantiation exists.
LZA_BEIDE_BACKENDS(ApkTest);

}  // namespace
