// Cost centres of work place groups on both backends: the key of group and
// day whatever the stored time of day, the failed-read states, the update
// and the delete. Which rows are valid today: Gueltig_test.cpp.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "db/Dbstd/Ksg.h"
#include "sql/Status.h"
#include "sql/Text.h"
#include "support/Felder.h"
#include "support/TestDb.h"

namespace {

// Asks the database for the day n days from its own today as yyyymmdd, so the days match its
// sysdate(); with today 20250110, Tag(-3) gives "20250107".
std::string Tag(int n)
{
    return TestDb_Wert("SELECT to_char(add_days(trunc(sysdate()), ?), 'yyyymmdd')", {n});
}

// A row of group G1 from the day `gvo` at 10:30, valid to `gbi`.
void Zeile(const std::string& gvo, const std::string& gbi, const char* kst)
{
    // The start day gets the time 10:30 appended, so the key reads below must find a row whose
    // stored start is not at midnight.
    ASSERT_EQ(TestDb_Sql("INSERT INTO Nrd537Ksg (KsgApg, KsgGvo, KsgGbi, KsgFbe, KsgKst, KsgZf1, "
                         "KsgZf2, KsgZf3, KsgSta, KsgDat, KsgErf) VALUES ('G1', "
                         "to_date(?, 'yyyymmddHH24MISS'), to_date(?, 'yyyymmdd'), 'FBE-1', ?, "
                         "'frei eins', 'frei zwei', 'frei drei', -2, "
                         "to_date('20000101000000', 'yyyymmddHH24MISS'), 'ERF-1')",
                         {gvo + "103000", gbi, kst}),
              0);
}

// The record of that row as a read delivers it, over 0x55 bytes.
KsgSatz Erwartet(const std::string& gvo, const std::string& gbi, const char* kst)
{
    KsgSatz r;
    // Every byte that the read does not write stays 0x55, so comparing images shows exactly which
    // fields the read fills. KsgDat is expected to keep the marker from Schluessel rather than the
    // stored date.
    std::memset(&r, 0x55, sizeof r);
    Text_Setzen(r.KsgApg, "G1");
    Text_Setzen(r.KsgGvo, gvo);
    Text_Setzen(r.KsgGbi, gbi);
    Text_Setzen(r.KsgFbe, "FBE-1");
    Text_Setzen(r.KsgKst, kst);
    Text_Setzen(r.KsgZf1, "frei eins");
    Text_Setzen(r.KsgZf2, "frei zwei");
    Text_Setzen(r.KsgZf3, "frei drei");
    r.KsgSta = -2;
    Text_Setzen(r.KsgDat, "unberuehrt");
    Text_Setzen(r.KsgErf, "ERF-1");
    return r;
}

// Holds only group and start day over the 0x55 fill, with the KsgDat marker, as the key reads and
// writes below receive it.
KsgSatz Schluessel(const char* apg, const std::string& gvo)
{
    KsgSatz r;
    std::memset(&r, 0x55, sizeof r);
    Text_Setzen(r.KsgApg, apg);
    Text_Setzen(r.KsgGvo, gvo);
    Text_Setzen(r.KsgDat, "unberuehrt");
    return r;
}

class KsgTest : public DbTest {};

TEST_P(KsgTest, KeyReadFindsTheDayWhateverItsTimeOfDayOrKeepsOnlyTheKey)
{
    const std::string tag = Tag(-3);
    Zeile(tag, Tag(30), "KST-1");
    // This row began long before and ended at Tag(-4), so a key of Tag(-4) finds no row: the read
    // matches the start day, not a day inside the range.
    Zeile(Tag(-30), Tag(-4), "KST-0");
    struct Fall {
        const char* apg;
        std::string gvo;
        int32_t status;
        std::string gvoDanach;
    } faelle[] = {
        {"G1", tag, 0, tag},
        {"G1", tag + "103000", 0, tag},  // only the day's 8 characters travel
        {"G1", tag + "000000", 0, tag},
        {"G1", Tag(-4), sql::kKeineZeile, Tag(-4)},
        {"G1", "", sql::kKeineZeile, ""},
        {"G2", tag, sql::kKeineZeile, tag},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.apg) + " " + f.gvo);
        KsgSatz r = Schluessel(f.apg, f.gvo);
        EXPECT_EQ(Ksg_PKeyReadk(r), f.status);
        if (f.status == 0) {
            KsgSatz e = Erwartet(tag, Tag(30), "KST-1");
            // The expected field goes through the same two writes as the record did, so whatever
            // Text_Setzen leaves past the day's 8 characters is expected as well.
            Text_Setzen(e.KsgGvo, f.gvo);  // the field as it was, then the day over it
            Text_Setzen(e.KsgGvo, tag);
            EXPECT_EQ(Bild(r), Bild(e));
        } else {
            // A read that finds no row leaves zeros everywhere except group and start day, the
            // 0x55 fill and the KsgDat marker included.
            KsgSatz e;
            std::memset(&e, 0, sizeof e);
            Text_Setzen(e.KsgApg, f.apg);
            Text_Setzen(e.KsgGvo, f.gvoDanach);
            EXPECT_EQ(Bild(r), Bild(e));
        }
    }
}

std::vector<std::vector<std::string>> Gespeichert()
{
    // Sorted by start, index 0 is the older row and index 1 the row of `tag`; column 10 is KsgDat.
    return TestDb_Abfrage("SELECT KsgApg, to_char(KsgGvo, 'yyyymmddHH24MISS'), "
                          "to_char(KsgGbi, 'yyyymmddHH24MISS'), KsgFbe, KsgKst, KsgZf1, KsgZf2, "
                          "KsgZf3, KsgSta, KsgErf, to_char(KsgDat, 'yyyymmddHH24MISS') "
                          "FROM Nrd537Ksg ORDER BY KsgGvo");
}

TEST_P(KsgTest, UpdateAndDeleteTheRowOfGroupAndDay)
{
    const std::string tag = Tag(-3);
    Zeile(Tag(-30), Tag(-4), "KST-0");
    Zeile(tag, Tag(30), "KST-1");
    auto vorher = Gespeichert();
    // Taken before the update; as yyyymmddHH24MISS strings compare like times, the new KsgDat must
    // not sort below it.
    std::string jetzt = TestDb_Wert("SELECT to_char(sysdate(), 'yyyymmddHH24MISS')");

    // Written back unchanged: every column stays, the time of writing moves.
    KsgSatz r = Schluessel("G1", tag);
    ASSERT_EQ(Ksg_PKeyReadk(r), 0);
    ASSERT_EQ(Ksg_PKeyUpd(r), 0);
    auto nachher = Gespeichert();
    ASSERT_EQ(nachher.size(), 2u);
    EXPECT_GE(nachher[1][10], jetzt);
    // With the time of writing copied back, any other difference in the rows fails the comparison.
    nachher[1][10] = vorher[1][10];
    EXPECT_EQ(nachher, vorher);

    Text_Setzen(r.KsgGbi, Tag(40) + "235959");  // 8 characters travel
    Text_Setzen(r.KsgKst, "KST-2");
    // An empty KsgFbe is stored as NULL, checked below.
    Text_Setzen(r.KsgFbe, "");
    // Stored as -25536, that is 40000 - 65536: the value passes through 16 bits.
    r.KsgSta = 40000;
    ASSERT_EQ(Ksg_PKeyUpd(r), 0);
    nachher = Gespeichert();
    EXPECT_EQ(nachher[0], vorher[0]);
    EXPECT_EQ(nachher[1][1], tag + "103000");  // the key keeps its time of day
    EXPECT_EQ(nachher[1][2], Tag(40) + "000000");
    EXPECT_EQ(nachher[1][3], "NULL");
    EXPECT_EQ(nachher[1][4], "KST-2");
    EXPECT_EQ(nachher[1][8], "-25536");

    // No row starts on Tag(-5), so update and delete both report no row and leave the table alone.
    KsgSatz fehlt = r;
    Text_Setzen(fehlt.KsgGvo, Tag(-5));
    EXPECT_EQ(Ksg_PKeyUpd(fehlt), sql::kKeineZeile);
    EXPECT_EQ(Ksg_PKeyDel(fehlt), sql::kKeineZeile);
    KsgSatz weg = Schluessel("G1", tag);
    EXPECT_EQ(Ksg_PKeyDel(weg), 0);
    nachher = Gespeichert();
    ASSERT_EQ(nachher.size(), 1u);
    EXPECT_EQ(nachher[0], vorher[0]);
}

TEST_P(KsgTest, CostCentreReadTouchesOnlyGroupAndCostCentre)
{
    Zeile(Tag(-3), Tag(30), "KST-1");
    // Group G2 gets two rows, so a cost centre read of G2 finds more than one.
    ASSERT_EQ(TestDb_Sql("INSERT INTO Nrd537Ksg (KsgApg, KsgGvo, KsgKst) VALUES "
                         "('G2', to_date(?, 'yyyymmdd'), 'A'), ('G2', to_date(?, 'yyyymmdd'), 'B')",
                         {Tag(-2), Tag(-1)}),
              0);
    struct Fall {
        const char* apg;
        int32_t status;
        const char* kst;
    } faelle[] = {
        {"G1", 0, "KST-1"},
        {"G9", sql::kKeineZeile, ""},
        {"G2", sql::kMehrAlsEineZeile, ""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.apg);
        // Every other field holds known values, so the comparison proves that the read changes
        // only KsgKst.
        KsgSatz r = Erwartet("20240101", "20241231", "vorher");
        Text_Setzen(r.KsgApg, f.apg);
        KsgSatz e = r;
        // On any failure the read blanks KsgKst across its full width before the empty value is
        // set.
        if (f.status != 0)
            Text_Leeren(e.KsgKst);  // over its whole width
        Text_Setzen(e.KsgKst, f.kst);
        EXPECT_EQ(Ksg_GueltigReadk(r), f.status);
        EXPECT_EQ(Bild(r), Bild(e));
    }
}

LZA_BEIDE_BACKENDS(KsgTest);

}  // namespace
