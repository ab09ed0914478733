// Evaluation records (Nrd590Nza) on both backends: the single-row and group
// operations, the copy routine's failure branch, and the eight cursors with
// their conditions, windows and orders.
#include <gtest/gtest.h>

#include <algorithm>
#include <iomanip>
#include <sstream>
#include <string>
#include <vector>

#include "db/DbMel/Nza.h"
#include "sql/Status.h"
#include "sql/Text.h"
#include "support/TestDb.h"

namespace {

// Every field of the record by kind; the Dat/Uhr pairs are set apart since
// they must hold dates.
#define NZA_TEXTE(X) \
    X(NzaApl) X(NzaApk) X(NzaApp) X(NzaPnr) X(NzaBmk) X(NzaEmk) X(NzaUbg) X(NzaEmo) X(NzaTtp) \
    X(NzaJwo) X(NzaTnr) X(NzaErf)
// Though texts, these four are kept out of NZA_TEXTE so that voll can give them real dates and
// times instead of the made-up pattern it gives the other texts; bild still prints them as text.
#define NZA_DATUMSTEILE(X) X(NzaDtmDat) X(NzaDtmUhr) X(NzaEdtDat) X(NzaEdtUhr)
// The 17 integer fields; voll numbers them one after another and ohneZahlen sets them to 0.
#define NZA_GANZE(X)                                                                           \
    X(NzaBeg) X(NzaBbn) X(NzaBln) X(NzaEnd) X(NzaEbn) X(NzaEln) X(NzaRau) X(NzaVar) X(Nza00A) \
    X(Nza00U) X(Nza00S) X(NzaWtg) X(NzaJtg) X(NzaWoc) X(NzaPzm) X(NzaMaz) X(NzaFnr)
// The 22 floating-point fields; with NzaSa and the 12 + 4 + 17 texts, dates and integers above,
// they make the 56 fields that bild prints.
#define NZA_ZAHLEN(X)                                                                          \
    X(NzaGum) X(NzaAum) X(NzaNzr) X(NzaBzr) X(NzaUzr) X(NzaPzr) X(NzaRbz) X(NzaNza) X(NzaBzA) \
    X(NzaUza) X(NzaPza) X(NzaAbz) X(NzaBzu) X(NzaNzu) X(NzaPzu) X(NzaUbz) X(NzaIst) X(NzaSol) \
    X(NzaPau) X(NzaRf1) X(NzaRf2) X(NzaRf3)

// All 56 fields, one per line, so that a failed comparison names the field.
std::string bild(const NzaSatz& r)
{
    std::ostringstream o;
    // 17 significant digits tell any two distinct doubles apart, so two records that differ only
    // in a double's last bit give different pictures.
    o << std::setprecision(17) << "NzaSa=" << r.NzaSa << '\n';
// #f turns the field name into the line's label, for example "NzaApl=APL4567890".
#define ZEILE_T(f) o << #f "=" << Text_Von(r.f) << '\n';
#define ZEILE_Z(f) o << #f "=" << r.f << '\n';
    NZA_TEXTE(ZEILE_T)
    NZA_DATUMSTEILE(ZEILE_T)
    NZA_GANZE(ZEILE_Z)
    NZA_ZAHLEN(ZEILE_Z)
#undef ZEILE_T
#undef ZEILE_Z
    return o.str();
}

// A record with every field set, each text to its full width and to a value
// no other field has; `v` varies the values (not the key).
NzaSatz voll(int32_t sa, int v = 0)
{
    // Value-initialised, so NzaSa and every field set below start from zero or empty.
    NzaSatz r{};
    r.NzaSa = sa;
    // The two suffixes share no letters in the same places, so voll(sa, 1) differs from voll(sa)
    // in each text that follows the pattern.
    std::string rest = v ? "-zyxwvutsrqponmlk" : "-abcdefghijklmnopq";
// #f + 3 skips "Nza" in the field's name, so NzaBmk gets "Bmk-abcdefghijklmnopq" and no two fields
// hold the same text.
#define SETZE_T(f) Text_Setzen(r.f, std::string(#f + 3) + rest);
    NZA_TEXTE(SETZE_T)
#undef SETZE_T
    Text_Setzen(r.NzaApl, "APL4567890");
    Text_Setzen(r.NzaApk, "APK456789012");
    Text_Setzen(r.NzaApp, "APP45");
    Text_Setzen(r.NzaPnr, "PNR4567890");
    // The begin is part of the key too, so it does not depend on v either.
    Text_Setzen(r.NzaDtmDat, "20240310");
    Text_Setzen(r.NzaDtmUhr, "081530");
    // Only the end changes with v (20240311 235959 against 20240312 000001), so a rewrite of
    // NzaEdt can be seen.
    Text_Setzen(r.NzaEdtDat, v ? "20240312" : "20240311");
    Text_Setzen(r.NzaEdtUhr, v ? "000001" : "235959");
    // Pre-increment starts the integers at 101 for v = 0 and at 151 for v = 1; the 17 fields end
    // at 117 and 167, so the two sets never overlap.
    int32_t g = 100 + 50 * v;
#define SETZE_G(f) r.f = ++g;
    NZA_GANZE(SETZE_G)
#undef SETZE_G
    double z = 1.25 + 100 * v;
#define SETZE_Z(f) r.f = (z += 1.5);
    NZA_ZAHLEN(SETZE_Z)
#undef SETZE_Z
    return r;
}

// The record as a failed read leaves it: kind, texts and dates kept, every
// other number 0.
NzaSatz ohneZahlen(NzaSatz r)
{
// One macro serves both the integer and the double fields, since 0 converts to either.
#define NULL_G(f) r.f = 0;
    NZA_GANZE(NULL_G)
    NZA_ZAHLEN(NULL_G)
#undef NULL_G
    return r;
}

// A small row: the kind, the four key texts and the begin, an optional end (empty by default),
// plus fixed NzaErf, NzaNza and NzaBeg, so that a read can be seen to fill non-key columns.
NzaSatz satz(int32_t sa, const char* apl, const char* apk, const char* app, const char* pnr,
             const char* dat, const char* uhr, const char* edat = "", const char* euhr = "")
{
    NzaSatz r{};
    r.NzaSa = sa;
    Text_Setzen(r.NzaApl, apl);
    Text_Setzen(r.NzaApk, apk);
    Text_Setzen(r.NzaApp, app);
    Text_Setzen(r.NzaPnr, pnr);
    Text_Setzen(r.NzaDtmDat, dat);
    Text_Setzen(r.NzaDtmUhr, uhr);
    Text_Setzen(r.NzaEdtDat, edat);
    Text_Setzen(r.NzaEdtUhr, euhr);
    Text_Setzen(r.NzaErf, "LZA");
    r.NzaNza = 2.5;
    r.NzaBeg = 7;
    return r;
}

// Only the six key fields of a record.
NzaSatz schluessel(const NzaSatz& s)
{
    // The record also takes satz's fixed NzaErf, NzaNza and NzaBeg and an empty end; a successful
    // read overwrites them, as the round-trip comparison shows.
    return satz(s.NzaSa, s.NzaApl, s.NzaApk, s.NzaApp, s.NzaPnr, s.NzaDtmDat, s.NzaDtmUhr);
}

// The count comes back as text, so callers compare it with strings such as "3"; the default
// condition counts every row.
std::string anzahl(const char* bedingung = "1 = 1")
{
    return TestDb_Wert(std::string("SELECT count(*) FROM Nrd590Nza WHERE ") + bedingung);
}

// A delivered row in short: kind, work place, order, operation, person, begin.
std::string kurz(const NzaSatz& r)
{
    // Date and time are joined without a space, so each line ends in the 14-digit begin; the
    // kind-1/kind-2 test sorts on exactly those 14 characters.
    return std::to_string(r.NzaSa) + " " + r.NzaApl + " " + r.NzaApk + " " + r.NzaApp + " " +
           r.NzaPnr + " " + r.NzaDtmDat + r.NzaDtmUhr;
}

using Leser = int32_t (*)(NzaSatz&);

// Reads until the status is no longer kOk. The cap of 100 stops a cursor that never ends, and the
// ending status must then be kKeineZeile, so any other error or a hit cap fails the test.
std::vector<std::string> bisEnde(Leser lesen)
{
    std::vector<std::string> z;
    NzaSatz r{};
    int32_t st;
    while ((st = lesen(r)) == sql::kOk && z.size() < 100)
        z.push_back(kurz(r));
    EXPECT_EQ(st, sql::kKeineZeile);
    return z;
}

// Every test below is a TEST_P, so each runs once for each parameter given at the end of the file.
class NzaTest : public DbTest {
protected:
    // A failed ASSERT here only leaves the helper, as gtest works; the test goes on, with the
    // failure and the row's short form recorded.
    void einfuegen(const NzaSatz& r) { ASSERT_EQ(Nza_PKeyIns(r), 0) << kurz(r); }
    // A delete of no row gives 1403.
    void leeren() { ASSERT_GE(TestDb_Sql("DELETE FROM Nrd590Nza"), 0); }
};

// Writes one full record, checks each column directly in the table, then reads it back and
// rewrites it through the key.
TEST_P(NzaTest, InsertReadUpdateRoundTripEveryColumn)
{
    const NzaSatz r = voll(4);
    ASSERT_EQ(Nza_PKeyIns(r), 0);

    // Each value sits in the column of its own name.
    std::string spalten = "NzaSa, to_char(NzaDtm, 'yyyymmdd'), to_char(NzaDtm, 'HH24MISS'), "
                          "to_char(NzaEdt, 'yyyymmdd'), to_char(NzaEdt, 'HH24MISS')";
    // The first five expected values match the first five items of spalten in order; the date and
    // time parts are compared in the form to_char gives them.
    std::vector<std::string> erwartet = {std::to_string(r.NzaSa), r.NzaDtmDat, r.NzaDtmUhr,
                                         r.NzaEdtDat, r.NzaEdtUhr};
// Column name and expected value are added in the same step, so item i of the query lines up with
// erwartet[i].
#define SPALTE_T(f) spalten += ", " #f; erwartet.push_back(r.f);
#define SPALTE_G(f) spalten += ", " #f; erwartet.push_back(std::to_string(r.f));
    NZA_TEXTE(SPALTE_T)
    NZA_GANZE(SPALTE_G)
#undef SPALTE_T
#undef SPALTE_G
    auto zeilen = TestDb_Abfrage("SELECT " + spalten + " FROM Nrd590Nza");
    ASSERT_EQ(zeilen.size(), 1u);
    for (std::size_t i = 0; i < erwartet.size(); ++i)
        EXPECT_EQ(zeilen[0][i], erwartet[i]) << "item " << i << " of " << spalten;
// The doubles are read one column at a time and compared as numbers, so the database's way of
// formatting numbers does not matter.
#define SPALTE_Z(f) EXPECT_EQ(std::stod(TestDb_Wert("SELECT " #f " FROM Nrd590Nza")), r.f) << #f;
    NZA_ZAHLEN(SPALTE_Z)
#undef SPALTE_Z
    EXPECT_EQ(anzahl("NzaDat IS NOT NULL"), "1") << "the insert stamps NzaDat";

    // schluessel leaves every non-key value at satz's defaults, so equal pictures prove that the
    // read filled all 56 fields.
    NzaSatz g = schluessel(r);
    ASSERT_EQ(Nza_PKeyReadk(g), 0);
    EXPECT_EQ(bild(g), bild(r));

    // Written back unchanged, the row keeps every value; only NzaDat moves.
    ASSERT_EQ(TestDb_Sql("UPDATE Nrd590Nza SET NzaDat = to_date('20000101000000', "
                         "'yyyymmddHH24MISS')"),
              0);
    // NzaDat was set back to 2000 just before, so the count that follows, which must be 0, shows
    // that the update stamps NzaDat again.
    ASSERT_EQ(Nza_PKeyUpd(g), 0);
    EXPECT_EQ(anzahl("to_char(NzaDat, 'yyyymmdd') = '20000101'"), "0");
    NzaSatz h = schluessel(r);
    ASSERT_EQ(Nza_PKeyReadk(h), 0);
    EXPECT_EQ(bild(h), bild(r));

    // The update rewrites every column but the key.
    const NzaSatz neu = voll(4, 1);
    ASSERT_EQ(Nza_PKeyUpd(neu), 0);
    NzaSatz k = schluessel(r);
    ASSERT_EQ(Nza_PKeyReadk(k), 0);
    EXPECT_EQ(bild(k), bild(neu));
    // The update rewrote the one row; it did not add a second.
    EXPECT_EQ(anzahl(), "1");
}

TEST_P(NzaTest, EmptyEndIsStoredAsNull)
{
    NzaSatz r = voll(3);
    // Both halves of the end are empty, so the insert has no date to store.
    Text_Leeren(r.NzaEdtDat);
    Text_Leeren(r.NzaEdtUhr);
    ASSERT_EQ(Nza_PKeyIns(r), 0);
    EXPECT_EQ(anzahl("NzaEdt IS NULL"), "1");
    NzaSatz g = schluessel(r);
    ASSERT_EQ(Nza_PKeyReadk(g), 0);
    // An end stored as NULL reads back as two empty texts.
    EXPECT_STREQ(g.NzaEdtDat, "");
    EXPECT_STREQ(g.NzaEdtUhr, "");

    // The update joins an empty end into fourteen blanks, which is no date
    // either: the end stays NULL.
    NzaSatz mitEnde = voll(3);
    // An update with a real end fills the column; the update with r after it sets it back to NULL.
    ASSERT_EQ(Nza_PKeyUpd(mitEnde), 0);
    EXPECT_EQ(anzahl("NzaEdt IS NULL"), "0");
    ASSERT_EQ(Nza_PKeyUpd(r), 0);
    EXPECT_EQ(anzahl("NzaEdt IS NULL"), "1");
}

TEST_P(NzaTest, FailedReadsKeepKeyBeginAndTextsAndZeroTheNumbers)
{
    const NzaSatz r = voll(3);
    // The table is still empty, so this key read fails.
    NzaSatz g = r;
    EXPECT_EQ(Nza_PKeyReadk(g), sql::kKeineZeile);
    EXPECT_EQ(bild(g), bild(ohneZahlen(r)));

    // Several rows of the object and person: the read counts as failed.
    NzaSatz s = voll(3);
    // Cut to the eight characters that Nza_ReadSA_EH compares, so both rows inserted below match
    // in full.
    Text_Setzen(s.NzaPnr, "PNR45678");  // 8 characters: the width this read compares
    // Two rows of the same object and person that differ only in their begin, which ReadSA_EH
    // ignores, so the read finds two rows.
    einfuegen(satz(3, s.NzaApl, s.NzaApk, s.NzaApp, s.NzaPnr, "20240101", "080000"));
    einfuegen(satz(3, s.NzaApl, s.NzaApk, s.NzaApp, s.NzaPnr, "20240102", "080000"));
    NzaSatz h = s;
    EXPECT_EQ(Nza_ReadSA_EH(h), sql::kMehrAlsEineZeile);
    EXPECT_EQ(bild(h), bild(ohneZahlen(s)));
}

TEST_P(NzaTest, KindTravelsAsSixteenBits)
{
    const struct {
        int32_t geschrieben, gelesen;
    } faelle[] = {{-1, -1}, {-32768, -32768}, {32767, 32767}, {12, 12}, {40000, -25536}};
    for (const auto& f : faelle) {
        NzaSatz r = satz(f.geschrieben, "A", "K", "P", "P1", "20240310", "080000");
        einfuegen(r);
        NzaSatz g = schluessel(r);
        ASSERT_EQ(Nza_PKeyReadk(g), 0) << f.geschrieben;
        EXPECT_EQ(g.NzaSa, f.gelesen);
        // The non-key value read back shows that the row itself was found, not only its kind.
        EXPECT_EQ(g.NzaNza, 2.5);
    }
    // −1 is stored as −1, not as 65535.
    EXPECT_EQ(anzahl("NzaSa = -1"), "1");
}

TEST_P(NzaTest, ReadSA_EHFindsAnyBeginAndComparesEightCharactersOfThePerson)
{
    // Three rows: the eight-character person, the same person with "IJ" added, and the
    // eight-character person under kind 4.
    einfuegen(satz(5, "A", "K", "P", "ABCDEFGH", "20240310", "080000"));
    einfuegen(satz(5, "A", "K", "P", "ABCDEFGHIJ", "20240311", "080000"));
    einfuegen(satz(4, "A", "K", "P", "ABCDEFGH", "20240312", "080000"));

    // The record's begin plays no part; a person of ten characters is cut to
    // eight before it is compared.
    NzaSatz g = satz(5, "A", "K", "P", "ABCDEFGHXY", "19990101", "000000");
    // Cut to ABCDEFGH, the person matches only the first row; the ten-character row and the kind-4
    // row do not match, so exactly one row is found.
    ASSERT_EQ(Nza_ReadSA_EH(g), 0);
    // The read returns the stored person and begin, replacing the ones the record was given.
    EXPECT_STREQ(g.NzaPnr, "ABCDEFGH");
    EXPECT_STREQ(g.NzaDtmDat, "20240310");
    EXPECT_EQ(g.NzaNza, 2.5);

    // So a stored person of ten characters is out of its reach, though the
    // key read finds it.
    NzaSatz zehn = satz(5, "A", "K", "P", "ABCDEFGHIJ", "", "");
    // Even the stored ten-character person is cut to eight characters, so the read lands on the
    // other row.
    ASSERT_EQ(Nza_ReadSA_EH(zehn), 0);
    EXPECT_STREQ(zehn.NzaDtmDat, "20240310") << "found the 8-character person's row";
    NzaSatz k = satz(5, "A", "K", "P", "ABCDEFGHIJ", "20240311", "080000");
    // The key read compares the whole person and reaches the row at 20240311.
    EXPECT_EQ(Nza_PKeyReadk(k), 0);

    // No row has kind 6.
    NzaSatz keiner = satz(6, "A", "K", "P", "ABCDEFGH", "", "");
    EXPECT_EQ(Nza_ReadSA_EH(keiner), sql::kKeineZeile);
}

TEST_P(NzaTest, PKeyDelAndUpdTouchOnlyTheExactKey)
{
    NzaSatz r = satz(3, "A", "K", "P", "P1", "20240310", "080000");
    einfuegen(r);
    // Neighbours of r that differ only in the second of the begin, or only in the person.
    einfuegen(satz(3, "A", "K", "P", "P1", "20240310", "080001"));
    einfuegen(satz(3, "A", "K", "P", "P2", "20240310", "080000"));
    // A second insert of the same key breaks the unique key.
    EXPECT_EQ(Nza_PKeyIns(r), sql::kEindeutigVerletzt);

    // Differs from r only in the begin date, so it matches no row.
    NzaSatz fremd = satz(3, "A", "K", "P", "P1", "20240311", "080000");
    EXPECT_EQ(Nza_PKeyUpd(fremd), sql::kKeineZeile);
    EXPECT_EQ(Nza_PKeyDel(fremd), sql::kKeineZeile);
    EXPECT_EQ(anzahl(), "3");

    ASSERT_EQ(Nza_PKeyDel(r), 0);
    EXPECT_EQ(anzahl(), "2");
    // The row is gone, so a second delete finds nothing.
    EXPECT_EQ(Nza_PKeyDel(r), sql::kKeineZeile);
    NzaSatz g = schluessel(r);
    EXPECT_EQ(Nza_PKeyReadk(g), sql::kKeineZeile);
}

// The update from another begin moves the row of that begin to the record's
// own, whole; onto a begin another row holds it fails and leaves both.
TEST_P(NzaTest, PKeyUpdFromAnotherBeginMovesTheRow)
{
    einfuegen(satz(5, "A", "K", "P", "P1", "20240310", "080000"));
    einfuegen(satz(5, "A", "K", "P", "P1", "20240312", "080000"));
    NzaSatz r = satz(5, "A", "K", "P", "P1", "20240309", "070000");
    r.NzaNza = 12.30;
    // No row begins at 20240311 080000, so nothing moves.
    EXPECT_EQ(Nza_PKeyUpd(r, "20240311", "080000"), sql::kKeineZeile);
    // Moves the 20240310 row to r's begin of 20240309 070000, with r's values.
    ASSERT_EQ(Nza_PKeyUpd(r, "20240310", "080000"), 0);
    EXPECT_EQ(TestDb_Abfrage("SELECT to_char(NzaDtm, 'yyyymmddHH24MISS') FROM Nrd590Nza "
                             "ORDER BY NzaDtm"),
              (std::vector<std::vector<std::string>>{{"20240309070000"}, {"20240312080000"}}));
    NzaSatz g = schluessel(r);
    ASSERT_EQ(Nza_PKeyReadk(g), 0);
    // The moved row carries the record's 12.30, not the 2.5 it was inserted with.
    EXPECT_EQ(g.NzaNza, 12.30);

    // The row at 20240312 cannot move to 20240309 070000, because the moved row now holds that
    // begin.
    EXPECT_EQ(Nza_PKeyUpd(r, "20240312", "080000"), sql::kEindeutigVerletzt);
    EXPECT_EQ(anzahl(), "2");
}

TEST_P(NzaTest, SA_DelTakesEveryPersonOfTheObject)
{
    // The two rows of the object, under two persons; they are the only rows deleted.
    einfuegen(satz(3, "A", "K", "P", "P1", "20240310", "080000"));
    einfuegen(satz(3, "A", "K", "P", "P2", "20240311", "090000"));
    // Each differs from the object in one of the four fields.
    einfuegen(satz(4, "A", "K", "P", "P1", "20240310", "080000"));
    // Differs in the work place, order or operation; each must survive.
    einfuegen(satz(3, "B", "K", "P", "P1", "20240310", "080000"));
    einfuegen(satz(3, "A", "L", "P", "P1", "20240310", "080000"));
    einfuegen(satz(3, "A", "K", "Q", "P1", "20240310", "080000"));

    // The person and begin are empty; the test expects both persons' rows to go, so these fields
    // do not narrow the delete.
    NzaSatz r = satz(3, "A", "K", "P", "", "", "");
    ASSERT_EQ(Nza_SA_Del(r), 0);
    // Six rows less the object's two.
    EXPECT_EQ(anzahl(), "4");
    EXPECT_EQ(anzahl("NzaSa = 3 AND NzaApl = 'A' AND NzaApk = 'K' AND NzaApp = 'P'"), "0");
    EXPECT_EQ(Nza_SA_Del(r), sql::kKeineZeile);
}

TEST_P(NzaTest, Del_SA12BoundsAreWholeDaysInclusive)
{
    // Begins on both sides of each day boundary, so that inclusive whole days can be told apart
    // from exact times.
    const char* tage[][2] = {{"20240309", "235959"}, {"20240310", "000000"}, {"20240310", "123000"},
                             {"20240311", "235959"}, {"20240312", "000000"}};
    const struct {
        const char *von, *bis;
        int32_t status;
        const char* bleiben;  // begins left of work place A's kind-12 rows
    } faelle[] = {
        {"20240310", "20240310", 0, "20240309235959 20240311235959 20240312000000 "},
        {"20240310", "20240311", 0, "20240309235959 20240312000000 "},
        {"20240309", "20240312", 0, ""},
        {"20240311", "20240310", sql::kKeineZeile,
         "20240309235959 20240310000000 20240310123000 20240311235959 20240312000000 "},
    };
    for (const auto& f : faelle) {
        // Each case starts from the same rows, since the one before deleted some.
        leeren();
        for (auto& t : tage)
            einfuegen(satz(12, "A", "K", "P", "P1", t[0], t[1]));
        // A kind-11 row and a row at work place B, on a day each case covers; both must be left,
        // which the count of 2 after each case checks.
        einfuegen(satz(11, "A", "K", "P", "P1", "20240310", "080000"));
        einfuegen(satz(12, "B", "K", "P", "P1", "20240310", "080000"));

        // For 20240310..20240310 only 000000 and 123000 go: the whole day from its first second to
        // 235959. A reversed range deletes nothing and gives kKeineZeile.
        EXPECT_EQ(Nza_Del_SA12("A", f.von, f.bis), f.status) << f.von << ".." << f.bis;
        std::string bleiben;
        for (auto& z : TestDb_Abfrage("SELECT to_char(NzaDtm, 'yyyymmddHH24MISS') FROM Nrd590Nza "
                                      "WHERE NzaSa = 12 AND NzaApl = 'A' ORDER BY NzaDtm"))
            bleiben += z[0] + " ";
        EXPECT_EQ(bleiben, f.bleiben) << f.von << ".." << f.bis;
        EXPECT_EQ(anzahl("NzaSa = 11 OR NzaApl = 'B'"), "2");
    }
}

// The cursors over one data set: condition and order of each.
TEST_P(NzaTest, CursorsDeliverTheirRowsInTheirOrder)
{
    // Each of the rows after the first three differs from kind 3, A K P P1 on 20240310 in one
    // field, so each cursor's condition can be seen in what it leaves out.
    einfuegen(satz(3, "A", "K", "P", "P1", "20240310", "090000"));
    einfuegen(satz(3, "A", "K", "P", "P1", "20240310", "080000"));
    einfuegen(satz(3, "A", "K", "P", "P2", "20240310", "070000"));
    einfuegen(satz(3, "B", "K", "P", "P1", "20240310", "060000"));
    einfuegen(satz(3, "A", "K", "Q", "P1", "20240310", "050000"));
    einfuegen(satz(4, "A", "K", "P", "P1", "20240310", "040000"));
    einfuegen(satz(3, "A", "L", "P", "P1", "20240310", "030000"));
    einfuegen(satz(3, "A", "K", "P", "P1", "20240311", "080000"));

    // Each cursor's open, read and close functions, the record it opens with and the rows it must
    // deliver, in order.
    const struct {
        const char* name;
        int32_t (*oeffnen)(const NzaSatz&);
        Leser lesen;
        int32_t (*schliessen)();
        NzaSatz r;
        std::vector<std::string> zeilen;
    } faelle[] = {
        {"SA_AplApkAppPnr", Nza_SA_AplApkAppPnr_Open, Nza_SA_AplApkAppPnr_Read,
         Nza_SA_AplApkAppPnr_Close, satz(3, "A", "K", "P", "P1", "", ""),
         {"3 A K P P1 20240310080000", "3 A K P P1 20240310090000", "3 A K P P1 20240311080000"}},
        // Persons in turn, each by begin.
        {"SA_AplApkApp", Nza_SA_AplApkApp_Open, Nza_SA_AplApkApp_Read, Nza_SA_AplApkApp_Close,
         satz(3, "A", "K", "P", "", "", ""),
         {"3 A K P P1 20240310080000", "3 A K P P1 20240310090000", "3 A K P P1 20240311080000",
          "3 A K P P2 20240310070000"}},
        // One day of a person, by work place, order, operation and begin.
        {"SA_PnrTag", Nza_SA_PnrTag_Open, Nza_SA_PnrTag_Read, Nza_SA_PnrTag_Close,
         satz(3, "", "", "", "P1", "20240310", ""),
         {"3 A K P P1 20240310080000", "3 A K P P1 20240310090000", "3 A K Q P1 20240310050000",
          "3 A L P P1 20240310030000", "3 B K P P1 20240310060000"}},
        // Any work place and person of the order operation.
        {"SA_ApkApp", Nza_SA_ApkApp_Open, Nza_SA_ApkApp_Read, Nza_SA_ApkApp_Close,
         satz(3, "", "K", "P", "", "", ""),
         {"3 A K P P1 20240310080000", "3 A K P P1 20240310090000", "3 A K P P1 20240311080000",
          "3 A K P P2 20240310070000", "3 B K P P1 20240310060000"}},
    };
    // Each cursor is opened, read to its end and closed in turn.
    for (const auto& f : faelle) {
        ASSERT_EQ(f.oeffnen(f.r), 0) << f.name;
        EXPECT_EQ(bisEnde(f.lesen), f.zeilen) << f.name;
        EXPECT_EQ(f.schliessen(), 0) << f.name;
        // A second close reports that the cursor is no longer valid.
        EXPECT_EQ(f.schliessen(), sql::kCursorUngueltig) << f.name;
    }
}

TEST_P(NzaTest, VonBisWindowsIncludeBothBounds)
{
    // Four rows of the object and person, one hour apart.
    for (const char* uhr : {"080000", "090000", "100000", "110000"})
        einfuegen(satz(3, "A", "K", "P", "P1", "20240310", uhr));
    // Matches the window but differs in the person, kind or work place, so neither cursor may
    // deliver them.
    einfuegen(satz(3, "A", "K", "P", "P2", "20240310", "090000"));
    einfuegen(satz(4, "A", "K", "P", "P1", "20240310", "090000"));
    einfuegen(satz(3, "B", "K", "P", "P1", "20240310", "090000"));

    const struct {
        const char *vonDat, *vonUhr, *bisDat, *bisUhr;
        std::vector<std::string> uhren;
    } fenster[] = {
        {"20240310", "090000", "20240310", "100000", {"090000", "100000"}},
        {"20240310", "080000", "20240310", "080000", {"080000"}},
        {"20240310", "110000", "20240310", "235959", {"110000"}},
        {"20240310", "100001", "20240310", "105959", {}},
        {"20240310", "100000", "20240310", "090000", {}},
        {"20240309", "000000", "20240311", "000000", {"080000", "090000", "100000", "110000"}},
    };
    const struct {
        int32_t (*oeffnen)(const NzaSatz&);
        Leser lesen;
        int32_t (*schliessen)();
    } cursoren[] = {{Nza_SA_VonBis_Open, Nza_SA_VonBis_Read, Nza_SA_VonBis_Close},
                    {Nza_SA_VonBis2_Open, Nza_SA_VonBis2_Read, Nza_SA_VonBis2_Close}};
    for (const auto& c : cursoren) {
        for (const auto& f : fenster) {
            // satz's end fields carry the window's upper bound to the open.
            NzaSatz r = satz(3, "A", "K", "P", "P1", f.vonDat, f.vonUhr, f.bisDat, f.bisUhr);
            // VonBis and VonBis2 must behave the same for every window.
            ASSERT_EQ(c.oeffnen(r), 0);
            std::vector<std::string> erwartet;
            for (const std::string& u : f.uhren)
                erwartet.push_back("3 A K P P1 20240310" + u);
            EXPECT_EQ(bisEnde(c.lesen), erwartet) << f.vonDat << f.vonUhr << ".." << f.bisDat << f.bisUhr;
            EXPECT_EQ(c.schliessen(), 0);
        }
    }
}

// Both cursors are open at once and their reads are interleaved; each must still deliver all three
// rows in order.
TEST_P(NzaTest, VonBisAndVonBis2KeepTheirOwnPositions)
{
    for (const char* uhr : {"080000", "090000", "100000"})
        einfuegen(satz(3, "A", "K", "P", "P1", "20240310", uhr));
    NzaSatz r = satz(3, "A", "K", "P", "P1", "20240310", "000000", "20240310", "235959");
    ASSERT_EQ(Nza_SA_VonBis_Open(r), 0);
    ASSERT_EQ(Nza_SA_VonBis2_Open(r), 0);
    std::vector<std::string> eins, zwei;
    NzaSatz a{}, b{};
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(Nza_SA_VonBis_Read(a), 0);
        eins.push_back(a.NzaDtmUhr);
        ASSERT_EQ(Nza_SA_VonBis2_Read(b), 0);
        zwei.push_back(b.NzaDtmUhr);
    }
    EXPECT_EQ(Nza_SA_VonBis_Read(a), sql::kKeineZeile);
    EXPECT_EQ(Nza_SA_VonBis2_Read(b), sql::kKeineZeile);
    const std::vector<std::string> alle = {"080000", "090000", "100000"};
    EXPECT_EQ(eins, alle);
    EXPECT_EQ(zwei, alle);
    EXPECT_EQ(Nza_SA_VonBis_Close(), 0);
    EXPECT_EQ(Nza_SA_VonBis2_Close(), 0);
}

// The begin-or-end windows of the kind-1 and kind-2 cursors, over one day.
TEST_P(NzaTest, SA1AndSA2DeliverRowsThatBeginOrEndInTheWindow)
{
    const struct {
        const char *dat, *uhr, *edat, *euhr;
        bool geliefert;
    } zeilen[] = {
        {"20240309", "220000", "20240310", "060000", true},   // ends within
        {"20240309", "210000", "20240311", "060000", false},  // spans the window
        {"20240310", "080000", "", "", true},                 // no end, begins within
        {"20240309", "230000", "", "", false},                // no end, begins before
        {"20240310", "200000", "20240311", "040000", true},   // begins within
        {"20240310", "000000", "20240310", "010000", true},   // begins at the start
        {"20240309", "120000", "20240310", "000000", true},   // ends at the start
        {"20240309", "233000", "20240310", "235959", true},   // ends at the end
        {"20240311", "000000", "20240311", "010000", false},  // after the end
    };
    // A person of ten characters, compared here in full.
    const char* person = "PERS567890";
    // Kind 1 and kind 2 run on the same rows, rebuilt for each kind.
    for (int art : {1, 2}) {
        leeren();
        std::vector<std::string> erwartet;
        for (const auto& z : zeilen) {
            // A row is expected when its begin or its end lies within the window, bounds included;
            // a row that spans the whole window, or one with no end that begins before, is left
            // out.
            NzaSatz r = satz(art, "A", "K", "P", person, z.dat, z.uhr, z.edat, z.euhr);
            einfuegen(r);
            if (z.geliefert)
                erwartet.push_back(kurz(r));
        }
        // Rows the condition leaves out: the other kind, another person,
        // another operation (kind 2), and for kind 1 a row of the person at
        // another work place, order and operation, which it delivers.
        einfuegen(satz(3 - art, "A", "K", "P", person, "20240310", "120000"));
        // Another person; neither cursor delivers it.
        einfuegen(satz(art, "A", "K", "P", "ANDERE", "20240310", "120000"));
        // The same person at another work place, order and operation: the kind-1 cursor delivers
        // it, the kind-2 one leaves it out.
        NzaSatz b = satz(art, "B", "L", "Q", person, "20240310", "130000");
        einfuegen(b);
        if (art == 1)
            erwartet.push_back(kurz(b));
        // Sorts on the 14-digit begin at the end of each short form, so the expected rows are in
        // begin order.
        std::sort(erwartet.begin(), erwartet.end(), [](const std::string& x, const std::string& y) {
            return x.substr(x.size() - 14) < y.substr(y.size() - 14);
        });
        if (art == 1) {
            // The kind-1 cursor takes the person and the window as parameters, not as a record.
            ASSERT_EQ(Nza_SA1_PnrVonBis_Open(person, "20240310", "000000", "20240310", "235959"), 0);
            EXPECT_EQ(bisEnde(Nza_SA1_PnrVonBis_Read), erwartet);
            EXPECT_EQ(Nza_SA1_PnrVonBis_Close(), 0);
        } else {
            // The record's kind is 0, yet the cursor delivers kind-2 rows.
            NzaSatz r = satz(0, "A", "K", "P", person, "20240310", "000000", "20240310", "235959");
            ASSERT_EQ(Nza_SA2_VonBis_Open(r), 0);
            EXPECT_EQ(bisEnde(Nza_SA2_VonBis_Read), erwartet);
            EXPECT_EQ(Nza_SA2_VonBis_Close(), 0);
        }
    }
}

TEST_P(NzaTest, CursorSurvivesDeletingEachRowItDelivered)
{
    einfuegen(satz(3, "A", "K", "P", "P1", "20240310", "080000"));
    einfuegen(satz(3, "A", "K", "P", "P1", "20240310", "090000"));
    einfuegen(satz(3, "A", "K", "P", "P2", "20240310", "070000"));
    einfuegen(satz(3, "B", "K", "P", "P1", "20240310", "080000"));
    // Opens on the object A K P of kind 3 with no person, so it covers three rows.
    ASSERT_EQ(Nza_SA_AplApkApp_Open(satz(3, "A", "K", "P", "", "", "")), 0);

    // Another object through the same buffers does not move the cursor.
    NzaSatz anderes = satz(3, "B", "K", "P", "P1", "20240310", "080000");
    // A key read of another row between open and reads; the cursor must still deliver its own
    // rows.
    ASSERT_EQ(Nza_PKeyReadk(anderes), 0);

    std::vector<std::string> geliefert;
    NzaSatz r{};
    int32_t st;
    // The cap of 10 stops a cursor that would deliver a deleted row again and again.
    while ((st = Nza_SA_AplApkApp_Read(r)) == 0 && geliefert.size() < 10) {
        geliefert.push_back(kurz(r));
        // Each delivered row is deleted before the next read.
        ASSERT_EQ(Nza_PKeyDel(r), 0);
    }
    EXPECT_EQ(st, sql::kKeineZeile);
    EXPECT_EQ(geliefert, (std::vector<std::string>{"3 A K P P1 20240310080000", "3 A K P P1 20240310090000",
                                                   "3 A K P P2 20240310070000"}));
    EXPECT_EQ(Nza_SA_AplApkApp_Close(), 0);
    // Only work place B's row, outside the cursor, is left.
    EXPECT_EQ(anzahl(), "1");
}

TEST_P(NzaTest, ReadAfterTheLastRowKeepsItsKeyAndTextsAndZeroesNumbers)
{
    const NzaSatz zeile = voll(3);
    einfuegen(zeile);
    ASSERT_EQ(Nza_SA_AplApkAppPnr_Open(zeile), 0);
    NzaSatz r{};
    ASSERT_EQ(Nza_SA_AplApkAppPnr_Read(r), 0);
    // The cursor fills all 56 fields, as a key read does.
    EXPECT_EQ(bild(r), bild(zeile));
    EXPECT_EQ(Nza_SA_AplApkAppPnr_Read(r), sql::kKeineZeile);
    // The read past the last row keeps the kind, texts and dates of the last one and sets every
    // number to 0.
    EXPECT_EQ(bild(r), bild(ohneZahlen(zeile)));
    ASSERT_EQ(Nza_SA_AplApkAppPnr_Close(), 0);

    // A read of a closed cursor fails the same way.
    NzaSatz z = zeile;
    // Reading a closed cursor reports an invalid cursor and clears the numbers the same way.
    EXPECT_EQ(Nza_SA_AplApkAppPnr_Read(z), sql::kCursorUngueltig);
    EXPECT_EQ(bild(z), bild(ohneZahlen(zeile)));
}

// Instantiates NzaTest; the TEST_P cases above run only through this instantiation.
LZA_BEIDE_BACKENDS(NzaTest);

}  // namespace
