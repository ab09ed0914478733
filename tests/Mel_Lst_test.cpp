// Booking-message key lists: the distinct keys per list, object types, the
// day bound, empty lists and NULL keys, on both backends.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "db/DbMel/Mel.h"
#include "sql/Status.h"
#include "sql/Text.h"
#include "support/TestDb.h"

namespace {

using Zeilen = std::vector<std::string>;

TestWert w(const char* t) { return t ? TestWert(t) : TestWert(); }

void einfuegen(int lfn, const char* obj, const char* apl, const char* apk, const char* app,
               const char* pnr, const char* datZeit)
{
    ASSERT_EQ(TestDb_Sql("INSERT INTO Nrd560Mel (KeyBnr, KeyLfn, ObjTyp, KeyApl, KeyApk, KeyApp, "
                         "KeyPnr, KeyDat, KeyUhr, KeySek) VALUES (1, ?, ?, ?, ?, ?, ?, "
                         "to_date(?, 'yyyymmddHH24MISS'), to_date(?, 'yyyymmddHH24MISS'), '00')",
                         {lfn, obj, w(apl), w(apk), w(app), w(pnr), datZeit, datZeit}),
              0);
}

// The caller's texts of every list; a read fills them on status 0 only.
struct Texte {
    char apl[11], apk[13], app[6], pnr[9];
};

struct Liste {
    const char* name;
    std::function<int32_t()> oeffnen;
    std::function<int32_t(Texte&)> lesen;
    std::function<std::string(const Texte&)> zeile;  // the list's texts as "a|b|..."
    std::function<int32_t()> schliessen;
};

std::string z(std::initializer_list<const char*> teile)
{
    std::string s;
    bool erstes = true;
    for (const char* t : teile) {
        s += (erstes ? "" : "|") + std::string(t);
        erstes = false;
    }
    return s;
}

#define MEL_ENDE(NAME) [] { return NAME##_Close(); }

// The open arguments of the lists: apl for the "M_A" list by work place,
// aplMpa for the "MPA" one.
struct Argumente {
    const char *apl, *apk, *app, *aplMpa, *pnr, *d;
};

// Every list, in the order of the header.
std::vector<Liste> listen(const Argumente& a)
{
    return {
        {"Mel_AplLst", [=] { return Mel_AplLst_Open(a.d); },
         [](Texte& t) { return Mel_AplLst_Read(t.apl); },
         [](const Texte& t) { return z({t.apl}); }, MEL_ENDE(Mel_AplLst)},
        {"Mel_ApkAppLst_MA", [=] { return Mel_ApkAppLst_MA_Open(a.apl, a.d); },
         [](Texte& t) { return Mel_ApkAppLst_MA_Read(t.apk, t.app); },
         [](const Texte& t) { return z({t.apk, t.app}); }, MEL_ENDE(Mel_ApkAppLst_MA)},
        {"Mel_AppLst_MA", [=] { return Mel_AppLst_MA_Open(a.apk, a.d); },
         [](Texte& t) { return Mel_AppLst_MA_Read(t.app); },
         [](const Texte& t) { return z({t.app}); }, MEL_ENDE(Mel_AppLst_MA)},
        {"Mel_AplLst_MA", [=] { return Mel_AplLst_MA_Open(a.apk, a.app, a.d); },
         [](Texte& t) { return Mel_AplLst_MA_Read(t.apl); },
         [](const Texte& t) { return z({t.apl}); }, MEL_ENDE(Mel_AplLst_MA)},
        {"Mel_AplPnrLst_MPA", [=] { return Mel_AplPnrLst_MPA_Open(a.apk, a.app, a.d); },
         [](Texte& t) { return Mel_AplPnrLst_MPA_Read(t.apl, t.pnr); },
         [](const Texte& t) { return z({t.apl, t.pnr}); }, MEL_ENDE(Mel_AplPnrLst_MPA)},
        {"Mel_ApkAppPnrLst_MPA", [=] { return Mel_ApkAppPnrLst_MPA_Open(a.aplMpa, a.d); },
         [](Texte& t) { return Mel_ApkAppPnrLst_MPA_Read(t.apk, t.app, t.pnr); },
         [](const Texte& t) { return z({t.apk, t.app, t.pnr}); }, MEL_ENDE(Mel_ApkAppPnrLst_MPA)},
        {"Mel_AplApkAppLst_MPA", [=] { return Mel_AplApkAppLst_MPA_Open(a.pnr, a.d); },
         [](Texte& t) { return Mel_AplApkAppLst_MPA_Read(t.apl, t.apk, t.app); },
         [](const Texte& t) { return z({t.apl, t.apk, t.app}); }, MEL_ENDE(Mel_AplApkAppLst_MPA)},
    };
}

enum { kAplLst, kApkAppLstMa, kAppLstMa, kAplLstMa, kAplPnrLstMpa, kApkAppPnrLstMpa,
       kAplApkAppLstMpa };

// Opens, reads to the end (status `ende`) and closes; the rows read. After
// the last read the texts are still those of the last row delivered.
Zeilen alle(const Liste& l, int32_t ende = sql::kKeineZeile)
{
    Zeilen aus;
    EXPECT_EQ(l.oeffnen(), 0);
    Texte t{};
    Text_Setzen(t.apl, "vorher");
    Text_Setzen(t.apk, "vorher");
    Text_Setzen(t.app, "vorh");
    Text_Setzen(t.pnr, "vorher");
    const std::string anfang = l.zeile(t);
    int32_t st;
    while ((st = l.lesen(t)) == 0)
        aus.push_back(l.zeile(t));
    EXPECT_EQ(st, ende);
    EXPECT_EQ(l.zeile(t), aus.empty() ? anfang : aus.back());
    EXPECT_EQ(l.schliessen(), 0);
    return aus;
}

Argumente mit(const char* d) { return {"P1", "A1", "10", "P4", "4711", d}; }

// Two work places with many "M_A" messages of order A1, operation 10, and
// messages of other object types, orders and persons around them.
class MelLstTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        int lfn = 0;
        for (int i = 0; i < 6; ++i) {
            std::string tag = "2005030" + std::to_string(1 + i % 2);  // 1 and 2 March
            einfuegen(++lfn, "M_A", "P1", "A1", "10", nullptr, (tag + "080000").c_str());
            einfuegen(++lfn, "M_A", "P2", "A1", "10", nullptr, (tag + "090000").c_str());
        }
        einfuegen(++lfn, "M_A", "P2", "A1", "10", nullptr, "20050303000000");
        einfuegen(++lfn, "M_A", "P5", "A1", "10", nullptr, "20050228235959");
        einfuegen(++lfn, "M_A", "P1", "A1", "20", nullptr, "20050301100000");
        einfuegen(++lfn, "M_A", "P1", "B1", "10", nullptr, "20050301100000");
        einfuegen(++lfn, "M__", "P3", "A1", "10", nullptr, "20050301100000");
        einfuegen(++lfn, "MPA", "P4", "A1", "10", "4711", "20050301100000");
        einfuegen(++lfn, "MPA", "P4", "A1", "10", "4712", "20050301110000");
        einfuegen(++lfn, "MPA", "P4", "A1", "10", "4711", "20050302100000");
        einfuegen(++lfn, "MPA", "P1", "B1", "10", "4711", "20050303100000");
    }
};

TEST_P(MelLstTest, EachListDeliversEveryCombinationOnce)
{
    const Zeilen erwartet[] = {
        {"P1", "P2", "P3", "P5"},      // "M__" counts, "MPA" does not
        {"A1|10", "A1|20", "B1|10"},   // of P1
        {"10", "20"},                  // of A1
        {"P1", "P2", "P5"},            // of A1/10: no "M__" or "MPA" work place
        {"P4|4711", "P4|4712"},        // of A1/10
        {"A1|10|4711", "A1|10|4712"},  // of P4
        {"P1|B1|10", "P4|A1|10"},      // of person 4711
    };
    std::vector<Liste> l = listen(mit("19800101"));
    for (std::size_t i = 0; i < l.size(); ++i) {
        SCOPED_TRACE(l[i].name);
        EXPECT_EQ(alle(l[i]), erwartet[i]);
    }
}

TEST_P(MelLstTest, MessagesBeforeTheDayDoNotCount)
{
    // A message at 00:00:00 of the day counts; 23:59:59 of the day before does not.
    const struct {
        const char* d;
        Zeilen aplLstMa;
    } faelle[] = {
        {"20050228", {"P1", "P2", "P5"}},
        {"20050301", {"P1", "P2"}},
        {"20050303", {"P2"}},
        {"20050304", {}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.d);
        EXPECT_EQ(alle(listen(mit(f.d))[kAplLstMa]), f.aplLstMa);
    }
    std::vector<Liste> spaet = listen(mit("20050303"));
    EXPECT_EQ(alle(spaet[kAplLst]), (Zeilen{"P2"}));
    EXPECT_EQ(alle(spaet[kAplApkAppLstMpa]), (Zeilen{"P1|B1|10"}));
}

TEST_P(MelLstTest, ListsWithoutMatchOpenAndEndAtOnce)
{
    // Unknown keys: every list but the one without key condition is empty.
    std::vector<Liste> l = listen({"ZZ", "ZZ", "99", "ZZ", "9999", "19800101"});
    for (std::size_t i = kApkAppLstMa; i < l.size(); ++i) {
        SCOPED_TRACE(l[i].name);
        EXPECT_EQ(alle(l[i]), Zeilen{});
    }
    EXPECT_EQ(alle(listen(mit("20991231"))[kAplLst]), Zeilen{});
}

TEST_P(MelLstTest, NullWorkPlace)
{
    einfuegen(100, "M_A", nullptr, "N1", "10", nullptr, "20050305120000");
    einfuegen(101, "MPA", nullptr, "N1", "10", "4711", "20050305120000");
    // The NULL group sorts last: the read before it succeeds, its own read
    // fails and leaves the text of the row before.
    std::vector<Liste> l = listen({"P1", "N1", "10", "P4", "4711", "20050303"});
    EXPECT_EQ(alle(l[kAplLst], sql::kNullOhneIndikator), (Zeilen{"P2"}));
    // The list of the work places to evaluate leaves the NULL out: it names
    // no object.
    EXPECT_EQ(alle(l[kAplLstMa]), Zeilen{});
    // With the shared indicator the NULL arrives as an empty text.
    EXPECT_EQ(alle(l[kAplPnrLstMpa]), (Zeilen{"|4711"}));
}

LZA_BEIDE_BACKENDS(MelLstTest);

}  // namespace
