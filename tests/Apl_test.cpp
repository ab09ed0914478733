// Work place groups, work places and Ubg rows on both backends: key reads
// that clear, updates that keep every column, deletes, the key-range cursors
// and the cursor over the work places of a group.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

#include "db/Dbstd/Apg.h"
#include "db/Dbstd/Apl.h"
#include "db/Dbstd/Ubg.h"
#include "sql/Status.h"
#include "sql/Text.h"
#include "support/TestDb.h"

namespace {

// One column of a table and the field of the same name: 't' text, 'i' integer,
// 'd' double, 'u' a date-time read and written as 'yyyymmddHH24MISS'.
struct Spalte {
    // The column name, which is also the field's name in the record struct and the text that
    // TextWert cuts its test value from.
    const char* name;
    // Byte offset of the field in the record and its size in bytes; for a text field the size
    // includes the terminator.
    std::size_t ab, breite;
    // Kind code: 't', 'i', 'd' or 'u' as above, or 'x' for a field that ZeileEinfuegen and
    // Gespeichert skip and WieZeile does not check.
    char art;
};
// Picks the kind from the field's declared type: any array gets sonst, double gets 'd' and every
// other type gets 'i', so an int32_t field passed through SP becomes 'i' and a char[N] field
// becomes 't'.
template <class F>
constexpr char Art(char sonst)
{
    return std::is_array_v<F> ? sonst : std::is_same_v<F, double> ? 'd' : 'i';
}
// Builds every entry from the struct itself: the field name stringized, offsetof for the offset
// and sizeof for the width, so the tables follow any change to the record layout.
#define SP(S, f) Spalte{#f, offsetof(S, f), sizeof(S::f), Art<decltype(S::f)>('t')}
// A date-time field is a char array, so Art would make it 't'; SP_U forces 'u' so the insert wraps
// it in to_date and the reads compare it with kUdt.
#define SP_U(S, f) Spalte{#f, offsetof(S, f), sizeof(S::f), 'u'}
// A field without a column in any read.
#define SP_X(S, f) Spalte{#f, offsetof(S, f), sizeof(S::f), 'x'}

// In the tables' select order, then the ...Dat field that no read fills.
const std::vector<Spalte> kApg = {
    SP(ApgSatz, ApgApg), SP(ApgSatz, ApgBez), SP(ApgSatz, ApgTxt), SP(ApgSatz, ApgFbe),
    SP(ApgSatz, ApgKst), SP(ApgSatz, ApgApl), SP(ApgSatz, ApgTag), SP(ApgSatz, ApgKap),
    SP(ApgSatz, ApgPrd), SP(ApgSatz, ApgRst), SP(ApgSatz, ApgPau), SP(ApgSatz, ApgUnt),
    SP(ApgSatz, ApgIak), SP(ApgSatz, ApgSt1), SP(ApgSatz, ApgSt2), SP(ApgSatz, ApgSt3),
    SP(ApgSatz, ApgSf1), SP(ApgSatz, ApgSf2), SP(ApgSatz, ApgSf3), SP(ApgSatz, ApgZf1),
    SP(ApgSatz, ApgZf2), SP(ApgSatz, ApgZf3), SP(ApgSatz, ApgDna), SP(ApgSatz, ApgDwn),
    SP(ApgSatz, ApgSta), SP(ApgSatz, ApgErf), SP_X(ApgSatz, ApgDat),
};
// AplUdt is the only 'u' column of the three tables; the order here also fixes which number
// GanzWert and ZahlWert give each numeric column.
const std::vector<Spalte> kApl = {
    SP(AplSatz, AplApl), SP(AplSatz, AplBez), SP(AplSatz, AplTxt), SP(AplSatz, AplApg),
    SP(AplSatz, AplFbe), SP(AplSatz, AplSts), SP(AplSatz, AplSis), SP(AplSatz, AplApr),
    SP(AplSatz, AplAaf), SP(AplSatz, AplUbg), SP_U(AplSatz, AplUdt), SP(AplSatz, AplTag),
    SP(AplSatz, AplVrf), SP(AplSatz, AplRsp), SP(AplSatz, AplRsi), SP(AplSatz, AplAfp),
    SP(AplSatz, AplAfi), SP(AplSatz, AplPau), SP(AplSatz, AplUnt), SP(AplSatz, AplIak),
    SP(AplSatz, AplAvt), SP(AplSatz, AplKap), SP(AplSatz, AplAvr), SP(AplSatz, AplAvp),
    SP(AplSatz, AplSt1), SP(AplSatz, AplSt2), SP(AplSatz, AplSt3), SP(AplSatz, AplSf1),
    SP(AplSatz, AplSf2), SP(AplSatz, AplSf3), SP(AplSatz, AplZf1), SP(AplSatz, AplZf2),
    SP(AplSatz, AplZf3), SP(AplSatz, AplDna), SP(AplSatz, AplDwn), SP(AplSatz, AplSta),
    SP(AplSatz, AplErf), SP_X(AplSatz, AplDat),
};
const std::vector<Spalte> kUbg = {
    SP(UbgSatz, UbgUbg), SP(UbgSatz, UbgKnz), SP(UbgSatz, UbgFbe), SP(UbgSatz, UbgBez),
    SP(UbgSatz, UbgTxt), SP(UbgSatz, UbgZf1), SP(UbgSatz, UbgZf2), SP(UbgSatz, UbgZf3),
    SP(UbgSatz, UbgAst), SP(UbgSatz, UbgRst), SP(UbgSatz, UbgAsf), SP(UbgSatz, UbgSt1),
    SP(UbgSatz, UbgSt2), SP(UbgSatz, UbgSt3), SP(UbgSatz, UbgSf1), SP(UbgSatz, UbgSf2),
    SP(UbgSatz, UbgSf3), SP(UbgSatz, UbgDna), SP(UbgSatz, UbgDwn), SP(UbgSatz, UbgSta),
    SP(UbgSatz, UbgErf), SP_X(UbgSatz, UbgDat),
};

// The value each column of a test row holds: texts the end of the column's
// name cut to its width (the key the given one), numbers by position.
std::string TextWert(const Spalte& s)
{
    std::string n = s.name;
    // AplUbg has room for 5 characters, its column for the 4 that travel.
    std::size_t w = n == "AplUbg" ? 4 : s.breite - 1;
    // Keeps the last w characters: for AplUbg w is 4, so "AplUbg" becomes "lUbg"; a name no longer
    // than w is used whole.
    return n.size() <= w ? n : n.substr(n.size() - w);
}
// The value depends only on the column's index in the list, so ZeileEinfuegen and WieZeile agree
// on it; index 5 gives 105.
int32_t GanzWert(std::size_t i) { return static_cast<int32_t>(100 + i); }
// A quarter added to a small whole number is exact in binary, so index 3 gives exactly 3.25 and
// WieZeile can compare the read double with ==.
double ZahlWert(std::size_t i) { return static_cast<double>(i) + 0.25; }
// Written by the insert through to_date and expected back unchanged in every 'u' field.
const char* kUdt = "20240301061559";

// Inserts a test row; the values stand in the statement as literals.
int32_t ZeileEinfuegen(const char* tabelle, const std::vector<Spalte>& spalten,
                       const std::string& key)
{
    std::string namen, werte;
    // Index i also counts the skipped 'x' entries, so the numbers stay aligned with WieZeile,
    // which walks the same list.
    for (std::size_t i = 0; i < spalten.size(); ++i) {
        const Spalte& s = spalten[i];
        if (s.art == 'x')
            continue;
        // The separator depends on i rather than on what has been written, so the key column at
        // index 0 starts both lists.
        namen += (i ? ", " : "") + std::string(s.name);
        werte += i ? ", " : "";
        // The first column always receives the key, quoted as text whatever its kind.
        if (i == 0)
            werte += "'" + key + "'";
        else if (s.art == 't')
            werte += "'" + TextWert(s) + "'";
        else if (s.art == 'i')
            werte += std::to_string(GanzWert(i));
        else if (s.art == 'd')
            werte += std::to_string(ZahlWert(i));
        else
            werte += std::string("to_date('") + kUdt + "', 'yyyymmddHH24MISS')";
    }
    // Returns the statement's status; every caller asserts 0 before relying on the row.
    return TestDb_Sql(std::string("INSERT INTO ") + tabelle + " (" + namen + ") VALUES (" + werte +
                      ")");
}

// The columns as the database holds them, dates as 'yyyymmddHH24MISS'.
std::vector<std::vector<std::string>> Gespeichert(const char* tabelle,
                                                  const std::vector<Spalte>& spalten)
{
    std::string liste;
    for (const Spalte& s : spalten) {
        if (s.art == 'x')
            continue;
        liste += liste.empty() ? "" : ", ";
        // 'u' columns are turned into text so rows compare as strings; the 'x' column is left out,
        // so the time stamp that an update rewrites does not enter a before/after comparison.
        liste += s.art == 'u' ? std::string("to_char(") + s.name + ", 'yyyymmddHH24MISS')" : s.name;
    }
    // ORDER BY 1 sorts by the key, so two snapshots compare row for row whatever order the
    // database returns.
    return TestDb_Abfrage("SELECT " + liste + " FROM " + tabelle + " ORDER BY 1");
}

std::string Text(const char* b, const Spalte& s)
{
    // strnlen stops at the field's width, so a field without a terminator, for example one still
    // filled with 0x55, yields its whole width instead of running past it.
    return std::string(b + s.ab, ::strnlen(b + s.ab, s.breite));
}

// Every field holds the value of its column in the test row with that key.
template <class S>
::testing::AssertionResult WieZeile(const S& r, const std::vector<Spalte>& spalten,
                                    const std::string& key)
{
    const char* b = reinterpret_cast<const char*>(&r);
    for (std::size_t i = 0; i < spalten.size(); ++i) {
        const Spalte& s = spalten[i];
        bool gleich = true;
        // 'x' fields match no branch and keep gleich true, so the ...Dat field is never checked
        // here.
        if (s.art == 't')
            gleich = Text(b, s) == (i == 0 ? key : TextWert(s));
        else if (s.art == 'u')
            gleich = Text(b, s) == kUdt;
        else if (s.art == 'i')
            gleich = *reinterpret_cast<const int32_t*>(b + s.ab) == GanzWert(i);
        else if (s.art == 'd')
            gleich = *reinterpret_cast<const double*>(b + s.ab) == ZahlWert(i);
        // Only the first field that differs is reported.
        if (!gleich)
            return ::testing::AssertionFailure() << s.name << " does not hold its column";
    }
    return ::testing::AssertionSuccess();
}

// The key field holds the key, NULs after it; every other field, ...Dat
// included, is NUL or 0 over its whole width.
template <class S>
::testing::AssertionResult NurSchluessel(const S& r, const std::vector<Spalte>& spalten,
                                         const std::string& key)
{
    const char* b = reinterpret_cast<const char*>(&r);
    for (std::size_t i = 0; i < spalten.size(); ++i) {
        const Spalte& s = spalten[i];
        // The whole width is compared, bytes after the terminator included: key "999" in a field
        // of width 8 expects "999" and five NULs, so leftover 0x55 filler fails.
        std::string erwartet(s.breite, '\0');
        if (i == 0)
            erwartet.replace(0, key.size(), key);
        // This loop also covers the 'x' field, so a failed read must clear ...Dat as well.
        if (std::memcmp(b + s.ab, erwartet.data(), s.breite) != 0)
            return ::testing::AssertionFailure() << s.name << " is not cleared";
    }
    return ::testing::AssertionSuccess();
}

// The operations of one table, for the cases all three share.
struct ApgT {
    using S = ApgSatz;
    static constexpr const char* kTabelle = "Nrd530Apg";
    static const std::vector<Spalte>& Spalten() { return kApg; }
    static char* Key(S& r) { return r.ApgApg; }
    static char* Dat(S& r) { return r.ApgDat; }
    static int32_t Lesen(S& r) { return Apg_PKeyReadk(r); }
    static int32_t Aendern(S& r) { return Apg_PKeyUpd(r); }
    static int32_t Loeschen(S& r) { return Apg_PKeyDel(r); }
    // Opens the key-range cursor that Holen reads and Schliessen ends.
    static int32_t Oeffnen(const char* von, const char* bis) { return Apg_VonBis_Open(von, bis); }
    static int32_t Holen(S& r) { return Apg_VonBis_Read(r); }
    static int32_t Schliessen() { return Apg_VonBis_Close(); }
};
struct AplT {
    using S = AplSatz;
    static constexpr const char* kTabelle = "Nrd531Apl";
    static const std::vector<Spalte>& Spalten() { return kApl; }
    static char* Key(S& r) { return r.AplApl; }
    static char* Dat(S& r) { return r.AplDat; }
    static int32_t Lesen(S& r) { return Apl_PKeyReadk(r); }
    static int32_t Aendern(S& r) { return Apl_PKeyUpd(r); }
    static int32_t Loeschen(S& r) { return Apl_PKeyDel(r); }
    static int32_t Oeffnen(const char* von, const char* bis) { return Apl_VonBis_Open(von, bis); }
    static int32_t Holen(S& r) { return Apl_VonBis_Read(r); }
    static int32_t Schliessen() { return Apl_VonBis_Close(); }
};
struct UbgT {
    using S = UbgSatz;
    static constexpr const char* kTabelle = "Nrd521Ubg";
    static const std::vector<Spalte>& Spalten() { return kUbg; }
    static char* Key(S& r) { return r.UbgUbg; }
    static char* Dat(S& r) { return r.UbgDat; }
    static int32_t Lesen(S& r) { return Ubg_PKeyReadk(r); }
    static int32_t Aendern(S& r) { return Ubg_PKeyUpd(r); }
    static int32_t Loeschen(S& r) { return Ubg_PKeyDel(r); }
    static int32_t Oeffnen(const char* von, const char* bis) { return Ubg_VonBis_Open(von, bis); }
    static int32_t Holen(S& r) { return Ubg_VonBis_Read(r); }
    static int32_t Schliessen() { return Ubg_VonBis_Close(); }
};

// Inserts row 200 and reads it by key into a record prefilled with a pattern, then reads a missing
// key into the same record.
template <class T>
void KeyReadFillsOrClears()
{
    SCOPED_TRACE(T::kTabelle);
    ASSERT_EQ(ZeileEinfuegen(T::kTabelle, T::Spalten(), "200"), 0);
    typename T::S r;
    // Filling with 0x55 leaves any field the read does not write wrong for WieZeile and nonzero
    // for NurSchluessel.
    std::memset(&r, 0x55, sizeof r);
    std::strcpy(T::Key(r), "200");
    // A marker in ...Dat: the successful read must leave it, and the failed read must clear it,
    // since NurSchluessel checks that field too.
    std::strcpy(T::Dat(r), "unberuehrt");
    ASSERT_EQ(T::Lesen(r), 0);
    EXPECT_TRUE(WieZeile(r, T::Spalten(), "200"));
    EXPECT_STREQ(T::Dat(r), "unberuehrt");
    // A failed read right after: the searched key and nothing of the row.
    std::strcpy(T::Key(r), "999");
    EXPECT_EQ(T::Lesen(r), sql::kKeineZeile);
    EXPECT_TRUE(NurSchluessel(r, T::Spalten(), "999"));
}

template <class T>
void UpdateKeepsEveryColumnAndStampsTheTime()
{
    SCOPED_TRACE(T::kTabelle);
    ASSERT_EQ(ZeileEinfuegen(T::kTabelle, T::Spalten(), "100"), 0);
    // A second row lets the checks show that the update touches only the keyed row.
    ASSERT_EQ(ZeileEinfuegen(T::kTabelle, T::Spalten(), "200"), 0);
    // The last list entry is the SP_X one, so this is the name of the table's ...Dat column.
    std::string dat = T::Spalten().back().name;
    // An old stamp in both rows, so the later comparison with jetzt can pass only if the update
    // rewrote it.
    ASSERT_EQ(TestDb_Sql(std::string("UPDATE ") + T::kTabelle + " SET " + dat +
                         " = to_date('20000101000000', 'yyyymmddHH24MISS')"),
              0);
    auto vorher = Gespeichert(T::kTabelle, T::Spalten());
    // Taken before the write; stamps in yyyymmddHH24MISS order the same as strings and as times,
    // so EXPECT_GE on the strings checks that the new stamp is not earlier.
    std::string jetzt = TestDb_Wert("SELECT to_char(sysdate(), 'yyyymmddHH24MISS')");
    typename T::S r{};
    std::strcpy(T::Key(r), "200");
    ASSERT_EQ(T::Lesen(r), 0);
    typename T::S kopie;
    std::memcpy(&kopie, &r, sizeof r);
    ASSERT_EQ(T::Aendern(r), 0);
    EXPECT_EQ(std::memcmp(&kopie, &r, sizeof r), 0);  // a write copies nothing back
    EXPECT_EQ(Gespeichert(T::kTabelle, T::Spalten()), vorher);
    auto stempel = TestDb_Abfrage("SELECT to_char(" + dat + ", 'yyyymmddHH24MISS') FROM " +
                                  T::kTabelle + " ORDER BY 1");
    ASSERT_EQ(stempel.size(), 2u);
    EXPECT_EQ(stempel[0][0], "20000101000000");  // the other row is untouched
    // ORDER BY 1 on the stamps puts the 2000 value first, so the rewritten stamp is the second
    // row.
    EXPECT_GE(stempel[1][0], jetzt);

    typename T::S fehlt{};
    std::strcpy(T::Key(fehlt), "999");
    // Every other field of fehlt is zero; with key 999 absent, update and delete both report
    // kKeineZeile.
    EXPECT_EQ(T::Aendern(fehlt), sql::kKeineZeile);
    EXPECT_EQ(T::Loeschen(fehlt), sql::kKeineZeile);
    // Deletes row 200 through the record read earlier, leaving only row 100.
    EXPECT_EQ(T::Loeschen(r), 0);
    EXPECT_EQ(TestDb_Wert(std::string("SELECT count(*) FROM ") + T::kTabelle), "1");
}

template <class T>
void VonBisExcludesBothBounds()
{
    SCOPED_TRACE(T::kTabelle);
    for (const char* key : {"100", "200", "300"})
        ASSERT_EQ(ZeileEinfuegen(T::kTabelle, T::Spalten(), key), 0);
    // Bounds compare as strings: "0" sorts below "100" and "9" above "300", so the last case takes
    // all three rows, while equal or reversed bounds give none.
    struct Fall {
        const char *von, *bis;
        std::vector<std::string> keys;
    } faelle[] = {
        {"100", "300", {"200"}},
        {"100", "100", {}},
        {"300", "100", {}},
        {"0", "9", {"100", "200", "300"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.von) + ".." + f.bis);
        ASSERT_EQ(T::Oeffnen(f.von, f.bis), 0);
        typename T::S r;
        std::memset(&r, 0x55, sizeof r);
        std::vector<std::string> keys;
        // The loop ends at the first nonzero status without checking which it was; the extra Holen
        // below checks it.
        while (T::Holen(r) == 0) {
            keys.push_back(T::Key(r));
            EXPECT_TRUE(WieZeile(r, T::Spalten(), keys.back()));
        }
        EXPECT_EQ(keys, f.keys);
        // The end of the cursor leaves the record as it was.
        typename T::S kopie;
        std::memcpy(&kopie, &r, sizeof r);
        // A read after the end still reports kKeineZeile.
        EXPECT_EQ(T::Holen(r), sql::kKeineZeile);
        EXPECT_EQ(std::memcmp(&kopie, &r, sizeof r), 0);
        EXPECT_EQ(T::Schliessen(), 0);
    }
    // The last case already closed the cursor, so a second close reports kCursorUngueltig.
    EXPECT_EQ(T::Schliessen(), sql::kCursorUngueltig);
}

// Parameterized fixture derived from DbTest; LZA_BEIDE_BACKENDS at the end instantiates its cases.
class AplTest : public DbTest {};

TEST_P(AplTest, KeyReadFillsEveryFieldOrKeepsOnlyTheKey)
{
    KeyReadFillsOrClears<ApgT>();
    KeyReadFillsOrClears<AplT>();
    KeyReadFillsOrClears<UbgT>();
}

TEST_P(AplTest, UpdateWritesBackEveryColumnAndStampsTheTimeOfWriting)
{
    UpdateKeepsEveryColumnAndStampsTheTime<ApgT>();
    UpdateKeepsEveryColumnAndStampsTheTime<AplT>();
    UpdateKeepsEveryColumnAndStampsTheTime<UbgT>();
}

TEST_P(AplTest, KeyRangeCursorsExcludeBothBounds)
{
    VonBisExcludesBothBounds<ApgT>();
    VonBisExcludesBothBounds<AplT>();
    VonBisExcludesBothBounds<UbgT>();
}

TEST_P(AplTest, WorkPlaceUbgTravelsAsFourCharactersAndStatusesAs16Bits)
{
    ASSERT_EQ(ZeileEinfuegen("Nrd531Apl", kApl, "100"), 0);
    AplSatz r{};
    Text_Setzen(r.AplApl, "100");
    ASSERT_EQ(Apl_PKeyReadk(r), 0);
    // Five characters fit the field, but only the first four are written.
    Text_Setzen(r.AplUbg, "ABCDE");
    // 40000 lies beyond the signed 16-bit range and only its low 16 bits are kept: 40000 - 65536 =
    // -25536; likewise 65535 reads back as -1, while -1 stays -1.
    r.AplSts = 40000;
    r.AplSis = -1;
    r.AplSta = 65535;
    Text_Setzen(r.AplUdt, "20241231235959");
    ASSERT_EQ(Apl_PKeyUpd(r), 0);
    EXPECT_EQ(TestDb_Wert("SELECT AplUbg FROM Nrd531Apl"), "ABCD");
    EXPECT_EQ(TestDb_Wert("SELECT AplSts FROM Nrd531Apl"), "-25536");
    // A fresh record, so nothing of the written values can carry over into the read.
    AplSatz g{};
    Text_Setzen(g.AplApl, "100");
    ASSERT_EQ(Apl_PKeyReadk(g), 0);
    EXPECT_STREQ(g.AplUbg, "ABCD");
    EXPECT_EQ(g.AplSts, -25536);
    EXPECT_EQ(g.AplSis, -1);
    EXPECT_EQ(g.AplSta, -1);
    EXPECT_STREQ(g.AplUdt, "20241231235959");
}

TEST_P(AplTest, WorkPlacesOfAGroupInKeyOrder)
{
    for (const char* key : {"300", "100", "200", "400"})
        ASSERT_EQ(ZeileEinfuegen("Nrd531Apl", kApl, key), 0);
    // 100, 300 and 400 belong to G1 and 200 to G2, so the group cursor must skip 200 while the
    // range cursor returns it.
    ASSERT_EQ(TestDb_Sql("UPDATE Nrd531Apl SET AplApg = 'G1' WHERE AplApl <> '200'"), 0);
    ASSERT_EQ(TestDb_Sql("UPDATE Nrd531Apl SET AplApg = 'G2' WHERE AplApl = '200'"), 0);

    ASSERT_EQ(Apl_Apg_Open("G1"), 0);
    // The range cursor and a key read run while it is open.
    ASSERT_EQ(Apl_VonBis_Open("0", "9"), 0);
    AplSatz r{};
    std::vector<std::string> gruppe, alle;
    ASSERT_EQ(Apl_Apg_Read(r), 0);
    gruppe.push_back(r.AplApl);
    ASSERT_EQ(Apl_VonBis_Read(r), 0);
    alle.push_back(r.AplApl);
    AplSatz k{};
    Text_Setzen(k.AplApl, "200");
    // A key read between cursor reads must move neither cursor; its row 200 belongs to G2.
    ASSERT_EQ(Apl_PKeyReadk(k), 0);
    EXPECT_STREQ(k.AplApg, "G2");
    while (Apl_Apg_Read(r) == 0) {
        EXPECT_STREQ(r.AplApg, "G1");
        gruppe.push_back(r.AplApl);
    }
    while (Apl_VonBis_Read(r) == 0)
        alle.push_back(r.AplApl);
    // Inserted as 300, 100, 200, 400; the group cursor returns its rows in key order.
    EXPECT_EQ(gruppe, (std::vector<std::string>{"100", "300", "400"}));
    EXPECT_EQ(alle, (std::vector<std::string>{"100", "200", "300", "400"}));
    EXPECT_EQ(Apl_Apg_Close(), 0);
    EXPECT_EQ(Apl_VonBis_Close(), 0);

    // A group without work places: the first read gives 1403, the record stays.
    ASSERT_EQ(Apl_Apg_Open("G9"), 0);
    // r still holds the last row read, 400 from the range cursor; the failed read must leave it
    // byte for byte.
    AplSatz kopie;
    std::memcpy(&kopie, &r, sizeof r);
    EXPECT_EQ(Apl_Apg_Read(r), sql::kKeineZeile);
    EXPECT_EQ(std::memcmp(&kopie, &r, sizeof r), 0);
    EXPECT_EQ(Apl_Apg_Close(), 0);
}

// Instantiates the AplTest cases for both backends.
LZA_BEIDE_BACKENDS(AplTest);

}  // namespace
