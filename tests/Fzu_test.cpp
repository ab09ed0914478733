// Function codes and values on both backends: the code read that takes only
// FzuAec "0", the read by message code, what both leave after a failure (the
// five integers 0, every text as it was), and the value read.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "db/Dbstd/Fzu.h"
#include "db/Dbstd/Vrg.h"
#include "sql/Status.h"
#include "sql/Text.h"
#include "support/Felder.h"
#include "support/TestDb.h"

namespace {

// Inserts one Nrd553Fzu row with the given code, message code and FzuAec. Every other column gets
// the fixed values that the first test writes into its expected record when a read finds a row.
// F03 passes nullptr for its NULL FzuAec.
void Zeile(const char* fcd, const char* mld, TestWert aec)
{
    ASSERT_EQ(TestDb_Sql("INSERT INTO Nrd553Fzu (FzuFcd, FzuMld, FzuBez, FzuTxt, FzuArt, FzuObj, "
                         "FzuUpl, FzuGen, FzuZf1, FzuZf2, FzuZf3, FzuSta, FzuAec, FzuDat, FzuErf) "
                         "VALUES (?, ?, 'Bezeichnung', 'Text', 1, 2, 3, 4, 'frei eins', "
                         "'frei zwei', 'frei drei', -5, ?, sysdate(), 'ERF-1')",
                         {fcd, mld, aec}),
              0);
}

// A record full of values that no row holds, over 0x55 bytes.
FzuSatz Vorher(const char* fcd, const char* mld)
{
    // Every byte, text tails and any padding included, starts as 0x55. The expected record e is a
    // copy of this one, so bytes a read does not touch are equal in both, and Bild differs only
    // where the read wrote something.
    FzuSatz r;
    std::memset(&r, 0x55, sizeof r);
    Text_Setzen(r.FzuFcd, fcd);
    Text_Setzen(r.FzuMld, mld);
    Text_Setzen(r.FzuBez, "alt");
    Text_Setzen(r.FzuTxt, "alt");
    // 99 matches neither the inserted 1, 2, 3, 4 and -5 nor the 0 a failed read leaves, so either
    // outcome shows in every integer.
    r.FzuArt = r.FzuObj = r.FzuUpl = r.FzuGen = r.FzuSta = 99;
    Text_Setzen(r.FzuZf1, "alt");
    Text_Setzen(r.FzuZf2, "alt");
    Text_Setzen(r.FzuZf3, "alt");
    Text_Setzen(r.FzuDat, "unberuehrt");
    Text_Setzen(r.FzuErf, "alt");
    return r;
}

class FzuTest : public DbTest {};

TEST_P(FzuTest, CodeReadTakesOnlyFzuAec0AndTheMessageCodeReadAnyRow)
{
    // F02 (FzuAec 1) and F03 (NULL) exist but must not be found by code. F04 and F05 share message
    // code M45, which the message read must report as more than one row.
    Zeile("F01", "M01", "0");
    Zeile("F02", "M02", "1");
    Zeile("F03", "M03", nullptr);
    Zeile("F04", "M45", "0");
    Zeile("F05", "M45", "0");
    struct Fall {
        const char* name;
        int32_t (*lesen)(FzuSatz&);
        const char *fcd, *mld;
        int32_t status;
        const char* gefunden;  // FzuFcd of the row read
    } faelle[] = {
        {"code, FzuAec 0", Fzu_PKeyReadk, "F01", "M99", 0, "F01"},
        {"code, FzuAec 1", Fzu_PKeyReadk, "F02", "M99", sql::kKeineZeile, nullptr},
        {"code, FzuAec NULL", Fzu_PKeyReadk, "F03", "M99", sql::kKeineZeile, nullptr},
        {"code unknown", Fzu_PKeyReadk, "F99", "M99", sql::kKeineZeile, nullptr},
        {"message code of FzuAec 1", Fzu_MldReadk, "F99", "M02", 0, "F02"},
        {"message code unknown", Fzu_MldReadk, "F99", "M99", sql::kKeineZeile, nullptr},
        {"message code of two codes", Fzu_MldReadk, "F99", "M45", sql::kMehrAlsEineZeile, nullptr},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // Each case gives the key its read does not search a value no row has: M99 for the code
        // read, F99 for the message read.
        FzuSatz r = Vorher(f.fcd, f.mld);
        FzuSatz e = r;
        if (f.gefunden) {
            Text_Setzen(e.FzuFcd, f.gefunden);
            // The message code follows from the code as inserted, e.g. "F02" gives "M" + "02" =
            // "M02". This holds for F01 and F02, the only rows a case finds.
            Text_Setzen(e.FzuMld, std::string("M") + (f.gefunden + 1));
            Text_Setzen(e.FzuBez, "Bezeichnung");
            Text_Setzen(e.FzuTxt, "Text");
            e.FzuArt = 1, e.FzuObj = 2, e.FzuUpl = 3, e.FzuGen = 4, e.FzuSta = -5;
            Text_Setzen(e.FzuZf1, "frei eins");
            Text_Setzen(e.FzuZf2, "frei zwei");
            Text_Setzen(e.FzuZf3, "frei drei");
            Text_Setzen(e.FzuErf, "ERF-1");
        } else {
            // On failure the five integers are expected as 0, while every text, the searched keys
            // included, keeps the value Vorher gave it.
            e.FzuArt = e.FzuObj = e.FzuUpl = e.FzuGen = e.FzuSta = 0;
        }
        EXPECT_EQ(f.lesen(r), f.status);
        EXPECT_EQ(Bild(r), Bild(e));
    }
}

TEST_P(FzuTest, ValueOfAreaAndFieldOrTheRecordAsItWas)
{
    const std::string lang(30, 'w');
    // Area BER with field F3 appears twice for the more-than-one case. The SQL literal 'O''R 1=1'
    // stores the area O'R 1=1, with a quote in it.
    ASSERT_EQ(TestDb_Sql("INSERT INTO Nrd555Vrg (VrgBer, VrgFld, VrgWrt) VALUES "
                         "('BER', 'F1', ?), ('BER', 'F2', 'zwei'), ('BER', 'F3', 'a'), "
                         "('BER', 'F3', 'b'), ('O''R 1=1', 'F1', 'quote')",
                         {lang}),
              0);
    // Case "ber" finding nothing shows the area is compared with its case. Case "' OR ''='"
    // matches only as a literal value and finds no row, while "O'R 1=1" finds its own row.
    struct Fall {
        const char *ber, *fld;
        int32_t status;
        std::string wrt;
    } faelle[] = {
        {"BER", "F1", 0, lang},
        {"BER", "F2", 0, "zwei"},
        {"BER", "F9", sql::kKeineZeile, "vorher"},
        {"ber", "F1", sql::kKeineZeile, "vorher"},
        {"BER", "F3", sql::kMehrAlsEineZeile, "vorher"},
        {"O'R 1=1", "F1", 0, "quote"},
        {"' OR ''='", "F1", sql::kKeineZeile, "vorher"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.ber) + "/" + f.fld);
        // The record starts zeroed with VrgWrt set to "vorher", so each failing case shows the
        // read leaves the value as it was.
        VrgSatz r{};
        Text_Setzen(r.VrgBer, f.ber);
        Text_Setzen(r.VrgFld, f.fld);
        Text_Setzen(r.VrgWrt, "vorher");
        EXPECT_EQ(Vrg_WrtReadk(r), f.status);
        // Case F1 expects all 30 characters of lang back, not a cut value.
        EXPECT_EQ(r.VrgWrt, f.wrt);
        // The area key is expected unchanged on success and on failure alike.
        EXPECT_STREQ(r.VrgBer, f.ber);
    }
}

// Runs each TEST_P of FzuTest once per backend.
LZA_BEIDE_BACKENDS(FzuTest);

}  // namespace
