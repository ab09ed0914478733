// Booking-message cursors: which messages each delivers (windows at and one
// second either side of their bounds, positions at and either side of their
// date, time and KeySek, object types, function codes, day bounds) and in
// which order, on both backends.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "db/DbMel/Mel.h"
#include "sql/Status.h"
#include "sql/Text.h"
#include "support/TestDb.h"

namespace {

using Schluessel = std::pair<int, int>;  // KeyBnr, KeyLfn
using Liste = std::vector<Schluessel>;

struct Meldung {
    int bnr, lfn;
    const char *obj, *apl, *apk, *app, *pnr;
    const char *dat, *uhr, *sek;
    const char *fcd = "A01", *ksb = nullptr, *aec = nullptr;
};

TestWert w(const char* t) { return t ? TestWert(t) : TestWert(); }

void einfuegen(const Meldung& m)
{
    std::string dz = std::string(m.dat) + m.uhr;
    ASSERT_EQ(TestDb_Sql("INSERT INTO Nrd560Mel (KeyBnr, KeyLfn, ObjTyp, KeyApl, KeyApk, KeyApp, "
                         "KeyPnr, KeyDat, KeyUhr, KeySek, MelFcd, MelKsb, MelAec, MelMsk, MelGum) "
                         "VALUES (?, ?, ?, ?, ?, ?, ?, to_date(?, 'yyyymmddHH24MISS'), "
                         "to_date(?, 'yyyymmddHH24MISS'), ?, ?, ?, ?, 'AN', 1.5)",
                         {m.bnr, m.lfn, m.obj, w(m.apl), w(m.apk), w(m.app), w(m.pnr), dz, dz,
                          w(m.sek), w(m.fcd), w(m.ksb), w(m.aec)}),
              0);
}

// One cursor's three steps.
struct Cursor {
    const char* name;
    std::function<int32_t()> oeffnen;
    std::function<int32_t(MelSatz&)> lesen;
    std::function<int32_t()> schliessen;
    Liste erwartet;
};

// Opens, reads to the end and closes; the keys of the delivered rows.
Liste alle(const Cursor& c)
{
    Liste aus;
    EXPECT_EQ(c.oeffnen(), 0);
    MelSatz r{};
    int32_t st;
    while ((st = c.lesen(r)) == 0)
        aus.emplace_back(r.KeyBnr, r.KeyLfn);
    EXPECT_EQ(st, sql::kKeineZeile);
    EXPECT_EQ(c.schliessen(), 0);
    return aus;
}

void pruefen(const std::vector<Cursor>& faelle)
{
    for (const Cursor& c : faelle) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(alle(c), c.erwartet);
    }
}

// The keys (bnr, lfn) for each lfn given.
Liste reihe(int bnr, std::initializer_list<int> lfn)
{
    Liste l;
    for (int n : lfn)
        l.emplace_back(bnr, n);
    return l;
}

#define MEL_CURSOR(NAME, ...)                                                          \
    #NAME, [] { return NAME##_Open(__VA_ARGS__); }, [](MelSatz& r) { return NAME##_Read(r); }, \
        [] { return NAME##_Close(); }

// The window 3 March 08:00:00 to 4 March 07:00:00. Each object type has the
// same twelve messages on work place P1, order A1, operation 10, person
// 4711: KeyBnr 1 "M__", 2 "M_A", 3 "MPA", KeyLfn:
//    1  2 March 09:00:00        before (later time of day than the lower bound)
//    2  3 March 07:59:59        one second before the lower bound
//    3  3 March 08:00:00 "00"   at the lower bound
//    4  3 March 08:00:00 "05"   at the lower bound, higher KeySek
//    5  3 March 08:00:01        one second after the lower bound
//    6  3 March 23:59:59
//    7  4 March 00:00:00
//    8  4 March 06:59:59        one second before the upper bound
//    9  4 March 07:00:00 "00"   at the upper bound
//   10  4 March 07:00:00 "05"   at the upper bound, higher KeySek
//   11  4 March 07:00:01        one second after the upper bound
//   12  5 March 06:00:00        after (earlier time of day than the upper bound)
// and "M__" has a 13th at the lower bound with KeySek " 1", below "00".
// KeyBnr 9 holds messages of other objects at 3 March 12:00:00.
class MelFensterTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        const struct {
            const char *dat, *uhr, *sek;
        } zeiten[] = {
            {"20050302", "090000", "00"}, {"20050303", "075959", "00"},
            {"20050303", "080000", "00"}, {"20050303", "080000", "05"},
            {"20050303", "080001", "00"}, {"20050303", "235959", "00"},
            {"20050304", "000000", "00"}, {"20050304", "065959", "00"},
            {"20050304", "070000", "00"}, {"20050304", "070000", "05"},
            {"20050304", "070001", "00"}, {"20050305", "060000", "00"},
        };
        const char* typen[] = {"M__", "M_A", "MPA"};
        // Inserted newest first, so that no order comes from the insert.
        for (int t = 0; t < 3; ++t) {
            for (int i = 11; i >= 0; --i)
                einfuegen({t + 1, i + 1, typen[t], "P1", "A1", "10", "4711", zeiten[i].dat,
                           zeiten[i].uhr, zeiten[i].sek});
        }
        einfuegen({1, 13, "M__", "P1", "A1", "10", "4711", "20050303", "080000", " 1"});
        const char* mitte = "120000";
        einfuegen({9, 1, "M__", "P2", "A1", "10", "4711", "20050303", mitte, "00"});
        einfuegen({9, 2, "M_A", "P1", "A2", "10", "4711", "20050303", mitte, "00"});
        einfuegen({9, 3, "M_A", "P1", "A1", "20", "4711", "20050303", mitte, "00"});
        einfuegen({9, 4, "MPA", "P1", "A1", "10", "4712", "20050303", mitte, "00"});
        einfuegen({9, 5, "MPA", "P2", "A1", "10", "4711", "20050303", mitte, "00"});
    }
};

TEST_P(MelFensterTest, ObjectCursorsDeliverTheirObjectTypeOnly)
{
    pruefen({
        {MEL_CURSOR(Mel_M, "P1"), reihe(1, {1, 2, 13, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12})},
        // No "MPA" message of the same object.
        {MEL_CURSOR(Mel_MA, "P1", "A1", "10"), reihe(2, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12})},
        {MEL_CURSOR(Mel_MPA, "P1", "A1", "10", "4711"),
         reihe(3, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12})},
        {MEL_CURSOR(Mel_MA, "P1", "A1", "30"), {}},
    });
}

TEST_P(MelFensterTest, WindowCursorsIncludeOrExcludeTheirBounds)
{
    Liste aplVonBis = {{1, 3}, {2, 3}, {1, 4}, {2, 4}, {1, 5}, {2, 5}, {9, 2}, {9, 3},
                       {1, 6}, {2, 6}, {1, 7}, {2, 7}, {1, 8}, {2, 8}};
    pruefen({
        // Both bounds excluded.
        {MEL_CURSOR(Mel_MVonBis, "P1", "20050303080000", "20050304070000"),
         reihe(1, {5, 6, 7, 8})},
        {MEL_CURSOR(Mel_PVonBis, "4711", "20050303", "080000", "20050304", "070000"),
         {{3, 5}, {9, 5}, {3, 6}, {3, 7}, {3, 8}}},
        // Both bounds included.
        {MEL_CURSOR(Mel_MAVonBis, "P1", "A1", "10", "20050303080000", "20050304070000"),
         reihe(2, {3, 4, 5, 6, 7, 8, 9, 10})},
        {MEL_CURSOR(Mel_MPAVonBis, "P1", "A1", "10", "4711", "20050303", "080000", "20050304",
                    "070000"),
         reihe(3, {3, 4, 5, 6, 7, 8, 9, 10})},
        {MEL_CURSOR(Mel_MPAVonBis2, "P1", "A1", "10", "4711", "20050303", "080000", "20050304",
                    "070000"),
         reihe(3, {3, 4, 5, 6, 7, 8, 9, 10})},
        // Lower bound included from KeySek "00" on, upper bound excluded; "M__"
        // and "M_A" together, messages of one second in key order.
        {MEL_CURSOR(Mel_AplVonBis, "P1", "20050303", "080000", "20050304", "070000"), aplVonBis},
    });
}

TEST_P(MelFensterTest, SplitBoundsIgnoreWhatFollowsTheTime)
{
    // A 14-character bound is date and time; nothing beyond it is compared.
    pruefen({
        {MEL_CURSOR(Mel_MAVonBis, "P1", "A1", "10", "20050304070000", "20050304070000xyz"),
         reihe(2, {9, 10})},
        {MEL_CURSOR(Mel_MVonBis, "P1", "20050303075959", "20050303080001"), reihe(1, {13, 3, 4})},
    });
}

TEST_P(MelFensterTest, TheTwoMpaWindowCursorsRunAtOnce)
{
    ASSERT_EQ(Mel_MPAVonBis_Open("P1", "A1", "10", "4711", "20050303", "080000", "20050304",
                                 "070000"),
              0);
    ASSERT_EQ(Mel_MPAVonBis2_Open("P1", "A1", "10", "4711", "20050302", "000000", "20050303",
                                  "075959"),
              0);
    Liste eins, zwei;
    MelSatz r{};
    int32_t st1 = 0, st2 = 0;
    while (st1 == 0 || st2 == 0) {
        if (st1 == 0 && (st1 = Mel_MPAVonBis_Read(r)) == 0)
            eins.emplace_back(r.KeyBnr, r.KeyLfn);
        if (st2 == 0 && (st2 = Mel_MPAVonBis2_Read(r)) == 0)
            zwei.emplace_back(r.KeyBnr, r.KeyLfn);
    }
    EXPECT_EQ(st1, sql::kKeineZeile);
    EXPECT_EQ(st2, sql::kKeineZeile);
    EXPECT_EQ(Mel_MPAVonBis_Close(), 0);
    EXPECT_EQ(Mel_MPAVonBis2_Close(), 0);
    EXPECT_EQ(eins, reihe(3, {3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(zwei, reihe(3, {1, 2}));
}

// The position 3 March 08:00:00 "05". Each object type has the same eleven
// messages on work place P1, order A1, operation 10, person 4711: KeyBnr 1
// "M__", 2 "M_A", 3 "MPA", KeyLfn:
//    1  2 March 09:00:00 "00"   earlier day, later time of day
//    2  3 March 07:59:59 "09"   one second before, higher KeySek
//    3  3 March 08:00:00 "04"   the position's second, lower KeySek
//    4  3 March 08:00:00 "05"   at the position
//    5  3 March 08:00:00 "06"   the position's second, higher KeySek
//    6  3 March 08:00:01 "00"   one second after, lower KeySek
//    7  4 March 07:00:00 "00"   later day, earlier time of day
//    8  3 March 07:00:00 "00"   before, another function code
//    9  3 March 09:00:00 "00"   after, another function code
//   10  3 March 08:00:00 "05"   at the position, another function code
//   11  3 March 08:00:00 NULL   the position's second without KeySek
// The function code of the others is the type's own: "M03", "A01" ("A03"
// for KeyLfn 2), "P05". KeyBnr 9 holds messages of other objects at the
// position.
class MelPositionTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        const struct {
            const char *dat, *uhr, *sek;
            bool eigenerCode;
        } zeilen[] = {
            {"20050302", "090000", "00", true},  {"20050303", "075959", "09", true},
            {"20050303", "080000", "04", true},  {"20050303", "080000", "05", true},
            {"20050303", "080000", "06", true},  {"20050303", "080001", "00", true},
            {"20050304", "070000", "00", true},  {"20050303", "070000", "00", false},
            {"20050303", "090000", "00", false}, {"20050303", "080000", "05", false},
            {"20050303", "080000", nullptr, true},
        };
        const struct {
            const char *typ, *code;
        } typen[] = {{"M__", "M03"}, {"M_A", "A01"}, {"MPA", "P05"}};
        // Inserted newest key first, so that no order comes from the insert.
        for (int t = 0; t < 3; ++t) {
            for (int i = 10; i >= 0; --i) {
                const char* code = !zeilen[i].eigenerCode ? "A06"
                                   : t == 1 && i == 1     ? "A03"
                                                          : typen[t].code;
                einfuegen({t + 1, i + 1, typen[t].typ, "P1", "A1", "10", "4711", zeilen[i].dat,
                           zeilen[i].uhr, zeilen[i].sek, code});
            }
        }
        const char *d = "20050303", *u = "080000";
        einfuegen({9, 1, "M__", "P2", "A1", "10", "4711", d, u, "05", "M03"});
        einfuegen({9, 2, "M_A", "P1", "A2", "10", "4711", d, u, "05", "A01"});
        einfuegen({9, 3, "M_A", "P1", "A1", "20", "4711", d, u, "05", "A01"});
        einfuegen({9, 4, "MPA", "P1", "A1", "10", "4712", d, u, "05", "P05"});
        einfuegen({9, 5, "MPA", "P2", "A1", "10", "4711", d, u, "05", "P05"});
        einfuegen({9, 6, "M_A", "P2", "A1", "10", "4711", d, u, "05", "A03"});
    }
};

// The message at the position is on both sides (backwards only with the
// cursor's code); of its second the lower KeySek lies before it and the
// higher after it; a message of the second without KeySek on neither side.
TEST_P(MelPositionTest, CursorsReadFromThePositionOnBothSides)
{
    static constexpr const char *d = "20050303", *t = "080000", *s = "05";
    pruefen({
        {MEL_CURSOR(Mel_RdFwd_M, "P1", d, t, s), reihe(1, {4, 10, 5, 6, 9, 7})},
        {MEL_CURSOR(Mel_RdFwd_MA, "P1", "A1", "10", d, t, s), reihe(2, {4, 10, 5, 6, 9, 7})},
        {MEL_CURSOR(Mel_RdFwd_MPA, "P1", "A1", "10", "4711", d, t, s),
         reihe(3, {4, 10, 5, 6, 9, 7})},
        {MEL_CURSOR(Mel_PrfRdBck_M, "P1", d, t, s), reihe(1, {4, 3, 2, 1})},
        {MEL_CURSOR(Mel_PrfRdBck_MA, "P1", "A1", "10", d, t, s), reihe(2, {4, 3, 2, 1})},
        {MEL_CURSOR(Mel_PrfRdBck_MPA, "P1", "A1", "10", "4711", d, t, s),
         reihe(3, {4, 3, 2, 1})},
        // Other objects: work place, order, operation, person.
        {MEL_CURSOR(Mel_RdFwd_M, "P2", d, t, s), {{9, 1}}},
        {MEL_CURSOR(Mel_PrfRdBck_MA, "P2", "A1", "10", d, t, s), {{9, 6}}},
        {MEL_CURSOR(Mel_RdFwd_MA, "P1", "A1", "20", d, t, s), {{9, 3}}},
        {MEL_CURSOR(Mel_PrfRdBck_MPA, "P1", "A1", "10", "4712", d, t, s), {{9, 4}}},
    });
}

// Positions between the messages, and beyond the first and the last one. A
// message without KeySek counts where its date or time decides, and sorts
// after the KeySek of its second (forwards) or before them (backwards).
TEST_P(MelPositionTest, PositionsBetweenAndBeyondTheMessages)
{
    pruefen({
        {MEL_CURSOR(Mel_RdFwd_MA, "P1", "A1", "10", "20050303", "080000", "07"),
         reihe(2, {6, 9, 7})},
        {MEL_CURSOR(Mel_PrfRdBck_MA, "P1", "A1", "10", "20050303", "080000", "07"),
         reihe(2, {5, 4, 3, 2, 1})},
        // The time of day counts only on the position's date.
        {MEL_CURSOR(Mel_RdFwd_M, "P1", "20050302", "235959", "99"),
         reihe(1, {8, 2, 3, 4, 10, 5, 11, 6, 9, 7})},
        {MEL_CURSOR(Mel_PrfRdBck_MPA, "P1", "A1", "10", "4711", "20050304", "000000", "00"),
         reihe(3, {6, 11, 5, 4, 3, 2, 1})},
        // Past the last message and before the first: the first read gives 1403.
        {MEL_CURSOR(Mel_RdFwd_M, "P1", "20050304", "070000", "01"), {}},
        {MEL_CURSOR(Mel_RdFwd_MA, "P1", "A1", "10", "20050305", "000000", "00"), {}},
        {MEL_CURSOR(Mel_RdFwd_MPA, "P1", "A1", "10", "4711", "20050304", "070001", "00"), {}},
        {MEL_CURSOR(Mel_PrfRdBck_M, "P1", "20050302", "090000", " 0"), {}},
    });
}

// The six cursors open at once, read in turns, each deliver their own rows.
TEST_P(MelPositionTest, AllSixOpenAtOnce)
{
    static constexpr const char *d = "20050303", *t = "080000";
    std::vector<Cursor> c = {
        {MEL_CURSOR(Mel_RdFwd_M, "P1", d, t, "06"), reihe(1, {5, 6, 9, 7})},
        {MEL_CURSOR(Mel_PrfRdBck_M, "P1", d, t, "04"), reihe(1, {3, 2, 1})},
        {MEL_CURSOR(Mel_RdFwd_MA, "P1", "A1", "10", "20050303", "090000", "00"), reihe(2, {9, 7})},
        {MEL_CURSOR(Mel_PrfRdBck_MA, "P1", "A1", "10", d, t, "05"), reihe(2, {4, 3, 2, 1})},
        {MEL_CURSOR(Mel_RdFwd_MPA, "P1", "A1", "10", "4711", "20050304", "000000", "00"),
         reihe(3, {7})},
        {MEL_CURSOR(Mel_PrfRdBck_MPA, "P1", "A1", "10", "4711", "20050302", "090000", "00"),
         reihe(3, {1})},
    };
    std::vector<Liste> gelesen(c.size());
    std::vector<int32_t> st(c.size(), 0);
    for (const Cursor& k : c)
        ASSERT_EQ(k.oeffnen(), 0) << k.name;
    for (bool weiter = true; weiter;) {
        weiter = false;
        for (std::size_t i = 0; i < c.size(); ++i) {
            MelSatz r{};
            if (st[i] == 0 && (st[i] = c[i].lesen(r)) == 0) {
                gelesen[i].emplace_back(r.KeyBnr, r.KeyLfn);
                weiter = true;
            }
        }
    }
    for (std::size_t i = 0; i < c.size(); ++i) {
        SCOPED_TRACE(c[i].name);
        EXPECT_EQ(st[i], sql::kKeineZeile);
        EXPECT_EQ(c[i].schliessen(), 0);
        EXPECT_EQ(gelesen[i], c[i].erwartet);
    }
}

class MelCursorTest : public DbTest {};

TEST_P(MelCursorTest, BnrOrdersByDateTimeSekAndTheKey)
{
    for (const Meldung& m : std::vector<Meldung>{
             {7, 1, "M_A", "P1", "A1", "10", nullptr, "20050304", "060000", "01"},
             {7, 2, "MPA", "P2", "A1", "10", "4711", "20050303", "090000", "02"},
             {7, 3, "M__", "P1", "A1", "10", nullptr, "20050303", "090000", "01"},
             {7, 4, "M_A", "P1", "A1", "10", nullptr, "20050303", "090000", nullptr},
             {7, 5, "M_A", "P3", "A1", "10", nullptr, "20050303", "090000", "01"},
             {7, 6, "M_A", "P1", "A1", "10", nullptr, "20050302", "235959", "09"},
             {8, 1, "M_A", "P1", "A1", "10", nullptr, "20050303", "090000", "01"},
         })
        einfuegen(m);
    // Equal date, time and KeySek: KeyLfn decides; no KeySek comes last.
    pruefen({{MEL_CURSOR(Mel_Bnr, 7), {{7, 6}, {7, 3}, {7, 5}, {7, 2}, {7, 4}, {7, 1}}},
             {MEL_CURSOR(Mel_Bnr, 8), {{8, 1}}},
             {MEL_CURSOR(Mel_Bnr, 99), {}}});
}

TEST_P(MelCursorTest, RdBckAndRdFwdLeaveOutThePositionItself)
{
    for (const Meldung& m : std::vector<Meldung>{
             {1, 1, "M__", "P1", "A1", "10", nullptr, "20050303", "075959", "00"},
             {1, 2, "M_A", "P1", "A1", "10", nullptr, "20050303", "080000", "00"},
             {1, 3, "MPA", "P1", "A1", "10", "4711", "20050303", "080000", "05"},
             {1, 4, "M_A", "P1", "A1", "10", nullptr, "20050303", "080001", "00"},
             {1, 5, "MPA", "P1", "A1", "10", "4711", "20050303", "080001", "07"},
             {1, 6, "M__", "P1", "A1", "10", nullptr, "20050302", "090000", "00"},
             {1, 7, "M_A", "P1", "A1", "10", nullptr, "20050304", "070000", "00"},
             {1, 8, "M_A", "P1", "A1", "10", nullptr, "20050303", "075959", "03"},
             {1, 9, "M_A", "P1", "A1", "10", nullptr, "20050303", "080001", "07"},
             {2, 1, "M_A", "P2", "A1", "10", nullptr, "20050303", "075959", "00"},
             {2, 2, "M_A", "P1", "A1", "11", nullptr, "20050304", "075959", "00"},
         })
        einfuegen(m);
    pruefen({
        // Newest first, every object type.
        {MEL_CURSOR(Mel_RdBck, "P1", "A1", "10", "20050303", "080000"), {{1, 8}, {1, 1}, {1, 6}}},
        // Oldest first, but the higher KeySek first within one second; equal
        // KeySek in key order.
        {MEL_CURSOR(Mel_RdFwd, "P1", "A1", "10", "20050303", "080000"),
         {{1, 5}, {1, 9}, {1, 4}, {1, 7}}},
        {MEL_CURSOR(Mel_RdFwd, "P1", "A1", "10", "20050304", "070000"), {}},
    });
}

TEST_P(MelCursorTest, KsbDeliversEveryObjectTypeInDateOrder)
{
    for (const Meldung& m : std::vector<Meldung>{
             {1, 1, "MPA", "P1", "A1", "10", "4711", "20050303", "100000", "00", "A01", "K1"},
             {1, 2, "M__", "P2", nullptr, nullptr, nullptr, "20050303", "090000", "00", "A01",
              "K1"},
             {1, 3, "M_A", "P3", "A2", "20", nullptr, "20050302", "230000", "00", "A01", "K1"},
             {1, 4, "M_A", "P1", "A1", "10", nullptr, "20050303", "080000", "00", "A01", "K2"},
             {1, 5, "M_A", "P1", "A1", "10", nullptr, "20050303", "080000", "00", "A01", nullptr},
         })
        einfuegen(m);
    pruefen({{MEL_CURSOR(Mel_Ksb, "K1"), {{1, 3}, {1, 2}, {1, 1}}},
             {MEL_CURSOR(Mel_Ksb, "K2"), {{1, 4}}}});
}

TEST_P(MelCursorTest, AplVonRdBckReadsBackToTheStartOfDay)
{
    for (const Meldung& m : std::vector<Meldung>{
             {1, 1, "M__", "P1", nullptr, nullptr, nullptr, "20050302", "235959", "99"},
             {1, 2, "M_A", "P1", "A1", "10", nullptr, "20050303", "000000", "00"},
             {1, 3, "M__", "P1", nullptr, nullptr, nullptr, "20050303", "000000", " 1"},
             {1, 4, "MPA", "P1", "A1", "10", "4711", "20050304", "120000", "00"},
             {1, 5, "M_A", "P1", "A2", "20", nullptr, "20050310", "120000", "00"},
             {1, 6, "M__", "P1", nullptr, nullptr, nullptr, "20050303", "120000", "00"},
             {1, 7, "M_A", "P2", "A1", "10", nullptr, "20050305", "120000", "00"},
             {1, 8, "M__", "P1", nullptr, nullptr, nullptr, "20050303", "120000", "00"},
         })
        einfuegen(m);
    // Newest first; equal messages in the reverse of key order.
    pruefen({{MEL_CURSOR(Mel_AplVonRdBck, "P1", "20050303"), {{1, 5}, {1, 8}, {1, 6}, {1, 2}}},
             {MEL_CURSOR(Mel_AplVonRdBck, "P1", "20050311"), {}}});
}

TEST_P(MelCursorTest, AecVonBisTakesWholeDaysAndA07Only)
{
    const struct {
        int lfn;
        const char *obj, *dat, *uhr, *sek, *fcd, *aec;
    } zeilen[] = {
        {1, "M_A", "20050303", "000000", "00", "A07", "X"},
        {2, "M_A", "20050304", "235959", "00", "A07", "X"},
        {3, "M_A", "20050302", "235959", "00", "A07", "X"},
        {4, "M_A", "20050305", "000000", "00", "A07", "X"},
        {5, "M_A", "20050303", "120000", "00", "A06", "X"},
        {6, "M_A", "20050303", "120000", "00", "A07", "Y"},
        {7, "MPA", "20050303", "120000", "01", "A07", "X"},
        {8, "M__", "20050303", "120000", "00", "A07", "X"},
    };
    for (const auto& m : zeilen)
        einfuegen({1, m.lfn, m.obj, "P1", "A1", "10", "4711", m.dat, m.uhr, m.sek, m.fcd, nullptr,
                   m.aec});
    pruefen({{MEL_CURSOR(Mel_AecVonBis, "20050303", "20050304", "X"),
              {{1, 1}, {1, 8}, {1, 7}, {1, 2}}}});
}

// Of "A01" at 08:00, "A03" at 09:00 and another code at 10:00, the backward
// "M_A" cursor opened at 10:00 delivers 09:00, then 08:00, never 10:00.
TEST_P(MelCursorTest, PrfRdBckMaFindsTheStartMessagesOnly)
{
    for (const Meldung& m : std::vector<Meldung>{
             {1, 1, "M_A", "P1", "A1", "10", nullptr, "20050303", "080000", "00", "A01"},
             {1, 2, "M_A", "P1", "A1", "10", nullptr, "20050303", "090000", "00", "A03"},
             {1, 3, "M_A", "P1", "A1", "10", nullptr, "20050303", "100000", "00", "A07"},
         })
        einfuegen(m);
    pruefen({{MEL_CURSOR(Mel_PrfRdBck_MA, "P1", "A1", "10", "20050303", "100000", "00"),
              {{1, 2}, {1, 1}}}});
}

TEST_P(MelCursorTest, ReadAfterTheLastRowKeepsItsTexts)
{
    ASSERT_EQ(TestDb_Sql("INSERT INTO Nrd560Mel (KeyBnr, KeyLfn, ObjTyp, KeyApl, KeyApk, KeyApp, "
                         "KeyDat, KeyUhr, KeySek, MelMsk, MelFnr, MelZt1, MelGum, MelKnm) VALUES "
                         "(4, 1, 'M_A', 'P1', 'A1', '10', to_date('20050303070509', "
                         "'yyyymmddHH24MISS'), to_date('20050303070509', 'yyyymmddHH24MISS'), "
                         "'00', 'AN', 12, 1.3, 5, 6)"),
              0);
    ASSERT_EQ(TestDb_Sql("INSERT INTO Nrd560Mel (KeyBnr, KeyLfn, ObjTyp, KeyApl, KeyApk, KeyApp, "
                         "KeyDat, KeyUhr, KeySek, MelMsk, MelFnr, MelZt1, MelGum, MelKnm) VALUES "
                         "(4, 2, 'M_A', 'P1', 'A1', '10', to_date('20050303080000', "
                         "'yyyymmddHH24MISS'), to_date('20050303080000', 'yyyymmddHH24MISS'), "
                         "'01', 'AU', -3, 2.45, 7, 8)"),
              0);
    ASSERT_EQ(Mel_MA_Open("P1", "A1", "10"), 0);
    MelSatz r{};
    ASSERT_EQ(Mel_MA_Read(r), 0);
    ASSERT_EQ(Mel_MA_Read(r), 0);
    EXPECT_EQ(r.KeyLfn, 2);
    EXPECT_EQ(r.MelGum, 7.0);
    EXPECT_EQ(Mel_MA_Read(r), sql::kKeineZeile);
    EXPECT_EQ(Mel_MA_Close(), 0);

    EXPECT_EQ(r.KeyBnr, 0);
    EXPECT_EQ(r.KeyLfn, 0);
    EXPECT_EQ(r.MelGum, 0.0);
    EXPECT_EQ(r.MelKnm, 0.0);
    EXPECT_STREQ(r.KeyDat, "20050303");
    EXPECT_STREQ(r.KeyUhr, "080000");
    EXPECT_STREQ(r.KeySek, "01");
    EXPECT_STREQ(r.MelMsk, "AU");
    EXPECT_STREQ(r.KeyApl, "P1");
    EXPECT_EQ(r.MelFnr, -3);
    EXPECT_EQ(r.MelZt1, 2.45);
}

TEST_P(MelCursorTest, StepsOfAClosedCursorFail)
{
    ASSERT_EQ(Mel_Ksb_Open("K1"), 0);
    EXPECT_EQ(Mel_Ksb_Close(), 0);
    MelSatz r{};
    r.KeyBnr = 5;
    EXPECT_EQ(Mel_Ksb_Read(r), sql::kCursorUngueltig);
    EXPECT_EQ(r.KeyBnr, 0);  // the copy routine's failure branch
    EXPECT_EQ(Mel_Ksb_Close(), sql::kCursorUngueltig);
}

LZA_BEIDE_BACKENDS(MelFensterTest);
LZA_BEIDE_BACKENDS(MelCursorTest);
LZA_BEIDE_BACKENDS(MelPositionTest);

}  // namespace
