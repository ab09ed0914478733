// The number table (Nrd552Bnr) on both backends: insert, read and update by
// key, the placeholder a failed read leaves, and keys that are cut or carry
// quotes.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "db/DbMel/Bnr.h"
#include "sql/Status.h"
#include "sql/Text.h"
#include "support/TestDb.h"
#include "support/TestStempel.h"
#include "support/TestSatzBild.h"

namespace {

BnrSatz satz(const char* key, int32_t bnr, const char* esb, const char* edt = "")
{
    BnrSatz r{};
    Text_Setzen(r.BnrKey, key);
    r.BnrBnr = bnr;
    Text_Setzen(r.BnrEsb, esb);
    Text_Setzen(r.BnrEdt, edt);
    return r;
}

// Key, number and recorder of every row, and whether BnrEdt was stamped
// within the last day.
std::vector<std::vector<std::string>> tabelle()
{
    return TestDb_Abfrage(
        "SELECT BnrKey, BnrBnr, BnrEsb, CASE WHEN BnrEdt > add_days(sysdate(), -1) AND "
        "BnrEdt <= sysdate() THEN 'frisch' ELSE 'alt' END FROM Nrd552Bnr ORDER BY BnrKey");
}

template <std::size_t N>
bool nurNullbytes(const char (&t)[N])
{
    return std::all_of(t, t + N, [](char c) { return c == '\0'; });
}

class BnrTest : public DbTest {};

TEST_P(BnrTest, InsertUpdateAndRead)
{
    ASSERT_EQ(Bnr_PKeyIns(satz("KEY4567", 41, "ESB45678", "19990101000000")), 0);
    ASSERT_EQ(Bnr_PKeyIns(satz("ANDERER", 7, "E")), 0);
    EXPECT_EQ(tabelle(), (std::vector<std::vector<std::string>>{{"ANDERER", "7", "E", "frisch"},
                                                                {"KEY4567", "41", "ESB45678", "frisch"}}));
    EXPECT_EQ(Bnr_PKeyIns(satz("KEY4567", 1, "X")), sql::kEindeutigVerletzt);

    // A read takes key, number and recorder and leaves BnrEdt alone.
    BnrSatz r = satz("KEY4567", 0, "", "bleibt");
    ASSERT_EQ(Bnr_PKeyReadk(r), 0);
    EXPECT_EQ(Bild(r), Bild(satz("KEY4567", 41, "ESB45678", "bleibt")));

    ASSERT_EQ(Bnr_PKeyUpd(satz("KEY4567", -12, "NEU")), 0);
    r = satz("KEY4567", 0, "");
    ASSERT_EQ(Bnr_PKeyReadk(r), 0);
    EXPECT_EQ(r.BnrBnr, -12);
    EXPECT_STREQ(r.BnrEsb, "NEU");
    EXPECT_EQ(tabelle()[0], (std::vector<std::string>{"ANDERER", "7", "E", "frisch"}));

    // An update of a key without a row changes nothing.
    const auto vorher = tabelle();
    EXPECT_EQ(Bnr_PKeyUpd(satz("FEHLT", 1, "X")), sql::kKeineZeile);
    EXPECT_EQ(tabelle(), vorher);
}

// The update stamps BnrEdt anew even when it writes the values the row holds;
// the row of another key keeps its stamp.
TEST_P(BnrTest, UpdateStampsTheTimeOfWriting)
{
    ASSERT_EQ(Bnr_PKeyIns(satz("ANDERER", 7, "E")), 0);
    ASSERT_EQ(Bnr_PKeyIns(satz("KEY", 5, "ESB")), 0);
    Stempel_Alt("Nrd552Bnr", "BnrEdt");
    ASSERT_EQ(Bnr_PKeyUpd(satz("KEY", 5, "ESB")), 0);
    EXPECT_EQ(Stempel_Frisch("Nrd552Bnr", "BnrEdt", "BnrKey"),
              (std::vector<std::string>{"alt", "frisch"}));
}

TEST_P(BnrTest, FailedReadLeavesThePlaceholder)
{
    ASSERT_EQ(Bnr_PKeyIns(satz("KEY", 5, "ESB")), 0);
    const char* schluessel[] = {"FEHLT", "KEY4567", "", "key"};
    for (const char* k : schluessel) {
        BnrSatz r = satz(k, 99, "ESB45678", "20240310081530");
        EXPECT_EQ(Bnr_PKeyReadk(r), sql::kKeineZeile) << k;
        EXPECT_STREQ(r.BnrKey, "XXXXX") << k;
        EXPECT_EQ(r.BnrBnr, 0) << k;
        EXPECT_TRUE(nurNullbytes(r.BnrEdt)) << k;
        EXPECT_TRUE(nurNullbytes(r.BnrEsb)) << k;
    }
}

TEST_P(BnrTest, TextsAreCutToTheirWidthsAndBoundAsValues)
{
    // A key without terminator: seven characters travel, the eighth is cut.
    BnrSatz r{};
    std::fill(std::begin(r.BnrKey), std::end(r.BnrKey), 'K');
    r.BnrBnr = 1;
    std::fill(std::begin(r.BnrEsb), std::end(r.BnrEsb), 'E');
    ASSERT_EQ(Bnr_PKeyIns(r), 0);

    ASSERT_EQ(Bnr_PKeyIns(satz("a'b;--", 2, "x');--")), 0);
    EXPECT_EQ(tabelle(), (std::vector<std::vector<std::string>>{{"KKKKKKK", "1", "EEEEEEEE", "frisch"},
                                                                {"a'b;--", "2", "x');--", "frisch"}}));
    BnrSatz g = satz("a'b;--", 0, "");
    ASSERT_EQ(Bnr_PKeyReadk(g), 0);
    EXPECT_EQ(g.BnrBnr, 2);
    // The read compares the cut key, so the unterminated one finds its row.
    ASSERT_EQ(Bnr_PKeyReadk(r), 0);
    EXPECT_STREQ(r.BnrKey, "KKKKKKK");
}

LZA_BEIDE_BACKENDS(BnrTest);

}  // namespace
