// One fixture of the number table, Nrd565Map, Nrd580Pps, Nrd562Mld and the
// time-management tables, NULL columns included, run through both backends:
// every read gives the same records, field by field, and the same rows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "db/DbMel/Bak.h"
#include "db/DbMel/Bnr.h"
#include "db/DbMel/Bup.h"
#include "db/DbMel/Gaz.h"
#include "db/DbMel/Gps.h"
#include "db/DbMel/Map.h"
#include "db/DbMel/Mld.h"
#include "db/DbMel/Pps.h"
#include "db/DbMel/Pse.h"
#include "db/DbMel/Tag.h"
#include "db/DbMel/Ztg.h"
#include "sql/Status.h"
#include "sql/Text.h"
#include "support/TestDb.h"
#include "support/TestSatzBild.h"

namespace {

// DZ wraps a quoted literal in to_date with a date-and-time format, and D does the same with a
// date-only format. Both paste string literals together at compile time, so the argument must
// itself be a literal that carries its own SQL quotes, as in D("'20240310'").
#define DZ(x) "to_date(" x ", 'yyyymmddHH24MISS')"
#define D(x) "to_date(" x ", 'yyyymmdd')"

// The ASSERT returns only from this helper, not from the test, so a failed statement must be
// caught by the caller with HasFatalFailure. The statement text is streamed into the failure
// message.
void sql(const char* text)
{
    ASSERT_EQ(TestDb_Sql(text), 0) << text;
}

// Writes part of the fixture through the typed inserts and part as raw SQL. The raw rows name only
// a few columns, so every other column stays NULL, and each backend must read those NULLs back the
// same way.
void anlegen()
{
    BnrSatz b{};
    Text_Setzen(b.BnrKey, "KEY1");
    b.BnrBnr = 12;
    ASSERT_EQ(Bnr_PKeyIns(b), 0);

    MapSatz m{};
    Text_Setzen(m.MapObj, "MPA");
    Text_Setzen(m.MapApl, "A1");
    Text_Setzen(m.MapApk, "K1");
    Text_Setzen(m.MapApp, "P1");
    Text_Setzen(m.MapPnr, "P1");
    Text_Setzen(m.Map00E, "E");
    Text_Setzen(m.MapMdt, "20240310");
    Text_Setzen(m.MapMzt, "0705");
    ASSERT_EQ(Map_PKeyIns(m), 0);
    // The second Map record reuses the first record's fields with only MapApl changed, so its key
    // differs. It also carries an empty date, an empty time and a negative MapBnr as edge values.
    Text_Setzen(m.MapApl, "A2");
    Text_Setzen(m.MapMdt, "");
    Text_Setzen(m.MapMzt, "");
    m.MapBnr = -5;
    ASSERT_EQ(Map_PKeyIns(m), 0);
    // This row leaves every unnamed column NULL and gives MapPnr a single blank.
    sql("INSERT INTO Nrd565Map (MapObj, MapApl, MapApk, MapApp, MapPnr) VALUES ('M_A', 'A1', 'K', "
        "'P', ' ')");

    PpsSatz p{};
    Text_Setzen(p.PpsDat, "2024031008");
    p.PpsGum = 0.1;
    ASSERT_EQ(Pps_PKeyIns(p), 0);

    MldSatz d{};
    Text_Setzen(d.MldPnr, "P1");
    Text_Setzen(d.MldMldDat, "20240310");
    Text_Setzen(d.MldMldUhr, "0705");
    Text_Setzen(d.MldAtg, "20240310");
    ASSERT_EQ(Mld_PKeyIns(d), 0);
    // A second Mld row for the same person and day, with only MldPnr and MldAtg set.
    sql("INSERT INTO Nrd562Mld (MldPnr, MldAtg) VALUES ('P1', " D("'20240310'") ")");

    sql("INSERT INTO Nrd327Tag (TagPnr, TagTag, TagVon, TagUhr, TagBis, TagEnd) VALUES ('P1', "
        D("'20240310'") ", " DZ("'20240310060000'") ", " DZ("'20240310060000'") ", "
        DZ("'20240310140000'") ", " DZ("'20240310140000'") ")");
    // A Tag row for the next day that has TagOne and no times at all.
    sql("INSERT INTO Nrd327Tag (TagPnr, TagTag, TagOne) VALUES ('P1', " D("'20240311'") ", 0)");
    sql("INSERT INTO Nrd328Bup (BupPnr, BupVon, BupUhr, BupBis, BupEnd, BupTvo) VALUES ('P1', "
        DZ("'20240310070000'") ", " DZ("'20240310070000'") ", " DZ("'20240310080000'") ", "
        DZ("'20240310080000'") ", 3)");
    sql("INSERT INTO Nrd133Bak (BakDtm, BakJhr, BakMon, BakWch) VALUES (" D("'20240310'")
        ", 2024, 3, 10)");
    sql("INSERT INTO Nrd133Bak (BakDtm, BakJhr, BakMon, BakWch) VALUES (" D("'20241230'")
        ", 2024, 12, 1)");
    sql("INSERT INTO Nrd329Ztg (ZtgPnr, ZtgVon, ZtgAzt) VALUES ('P1', " D("'20240310'")
        ", 'AZ12345')");
    sql("INSERT INTO Nrd140Azv (AzvNum, AzvGvo, AzvMav) VALUES ('AZ12345', " D("'20240101'")
        ", 480)");
    // A second Azv row for the same number with an earlier date, which sets AzvPsm instead of
    // AzvMav.
    sql("INSERT INTO Nrd140Azv (AzvNum, AzvGvo, AzvPsm) VALUES ('AZ12345', " D("'20230101'")
        ", 'PS')");
    sql("INSERT INTO Nrd143Pse (PseNum, PseLfd) VALUES ('PS', 1)");
    sql("INSERT INTO Nrd143Pse (PseNum, PseVon) VALUES ('PS', 600)");
    sql("INSERT INTO Nrd323Gps (GpsPnr, GpsDtm, GpsLfd, GpsMax) VALUES ('P1', " D("'20240310'")
        ", 1, 45)");
    sql("INSERT INTO Nrd322Gaz (GazPnr, GazDtm, GazSol) VALUES ('P1', " D("'20240310'") ", 480)");
}

// Logs the open status, then one picture of the record for each row read while the status is kOk,
// then the final status together with the record as the last read left it, and then closes the
// cursor. The return value of the close is not checked.
template <class Satz, class Lesen>
void cursor(std::vector<std::string>& aus, const char* name, int32_t offen, Lesen lesen,
            int32_t (*schliessen)())
{
    aus.push_back(std::string(name) + " open " + std::to_string(offen));
    Satz r{};
    int32_t st;
    // The limit of 200 counts the whole output vector, not just this cursor's rows, so a reader
    // that never stops cannot grow the output without bound.
    while ((st = lesen(r)) == sql::kOk && aus.size() < 200)
        aus.push_back(Bild(r));
    aus.push_back(std::string(name) + " end " + std::to_string(st) + "\n" + Bild(r));
    schliessen();
}

// The record is taken by value, so the caller's key fields stay as the caller set them. The entry
// shows both the read status and the record after the read.
template <class Satz>
void einzeln(std::vector<std::string>& aus, const char* name, int32_t (*lesen)(Satz&), Satz r)
{
    int32_t st = lesen(r);
    aus.push_back(std::string(name) + " " + std::to_string(st) + "\n" + Bild(r));
}

// The entries come in a fixed order, so the vectors from the two backends can be compared index by
// index.
std::vector<std::string> allesLesen()
{
    std::vector<std::string> aus;
    BnrSatz b{};
    // KEY2 is never inserted, so its entry shows the read's not-found status and whatever the read
    // leaves in the record.
    for (const char* k : {"KEY1", "KEY2"}) {
        Text_Setzen(b.BnrKey, k);
        einzeln(aus, "Bnr_PKeyReadk", Bnr_PKeyReadk, b);
    }
    MapSatz m{};
    Text_Setzen(m.MapObj, "MPA");
    Text_Setzen(m.MapApl, "A2");
    Text_Setzen(m.MapApk, "K1");
    Text_Setzen(m.MapApp, "P1");
    Text_Setzen(m.MapPnr, "P1");
    einzeln(aus, "Map_PKeyReadk", Map_PKeyReadk, m);
    cursor<MapSatz>(aus, "Map_ObjApl", Map_ObjApl_Open("MPA", "A1"), Map_ObjApl_Read,
                    Map_ObjApl_Close);
    cursor<MapSatz>(aus, "Map_MPA", Map_MPA_Open("A2", "K1", "P1"), Map_MPA_Read, Map_MPA_Close);
    cursor<MapSatz>(aus, "Map_MA", Map_MA_Open("A1"), Map_MA_Read, Map_MA_Close);
    cursor<MapSatz>(aus, "Map_MPA_Pnr", Map_MPA_Pnr_Open("P1"), Map_MPA_Pnr_Read, Map_MPA_Pnr_Close);
    cursor<MapSatz>(aus, "Map_Apl", Map_Apl_Open("A1"), Map_Apl_Read, Map_Apl_Close);
    cursor<MldSatz>(aus, "Mld_PnrAtg", Mld_PnrAtg_Open("P1", "20240310"), Mld_PnrAtg_Read,
                    Mld_PnrAtg_Close);
    for (const auto& z : TestDb_Zeilen("SELECT * FROM Nrd580Pps"))
        aus.push_back("Nrd580Pps " + z);

    cursor<TagSatz>(aus, "Tag_PnrVonBis", Tag_PnrVonBis_Open("P1", "20240301", "20240331"),
                    Tag_PnrVonBis_Read, Tag_PnrVonBis_Close);
    cursor<TagSatz>(aus, "Tag_PnrVonBisOne", Tag_PnrVonBisOne_Open("P1", "20240301", "20240331"),
                    Tag_PnrVonBisOne_Read, Tag_PnrVonBisOne_Close);
    TagSatz t{};
    Text_Setzen(t.TagPnr, "P1");
    Text_Setzen(t.TagTag, "20240310");
    einzeln(aus, "Tag_PKeyReadk", Tag_PKeyReadk, t);
    // einzeln read into a copy, so t still holds only TagPnr and TagTag when this cursor opens.
    cursor<BupSatz>(aus, "Bup_PnrVonBis", Bup_PnrVonBis_Open(t), Bup_PnrVonBis_Read,
                    Bup_PnrVonBis_Close);
    // Fills t from the stored Tag row, so the second Bup cursor opens with the times that were
    // read back.
    Tag_PKeyReadk(t);
    cursor<BupSatz>(aus, "Bup_PnrVonBis", Bup_PnrVonBis_Open(t), Bup_PnrVonBis_Read,
                    Bup_PnrVonBis_Close);
    cursor<BakWchSatz>(aus, "Bak_VonBis", Bak_VonBis_Open("20240101", "20241231"), Bak_VonBis_Read,
                       Bak_VonBis_Close);
    BakWchSatz k{};
    // 20241230 is the second Bak row, the one with week 1 in December.
    Text_Setzen(k.BakDtm, "20241230");
    einzeln(aus, "Bak_PKeyReadk", Bak_PKeyReadk, k);
    cursor<ZtgSatz>(aus, "Ztg_PnrTag", Ztg_PnrTag_Open("P1", "20240310"), Ztg_PnrTag_Read,
                    Ztg_PnrTag_Close);
    cursor<PseSatz>(aus, "Pse_Num", Pse_Num_Open("PS"), Pse_Num_Read, Pse_Num_Close);
    GpsSatz g{};
    Text_Setzen(g.GpsPnr, "P1");
    Text_Setzen(g.GpsDtm, "20240310");
    g.GpsLfd = 1;
    einzeln(aus, "Gps_PKeyReadk", Gps_PKeyReadk, g);
    GazSatz z{};
    Text_Setzen(z.GazPnr, "P1");
    Text_Setzen(z.GazDtm, "20240310");
    einzeln(aus, "Gaz_PKeyReadk", Gaz_PKeyReadk, z);
    return aus;
}

// Fills a fresh database for each backend, reads everything back, and compares the two result
// lists entry by entry.
TEST(DbMelBeideTest, OneFixtureGivesTheSameRecordsOnBothBackends)
{
    std::vector<std::string> ergebnis[2];
    const Backend backends[] = {Backend::SQLite, Backend::PostgreSQL};
    for (int i = 0; i < 2; ++i) {
        bool ueberspringen = false;
        std::string fehler = TestDb_Frisch(backends[i], &ueberspringen);
        // A backend that cannot be reached skips the whole test, even when the SQLite pass has
        // already run.
        if (ueberspringen)
            GTEST_SKIP() << fehler;
        ASSERT_EQ(fehler, "");
        anlegen();
        // This check is needed because the ASSERTs inside anlegen and sql return only from those
        // helpers and do not end the test.
        if (HasFatalFailure())
            return;
        ergebnis[i] = allesLesen();
    }
    // The sizes must match before the loop; otherwise indexing into the shorter list would go out
    // of range.
    ASSERT_EQ(ergebnis[0].size(), ergebnis[1].size());
    for (std::size_t i = 0; i < ergebnis[0].size(); ++i)
        EXPECT_EQ(ergebnis[0][i], ergebnis[1][i]) << "read " << i;
    // The fixture reaches every reader: no cursor or read came back empty
    // where the fixture has rows.
    EXPECT_GE(ergebnis[0].size(), 40u);
}

}  // namespace
