// The read step under a row whose copy fails part-way: a value that its field
// cannot take (more than 16 bits in a 16-bit column, a double beyond 32 bits
// in an integer column) stands in a column after others that the copy has
// already taken. An older SQLite file holds such a row; on PostgreSQL a view
// in front of the table delivers it. The read fails with -1455, and the
// caller's record receives exactly what the read's failure rule gives for
// any other failure, nothing of the row. (SQLite refuses a double beyond 32
// bits in an INTEGER column at the fetch already, before any copy: the cases
// with such a value fail part-way on PostgreSQL alone.)
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "db/DbMel/Bnr.h"
#include "db/DbMel/Mel.h"
#include "db/DbMel/Nza.h"
#include "db/Dbstd/Apl.h"
#include "db/Dbstd/App.h"
#include "db/Dbstd/Fzu.h"
#include "sql/Status.h"
#include "sql/Text.h"
#include "support/TestAnlage.h"
#include "support/TestAuswertung.h"
#include "support/TestDb.h"
#include "support/TestLauf.h"

namespace {

// A record every byte of which is 'a': every text full, every number
// nonzero, so that any field the row reaches shows.
template <class Satz>
Satz voll()
{
    Satz r;
    std::memset(&r, 'a', sizeof r);
    return r;
}

// A record's bytes, the printable ones as they are and the others as \xNN,
// a run of one byte as the byte and its count, so that a difference shows the
// field a row reached.
template <class Satz>
std::string roh(const Satz& r)
{
    std::string s;
    const auto* b = reinterpret_cast<const unsigned char*>(&r);
    for (std::size_t i = 0; i < sizeof r;) {
        std::size_t n = 1;
        while (i + n < sizeof r && b[i + n] == b[i])
            ++n;
        char x[24];
        if (b[i] >= 0x20 && b[i] < 0x7f && b[i] != '\\' && b[i] != '*')
            std::snprintf(x, sizeof x, "%c", b[i]);
        else
            std::snprintf(x, sizeof x, "\\x%02x", b[i]);
        if (n >= 4)
            s += x + ("*" + std::to_string(n));
        else
            for (std::size_t k = 0; k < n; ++k)
                s += x;
        i += n;
    }
    return s;
}

// What the read under test left: once on the row that fails, and once more,
// from the same record, with no row to deliver (the end of the cursor, or the
// key read after the row is deleted).
struct Gelesen {
    int32_t status = 0, statusOhneZeile = 0;
    std::string satz, satzOhneZeile;
};

struct Fall {
    const char* name;
    std::function<void()> laden;  // the row
    const char *tabelle, *spalte, *wo, *wert;  // then the value its field cannot take
    std::function<Gelesen(const Fall&)> lesen;
};

template <class Satz>
std::function<Gelesen(const Fall&)> Schluessellesen(Satz vorher, int32_t (*lesen)(Satz&))
{
    return [=](const Fall& f) {
        Gelesen g;
        Satz r = vorher;
        g.status = lesen(r);
        g.satz = roh(r);
        EXPECT_EQ(TestDb_Sql(std::string("DELETE FROM ") + f.tabelle + " WHERE " + f.wo), 0);
        r = vorher;
        g.statusOhneZeile = lesen(r);
        g.satzOhneZeile = roh(r);
        return g;
    };
}

template <class Satz>
std::function<Gelesen(const Fall&)> Cursorlesen(Satz vorher, std::function<int32_t()> oeffnen,
                                                int32_t (*lesen)(Satz&), int32_t (*schliessen)())
{
    return [=](const Fall&) {
        Gelesen g;
        EXPECT_EQ(oeffnen(), 0);
        Satz r = vorher;
        g.status = lesen(r);
        g.satz = roh(r);
        r = vorher;
        g.statusOhneZeile = lesen(r);
        g.satzOhneZeile = roh(r);
        schliessen();
        return g;
    };
}

// The rows, every value fitting its field until one is planted. The copy
// writes every field before the planted value, a NULL column as an empty text
// or 0, which a full record shows.
void arbeitsplatz() { TestAnlage_Platz("P2", "G1"); }

void arbeitsgang()
{
    ASSERT_EQ(TestDb_Sql("INSERT INTO Nrd504App (AppApk, AppApp, AppSts, AppZf2) "
                         "VALUES ('A-1', '00010', 0, 'Z')"),
              0);
}

void funktionscode()
{
    ASSERT_EQ(TestDb_Sql("INSERT INTO Nrd553Fzu (FzuFcd, FzuMld, FzuBez, FzuAec) "
                         "VALUES ('F01', 'M01', 'Neu', '0')"),
              0);
}

void meldung() { TestLauf_Meldung(1, 1, "P1", "A-1", "00010", "20250107080000", "AB"); }

void auswertungssatz()
{
    // the object of Objekt()
    TestAnlage_Nza(4, "APL1", "A1", "0010", "        ", "20250107080000", "20250107090000");
}

void nummer() { ASSERT_EQ(TestDb_Sql("INSERT INTO Nrd552Bnr (BnrKey, BnrBnr) VALUES ('K1', 5)"), 0); }

class DbLesenTest : public DbTest {
protected:
    void TearDown() override { zuruecknehmen(); }

    // PostgreSQL keeps its schema from test to test: the views go again.
    void zuruecknehmen()
    {
        for (auto it = zurueck.rbegin(); it != zurueck.rend(); ++it)
            EXPECT_EQ(TestDb_Sql(*it), 0) << *it;
        zurueck.clear();
    }

    std::vector<std::string> zurueck;
};

TEST_P(DbLesenTest, ACopyThatFailsPartWayGivesTheReadsFailureRule)
{
    // Key reads start from a record that holds their key.
    AplSatz apl = voll<AplSatz>();
    Text_Setzen(apl.AplApl, "P2");
    FzuSatz fzu = voll<FzuSatz>();
    Text_Setzen(fzu.FzuFcd, "F01");
    MelSatz mel = voll<MelSatz>();
    mel.KeyBnr = mel.KeyLfn = 1;
    BnrSatz bnr = voll<BnrSatz>();
    Text_Setzen(bnr.BnrKey, "K1");

    const Fall faelle[] = {
        // The record stays as it was.
        {"Apl_VonBis_Read", arbeitsplatz, "Nrd531Apl", "AplSts", "AplApl = 'P2'", "40000",
         Cursorlesen(voll<AplSatz>(), [] { return Apl_VonBis_Open("P1", "P3"); }, Apl_VonBis_Read,
                     Apl_VonBis_Close)},
        {"Apl_Apg_Read", arbeitsplatz, "Nrd531Apl", "AplSta", "AplApl = 'P2'", "40000",
         Cursorlesen(voll<AplSatz>(), [] { return Apl_Apg_Open("G1"); }, Apl_Apg_Read, Apl_Apg_Close)},
        {"App_Zf2_Read", arbeitsgang, "Nrd504App", "AppSts", "AppApk = 'A-1'", "40000",
         Cursorlesen(voll<AppSatz>(), [] { return App_Zf2_Open("Z"); }, App_Zf2_Read, App_Zf2_Close)},
        // The key kept, from the key buffers, and every other field cleared.
        {"Apl_PKeyReadk", arbeitsplatz, "Nrd531Apl", "AplSis", "AplApl = 'P2'", "40000",
         Schluessellesen(apl, Apl_PKeyReadk)},
        {"App_VonBisSts_Read", arbeitsgang, "Nrd504App", "AppSis", "AppApk = 'A-1'", "40000",
         Cursorlesen(
             voll<AppSatz>(), [] { return App_VonBisSts_Open("A-0", "00000", "A-9", "99999", 10); },
             App_VonBisSts_Read, App_VonBisSts_Close)},
        // The numbers zeroed, the texts kept.
        {"Fzu_PKeyReadk", funktionscode, "Nrd553Fzu", "FzuSta", "FzuFcd = 'F01'", "40000",
         Schluessellesen(fzu, Fzu_PKeyReadk)},
        // The key and the quantities zeroed, everything else kept.
        {"Mel_PKeyReadk", meldung, "Nrd560Mel", "MelFnr", "KeyBnr = 1", "40000",
         Schluessellesen(mel, Mel_PKeyReadk)},
        {"Mel_MA_Read", meldung, "Nrd560Mel", "MelFnr", "KeyBnr = 1", "40000",
         Cursorlesen(voll<MelSatz>(), [] { return Mel_MA_Open("P1", "A-1", "00010"); }, Mel_MA_Read,
                     Mel_MA_Close)},
        // Kind, key, begin and texts kept, every other number zeroed.
        {"Nza_SA_AplApkApp_Read", auswertungssatz, "Nrd590Nza", "NzaBeg", "NzaApk = 'A1'",
         "3000000000.5",
         Cursorlesen(voll<NzaSatz>(), [] { return Nza_SA_AplApkApp_Open(Objekt()); },
                     Nza_SA_AplApkApp_Read, Nza_SA_AplApkApp_Close)},
        // The key overwritten with "XXXXX", every other field cleared.
        {"Bnr_PKeyReadk", nummer, "Nrd552Bnr", "BnrBnr", "BnrKey = 'K1'", "3000000000.5",
         Schluessellesen(bnr, Bnr_PKeyReadk)},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        ASSERT_EQ(TestDb_Frisch(GetParam()), "");
        f.laden();
        ASSERT_EQ(TestDb_Unpassend(GetParam(), f.tabelle, f.spalte, f.wo, f.wert, zurueck), "");
        Gelesen g = f.lesen(f);
        EXPECT_EQ(g.status, sql::kGanzzahlUeberlauf);
        EXPECT_EQ(g.statusOhneZeile, sql::kKeineZeile);
        EXPECT_EQ(g.satz, g.satzOhneZeile) << "a half-copied row instead of the failure rule";
        zuruecknehmen();
    }
}

LZA_BEIDE_BACKENDS(DbLesenTest);

}  // namespace
