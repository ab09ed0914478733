// Evaluation parameters on both backends: the row of a kind valid today
// (strictly inside its validity) and the write-back of the run columns.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "db/Dbstd/Nzp.h"
#include "sql/Status.h"
#include "sql/Text.h"
#include "support/TestDb.h"

namespace {

// A day relative to the database's today, 'yyyymmdd'.
std::string Tag(int n)
{
    // The date is computed by the database from trunc(sysdate()), so Tag(0) is the database's
    // today and Tag(-1) the day before, independent of the test machine's clock.
    return TestDb_Wert("SELECT to_char(add_days(trunc(sysdate()), ?), 'yyyymmdd')", {n});
}

// Inserts one row of kind akz, valid from gvn to gbi, with NzpAwt..NzpNfh set to 2..9, NzpMrk 1
// and NzpAus 'Vorher'. NzpAdt is not given, so Gespeichert later reads it as NULL.
void Zeile(int akz, const std::string& gvn, const std::string& gbi, int aak = 1)
{
    ASSERT_EQ(TestDb_Sql("INSERT INTO Nrd591Nzp (NzpAkz, NzpGvn, NzpGbi, NzpAak, NzpAwt, NzpKjh, "
                         "NzpKmn, NzpKwo, NzpKtg, NzpAan, NzpVfh, NzpNfh, NzpMrk, NzpAus) VALUES "
                         "(?, to_date(?, 'yyyymmdd'), to_date(?, 'yyyymmdd'), ?, 2, 3, 4, 5, 6, 7, "
                         "8, 9, 1, 'Vorher')",
                         {akz, gvn, gbi, aak}),
              0);
}

NzpSatz Satz(int32_t akz)
{
    NzpSatz r;
    // Filling every byte with 0x55 lets the memcmp checks prove that a failed read left each
    // field, padding included, exactly as it was.
    std::memset(&r, 0x55, sizeof r);
    r.NzpAkz = akz;
    // A marker that must survive a successful read, showing the read does not copy NzpAdt.
    Text_Setzen(r.NzpAdt, "unberuehrt");
    return r;
}

class NzpTest : public DbTest {};

TEST_P(NzpTest, ReadFindsOnlyARowBegunBeforeTodayAndEndingAfterIt)
{
    // Offsets of begin and end from today. Only a row begun strictly before today and ending
    // strictly after it is found: {0, 1} begins today and {-1, 0} ends today, so neither counts.
    struct Fall {
        int von, bis;
        bool gefunden;
    } faelle[] = {
        {-1, 1, true}, {-400, 400, true}, {0, 1, false}, {-1, 0, false}, {0, 0, false},
        {-2, -1, false}, {1, 2, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.von) + ".." + std::to_string(f.bis));
        // Each case starts from an empty table, so only its own row of kind 3 can match.
        ASSERT_GE(TestDb_Sql("DELETE FROM Nrd591Nzp"), 0);  // 1403 when empty
        Zeile(3, Tag(f.von), Tag(f.bis));
        NzpSatz r = Satz(3);
        NzpSatz kopie;
        std::memcpy(&kopie, &r, sizeof r);
        EXPECT_EQ(Nzp_PKeyReadk(r), f.gefunden ? 0 : sql::kKeineZeile);
        if (!f.gefunden) {
            // A read that finds no row must not touch the record at all.
            EXPECT_EQ(std::memcmp(&kopie, &r, sizeof r), 0);
        }
    }
}

TEST_P(NzpTest, ReadCopiesEveryColumnButTheTimeOfWriting)
{
    Zeile(3, Tag(-1), Tag(1), 1);
    Zeile(5, Tag(-1), Tag(1), 0);
    NzpSatz r = Satz(3);
    ASSERT_EQ(Nzp_PKeyReadk(r), 0);
    EXPECT_EQ(r.NzpAkz, 3);
    EXPECT_EQ(r.NzpGvn, Tag(-1));
    EXPECT_EQ(r.NzpGbi, Tag(1));
    std::vector<int32_t> zahlen = {r.NzpAak, r.NzpAwt, r.NzpKjh, r.NzpKmn, r.NzpKwo,
                                   r.NzpKtg, r.NzpAan, r.NzpVfh, r.NzpNfh, r.NzpMrk};
    // The tail 2..9 and 1 are Zeile's fixed columns. The leading 1 is its default NzpAak.
    EXPECT_EQ(zahlen, (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 1}));
    EXPECT_STREQ(r.NzpAus, "Vorher");
    EXPECT_STREQ(r.NzpAdt, "unberuehrt");

    NzpSatz k5 = Satz(5);
    ASSERT_EQ(Nzp_PKeyReadk(k5), 0);
    // Kind 5 was inserted with NzpAak 0, and the read returns that 0 as it is.
    EXPECT_EQ(k5.NzpAak, 0);
    NzpSatz fehlt = Satz(4);
    NzpSatz kopie;
    std::memcpy(&kopie, &fehlt, sizeof fehlt);
    EXPECT_EQ(Nzp_PKeyReadk(fehlt), sql::kKeineZeile);
    EXPECT_EQ(std::memcmp(&kopie, &fehlt, sizeof fehlt), 0);
}

TEST_P(NzpTest, TwoRowsValidTodayFailTheRead)
{
    Zeile(3, Tag(-1), Tag(1));
    Zeile(3, Tag(-2), Tag(2));
    NzpSatz r = Satz(3);
    NzpSatz kopie;
    std::memcpy(&kopie, &r, sizeof r);
    // Two rows of one kind valid today make the read fail without filling the record.
    EXPECT_EQ(Nzp_PKeyReadk(r), sql::kMehrAlsEineZeile);
    EXPECT_EQ(std::memcmp(&kopie, &r, sizeof r), 0);
}

// Joins kind 3's run columns, NzpAak and NzpAdt (to the second, or "NULL") of the row beginning on
// gvn.
std::string Gespeichert(const std::string& gvn)
{
    return TestDb_Wert("SELECT NzpAan || '/' || NzpVfh || '/' || NzpNfh || '/' || NzpAus || '/' || "
                       "NzpAak || '/' || coalesce(to_char(NzpAdt, 'yyyymmddHH24MISS'), 'NULL') "
                       "FROM Nrd591Nzp WHERE NzpAkz = 3 AND NzpGvn = to_date(?, 'yyyymmdd')",
                       {gvn});
}

TEST_P(NzpTest, UpdateWritesTheRunColumnsAndStampsTheTime)
{
    Zeile(3, Tag(-1), Tag(1));
    Zeile(3, Tag(-10), Tag(-5));  // same kind, other validity
    NzpSatz r = Satz(3);
    ASSERT_EQ(Nzp_PKeyReadk(r), 0);
    r.NzpAan = r.NzpVfh = r.NzpNfh = 0;
    r.NzpAak = 42;  // not written back
    Text_Setzen(r.NzpAus, "Quivar");
    Text_Setzen(r.NzpAdt, "19990101000000");
    std::string vorher = TestDb_Wert("SELECT to_char(sysdate(), 'yyyymmddHH24MISS')");
    ASSERT_EQ(Nzp_PKeyUpd(r), 0);
    std::string nachher = TestDb_Wert("SELECT to_char(sysdate(), 'yyyymmddHH24MISS')");
    std::string zeile = Gespeichert(Tag(-1));
    // The 15-character prefix plus 14 stamp digits. A NULL stamp would give "NULL" and fail the
    // length check, and NzpAak staying 1 shows the 42 was ignored.
    ASSERT_EQ(zeile.size(), std::string("0/0/0/Quivar/1/").size() + 14);
    EXPECT_EQ(zeile.substr(0, 15), "0/0/0/Quivar/1/");
    std::string adt = zeile.substr(15);
    // The yyyymmddHH24MISS strings sort like the times they stand for, so these two checks bound
    // the stamp between the two sysdate readings.
    EXPECT_GE(adt, vorher);
    EXPECT_LE(adt, nachher);
    // The row of the other validity keeps its values, so the update selects by begin date, not
    // only by kind.
    EXPECT_EQ(Gespeichert(Tag(-10)), "7/8/9/Vorher/1/NULL");
    EXPECT_STREQ(r.NzpAdt, "19990101000000");  // a write copies nothing back
}

TEST_P(NzpTest, UpdateWithoutAMatchingRowGives1403)
{
    Zeile(3, Tag(-1), Tag(1));
    // Each case misses the row through empty dates, an empty end, another begin, or another kind.
    struct Fall {
        int32_t akz;
        std::string gvn, gbi;
    } faelle[] = {
        {3, "", ""},  // the record of a failed read: no date matches
        {3, Tag(-1), ""},
        {3, Tag(-2), Tag(1)},
        {4, Tag(-1), Tag(1)},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.gvn + ".." + f.gbi);
        NzpSatz r{};
        r.NzpAkz = f.akz;
        Text_Setzen(r.NzpGvn, f.gvn);
        Text_Setzen(r.NzpGbi, f.gbi);
        Text_Setzen(r.NzpAus, "Quivar");
        EXPECT_EQ(Nzp_PKeyUpd(r), sql::kKeineZeile);
        // After every failed update the only row still holds Zeile's values.
        EXPECT_EQ(Gespeichert(Tag(-1)), "7/8/9/Vorher/1/NULL");
    }
}

LZA_BEIDE_BACKENDS(NzpTest);

}  // namespace
