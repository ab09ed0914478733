// The work table (Nrd561Mlt) on both backends: insert and both cursors field
// by field, the orders of the two cursors, deleting under an open cursor, the
// update of the message kind, and the highest running number.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "db/DbMel/Mlt.h"
#include "sql/Status.h"
#include "sql/Text.h"
#include "support/TestDb.h"

namespace {

#define MLT_TEXTE(X)                                                                         \
    X(MltErf) X(MltDat) X(MltObj) X(MltPnr) X(MltApl) X(MltApk) X(MltApp) X(Mlt00E) X(Mlt00R) \
    X(Mlt00A) X(Mlt00U) X(Mlt00S) X(MltBkg) X(MltPbe) X(MltArg) X(MltEmo) X(MltTtp) X(MltJwo) \
    X(MltUbg)
#define MLT_GANZE(X) X(MltLfn) X(MltWoc) X(MltWtg) X(MltJtg)

// All 25 fields, one per line.
std::string bild(const MltSatz& r)
{
    std::ostringstream o;
#define ZEILE_T(f) o << #f "=" << Text_Von(r.f) << '\n';
#define ZEILE_G(f) o << #f "=" << r.f << '\n';
    MLT_TEXTE(ZEILE_T)
    ZEILE_T(MltMdtDat)
    ZEILE_T(MltMdtUhr)
    MLT_GANZE(ZEILE_G)
#undef ZEILE_T
#undef ZEILE_G
    return o.str();
}

const char* kErf = "LZA00001";
const char* kDat = "20240310120000";

MltSatz satz(int32_t lfn, const char* dat, const char* uhr, const char* erf = kErf,
             const char* zeitstempel = kDat)
{
    MltSatz r{};
    Text_Setzen(r.MltErf, erf);
    Text_Setzen(r.MltDat, zeitstempel);
    r.MltLfn = lfn;
    Text_Setzen(r.MltObj, "KM");
    Text_Setzen(r.MltMdtDat, dat);
    Text_Setzen(r.MltMdtUhr, uhr);
    return r;
}

// Every field set, texts to their full widths, each value its own.
MltSatz voll(int32_t lfn)
{
    MltSatz r{};
#define SETZE_T(f) Text_Setzen(r.f, std::string(#f + 3) + "-abcdefghijklmnopq");
    MLT_TEXTE(SETZE_T)
#undef SETZE_T
    Text_Setzen(r.MltErf, kErf);
    Text_Setzen(r.MltDat, kDat);
    r.MltLfn = lfn;
    Text_Setzen(r.Mlt00E, "E");
    Text_Setzen(r.Mlt00R, "R");
    Text_Setzen(r.Mlt00A, "A");
    Text_Setzen(r.Mlt00U, "U");
    Text_Setzen(r.Mlt00S, "S");
    Text_Setzen(r.MltBkg, "B");
    Text_Setzen(r.MltPbe, "P");
    r.MltWoc = 10;
    r.MltWtg = 7;
    r.MltJtg = 70;
    Text_Setzen(r.MltMdtDat, "20240310");
    Text_Setzen(r.MltMdtUhr, "081530");
    return r;
}

using Leser = int32_t (*)(MltSatz&);

std::vector<int32_t> nummern(Leser lesen)
{
    std::vector<int32_t> z;
    MltSatz r{};
    int32_t st;
    while ((st = lesen(r)) == sql::kOk && z.size() < 100)
        z.push_back(r.MltLfn);
    EXPECT_EQ(st, sql::kKeineZeile);
    return z;
}

class MltTest : public DbTest {
protected:
    void einfuegen(const MltSatz& r) { ASSERT_EQ(Mlt_PKeyIns(r), 0) << r.MltLfn; }
};

TEST_P(MltTest, InsertAndCursorCarryEveryField)
{
    const MltSatz r = voll(4);
    ASSERT_EQ(Mlt_PKeyIns(r), 0);

    // Each value sits in the column of its own name (the insert lists
    // Mlt00S before Mlt00U, the select the other way round).
    std::string spalten = "to_char(MltMdt, 'yyyymmddHH24MISS')";
    std::vector<std::string> erwartet = {std::string(r.MltMdtDat) + r.MltMdtUhr};
#define SPALTE_T(f) spalten += ", " #f; erwartet.push_back(r.f);
#define SPALTE_G(f) spalten += ", " #f; erwartet.push_back(std::to_string(r.f));
    MLT_TEXTE(SPALTE_T)
    MLT_GANZE(SPALTE_G)
#undef SPALTE_T
#undef SPALTE_G
    auto zeilen = TestDb_Abfrage("SELECT " + spalten + " FROM Nrd561Mlt");
    ASSERT_EQ(zeilen.size(), 1u);
    ASSERT_EQ(zeilen[0], erwartet) << spalten;

    for (bool rueckwaerts : {false, true}) {
        ASSERT_EQ(rueckwaerts ? Mlt_ErfDatRdBck_Open(kErf, kDat) : Mlt_ErfDat_Open(kErf, kDat), 0);
        MltSatz g{};
        ASSERT_EQ(rueckwaerts ? Mlt_ErfDatRdBck_Read(g) : Mlt_ErfDat_Read(g), 0);
        EXPECT_EQ(bild(g), bild(r)) << (rueckwaerts ? "RdBck" : "ErfDat");
        EXPECT_EQ(rueckwaerts ? Mlt_ErfDatRdBck_Close() : Mlt_ErfDat_Close(), 0);
    }
}

TEST_P(MltTest, CursorOrdersAndForeignRows)
{
    // Same second: numbered 5, 2, 9 in the order of insertion.
    einfuegen(satz(5, "20240310", "120000"));
    einfuegen(satz(2, "20240310", "120000"));
    einfuegen(satz(9, "20240310", "120000"));
    einfuegen(satz(1, "20240310", "120001"));
    einfuegen(satz(7, "20240310", "115959"));
    einfuegen(satz(3, "", ""));  // no message time
    // Another program identifier, another timestamp (a prefix of this one,
    // or one second later): never delivered.
    einfuegen(satz(4, "20240310", "120000", "LZA00002"));
    einfuegen(satz(6, "20240310", "120000", kErf, "2024031012000"));
    einfuegen(satz(8, "20240310", "120000", kErf, "20240310120001"));

    const struct {
        const char* name;
        int32_t (*oeffnen)(const char*, const char*);
        Leser lesen;
        int32_t (*schliessen)();
        std::vector<int32_t> lfn;
    } faelle[] = {
        {"ErfDat", Mlt_ErfDat_Open, Mlt_ErfDat_Read, Mlt_ErfDat_Close, {7, 2, 5, 9, 1, 3}},
        {"ErfDatRdBck", Mlt_ErfDatRdBck_Open, Mlt_ErfDatRdBck_Read, Mlt_ErfDatRdBck_Close,
         {3, 1, 9, 5, 2, 7}},
    };
    for (const auto& f : faelle) {
        ASSERT_EQ(f.oeffnen(kErf, kDat), 0) << f.name;
        EXPECT_EQ(nummern(f.lesen), f.lfn) << f.name;
        EXPECT_EQ(f.schliessen(), 0) << f.name;

        ASSERT_EQ(f.oeffnen("LZA00003", kDat), 0) << f.name;
        EXPECT_EQ(nummern(f.lesen), std::vector<int32_t>{}) << f.name;
        EXPECT_EQ(f.schliessen(), 0) << f.name;
    }
}

TEST_P(MltTest, DeletingEachDeliveredRowUnderTheCursor)
{
    for (int32_t lfn = 1; lfn <= 4; ++lfn)
        einfuegen(satz(lfn, "20240310", lfn % 2 ? "080000" : "070000"));
    einfuegen(satz(1, "20240310", "080000", "LZA00002"));
    ASSERT_EQ(Mlt_ErfDat_Open(kErf, kDat), 0);
    std::vector<int32_t> geliefert;
    MltSatz r{};
    int32_t st;
    while ((st = Mlt_ErfDat_Read(r)) == sql::kOk && geliefert.size() < 10) {
        geliefert.push_back(r.MltLfn);
        ASSERT_EQ(Mlt_PKeyDel(r), 0);
    }
    EXPECT_EQ(st, sql::kKeineZeile);
    EXPECT_EQ(geliefert, (std::vector<int32_t>{2, 4, 1, 3}));
    EXPECT_EQ(TestDb_Wert("SELECT count(*) FROM Nrd561Mlt"), "1");

    // The read at the end, and a read of a closed cursor, leave the record
    // as the last row left it.
    const std::string zuletzt = bild(r);
    EXPECT_EQ(Mlt_ErfDat_Read(r), sql::kKeineZeile);
    EXPECT_EQ(bild(r), zuletzt);
    ASSERT_EQ(Mlt_ErfDat_Close(), 0);
    EXPECT_EQ(Mlt_ErfDat_Read(r), sql::kCursorUngueltig);
    EXPECT_EQ(Mlt_ErfDatRdBck_Read(r), sql::kCursorUngueltig);
    EXPECT_EQ(bild(r), zuletzt);
    EXPECT_EQ(Mlt_PKeyDel(r), sql::kKeineZeile);
}

TEST_P(MltTest, PKeyUpdChangesOnlyTheMessageKind)
{
    einfuegen(voll(1));
    einfuegen(voll(2));
    const std::string alle =
        "SELECT MltErf, MltDat, MltLfn, MltPnr, MltApl, MltApk, MltApp, Mlt00E, Mlt00R, Mlt00A, "
        "Mlt00U, Mlt00S, MltBkg, MltPbe, MltArg, MltEmo, MltTtp, MltWoc, MltWtg, MltJtg, MltJwo, "
        "to_char(MltMdt, 'yyyymmddHH24MISS'), MltUbg FROM Nrd561Mlt ORDER BY MltLfn";
    const auto vorher = TestDb_Abfrage(alle);

    // Only key and kind are taken from the record.
    MltSatz r = satz(1, "19990101", "000000");
    Text_Setzen(r.MltObj, "GH");
    ASSERT_EQ(Mlt_PKeyUpd(r), 0);
    EXPECT_EQ(TestDb_Abfrage(alle), vorher);
    EXPECT_EQ(TestDb_Abfrage("SELECT MltLfn, MltObj FROM Nrd561Mlt ORDER BY MltLfn"),
              (std::vector<std::vector<std::string>>{{"1", "GH"}, {"2", "Obj"}}));

    MltSatz fremd = satz(3, "", "");
    EXPECT_EQ(Mlt_PKeyUpd(fremd), sql::kKeineZeile);
    EXPECT_EQ(Mlt_PKeyIns(voll(1)), sql::kEindeutigVerletzt);
    EXPECT_EQ(TestDb_Wert("SELECT count(*) FROM Nrd561Mlt"), "2");
}

TEST_P(MltTest, MaxLfnOfTheEvaluation)
{
    // No rows: the maximum is NULL, the read still succeeds and stores 0.
    int32_t max = 77;
    ASSERT_EQ(Mlt_MaxLfn(kDat, kErf, max), 0);
    EXPECT_EQ(max, 0);

    for (int32_t lfn : {3, 17, 5})
        einfuegen(satz(lfn, "20240310", "080000"));
    einfuegen(satz(99, "20240310", "080000", "LZA00002"));
    einfuegen(satz(98, "20240310", "080000", kErf, "20240310120001"));
    // The timestamp is a plain text, whatever it holds.
    einfuegen(satz(42, "20240310", "080000", kErf, "T1"));
    ASSERT_EQ(Mlt_MaxLfn(kDat, kErf, max), 0);
    EXPECT_EQ(max, 17);
    ASSERT_EQ(Mlt_MaxLfn("T1", kErf, max), 0);
    EXPECT_EQ(max, 42);
    ASSERT_EQ(Mlt_MaxLfn(kErf, kDat, max), 0) << "arguments the other way round";
    EXPECT_EQ(max, 0);
}

LZA_BEIDE_BACKENDS(MltTest);

}  // namespace
