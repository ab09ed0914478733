// Validity relative to today on both backends: one set of rows, each named
// by where its validity lies around the database's today, stands in every
// table whose reads look at a validity (persons, cost centres, badge
// assignments, Nrd310Bsv, Nrd329Ztg), and every such operation is run over
// it. The table below says which rows each delivers.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "db/Dbstd/Asw.h"
#include "db/Dbstd/Bsv.h"
#include "db/Dbstd/Ksg.h"
#include "db/Dbstd/Prv.h"
#include "db/Dbstd/Ztg.h"
#include "sql/Status.h"
#include "sql/Text.h"
#include "support/TestDb.h"

namespace {

using Keys = std::vector<std::string>;

// A day relative to the database's today, 'yyyymmdd'.
std::string Tag(int n)
{
    // The day comes from the database as add_days(trunc(sysdate()), n) in yyyymmdd form, so today
    // is always the database's today, and Tag(-1) is yesterday.
    return TestDb_Wert("SELECT to_char(add_days(trunc(sysdate()), ?), 'yyyymmdd')", {n});
}

TestWert TagOderNull(std::optional<int> n)
{
    // An absent day becomes an empty TestWert, which the inserts bind as the NULL begin or end.
    return n ? TestWert(Tag(*n)) : TestWert();
}

// Begin and end in days from today; no value is NULL. The begins differ, so
// that an order by begin is one order.
struct Zeile {
    const char* key;
    std::optional<int> von, bis;
};
// Ordered by begin, the rows run BisNull (-7), BisGest (-6), BisHeut (-5), VonGest (-1), VonHeut
// (0), VonMorg (1). VonNull has no begin and so no place in that order.
const Zeile kZeilen[] = {
    {"BisGest", -6, -1},          // ended yesterday
    {"BisHeut", -5, 0},           // ends today
    {"BisNull", -7, std::nullopt}, // open-ended
    {"VonGest", -1, 5},           // begun yesterday
    {"VonHeut", 0, 5},            // begins today
    {"VonMorg", 1, 5},            // begins tomorrow
    {"VonNull", std::nullopt, 5}, // no begin
};

const char* kDatum = "to_date(?, 'yyyymmdd')";

// Every key becomes a Nrd510Prv row with PrvPnr and PrvAwn both equal to the key. It also becomes
// a Nrd310Bsv row and a Nrd329Ztg row with cost centre "K" + key. Only rows with a begin also get
// a Nrd537Ksg and a Nrd301Asw row, every Asw row pointing to person P1.
void Anlegen()
{
    for (const Zeile& z : kZeilen) {
        TestWert von = TagOderNull(z.von), bis = TagOderNull(z.bis);
        std::string kst = std::string("K") + z.key;
        ASSERT_EQ(TestDb_Sql(std::string("INSERT INTO Nrd510Prv (PrvPnr, PrvAwn, PrvGvo, PrvGbi) "
                                         "VALUES (?, ?, ") + kDatum + ", " + kDatum + ")",
                             {z.key, z.key, von, bis}),
                  0);
        ASSERT_EQ(TestDb_Sql(std::string("INSERT INTO Nrd310Bsv (BsvPnr, BsvGvo, BsvGbi) VALUES (?, ") +
                                 kDatum + ", " + kDatum + ")",
                             {z.key, von, bis}),
                  0);
        // Nrd329Ztg holds only a begin, so VonNull's row has a NULL ZtgVon.
        ASSERT_EQ(TestDb_Sql(std::string("INSERT INTO Nrd329Ztg (ZtgPnr, ZtgVon, ZtgKst) VALUES (?, ") +
                                 kDatum + ", ?)",
                             {z.key, von, kst}),
                  0);
        if (!z.von)
            continue;  // the begin is part of the key of these two
        ASSERT_EQ(TestDb_Sql(std::string("INSERT INTO Nrd537Ksg (KsgApg, KsgGvo, KsgGbi, KsgKst) "
                                         "VALUES (?, ") + kDatum + ", " + kDatum + ", ?)",
                             {z.key, von, bis, kst}),
                  0);
        ASSERT_EQ(TestDb_Sql(std::string("INSERT INTO NdSystem.Nrd301Asw (AswNum, AswPnr, AswGvo, "
                                         "AswGbi) VALUES (?, 'P1', ") + kDatum + ", " + kDatum + ")",
                             {z.key, von, bis}),
                  0);
    }
    // P1 is the person that every Nrd301Asw row refers to.
    ASSERT_EQ(TestDb_Sql("INSERT INTO Nrd300Pnr (PnrNum, PnrNam) VALUES ('P1', 'Eins')"), 0);
    // Today, but with a time of day: not today's row of Nrd329Ztg.
    ASSERT_EQ(TestDb_Sql("INSERT INTO Nrd329Ztg (ZtgPnr, ZtgVon, ZtgKst) VALUES ('MitZeit', "
                         "to_date(?, 'yyyymmddHH24MISS'), 'KMitZeit')",
                         {Tag(0) + "080000"}),
              0);
}

// The keys of the rows for which a single-row read per key succeeds.
Keys JeKey(const std::function<int32_t(const char*)>& lesen)
{
    Keys keys;
    for (const Zeile& z : kZeilen) {
        // Any status other than kOk or kKeineZeile fails the test. Keys come out in kZeilen order,
        // which the expected lists follow.
        int32_t st = lesen(z.key);
        if (st == sql::kOk)
            keys.push_back(z.key);
        else
            EXPECT_EQ(st, sql::kKeineZeile) << z.key;
    }
    return keys;
}

// The rows a cursor delivers, each named by the field `key` picks.
template <class S, class Open, class Read, class Close, class Key>
Keys Cursor(Open open, Read read, Close close, Key key)
{
    Keys keys;
    EXPECT_EQ(open(), 0);
    // One record serves every read of the cursor and is not cleared between reads.
    S r{};
    int32_t st;
    // Each status 0 adds a key. The first non-zero status ends the loop and must be kKeineZeile,
    // after which the close must return 0.
    while ((st = read(r)) == 0)
        keys.push_back(key(r));
    EXPECT_EQ(st, sql::kKeineZeile);
    EXPECT_EQ(close(), 0);
    return keys;
}

class GueltigTest : public DbTest {};

TEST_P(GueltigTest, EachOperationDeliversTheRowsValidAsItsConditionSays)
{
    Anlegen();
    // Prv_VonBis over A..Z delivers every person except VonMorg, whose begin is tomorrow, in key
    // order. The ended BisGest and the begin-less VonNull are included. The bounds are inclusive,
    // so BisHeut..VonGest yields both ends plus BisNull between them.
    auto prvPnr = [](const PrvSatz& r) { return std::string(r.PrvPnr); };
    // The Nrd301Asw cursors put the badge number in PrvAwn. Asw_Pnr gives every assignment of P1
    // except VonMorg, by begin descending from VonHeut (0) to BisNull (-7). Asw_Akt also drops
    // BisGest, which ended yesterday.
    auto prvAwn = [](const PrvSatz& r) { return std::string(r.PrvAwn); };
    // Ksg_VonBis orders by begin, so BisNull (-7) precedes BisHeut (-5). It leaves out BisGest and
    // VonMorg but keeps BisHeut, which ends today. With bounds BisNull..VonGest, BisHeut sorts
    // before the lower bound.
    auto ksgApg = [](const KsgSatz& r) { return std::string(r.KsgApg); };
    struct Fall {
        const char* operation;
        std::function<Keys()> lauf;
        Keys erwartet;
    } faelle[] = {
        {"Prv_AwnReadk",
         [] {
             // Valid today here means begun today or earlier and ending today, later or never.
             // BisGest has ended, VonMorg has not begun and VonNull has no begin. Bsv_Check
             // accepts the same four keys.
             return JeKey([](const char* key) {
                 PrvSatz r{};
                 Text_Setzen(r.PrvAwn, key);
                 int32_t st = Prv_AwnReadk(r);
                 if (st == 0) {
                     // The person found must be the row of that key, since PrvPnr and PrvAwn were
                     // inserted equal.
                     EXPECT_STREQ(r.PrvPnr, key);
                 }
                 return st;
             });
         },
         {"BisHeut", "BisNull", "VonGest", "VonHeut"}},
        {"Prv_Awn",
         [&] {
             Keys keys;
             for (const Zeile& z : kZeilen) {
                 // One cursor runs per key and the results are joined in kZeilen order, giving the
                 // same four rows as the single read.
                 Keys k = Cursor<PrvSatz>([&] { return Prv_Awn_Open(z.key); }, Prv_Awn_Read,
                                          Prv_Awn_Close, prvPnr);
                 keys.insert(keys.end(), k.begin(), k.end());
             }
             return keys;
         },
         {"BisHeut", "BisNull", "VonGest", "VonHeut"}},
        {"Prv_VonBis",
         [&] { return Cursor<PrvSatz>([] { return Prv_VonBis_Open("A", "Z"); }, Prv_VonBis_Read,
                                      Prv_VonBis_Close, prvPnr); },
         {"BisGest", "BisHeut", "BisNull", "VonGest", "VonHeut", "VonNull"}},
        {"Prv_VonBis, inclusive bounds",
         [&] { return Cursor<PrvSatz>([] { return Prv_VonBis_Open("BisHeut", "VonGest"); },
                                      Prv_VonBis_Read, Prv_VonBis_Close, prvPnr); },
         {"BisHeut", "BisNull", "VonGest"}},
        {"Prv_VonBis, one key",
         [&] { return Cursor<PrvSatz>([] { return Prv_VonBis_Open("VonNull", "VonNull"); },
                                      Prv_VonBis_Read, Prv_VonBis_Close, prvPnr); },
         {"VonNull"}},
        {"Ksg_GueltigReadk",
         [] {
             return JeKey([](const char* key) {
                 KsgSatz r{};
                 Text_Setzen(r.KsgApg, key);
                 // Unlike Prv_AwnReadk, this read drops BisHeut, so a row that ends today does not
                 // count. VonNull has no Nrd537Ksg row at all.
                 int32_t st = Ksg_GueltigReadk(r);
                 if (st == 0) {
                     // The cost centre read must be the one inserted with this key.
                     EXPECT_EQ(std::string(r.KsgKst), std::string("K") + key);
                 }
                 return st;
             });
         },
         {"BisNull", "VonGest", "VonHeut"}},
        {"Ksg_VonBis, by begin",
         [&] { return Cursor<KsgSatz>([] { return Ksg_VonBis_Open("A", "Z"); }, Ksg_VonBis_Read,
                                      Ksg_VonBis_Close, ksgApg); },
         {"BisNull", "BisHeut", "VonGest", "VonHeut"}},
        {"Ksg_VonBis, inclusive bounds",
         [&] { return Cursor<KsgSatz>([] { return Ksg_VonBis_Open("BisNull", "VonGest"); },
                                      Ksg_VonBis_Read, Ksg_VonBis_Close, ksgApg); },
         {"BisNull", "VonGest"}},
        {"Asw_Num",
         [&] {
             Keys keys;
             for (const Zeile& z : kZeilen) {
                 // A badge number opens a cursor over its assignments. VonNull has none, and
                 // VonMorg, which begins tomorrow, is left out. BisGest, already ended, is still
                 // delivered.
                 Keys k = Cursor<PrvSatz>([&] { return Asw_Num_Open(z.key); }, Asw_Num_Read,
                                          Asw_Num_Close, [&](const PrvSatz& r) {
                                              EXPECT_STREQ(r.PrvPnr, "P1");
                                              // The record holds person P1 rather than the number,
                                              // so the loop's key names the row.
                                              return std::string(z.key);
                                          });
                 keys.insert(keys.end(), k.begin(), k.end());
             }
             return keys;
         },
         {"BisGest", "BisHeut", "BisNull", "VonGest", "VonHeut"}},
        {"Asw_Pnr, newest first",
         [&] { return Cursor<PrvSatz>([] { return Asw_Pnr_Open("P1"); }, Asw_Pnr_Read,
                                      Asw_Pnr_Close, prvAwn); },
         {"VonHeut", "VonGest", "BisHeut", "BisGest", "BisNull"}},
        {"Asw_Akt, newest first",
         [&] { return Cursor<PrvSatz>(Asw_Akt_Open, Asw_Akt_Read, Asw_Akt_Close, prvAwn); },
         {"VonHeut", "VonGest", "BisHeut", "BisNull"}},
        {"Bsv_Check", [] { return JeKey(Bsv_Check); },
         {"BisHeut", "BisNull", "VonGest", "VonHeut"}},
        {"Ztg_KstReadk",
         [] {
             Keys keys = JeKey([](const char* key) {
                 char kst[11] = "vorher";
                 // Only VonHeut, whose ZtgVon is exactly today's date, finds its cost centre. On
                 // failure kst stays "vorher".
                 int32_t st = Ztg_KstReadk(key, kst);
                 EXPECT_EQ(std::string(kst), st == 0 ? std::string("K") + key : "vorher");
                 return st;
             });
             char kst[11] = "vorher";
             // A begin of today at 08:00 is not taken as today's row.
             EXPECT_EQ(Ztg_KstReadk("MitZeit", kst), sql::kKeineZeile);
             return keys;
         },
         {"VonHeut"}},
    };
    // Comparing whole vectors checks the order of delivery as well as the set of keys.
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.operation);
        EXPECT_EQ(f.lauf(), f.erwartet);
    }
}

TEST_P(GueltigTest, PersonOfANumberOnADay)
{
    Anlegen();
    struct Fall {
        const char* num;
        int tag;
        bool gefunden;
    } faelle[] = {
        {"VonGest", -2, false}, {"VonGest", -1, true}, {"VonGest", 5, true},
        {"VonGest", 6, false},  {"BisHeut", 0, true},  {"BisHeut", 1, false},
        {"BisNull", -8, false}, {"BisNull", -7, true}, {"BisNull", 400, true},
        {"VonMorg", 0, false},  {"VonMorg", 1, true},  {"Fehlt", 0, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.num) + " " + std::to_string(f.tag));
        char pnr[9] = "vorher";
        // Begin and end count inclusively. VonGest is found from day -1 to day 5, and BisNull from
        // day -7 on with no end, even 400 days later. An unknown number gives kKeineZeile and
        // leaves pnr as it was.
        EXPECT_EQ(Asw_PnrDatReadk(f.num, Tag(f.tag).c_str(), pnr), f.gefunden ? 0 : sql::kKeineZeile);
        EXPECT_STREQ(pnr, f.gefunden ? "P1" : "vorher");
    }
}

// Runs each TEST_P of GueltigTest once per backend.
LZA_BEIDE_BACKENDS(GueltigTest);

}  // namespace
