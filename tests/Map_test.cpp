// Table Nrd565Map on both backends: the writes and the read by the five-column
// key, the joined date and time both DATE columns receive, what a failed read
// leaves, the five cursors' rows and orders, malformed dates and texts that
// are cut or carry quotes.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "db/DbMel/Map.h"
#include "sql/Status.h"
#include "sql/Text.h"
#include "support/TestDb.h"
#include "support/TestStempel.h"
#include "support/TestSatzBild.h"

namespace {

MapSatz schluessel(const char* obj, const char* apl, const char* apk, const char* app,
                   const char* pnr)
{
    MapSatz r{};
    Text_Setzen(r.MapObj, obj);
    Text_Setzen(r.MapApl, apl);
    Text_Setzen(r.MapApk, apk);
    Text_Setzen(r.MapApp, app);
    Text_Setzen(r.MapPnr, pnr);
    return r;
}

// A row with every field set, each text to a value of its own.
MapSatz voll(const char* obj, const char* apl, const char* apk, const char* app, const char* pnr,
             const char* mdt = "20240310", const char* mzt = "081530", int32_t bnr = 17)
{
    MapSatz r = schluessel(obj, apl, apk, app, pnr);
    r.MapBnr = bnr;
    char* sts[16] = {r.Map00E, r.Map00R, r.Map00A, r.Map00U, r.Map00S, r.Map006,
                     r.Map007, r.Map008, r.Map009, r.Map010, r.Map011, r.Map012,
                     r.Map013, r.Map014, r.Map015, r.Map016};
    for (int i = 0; i < 16; ++i)
        sts[i][0] = static_cast<char>('a' + i);
    Text_Setzen(r.MapMdt, mdt);
    Text_Setzen(r.MapMzt, mzt);
    Text_Setzen(r.MapErf, "ERFASS01");
    Text_Setzen(r.MapSts, "S");
    Text_Setzen(r.MapUbg, "UBG45");
    Text_Setzen(r.MapTnr, "TEIL-000000000000020");
    return r;
}

// The stored rows in key order: the five keys, the number, both DATE columns
// in full and whether MapDat was stamped within the last day.
std::vector<std::string> tabelle()
{
    return TestDb_Zeilen(
        "SELECT MapObj, MapApl, MapApk, MapApp, MapPnr, MapBnr, "
        "to_char(MapMdt, 'yyyymmddHH24MISS'), to_char(MapMzt, 'yyyymmddHH24MISS'), "
        "CASE WHEN MapDat > add_days(sysdate(), -1) AND MapDat <= sysdate() THEN 'frisch' "
        "ELSE 'alt' END FROM Nrd565Map ORDER BY MapObj, MapApl, MapApk, MapApp, MapPnr");
}

using Lesen = std::function<int32_t(MapSatz&)>;

// Every row a cursor delivers as "obj apl apk app pnr mdt mzt", and the end.
std::vector<std::string> alle(int32_t offen, const Lesen& lesen, int32_t (*schliessen)())
{
    std::vector<std::string> z;
    EXPECT_EQ(offen, 0);
    MapSatz r{};
    int32_t st;
    while ((st = lesen(r)) == sql::kOk && z.size() < 50)
        z.push_back(std::string(r.MapObj) + " " + r.MapApl + " " + r.MapApk + " " + r.MapApp +
                    " " + r.MapPnr + " " + r.MapMdt + " " + r.MapMzt);
    EXPECT_EQ(st, sql::kKeineZeile);
    EXPECT_EQ(schliessen(), 0);
    return z;
}

class MapTest : public DbTest {};

TEST_P(MapTest, InsertReadUpdateDeleteByKey)
{
    const MapSatz a = voll("MPA", "APL4567890", "APK456789012", "APP45", "PNR45678");
    ASSERT_EQ(Map_PKeyIns(a), 0);
    EXPECT_EQ(Map_PKeyIns(a), sql::kEindeutigVerletzt);
    EXPECT_EQ(tabelle(), (std::vector<std::string>{
                             "MPA APL4567890 APK456789012 APP45 PNR45678 17 20240310081530 "
                             "20240310081530 frisch"}));

    // The read fills every field but MapDat.
    MapSatz r = schluessel("MPA", "APL4567890", "APK456789012", "APP45", "PNR45678");
    Text_Setzen(r.MapDat, "bleibt");
    ASSERT_EQ(Map_PKeyReadk(r), 0);
    MapSatz erwartet = a;
    Text_Setzen(erwartet.MapDat, "bleibt");
    EXPECT_EQ(Bild(r), Bild(erwartet));

    // The update rewrites every column of the row of its key.
    MapSatz b = voll("MPA", "APL4567890", "APK456789012", "APP45", "PNR45678", "20251231",
                     "235959", -4);
    Text_Setzen(b.Map016, "Z");
    Text_Setzen(b.MapErf, "NEU");
    Text_Setzen(b.MapSts, "");
    Text_Setzen(b.MapTnr, "T2");
    ASSERT_EQ(Map_PKeyUpd(b), 0);
    r = schluessel("MPA", "APL4567890", "APK456789012", "APP45", "PNR45678");
    ASSERT_EQ(Map_PKeyReadk(r), 0);
    EXPECT_EQ(Bild(r), Bild(b));
    EXPECT_EQ(tabelle()[0], "MPA APL4567890 APK456789012 APP45 PNR45678 -4 20251231235959 "
                            "20251231235959 frisch");

    ASSERT_EQ(Map_PKeyDel(b), 0);
    EXPECT_EQ(tabelle().size(), 0u);
    EXPECT_EQ(Map_PKeyDel(b), sql::kKeineZeile);
}

// The update stamps MapDat anew even when it writes the values the row holds;
// the row of another key keeps its stamp.
TEST_P(MapTest, UpdateStampsTheTimeOfWriting)
{
    MapSatz a = voll("M_A", "A", "K", "P", "00000000");
    MapSatz b = voll("M_A", "B", "K", "P", "00000000");
    ASSERT_EQ(Map_PKeyIns(a), 0);
    ASSERT_EQ(Map_PKeyIns(b), 0);
    Stempel_Alt("Nrd565Map", "MapDat");
    ASSERT_EQ(Map_PKeyUpd(b), 0);
    EXPECT_EQ(Stempel_Frisch("Nrd565Map", "MapDat", "MapApl"),
              (std::vector<std::string>{"alt", "frisch"}));
}

// A key that differs from the stored row in any one of its five fields
// reads, updates and deletes nothing; a failed read sets MapBnr to 0 and
// leaves every other field as it was.
TEST_P(MapTest, EveryKeyFieldCountsAndAFailedReadZeroesOnlyTheNumber)
{
    ASSERT_EQ(Map_PKeyIns(voll("M_A", "A", "K", "P", "00000000")), 0);
    const auto vorher = tabelle();
    const struct {
        const char* feld;
        MapSatz r;
    } faelle[] = {
        {"MapObj", voll("MPA", "A", "K", "P", "00000000", "20990101", "000000", 5)},
        {"MapApl", voll("M_A", "B", "K", "P", "00000000", "20990101", "000000", 5)},
        {"MapApk", voll("M_A", "A", "L", "P", "00000000", "20990101", "000000", 5)},
        {"MapApp", voll("M_A", "A", "K", "Q", "00000000", "20990101", "000000", 5)},
        {"MapPnr", voll("M_A", "A", "K", "P", "00000001", "20990101", "000000", 5)},
    };
    for (const auto& f : faelle) {
        MapSatz r = f.r;
        Text_Setzen(r.MapDat, "vorher");
        MapSatz erwartet = r;
        erwartet.MapBnr = 0;
        EXPECT_EQ(Map_PKeyReadk(r), sql::kKeineZeile) << f.feld;
        EXPECT_EQ(Bild(r), Bild(erwartet)) << f.feld;
        EXPECT_EQ(Map_PKeyUpd(f.r), sql::kKeineZeile) << f.feld;
        EXPECT_EQ(Map_PKeyDel(f.r), sql::kKeineZeile) << f.feld;
    }
    EXPECT_EQ(tabelle(), vorher);

    // Map_FetchCopy with any status but 0 does the same.
    MapSatz r = voll("X", "Y", "Z", "W", "V");
    MapSatz erwartet = r;
    erwartet.MapBnr = 0;
    Map_FetchCopy(r, -1);
    EXPECT_EQ(Bild(r), Bild(erwartet));
}

// Both DATE columns receive the date and time joined with "%8s%6s": a short
// time is preceded by blanks, which the conversion skips.
TEST_P(MapTest, DateAndTimeAreJoinedIntoBothColumns)
{
    const struct {
        const char *mdt, *mzt, *gespeichert, *gelesenDat, *gelesenUhr;
    } faelle[] = {
        {"20240310", "081530", "20240310081530", "20240310", "081530"},
        {"20240310", "0705", "20240310070500", "20240310", "070500"},  // "20240310  0705"
        {"20240310", "", "20240310000000", "20240310", "000000"},
        {"", "", "NULL", "", ""},  // fourteen blanks: no date
    };
    int n = 0;
    for (const auto& f : faelle) {
        const std::string pnr = "P" + std::to_string(++n);
        ASSERT_EQ(Map_PKeyIns(voll("MPA", "A", "K", "P", pnr.c_str(), f.mdt, f.mzt)), 0) << f.mzt;
        EXPECT_EQ(TestDb_Wert("SELECT to_char(MapMdt, 'yyyymmddHH24MISS') || '/' || "
                              "to_char(MapMzt, 'yyyymmddHH24MISS') FROM Nrd565Map WHERE MapPnr = ?",
                              {pnr}),
                  f.gespeichert == std::string("NULL") ? "NULL"
                                                       : std::string(f.gespeichert) + "/" + f.gespeichert)
            << f.mzt;
        MapSatz r = schluessel("MPA", "A", "K", "P", pnr.c_str());
        Text_Setzen(r.MapMdt, "alt");
        Text_Setzen(r.MapMzt, "alt");
        ASSERT_EQ(Map_PKeyReadk(r), 0);
        EXPECT_STREQ(r.MapMdt, f.gelesenDat);
        EXPECT_STREQ(r.MapMzt, f.gelesenUhr);
    }

    // A read takes the date from MapMdt and the time from MapMzt.
    ASSERT_EQ(TestDb_Sql("UPDATE Nrd565Map SET MapMdt = to_date('20200101111111', "
                         "'yyyymmddHH24MISS'), MapMzt = to_date('20300303222222', "
                         "'yyyymmddHH24MISS') WHERE MapPnr = 'P1'"),
              0);
    MapSatz r = schluessel("MPA", "A", "K", "P", "P1");
    ASSERT_EQ(Map_PKeyReadk(r), 0);
    EXPECT_EQ(std::string(r.MapMdt) + r.MapMzt, "20200101222222");
}

TEST_P(MapTest, MalformedDatesStoreNothing)
{
    ASSERT_EQ(Map_PKeyIns(voll("MPA", "A", "K", "P", "P1")), 0);
    const auto vorher = tabelle();
    const struct {
        const char *mdt, *mzt;
        int32_t status;
    } faelle[] = {
        {"2024x310", "081530", sql::kKeineZiffer},
        {"20241310", "081530", sql::kMonatUngueltig},
        {"20240230", "081530", sql::kTagUngueltig},
        {"20240310", "246000", sql::kStundeUngueltig},
        {"20240310", "08:15", sql::kKeineZiffer},
        {"20240310", "12345x", sql::kFormatEndetVorText},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(Map_PKeyIns(voll("MPA", "A", "K", "P", "P2", f.mdt, f.mzt)), f.status)
            << f.mdt << " " << f.mzt;
        EXPECT_EQ(Map_PKeyUpd(voll("MPA", "A", "K", "P", "P1", f.mdt, f.mzt, 99)), f.status)
            << f.mdt << " " << f.mzt;
    }
    EXPECT_EQ(tabelle(), vorher);
}

TEST_P(MapTest, TextsAreCutToTheirWidthsAndBoundAsValues)
{
    // Fields without terminator travel cut to their buffers' widths.
    MapSatz r = voll("MPA", "", "", "", "");
    std::fill(std::begin(r.MapApl), std::end(r.MapApl), 'L');
    std::fill(std::begin(r.MapApk), std::end(r.MapApk), 'K');
    std::fill(std::begin(r.MapApp), std::end(r.MapApp), 'G');
    std::fill(std::begin(r.MapPnr), std::end(r.MapPnr), 'N');
    std::fill(std::begin(r.MapTnr), std::end(r.MapTnr), 'T');
    std::fill(std::begin(r.MapErf), std::end(r.MapErf), 'E');
    ASSERT_EQ(Map_PKeyIns(r), 0);
    EXPECT_EQ(TestDb_Abfrage("SELECT MapApl, MapApk, MapApp, MapPnr, MapTnr, MapErf FROM Nrd565Map"),
              (std::vector<std::vector<std::string>>{{std::string(10, 'L'), std::string(12, 'K'),
                                                      std::string(5, 'G'), std::string(8, 'N'),
                                                      std::string(20, 'T'), std::string(8, 'E')}}));

    const char* boese = "x');--";
    MapSatz q = voll("MPA", "a'b", "' OR '1'='1", "'", boese);
    ASSERT_EQ(Map_PKeyIns(q), 0);
    MapSatz g = schluessel("MPA", "a'b", "' OR '1'='1", "'", boese);
    ASSERT_EQ(Map_PKeyReadk(g), 0);
    EXPECT_EQ(Bild(g), Bild(q));
    EXPECT_EQ(alle(Map_MPA_Open("a'b", "' OR '1'='1", "'"), Map_MPA_Read, Map_MPA_Close),
              (std::vector<std::string>{"MPA a'b ' OR '1'='1 ' x');-- 20240310 081530"}));
}

// SQLite declares no widths, so a stored text can be longer than its field:
// it arrives cut, and the fields after it keep their own values. (The
// declared widths of PostgreSQL keep such texts out.)
TEST(MapSqliteTest, LongStoredTextsArriveCut)
{
    ASSERT_EQ(TestDb_Frisch(Backend::SQLite), "");
    ASSERT_EQ(TestDb_Sql("INSERT INTO Nrd565Map (MapBnr, MapObj, MapPnr, MapApl, MapApk, MapApp, "
                         "Map00E, MapErf, MapSts, MapUbg, MapTnr) VALUES (1, 'MPA', 'P1', "
                         "'APL45678901', 'APK4567890123', 'APP456', 'EE', 'ERFASS012', 'SS', "
                         "'UBG456', 'TEIL-00000000000002122')"),
              0);
    ASSERT_EQ(Map_MPA_Pnr_Open("P1"), 0);
    MapSatz r{};
    ASSERT_EQ(Map_MPA_Pnr_Read(r), 0);
    EXPECT_STREQ(r.MapPnr, "P1");
    EXPECT_STREQ(r.MapApl, "APL4567890");
    EXPECT_STREQ(r.MapApk, "APK456789012");
    EXPECT_STREQ(r.MapApp, "APP45");
    EXPECT_STREQ(r.Map00E, "E");
    EXPECT_STREQ(r.Map00R, "");
    EXPECT_STREQ(r.MapErf, "ERFASS01");
    EXPECT_STREQ(r.MapSts, "S");
    EXPECT_STREQ(r.MapUbg, "UBG45");
    EXPECT_STREQ(r.MapTnr, "TEIL-000000000000021");
    EXPECT_EQ(Map_MPA_Pnr_Read(r), sql::kKeineZeile);
    EXPECT_EQ(Map_MPA_Pnr_Close(), 0);
}

// The five cursors over one fixture: which rows each takes, in which order.
TEST_P(MapTest, CursorsDeliverTheirRowsInTheirOrder)
{
    const struct {
        const char *obj, *apl, *apk, *app, *pnr, *mdt, *mzt;
    } zeilen[] = {
        {"MPA", "A1", "K2", "P1", "P1", "20240310", "090000"},
        {"MPA", "A1", "K1", "P2", "P1", "20240310", "080000"},
        {"MPA", "A1", "K1", "P1", "P2", "20240309", "230000"},
        {"MPA", "A1", "K1", "P1", "P1", "20240311", "000000"},
        {"MPA", "A2", "K1", "P1", "P1", "20240310", "083000"},
        {"MPA", "A3", "K9", "P9", "P1", "", ""},  // no date: last
        {"MPA", "A0", "K0", "P0", "P1", "20240310", "083000"},  // same time as A2
        {"M_A", "A1", "K2", "P1", "", "20240101", "000000"},
        {"M_A", "A1", "K1", "P2", "", "20240101", "000000"},
        {"M_A", "A1", "K1", "P1", "X", "20240101", "000000"},
        {"M_A", "A1", "K1", "P1", "", "20240101", "000000"},
        {"M_A", "A2", "K1", "P1", "", "20240101", "000000"},
        {"M__", "A1", "", "", "", "20240102", "000000"},
        {"M__", "A1", "K", "", "", "20240102", "000000"},
        {"M__", "A2", "", "", "", "20240102", "000000"},
    };
    for (const auto& z : zeilen) {
        // The key columns are NOT NULL: an empty key text is stored as a blank.
        auto k = [](const char* t) { return *t ? t : " "; };
        ASSERT_EQ(Map_PKeyIns(voll(z.obj, z.apl, k(z.apk), k(z.app), k(z.pnr), z.mdt, z.mzt)), 0)
            << z.obj << z.apl << z.apk << z.app << z.pnr;
    }

    EXPECT_EQ(alle(Map_ObjApl_Open("MPA", "A1"), Map_ObjApl_Read, Map_ObjApl_Close),
              (std::vector<std::string>{
                  "MPA A1 K1 P1 P1 20240311 000000", "MPA A1 K1 P2 P1 20240310 080000",
                  "MPA A1 K2 P1 P1 20240310 090000", "MPA A1 K1 P1 P2 20240309 230000"}));
    EXPECT_EQ(alle(Map_MPA_Open("A1", "K1", "P1"), Map_MPA_Read, Map_MPA_Close),
              (std::vector<std::string>{"MPA A1 K1 P1 P1 20240311 000000",
                                        "MPA A1 K1 P1 P2 20240309 230000"}));
    EXPECT_EQ(alle(Map_MA_Open("A1"), Map_MA_Read, Map_MA_Close),
              (std::vector<std::string>{
                  "M_A A1 K1 P1   20240101 000000", "M_A A1 K1 P1 X 20240101 000000",
                  "M_A A1 K1 P2   20240101 000000", "M_A A1 K2 P1   20240101 000000"}));
    EXPECT_EQ(alle(Map_MPA_Pnr_Open("P1"), Map_MPA_Pnr_Read, Map_MPA_Pnr_Close),
              (std::vector<std::string>{
                  "MPA A1 K1 P2 P1 20240310 080000", "MPA A0 K0 P0 P1 20240310 083000",
                  "MPA A2 K1 P1 P1 20240310 083000", "MPA A1 K2 P1 P1 20240310 090000",
                  "MPA A1 K1 P1 P1 20240311 000000", "MPA A3 K9 P9 P1  "}));
    // "M_A" sorts before "M__" ('A' before '_'), each type's rows together.
    EXPECT_EQ(alle(Map_Apl_Open("A1"), Map_Apl_Read, Map_Apl_Close),
              (std::vector<std::string>{
                  "M_A A1 K1 P1   20240101 000000", "M_A A1 K1 P1 X 20240101 000000",
                  "M_A A1 K1 P2   20240101 000000", "M_A A1 K2 P1   20240101 000000",
                  "M__ A1       20240102 000000", "M__ A1 K     20240102 000000"}));
    EXPECT_EQ(alle(Map_ObjApl_Open("M__", "A9"), Map_ObjApl_Read, Map_ObjApl_Close),
              std::vector<std::string>{});
}

// The read that ends a cursor leaves the last row with MapBnr 0; a cursor
// keeps delivering its rows while each is deleted by a committing write.
TEST_P(MapTest, CursorEndAndDeletesUnderTheCursor)
{
    for (const char* pnr : {"P1", "P2", "P3"})
        ASSERT_EQ(Map_PKeyIns(voll("MPA", "A", "K", "P", pnr)), 0);
    ASSERT_EQ(Map_MPA_Open("A", "K", "P"), 0);
    MapSatz r{};
    std::vector<std::string> geliefert;
    while (Map_MPA_Read(r) == sql::kOk && geliefert.size() < 5) {
        geliefert.push_back(r.MapPnr);
        ASSERT_EQ(Map_PKeyDel(r), 0);
    }
    EXPECT_EQ(geliefert, (std::vector<std::string>{"P1", "P2", "P3"}));
    MapSatz erwartet = voll("MPA", "A", "K", "P", "P3");
    erwartet.MapBnr = 0;
    EXPECT_EQ(Bild(r), Bild(erwartet));
    EXPECT_EQ(Map_MPA_Close(), 0);
    EXPECT_EQ(tabelle().size(), 0u);
}

LZA_BEIDE_BACKENDS(MapTest);

}  // namespace
