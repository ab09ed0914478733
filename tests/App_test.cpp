// Order operations on both backends: the copy routine that fills or clears,
// the writers, the count, and the range, two-cursor and Zf2 cursors.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

#include "db/Dbstd/Apk.h"
#include "db/Dbstd/App.h"
#include "sql/Status.h"
#include "sql/Text.h"
#include "support/TestDb.h"

namespace {

// One field of AppSatz: its name, byte offset and size, and whether it is an array and so compared
// as text.
struct Feld {
    const char* name;
    std::size_t ab, breite;
    bool text;
};
// The text flag is true for any array field, so every char[N] field compares as a string in
// Gleich.
#define FELD(f) \
    Feld{#f, offsetof(AppSatz, f), sizeof(AppSatz::f), std::is_array_v<decltype(AppSatz::f)>}

// Every field of AppSatz, AppDat included, so NurSchluessel also requires a cleared record to
// carry an empty time stamp.
const std::vector<Feld> kFelder = {
    FELD(AppApk),    FELD(AppApp),    FELD(AppVaf),    FELD(AppNaf),    FELD(AppBz1),
    FELD(AppBz2),    FELD(AppTxt),    FELD(AppSts),    FELD(AppSis),    FELD(AppBdiDat),
    FELD(AppBdiUhr), FELD(AppBdsDat), FELD(AppBdsUhr), FELD(AppSbdDat), FELD(AppSbdUhr),
    FELD(AppEdiDat), FELD(AppEdiUhr), FELD(AppEdsDat), FELD(AppEdsUhr), FELD(AppSedDat),
    FELD(AppSedUhr), FELD(AppRadDat), FELD(AppRadUhr), FELD(AppRedDat), FELD(AppRedUhr),
    FELD(AppAgs),    FELD(AppAbs),    FELD(AppAes),    FELD(AppSme),    FELD(AppIme),
    FELD(AppAme),    FELD(AppMee),    FELD(AppSza),    FELD(AppStr),    FELD(AppSte),
    FELD(AppIta),    FELD(AppItr),    FELD(AppIte),    FELD(AppApg),    FELD(AppApl),
    FELD(AppKt1),    FELD(AppKz1),    FELD(AppKt2),    FELD(AppKz2),    FELD(AppKt3),
    FELD(AppKz3),    FELD(AppKt4),    FELD(AppKz4),    FELD(AppFbe),    FELD(AppKst),
    FELD(AppZf1),    FELD(AppZf2),    FELD(AppZf3),    FELD(AppKnz),    FELD(AppDna),
    FELD(AppDwn),    FELD(AppSsn),    FELD(AppSta),    FELD(AppDat),    FELD(AppErf),
};

// The record holds the key (each part followed by NULs up to its field's
// end) and every other field is NUL or 0 over its whole width.
::testing::AssertionResult NurSchluessel(const AppSatz& r, const std::string& apk,
                                         const std::string& app)
{
    const unsigned char* b = reinterpret_cast<const unsigned char*>(&r);
    for (const Feld& f : kFelder) {
        // Example: apk "A" expects 'A' followed by NULs up to AppApk's width; any byte left from
        // 0x55 filler fails the check.
        std::string erwartet(f.breite, '\0');
        if (std::string(f.name) == "AppApk")
            erwartet.replace(0, apk.size(), apk);
        if (std::string(f.name) == "AppApp")
            erwartet.replace(0, app.size(), app);
        if (std::memcmp(b + f.ab, erwartet.data(), f.breite) != 0)
            return ::testing::AssertionFailure() << f.name << " is not as expected";
    }
    return ::testing::AssertionSuccess();
}

// Every field of a equals that of b: texts up to their terminator, numbers
// bit for bit.
::testing::AssertionResult Gleich(const AppSatz& a, const AppSatz& b)
{
    const char* x = reinterpret_cast<const char*>(&a);
    const char* y = reinterpret_cast<const char*>(&b);
    for (const Feld& f : kFelder) {
        // strncmp stops at the first NUL, so bytes after the terminator are ignored; numbers are
        // compared byte for byte, so doubles of equal value but different bits would differ.
        bool gleich = f.text ? ::strncmp(x + f.ab, y + f.ab, f.breite) == 0
                             : std::memcmp(x + f.ab, y + f.ab, f.breite) == 0;
        if (!gleich)
            return ::testing::AssertionFailure() << f.name << " differs";
    }
    return ::testing::AssertionSuccess();
}

// Turns a field into std::string so it can be compared and concatenated.
std::string T(const char* s) { return s; }

// A record with a distinct value in every field.
AppSatz Voll(const char* apk, const char* app)
{
    // Value-initialized, so every field not set below is zero.
    AppSatz r{};
    Text_Setzen(r.AppApk, apk);
    Text_Setzen(r.AppApp, app);
    Text_Setzen(r.AppVaf, "VAF01");
    Text_Setzen(r.AppNaf, "NAF01");
    Text_Setzen(r.AppBz1, "Drehen");
    Text_Setzen(r.AppBz2, "Aussenkontur");
    Text_Setzen(r.AppTxt, "Text");
    r.AppSts = 5;
    r.AppSis = 6;
    // The seventh pair has a date without a time and the eighth is empty in both parts;
    // InsertAndKeyReadRoundTrip expects midnight for the first and NULL for the second.
    const char* daten[8][2] = {{"20240301", "061530"}, {"20240302", "070000"},
                               {"20240303", "080102"}, {"20240304", "235959"},
                               {"20240305", "000001"}, {"20240306", "120000"},
                               {"20240307", ""},       {"", ""}};
    // Each date field is char[9] and each time field char[7], eight or six digits plus the
    // terminator; the pointer arrays let one loop set the eight pairs in order.
    char(*dat[8])[9] = {&r.AppBdiDat, &r.AppBdsDat, &r.AppSbdDat, &r.AppEdiDat,
                        &r.AppEdsDat, &r.AppSedDat, &r.AppRadDat, &r.AppRedDat};
    char(*uhr[8])[7] = {&r.AppBdiUhr, &r.AppBdsUhr, &r.AppSbdUhr, &r.AppEdiUhr,
                        &r.AppEdsUhr, &r.AppSedUhr, &r.AppRadUhr, &r.AppRedUhr};
    for (int i = 0; i < 8; ++i) {
        Text_Setzen(*dat[i], daten[i][0]);
        Text_Setzen(*uhr[i], daten[i][1]);
    }
    r.AppAgs = 1;
    r.AppAbs = 2;
    r.AppAes = 3;
    r.AppSme = 10.5;
    r.AppIme = 11.5;
    r.AppAme = 12.5;
    Text_Setzen(r.AppMee, "STK");
    r.AppSza = 1.25;
    r.AppStr = 2.25;
    r.AppSte = 3.25;
    r.AppIta = 4.25;
    r.AppItr = 5.25;
    r.AppIte = 6.25;
    Text_Setzen(r.AppApg, "GRUPPE0001");
    Text_Setzen(r.AppApl, "PLATZ00001");
    Text_Setzen(r.AppKt1, "Kennzeichen 1");
    Text_Setzen(r.AppKz1, "K1");
    Text_Setzen(r.AppKt2, "Kennzeichen 2");
    Text_Setzen(r.AppKz2, "K2");
    Text_Setzen(r.AppKt3, "Kennzeichen 3");
    Text_Setzen(r.AppKz3, "K3");
    Text_Setzen(r.AppKt4, "Kennzeichen 4");
    Text_Setzen(r.AppKz4, "K4");
    Text_Setzen(r.AppFbe, "FBE");
    Text_Setzen(r.AppKst, "KST");
    Text_Setzen(r.AppZf1, "frei 1");
    Text_Setzen(r.AppZf2, "frei 2");
    Text_Setzen(r.AppZf3, "frei 3");
    Text_Setzen(r.AppKnz, "N");
    Text_Setzen(r.AppDna, "DNA");
    Text_Setzen(r.AppDwn, "DWN");
    r.AppSsn = 7;
    r.AppSta = 8;
    // AppDat is left empty; the database stamps it on insert.
    Text_Setzen(r.AppErf, "ERF");
    return r;
}

// sts is a TestWert so that nullptr can bind NULL for the one row without a status.
struct Zeile {
    const char *apk, *app;
    TestWert sts;
};

// The rows of the range tests: AppSts NULL at A/00025, -25536 at B/00010.
const Zeile kZeilen[] = {
    {"A", "00005", 0},  {"A", "00010", 0},  {"A", "00020", 10},  {"A", "00025", nullptr},
    {"A", "00030", 5},  {"A", "00040", 0},  {"AA", "00001", 0},  {"AA", "00002", 0},
    {"B", "00005", 0},  {"B", "00010", -25536}, {"B", "00020", 0},
};

class AppTest : public DbTest {
protected:
    void Zeilen()
    {
        // AppBz1 gets "apk/app", the text Schluessel builds, so a read row can be recognized by
        // it; AppZf2 is "klein" for operations below "00020" and "gross" otherwise, giving 6 and 5
        // rows.
        for (const Zeile& z : kZeilen)
            ASSERT_EQ(TestDb_Sql("INSERT INTO Nrd504App (AppApk, AppApp, AppSts, AppBz1, AppZf2) "
                                 "VALUES (?, ?, ?, ?, ?)",
                                 {z.apk, z.app, z.sts, std::string(z.apk) + "/" + z.app,
                                  std::string(z.app) < "00020" ? "klein" : "gross"}),
                      0);
    }
};

// Same format as AppBz1 in the rows from Zeilen.
std::string Schluessel(const AppSatz& r) { return T(r.AppApk) + "/" + r.AppApp; }

TEST_P(AppTest, InsertAndKeyReadRoundTrip)
{
    AppSatz ein = Voll("ORDER0000001", "00010");
    ASSERT_EQ(App_PKeyIns(ein), 0);
    AppSatz r;
    std::memset(&r, 0x55, sizeof r);
    Text_Setzen(r.AppApk, "ORDER0000001");
    Text_Setzen(r.AppApp, "00010");
    ASSERT_EQ(App_PKeyReadk(r), 0);
    // The time of writing is read: the database's stamp of the insert.
    EXPECT_EQ(T(r.AppDat),
              TestDb_Wert("SELECT to_char(AppDat, 'yyyymmddHH24MISS') FROM Nrd504App"));
    // Fourteen digits: the date-time as yyyymmddHH24MISS.
    EXPECT_EQ(std::strlen(r.AppDat), 14u);
    // A date with an empty time is midnight; an empty pair stays NULL.
    AppSatz erwartet = ein;
    Text_Setzen(erwartet.AppRadUhr, "000000");
    // AppDat comes from the database, so the expected record takes it from the read.
    Text_Setzen(erwartet.AppDat, r.AppDat);
    EXPECT_TRUE(Gleich(r, erwartet));
    // AppRad and AppRed are single date-time columns, which the record splits into date and time
    // fields.
    EXPECT_EQ(TestDb_Wert("SELECT to_char(AppRad, 'yyyymmddHH24MISS') || '|' || "
                          "coalesce(to_char(AppRed, 'yyyymmdd'), 'NULL') FROM Nrd504App"),
              "20240307000000|NULL");
}

TEST_P(AppTest, FailedKeyReadKeepsTheKeyAndClearsEverythingElse)
{
    AppSatz ein = Voll("A", "00010");
    ASSERT_EQ(App_PKeyIns(ein), 0);
    AppSatz r;
    std::memset(&r, 0x55, sizeof r);
    Text_Setzen(r.AppApk, "A");
    Text_Setzen(r.AppApp, "00010");
    ASSERT_EQ(App_PKeyReadk(r), 0);  // a row first: nothing of it may survive the failure
    Text_Setzen(r.AppApp, "00020");
    EXPECT_EQ(App_PKeyReadk(r), sql::kKeineZeile);
    EXPECT_TRUE(NurSchluessel(r, "A", "00020"));
}

TEST_P(AppTest, SixteenBitColumnsKeepTheirLow16Bits)
{
    AppSatz r = Voll("A", "00010");
    // 40000 does not fit in 16 bits; the low 16 bits read back signed as 40000 - 65536 = -25536.
    r.AppSts = r.AppSis = r.AppSsn = r.AppSta = 40000;
    ASSERT_EQ(App_PKeyIns(r), 0);
    AppSatz g{};
    Text_Setzen(g.AppApk, "A");
    Text_Setzen(g.AppApp, "00010");
    ASSERT_EQ(App_PKeyReadk(g), 0);
    for (int32_t v : {g.AppSts, g.AppSis, g.AppSsn, g.AppSta})
        EXPECT_EQ(v, -25536);
    // -1 has all 16 low bits set and so survives; r keeps its key, so the update hits the inserted
    // row.
    r.AppSts = r.AppSis = r.AppSsn = r.AppSta = -1;
    ASSERT_EQ(App_PKeyUpd(r), 0);
    // g still holds the key from the first read.
    ASSERT_EQ(App_PKeyReadk(g), 0);
    for (int32_t v : {g.AppSts, g.AppSis, g.AppSsn, g.AppSta})
        EXPECT_EQ(v, -1);
}

TEST_P(AppTest, UpdateByKeyStampsTheTimeOfWriting)
{
    AppSatz r = Voll("A", "00010");
    ASSERT_EQ(App_PKeyIns(r), 0);
    // An old stamp in place, so the check against vorher can pass only if the update writes a new
    // one.
    ASSERT_EQ(TestDb_Sql("UPDATE Nrd504App SET AppDat = to_date('20000101000000', "
                         "'yyyymmddHH24MISS')"),
              0);
    std::string vorher = TestDb_Wert("SELECT to_char(sysdate(), 'yyyymmddHH24MISS')");
    Text_Setzen(r.AppBz1, "geaendert");
    // An emptied time with its date still set reads back as midnight.
    Text_Setzen(r.AppBdiUhr, "");
    // AppRed was NULL after the insert; it now gets a full date-time.
    Text_Setzen(r.AppRedDat, "20991231");
    Text_Setzen(r.AppRedUhr, "235958");
    ASSERT_EQ(App_PKeyUpd(r), 0);
    AppSatz g{};
    Text_Setzen(g.AppApk, "A");
    Text_Setzen(g.AppApp, "00010");
    ASSERT_EQ(App_PKeyReadk(g), 0);
    EXPECT_EQ(T(g.AppBz1), "geaendert");
    EXPECT_EQ(T(g.AppBdiDat) + g.AppBdiUhr, "20240301000000");
    EXPECT_EQ(T(g.AppRedDat) + g.AppRedUhr, "20991231235958");
    EXPECT_GE(T(g.AppDat), vorher);

    // A/00020 was never inserted.
    AppSatz fehlt = Voll("A", "00020");
    EXPECT_EQ(App_PKeyUpd(fehlt), sql::kKeineZeile);
    EXPECT_EQ(App_PKeyDel(fehlt), sql::kKeineZeile);
    EXPECT_EQ(App_PKeyDel(r), 0);
    EXPECT_EQ(TestDb_Wert("SELECT count(*) FROM Nrd504App"), "0");
}

std::vector<std::string> LeseSts(AppSatz& r, int32_t& ende)
{
    std::vector<std::string> keys;
    // ende keeps the status that stopped the loop, so the caller can check that it is kKeineZeile
    // and not another failure.
    while ((ende = App_VonBisSts_Read(r)) == 0)
        keys.push_back(Schluessel(r));
    return keys;
}

// Rows run from (apkVon, appVon) to (apkBis, appBis), both included, in key order, less those
// whose AppSts equals the status; A/00025 with its NULL status is in no result, and "AA" sorts
// between "A" and "B".
TEST_P(AppTest, VonBisStsDeliversTheInclusiveRangeWithoutTheStatus)
{
    Zeilen();
    // First case traced: A/00010 (status 0) comes, A/00020 has status 10 and is dropped, A/00025
    // has NULL and is dropped, A/00030 (status 5) comes.
    struct Fall {
        const char *apkVon, *appVon, *apkBis, *appBis;
        int32_t sts;
        std::vector<std::string> keys;
    } faelle[] = {
        {"A", "00010", "A", "00030", 10, {"A/00010", "A/00030"}},
        {"A", "00020", "B", "00010", 10,
         {"A/00030", "A/00040", "AA/00001", "AA/00002", "B/00005", "B/00010"}},
        // 40000 travels as -25536: B/00010 is left out, A/00020 comes in.
        {"A", "00020", "B", "00010", 40000,
         {"A/00020", "A/00030", "A/00040", "AA/00001", "AA/00002", "B/00005"}},
        {"A", "00010", "A", "00010", 10, {"A/00010"}},
        {"B", "00010", "A", "00020", 10, {}},
        {"A", "00030", "A", "00020", 99, {}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.apkVon) + "/" + f.appVon + ".." + f.apkBis + "/" + f.appBis);
        ASSERT_EQ(App_VonBisSts_Open(f.apkVon, f.appVon, f.apkBis, f.appBis, f.sts), 0);
        AppSatz r{};
        int32_t ende = 0;
        EXPECT_EQ(LeseSts(r, ende), f.keys);
        EXPECT_EQ(ende, sql::kKeineZeile);
        EXPECT_EQ(App_VonBisSts_Close(), 0);
    }
}

TEST_P(AppTest, CursorEndClearsTheRecordLeavingTheKeyOfTheBuffers)
{
    Zeilen();
    ASSERT_EQ(App_VonBisSts_Open("A", "00010", "A", "00010", 10), 0);
    AppSatz r;
    // The 0x55 filler shows that the end of the cursor rewrites every byte of the record.
    std::memset(&r, 0x55, sizeof r);
    ASSERT_EQ(App_VonBisSts_Read(r), 0);
    EXPECT_EQ(T(r.AppBz1), "A/00010");
    EXPECT_EQ(App_VonBisSts_Read(r), sql::kKeineZeile);
    // After the end only the key of the last row, A/00010, remains; everything else is cleared.
    EXPECT_TRUE(NurSchluessel(r, "A", "00010"));

    // The order buffer serves the order headers too: after their key read the
    // cleared record carries that order.
    ASSERT_EQ(App_VonBisSts_Open("A", "00010", "A", "00010", 10), 0);
    ASSERT_EQ(App_VonBisSts_Read(r), 0);
    ApkSatz apk{};
    Text_Setzen(apk.ApkApk, "ANDERE");
    // The failed header read puts ANDERE into the order key of the shared buffer, which the
    // cursor's end then writes with operation 00010.
    EXPECT_EQ(Apk_PKeyReadk(apk), sql::kKeineZeile);
    EXPECT_EQ(App_VonBisSts_Read(r), sql::kKeineZeile);
    EXPECT_TRUE(NurSchluessel(r, "ANDERE", "00010"));
    EXPECT_EQ(App_VonBisSts_Close(), 0);
    // Closing a second time reports kCursorUngueltig.
    EXPECT_EQ(App_VonBisSts_Close(), sql::kCursorUngueltig);
}

// Reads the cursor of the given direction to its end; each direction has its own cursor.
std::vector<std::string> LeseVonBis(int32_t richtung)
{
    std::vector<std::string> keys;
    AppSatz r{};
    while (App_VonBis_Read(r, richtung) == 0)
        keys.push_back(Schluessel(r));
    return keys;
}

// Direction 1 returns pairs strictly between the bounds in ascending key order; direction 2
// returns only orders strictly between the order bounds, ascending by order and descending by
// operation; in the second case that is AA alone, as the only order above "A" and below "B".
TEST_P(AppTest, VonBisAscendingBetweenPairsDescendingBetweenOrders)
{
    Zeilen();
    struct Fall {
        const char *apkVon, *appVon, *apkBis, *appBis;
        std::vector<std::string> auf, ab;
    } faelle[] = {
        {"A", "00010", "A", "00030", {"A/00020", "A/00025"}, {}},
        {"A", "00020", "B", "00010",
         {"A/00025", "A/00030", "A/00040", "AA/00001", "AA/00002", "B/00005"},
         {"AA/00002", "AA/00001"}},
        // An empty operation bound binds as NULL, which the order bounds
        // make irrelevant here.
        {"0", "", "Z", "",
         {"A/00005", "A/00010", "A/00020", "A/00025", "A/00030", "A/00040", "AA/00001",
          "AA/00002", "B/00005", "B/00010", "B/00020"},
         {"A/00040", "A/00030", "A/00025", "A/00020", "A/00010", "A/00005", "AA/00002",
          "AA/00001", "B/00020", "B/00010", "B/00005"}},
        {"A", "00005", "B", "00020",
         {"A/00010", "A/00020", "A/00025", "A/00030", "A/00040", "AA/00001", "AA/00002",
          "B/00005", "B/00010"},
         {"AA/00002", "AA/00001"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.apkVon) + "/" + f.appVon + ".." + f.apkBis + "/" + f.appBis);
        // Each direction is opened, read and closed on its own.
        for (int32_t richtung : {1, 2}) {
            ASSERT_EQ(App_VonBis_Open(f.apkVon, f.appVon, f.apkBis, f.appBis, richtung), 0);
            EXPECT_EQ(LeseVonBis(richtung), richtung == 1 ? f.auf : f.ab) << richtung;
            EXPECT_EQ(App_VonBis_Close(richtung), 0);
        }
    }
}

// Four cursors are open at once; each read advances only its own cursor, as the interleaved result
// shows.
TEST_P(AppTest, TheFourCursorsAreIndependent)
{
    Zeilen();
    ASSERT_EQ(App_VonBisSts_Open("A", "00000", "A", "99999", 10), 0);
    ASSERT_EQ(App_VonBis_Open("A", "00005", "A", "00040", 1), 0);
    ASSERT_EQ(App_VonBis_Open("0", "", "Z", "", 2), 0);
    ASSERT_EQ(App_Zf2_Open("gross"), 0);
    AppSatz r{};
    std::vector<std::string> gelesen;
    for (int i = 0; i < 2; ++i) {
        ASSERT_EQ(App_VonBisSts_Read(r), 0);
        gelesen.push_back(Schluessel(r));
        ASSERT_EQ(App_VonBis_Read(r, 1), 0);
        gelesen.push_back(Schluessel(r));
        ASSERT_EQ(App_VonBis_Read(r, 2), 0);
        gelesen.push_back(Schluessel(r));
        ASSERT_EQ(App_Zf2_Read(r), 0);
        gelesen.push_back(Schluessel(r));
    }
    // Per round: the status cursor skips A/00020 (status 10) and the NULL A/00025, direction 1
    // starts after A/00005, direction 2 starts at the top of order A, and the Zf2 cursor returns
    // the "gross" rows in key order.
    EXPECT_EQ(gelesen, (std::vector<std::string>{"A/00005", "A/00010", "A/00040", "A/00020",
                                                 "A/00010", "A/00020", "A/00030", "A/00025"}));
    EXPECT_EQ(App_VonBisSts_Close(), 0);
    EXPECT_EQ(App_VonBis_Close(1), 0);
    EXPECT_EQ(App_VonBis_Close(2), 0);
    EXPECT_EQ(App_Zf2_Close(), 0);
}

TEST_P(AppTest, OtherDirectionsRunNothingAndCopyTheModulesLastRow)
{
    Zeilen();
    AppSatz gelesen{};
    Text_Setzen(gelesen.AppApk, "A");
    Text_Setzen(gelesen.AppApp, "00030");
    // This key read leaves A/00030 as the module's last row.
    ASSERT_EQ(App_PKeyReadk(gelesen), 0);
    AppSatz r;
    std::memset(&r, 0x55, sizeof r);
    // Direction 3 reports 0 on open and on read, and the read copies that last row into r.
    EXPECT_EQ(App_VonBis_Open("0", "", "Z", "", 3), 0);
    EXPECT_EQ(App_VonBis_Read(r, 3), 0);
    EXPECT_TRUE(Gleich(r, gelesen));
    EXPECT_EQ(App_VonBis_Close(3), 0);
    // Direction 3 opened nothing.
    EXPECT_EQ(App_VonBis_Read(r, 1), sql::kCursorUngueltig);

    // After a failed statement the standing status goes to the copy routine:
    // the record is cleared around the key of the buffers.
    AppSatz fehlt{};
    Text_Setzen(fehlt.AppApk, "B");
    Text_Setzen(fehlt.AppApp, "99999");
    // Leaves the standing status at kKeineZeile and the key B/99999 in the buffers.
    ASSERT_EQ(App_PKeyReadk(fehlt), sql::kKeineZeile);
    std::memset(&r, 0x55, sizeof r);
    // Direction 0 runs no statement; it returns the standing status and clears r down to that key.
    EXPECT_EQ(App_VonBis_Read(r, 0), sql::kKeineZeile);
    EXPECT_TRUE(NurSchluessel(r, "B", "99999"));
    // Closing an unknown direction also returns the standing status, not 0.
    EXPECT_EQ(App_VonBis_Close(7), sql::kKeineZeile);
}

TEST_P(AppTest, Zf2CursorAndCount)
{
    Zeilen();
    ASSERT_EQ(App_Zf2_Open("klein"), 0);
    AppSatz r{};
    std::vector<std::string> keys;
    // Rows come in key order, with the AA rows between A and B.
    while (App_Zf2_Read(r) == 0)
        keys.push_back(Schluessel(r));
    EXPECT_EQ(keys, (std::vector<std::string>{"A/00005", "A/00010", "AA/00001", "AA/00002",
                                              "B/00005", "B/00010"}));
    // The end leaves the record as it was: the last row.
    EXPECT_EQ(T(r.AppBz1), "B/00010");
    // B/00010 was inserted with status -25536.
    EXPECT_EQ(r.AppSts, -25536);
    EXPECT_EQ(App_Zf2_Close(), 0);

    struct Fall {
        const char* wert;
        int32_t anzahl;
    } faelle[] = {{"klein", 6}, {"gross", 5}, {"keiner", 0}, {"", 0}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.wert);
        // Preset to -7 so that a call which leaves anzahl unwritten fails the check.
        int32_t anzahl = -7;
        EXPECT_EQ(App_Count(f.wert, anzahl), 0);
        EXPECT_EQ(anzahl, f.anzahl);
    }
}

// Instantiates the AppTest cases for both backends.
LZA_BEIDE_BACKENDS(AppTest);

}  // namespace
