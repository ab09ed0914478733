// The incremental add mode: one new message evaluated from the newest start
// message of its object, added into the stored records, compared row by row
// in every column of Nrd590Nza but NzaDat; its message copy over a window;
// the log records of its failures; and what it gives against one full
// evaluation of all messages.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "db/DbMel/Mel.h"
#include "evaluation/Lza_AddErmitteln.h"
#include "evaluation/Lza_Objekt.h"
#include "sql/Sitzung.h"
#include "sql/Text.h"
#include "support/TestAnlage.h"

namespace {

using Zeilen = std::vector<std::string>;

// A message of order A1 at a work place; fcd "A01" or "A03" makes it a start
// message.
struct Meldung {
    const char* msk;
    const char* zeit;
    const char* fcd = "";
    const char* sek = "00";
    const char* ubg = "";
    const char* apl = "APL1";
    const char* app = "0010";
    const char* tnr = nullptr;  // part number; by default "TEIL-M" for a start message
};

void einfuegen(const Meldung& m)
{
    TestMeldung t{m.apl, "A1", m.app, m.msk, m.zeit, m.sek, "PERS1", m.ubg};
    t.fcd = m.fcd;
    t.tnr = m.tnr ? m.tnr : *m.fcd ? "TEIL-M" : "";
    TestAnlage_Meldung(t);
}

// The new message as a caller hands it over: its object and position.
MelSatz neu(const Meldung& m)
{
    MelSatz r{};
    Text_Setzen(r.KeyApl, m.apl);
    Text_Setzen(r.KeyApk, "A1");
    Text_Setzen(r.KeyApp, m.app);
    Text_Setzen(r.KeyDat, std::string_view(m.zeit, 8));
    Text_Setzen(r.KeyUhr, std::string_view(m.zeit + 8, 6));
    Text_Setzen(r.KeySek, m.sek);
    return r;
}

MelSatz auftrag(const char* apl)
{
    MelSatz j{};
    Text_Setzen(j.KeyApl, apl);
    Text_Setzen(j.KeyApk, "A1");
    Text_Setzen(j.KeyApp, "0010");
    return j;
}

std::string mit(const std::string& kopf, const std::string& dauern, const std::string& fuss)
{
    return kopf + (dauern.empty() ? "" : " " + dauern) + " " + fuss;
}

// The presence-period record of the early shift of 12 March, written anew.
std::string frueh12(const char* dauern, const char* apl = "APL1", const char* app = "0010")
{
    return mit(std::string("Sa=4 Apl=") + apl + " Apk=A1 App=" + app +
                   " Pnr=Frueh Dtm=20250312060000 Bmk=BG Edt=20250312140000 Emk=EG Ubg=0000 "
                   "Emo=TAG Wtg=3 Jtg=71 Ttp=A Jwo=2025 Woc=11",
               dauern, "Erf=Quivar Tnr=TEIL-1");
}

// The day record of 12 March, written anew.
std::string tag12(const char* dauern)
{
    return mit("Sa=4 Apl=APL1 Apk=A1 App=0010 Pnr=00:0024:00 Dtm=20250312000000 Bmk=BG "
               "Edt=20250312235959 Emk=EG Ubg=0000 Emo=Dummy Ttp=0 Jwo=0",
               dauern, "Erf=Quivar Tnr=TEIL-1");
}

// A total the add mode inserts: kind 5 of the work place (apl given) or kind
// 8 (apl nullptr), with the stretch's span, its begin marker as the message
// copy left it and the start message's part number.
std::string neueSumme(const char* apl, const char* von, const char* bmk, const char* bis,
                      const char* dauern, const char* app = "0010")
{
    std::string platz = apl ? std::string("Sa=5 Apl=") + apl : "Sa=8 Apl='          '";
    return mit(platz + " Apk=A1 App=" + app + " Pnr='        ' Dtm=" + von + " Bmk=" + bmk +
                   " Edt=" + bis,
               dauern, "Erf=Quivar Tnr=TEIL-M");
}

// A stored record as TestAnlage_Nza writes it, with durations.
std::string alt(const std::string& kopf, const char* dauern)
{
    return mit(kopf, dauern, "Erf=Alt");
}

const char* kLeer = "        ";
const char* kZehn = "          ";

class AddModusTest : public AnlageTest {
protected:
    static std::string zeilenZahl(const char* tabelle)
    {
        return TestDb_Wert(std::string("SELECT count(*) FROM ") + tabelle);
    }
};

// The add mode on small plants: each case with the rows stored before, its
// messages, the new message, and every record and log record afterwards.
TEST_P(AddModusTest, StretchesAddedToTheStoredRecords)
{
    const struct {
        const char* fall;
        std::function<void()> vorher;  // stored records
        std::vector<Meldung> meldungen;
        Meldung neue;
        Zeilen nza;
        Zeilen log;
    } faelle[] = {
        // No stored total: the stretch's object record becomes the total, and
        // the presence period is inserted.
        {"no stored totals",
         [] {},
         {{"AB", "20250312080000", "A01"}, {"AE", "20250312100000"}},
         {"AE", "20250312100000"},
         {frueh12("Nza=105.00 BzA=120.00 Pza=15.00"),
          neueSumme("APL1", "20250312080000", "AE", "20250312100000",
                    "Nza=105.00 BzA=120.00 Pza=15.00"),
          neueSumme(nullptr, "20250312080000", "AE", "20250312100000",
                    "Nza=105.00 BzA=120.00 Pza=15.00")},
         {}},
        // 0.29 and 31 seconds give 1.00; the total keeps its begin and every
        // other column, its end moves to the stretch's.
        {"stored kind-5 total",
         [] {
             TestAnlage_Nza(5, "APL1", "A1", "0010", kLeer, "20250301080000", "20250301090000",
                            {{"NzaNza", 0.29}, {"NzaBzA", 1.0}, {"NzaBmk", "BG"}, {"NzaEmk", "EG"},
                             {"NzaTnr", "TEIL-1"}});
         },
         {{"AB", "20250312080000", "A01"}, {"AE", "20250312080031"}},
         {"AE", "20250312080031"},
         {frueh12("Nza=0.31 BzA=0.31"),
          "Sa=5 Apl=APL1 Apk=A1 App=0010 Pnr='        ' Dtm=20250301080000 Bmk=BG "
          "Edt=20250312080031 Emk=EG Nza=1.00 BzA=1.31 Erf=Alt Tnr=TEIL-1",
          neueSumme(nullptr, "20250312080000", "AE", "20250312080031", "Nza=0.31 BzA=0.31")},
         {}},
        // The kind-8 total takes the stretch of APL2 (the group's shift
        // model) into what other work places left in it.
        {"kind-8 total over two work places",
         [] {
             TestAnlage_Nza(5, "APL1", "A1", "0010", kLeer, "20250310080000", "20250310090000",
                            {{"NzaNza", 60.0}});
             TestAnlage_Nza(8, kZehn, "A1", "0010", kLeer, "20250310080000", "20250310090000",
                            {{"NzaNza", 60.0}, {"NzaBzA", 0.45}});
         },
         {{"AB", "20250312080000", "A03", "00", "", "APL2"},
          {"AE", "20250312090000", "", "00", "", "APL2"}},
         {"AE", "20250312090000", "", "00", "", "APL2"},
         {frueh12("Nza=60.00 BzA=60.00", "APL2"),
          alt("Sa=5 Apl=APL1 Apk=A1 App=0010 Pnr='        ' Dtm=20250310080000 "
              "Edt=20250310090000",
              "Nza=60.00"),
          neueSumme("APL2", "20250312080000", "AE", "20250312090000", "Nza=60.00 BzA=60.00"),
          alt("Sa=8 Apl='          ' Apk=A1 App=0010 Pnr='        ' Dtm=20250310080000 "
              "Edt=20250312090000",
              "Nza=120.00 BzA=60.45")},
         {}},
        // The kind-8 total is added to without asking for the operation.
        {"order operation missing from Nrd504App",
         [] {},
         {{"AB", "20250312080000", "A01", "00", "", "APL1", "0099"},
          {"AE", "20250312090000", "", "00", "", "APL1", "0099"}},
         {"AE", "20250312090000", "", "00", "", "APL1", "0099"},
         {frueh12("Nza=60.00 BzA=60.00", "APL1", "0099"),
          neueSumme("APL1", "20250312080000", "AE", "20250312090000", "Nza=60.00 BzA=60.00",
                    "0099"),
          neueSumme(nullptr, "20250312080000", "AE", "20250312090000", "Nza=60.00 BzA=60.00",
                    "0099")},
         {}},
        // "AB" the window's last message: the made-up "AE" at the evaluation
        // timestamp closes the stretch, which then ends there ("GE").
        {"AB as the last message",
         [] {},
         {{"RB", "20250312070000", "A01"}, {"RE", "20250312073000"}, {"AB", "20250312080000"}},
         {"AB", "20250312080000"},
         {tag12("Nza=120.00 BzA=120.00"),
          frueh12("Nzr=30.00 Bzr=30.00 Nza=315.00 BzA=360.00 Pza=45.00"),
          neueSumme("APL1", "20250312070000", "GE", "20250312160000",
                    "Nzr=30.00 Bzr=30.00 Nza=435.00 BzA=480.00 Pza=45.00"),
          neueSumme(nullptr, "20250312070000", "GE", "20250312160000",
                    "Nzr=30.00 Bzr=30.00 Nza=435.00 BzA=480.00 Pza=45.00")},
         {}},
        // Stored presence-period and day records of the same key receive the
        // stretch's seconds; their other columns stay as stored.
        {"stored presence period and day record",
         [] {
             TestAnlage_Nza(4, "APL1", "A1", "0010", "Frueh", "20250312060000", "20250312140000",
                            {{"NzaNza", 1.30}, {"NzaBzA", 2.0}, {"NzaEmo", "TAG"}});
             TestAnlage_Nza(4, "APL1", "A1", "0010", "00:0024:00", "20250312000000",
                            "20250312235959", {{"NzaNza", 0.45}, {"NzaWoc", 11}});
         },
         {{"AB", "20250312130000", "A01"}, {"AE", "20250312150000"}},
         {"AE", "20250312150000"},
         {alt("Sa=4 Apl=APL1 Apk=A1 App=0010 Pnr=00:0024:00 Dtm=20250312000000 "
              "Edt=20250312235959 Woc=11",
              "Nza=60.45 BzA=60.00"),
          alt("Sa=4 Apl=APL1 Apk=A1 App=0010 Pnr=Frueh Dtm=20250312060000 Edt=20250312140000 "
              "Emo=TAG",
              "Nza=61.30 BzA=62.00"),
          neueSumme("APL1", "20250312130000", "AE", "20250312150000", "Nza=120.00 BzA=120.00"),
          neueSumme(nullptr, "20250312130000", "AE", "20250312150000",
                    "Nza=120.00 BzA=120.00")},
         {}},
        // The interruption record is inserted; the totals take all 18
        // durations, the interruption's NzaNzu and NzaBzu too.
        {"interruption in the stretch",
         [] {},
         {{"AB", "20250312080000", "A01"},
          {"AU", "20250312100000", "", "00", "0815"},
          {"AW", "20250312103000"},
          {"AE", "20250312110000"}},
         {"AE", "20250312110000"},
         {"Sa=3 Apl=APL1 Apk=A1 App=0010 Pnr='        ' Dtm=20250312100000 Bmk=BG "
          "Edt=20250312103000 Emk=EG Ubg=0815 Uza=30.00 Nzu=30.00 Bzu=30.00 Ubz=30.00 "
          "Erf=Quivar Tnr=TEIL-1",
          frueh12("Nza=135.00 BzA=150.00 Uza=30.00 Pza=15.00 Nzu=30.00 Bzu=30.00"),
          neueSumme("APL1", "20250312080000", "AE", "20250312110000",
                    "Nza=135.00 BzA=150.00 Uza=30.00 Pza=15.00 Nzu=30.00 Bzu=30.00"),
          neueSumme(nullptr, "20250312080000", "AE", "20250312110000",
                    "Nza=135.00 BzA=150.00 Uza=30.00 Pza=15.00 Nzu=30.00 Bzu=30.00")},
         {}},
        // The window is bounded by date and time: the setup begin of the
        // start message's second, with a lower KeySek, is in it. The stretch
        // begins with the newest start message; the older one and everything
        // before stay out.
        {"window from the start message's second",
         [] {},
         {{"AB", "20250312063000", "A01"},
          {"AE", "20250312070000"},
          {"RB", "20250312080000", "", "00"},
          {"AB", "20250312080000", "A03", "01"},
          {"AE", "20250312090000"},
          {"RE", "20250312100000"},
          {"AB", "20250312110000"}},
         {"RE", "20250312100000"},
         {frueh12("Nzr=45.00 Bzr=60.00 Pzr=15.00 Nza=60.00 BzA=60.00"),
          neueSumme("APL1", "20250312080000", "RE", "20250312100000",
                    "Nzr=45.00 Bzr=60.00 Pzr=15.00 Nza=60.00 BzA=60.00"),
          neueSumme(nullptr, "20250312080000", "RE", "20250312100000",
                    "Nzr=45.00 Bzr=60.00 Pzr=15.00 Nza=60.00 BzA=60.00")},
         {}},
        // Start messages in the new message's own second: KeySek decides.
        // The newest at or before the new message's KeySek counts (03, with
        // "TEIL-M"), not the one before it (01) nor the one after (09), both
        // of part number "TEIL-X". The window is the whole second.
        {"start messages in the new message's second",
         [] {},
         {{"RB", "20250312100000", "A01", "01", "", "APL1", "0010", "TEIL-X"},
          {"RE", "20250312100000", "A03", "03"},
          {"AE", "20250312100000", "", "05"},
          {"AE", "20250312100000", "A01", "09", "", "APL1", "0010", "TEIL-X"}},
         {"AE", "20250312100000", "", "05"},
         {neueSumme("APL1", "20250312100000", "AE", "20250312100000", ""),
          neueSumme(nullptr, "20250312100000", "AE", "20250312100000", "")},
         {}},
        // Several stored totals of one key: the read fails and is logged, that
        // total stays as it is; the other total is still added to.
        {"two stored kind-5 totals",
         [] {
             TestAnlage_Nza(5, "APL1", "A1", "0010", kLeer, "20250301080000", "20250301090000");
             TestAnlage_Nza(5, "APL1", "A1", "0010", kLeer, "20250302080000", "20250302090000");
         },
         {{"AB", "20250312080000", "A01"}, {"AE", "20250312090000"}},
         {"AE", "20250312090000"},
         {frueh12("Nza=60.00 BzA=60.00"),
          "Sa=5 Apl=APL1 Apk=A1 App=0010 Pnr='        ' Dtm=20250301080000 Edt=20250301090000 "
          "Erf=Alt",
          "Sa=5 Apl=APL1 Apk=A1 App=0010 Pnr='        ' Dtm=20250302080000 Edt=20250302090000 "
          "Erf=Alt",
          neueSumme(nullptr, "20250312080000", "AE", "20250312090000", "Nza=60.00 BzA=60.00")},
         {"Nza_ReadSA_EH() | Fehler: Read NzaSatz SA(5) | -1422"}},
        {"two stored kind-8 totals",
         [] {
             TestAnlage_Nza(8, kZehn, "A1", "0010", kLeer, "20250301080000", "20250301090000");
             TestAnlage_Nza(8, kZehn, "A1", "0010", kLeer, "20250302080000", "20250302090000");
         },
         {{"AB", "20250312080000", "A01"}, {"AE", "20250312090000"}},
         {"AE", "20250312090000"},
         {frueh12("Nza=60.00 BzA=60.00"),
          neueSumme("APL1", "20250312080000", "AE", "20250312090000", "Nza=60.00 BzA=60.00"),
          "Sa=8 Apl='          ' Apk=A1 App=0010 Pnr='        ' Dtm=20250301080000 "
          "Edt=20250301090000 Erf=Alt",
          "Sa=8 Apl='          ' Apk=A1 App=0010 Pnr='        ' Dtm=20250302080000 "
          "Edt=20250302090000 Erf=Alt"},
         {"Nza_ReadSA_EH() | Fehler: Read NzaSatz SA(8) | -1422"}},
        // No start message at or before the new one: an "A06" start, a start
        // of another work place, a start after the new message. Logged,
        // nothing written.
        {"no start message",
         [] {},
         {{"AB", "20250312080000", "A06"},
          {"AB", "20250312070000", "A01", "00", "", "APL2"},
          {"AE", "20250312100000"},
          {"AB", "20250312100000", "A01", "01"}},
         {"AE", "20250312100000"},
         {},
         {"Mel_PrfRdBck_MA_Read | Fehler: Cursor Read | 1403"}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        TestDb_Sql("DELETE FROM Nrd590Nza");
        TestDb_Sql("DELETE FROM Nrd560Mel");
        TestLog_Neu();
        f.vorher();
        for (const Meldung& m : f.meldungen)
            einfuegen(m);
        Lza_M_A_AddErmitteln(neu(f.neue));
        EXPECT_EQ(TestAnlage_NzaZeilen(), f.nza);
        EXPECT_EQ(TestLog_Meldungen(), f.log);
        EXPECT_EQ(Lza_AddModus, 0);
        EXPECT_EQ(zeilenZahl("Nrd561Mlt"), "0");
    }
}

// A stretch after, inside or before what a stored total spans, by day or by
// time of one day: each total then runs from the earlier begin to the later
// end, and stays one row with its stored durations and the stretch's added.
// The kind-5 total of APL1 spans 11 March 08:00-12:00, the kind-8 total of
// the operation 10 March 07:00 to 12 March 09:00.
TEST_P(AddModusTest, TotalsSpanTheStoredAndTheStretch)
{
    const struct {
        const char* fall;
        const char* von;  // the stretch: its start message and the new message
        const char* bis;
        Zeilen summen;  // kind, begin, end, NzaNza of each total
    } faelle[] = {
        {"after both, a day later", "20250312100000", "20250312110000",
         {"5 20250311080000 20250312110000 160.00", "8 20250310070000 20250312110000 160.00"}},
        {"inside both", "20250311090000", "20250311100000",
         {"5 20250311080000 20250311120000 145.00", "8 20250310070000 20250312090000 145.00"}},
        {"before both, days earlier", "20250309080000", "20250309090000",
         {"5 20250309080000 20250311120000 160.00", "8 20250309080000 20250312090000 160.00"}},
        {"after kind 5 on its day, inside kind 8", "20250311130000", "20250311140000",
         {"5 20250311080000 20250311140000 160.00", "8 20250310070000 20250312090000 160.00"}},
        {"before kind 5 on its day, inside kind 8", "20250311060000", "20250311070000",
         {"5 20250311060000 20250311120000 160.00", "8 20250310070000 20250312090000 160.00"}},
        {"over the begin of kind 5", "20250311070000", "20250311080000",
         {"5 20250311070000 20250311120000 160.00", "8 20250310070000 20250312090000 160.00"}},
        {"before kind 8 on its day", "20250310060000", "20250310070000",
         {"5 20250310060000 20250311120000 160.00", "8 20250310060000 20250312090000 160.00"}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        TestDb_Sql("DELETE FROM Nrd590Nza");
        TestDb_Sql("DELETE FROM Nrd560Mel");
        TestLog_Neu();
        TestAnlage_Nza(5, "APL1", "A1", "0010", kLeer, "20250311080000", "20250311120000",
                       {{"NzaNza", 100.0}});
        TestAnlage_Nza(8, kZehn, "A1", "0010", kLeer, "20250310070000", "20250312090000",
                       {{"NzaNza", 100.0}});
        einfuegen({"AB", f.von, "A01"});
        einfuegen({"AE", f.bis});
        Lza_M_A_AddErmitteln(neu({"AE", f.bis}));
        Zeilen summen;
        for (const auto& z : TestDb_Abfrage(
                 "SELECT NzaSa, to_char(NzaDtm, 'yyyymmddHH24MISS'), "
                 "to_char(NzaEdt, 'yyyymmddHH24MISS'), NzaNza FROM Nrd590Nza "
                 "WHERE NzaSa IN (5, 8) ORDER BY NzaSa, NzaDtm")) {
            char nza[32];
            std::snprintf(nza, sizeof nza, "%.2f", std::stod(z[3]));
            summen.push_back(z[0] + " " + z[1] + " " + z[2] + " " + nza);
        }
        EXPECT_EQ(summen, f.summen);
        EXPECT_EQ(TestLog_Meldungen(), Zeilen{});
    }
}

// Without the messages table the start message's cursor cannot be opened:
// logged, and nothing else happens; the window's cursor is logged under its
// own step. Without a session not even the order operation's turn can be
// taken.
TEST_P(AddModusTest, CursorsThatCannotBeOpened)
{
    einfuegen({"AB", "20250312080000", "A01"});
    ASSERT_EQ(TestDb_Sql("ALTER TABLE Nrd560Mel RENAME TO Nrd560Mel_weg"), 0);
    Lza_M_A_AddErmitteln(neu({"AB", "20250312080000"}));
    EXPECT_EQ(TestLog_Meldungen(),
              (Zeilen{"Mel_PrfRdBck_MA_Open | Fehler: Cursor Open | -942"}));
    EXPECT_EQ(Lza_AddModus, 0);
    EXPECT_EQ(TestAnlage_NzaZeilen(), Zeilen{});

    TestLog_Neu();
    NzaSatz o = Objekt();
    Text_Setzen(o.NzaDtmDat, "20250312");
    Text_Setzen(o.NzaDtmUhr, "080000");
    Text_Setzen(o.NzaEdtDat, "20250312");
    Text_Setzen(o.NzaEdtUhr, "100000");
    int32_t lfn = 0;
    EXPECT_EQ(Mlt_MAVon_Meldung(kJetzt, o, lfn), -942);
    ASSERT_EQ(TestDb_Sql("ALTER TABLE Nrd560Mel_weg RENAME TO Nrd560Mel"), 0);
    EXPECT_EQ(lfn, 0);
    EXPECT_EQ(TestLog_Meldungen(), (Zeilen{"Mel_MAVonBis_Open | Fehler: Cursor Open | -942"}));

    TestLog_Neu();
    sql::Trennen();
    Lza_M_A_AddErmitteln(neu({"AB", "20250312080000"}));
    EXPECT_EQ(TestLog_Meldungen(), (Zeilen{"Lza_M_A_AddErmitteln | Db_AfoSperren | -3114"}));
    EXPECT_EQ(Lza_AddModus, 0);
}

// The message copy of the add mode: the object's "M_A" messages from the
// record's begin to its end, both included whatever their KeySek, with the
// span, the open interval and the made-up "AE" of the full copy. Its failed
// inserts are logged under its own name; without a row written it gives 0.
TEST_P(AddModusTest, MessageCopyOverAWindow)
{
    einfuegen({"AE", "20250312075959"});
    einfuegen({"RB", "20250312080000", "", "00"});
    einfuegen({"AB", "20250312080000", "", "05"});
    einfuegen({"AT", "20250312100000", "", "99"});
    einfuegen({"AE", "20250312100001"});
    einfuegen({"AB", "20250312090000", "", "00", "", "APL2"});
    TestAnlage_Meldung({"APL1", "A1", "0010", "AB", "20250312090000", "00", "PERS1", "", "MPA"});
    auto fenster = [](const char* von, const char* bis) {
        NzaSatz o = Objekt();
        Text_Setzen(o.NzaDtmDat, std::string_view(von, 8));
        Text_Setzen(o.NzaDtmUhr, std::string_view(von + 8, 6));
        Text_Setzen(o.NzaEdtDat, std::string_view(bis, 8));
        Text_Setzen(o.NzaEdtUhr, std::string_view(bis + 8, 6));
        return o;
    };

    NzaSatz o = fenster("20250312080000", "20250312100000");
    int32_t lfn = 0;
    EXPECT_EQ(Mlt_MAVon_Meldung(kJetzt, o, lfn), 1);
    EXPECT_EQ(lfn, 4);
    EXPECT_EQ(TestAnlage_MltZeiten(kJetzt), (Zeilen{"1 RB 20250312080000", "2 AB 20250312080000",
                                                    "3 AT 20250312100000", "4 AE 20250312160000"}));
    // "AT" leaves the interval open: the span ends at the evaluation timestamp.
    EXPECT_EQ(Text_Von(o.NzaDtmDat), "20250312");
    EXPECT_EQ(Text_Von(o.NzaDtmUhr), "080000");
    EXPECT_EQ(Text_Von(o.NzaEdtDat), "20250312");
    EXPECT_EQ(Text_Von(o.NzaEdtUhr), "160000");
    EXPECT_EQ(Text_Von(o.NzaBmk), "GE");
    EXPECT_EQ(o.NzaBbn, 0);
    EXPECT_EQ(TestLog_Meldungen(), Zeilen{});

    // A row left under the timestamp takes running number 1: the only
    // message of the window cannot be written.
    TestDb_Sql("DELETE FROM Nrd561Mlt");
    ASSERT_EQ(TestDb_Sql("INSERT INTO Nrd561Mlt (MltErf, MltDat, MltLfn, MltObj) "
                         "VALUES ('Quivar', ?, 1, 'XX')",
                         {kJetzt}),
              0);
    o = fenster("20250312075959", "20250312075959");
    lfn = 0;
    EXPECT_EQ(Mlt_MAVon_Meldung(kJetzt, o, lfn), 0);
    EXPECT_EQ(lfn, 1);
    EXPECT_EQ(TestLog_Meldungen(), (Zeilen{"Mlt_MAVon_Meldung | Mlt_PKeyIns | -1"}));
}

// Failed writes of the totals are logged with the failed operation as the
// function and the routine as the text, the update of the kind-5 total as
// "Add_LaufZt_APl"; what is stored stays.
TEST_P(AddModusTest, FailedWritesOfTheTotals)
{
    NzaSatz o = Objekt();
    Text_Setzen(o.NzaDtmDat, "20251301");
    Text_Setzen(o.NzaDtmUhr, "080000");
    Text_Setzen(o.NzaEdtDat, "20250312");
    Text_Setzen(o.NzaEdtUhr, "090000");
    o.NzaNza = 1.0;
    Add_LaufZt_Apl(o);
    Add_LaufZt_Ges(o);
    EXPECT_EQ(TestAnlage_NzaZeilen(), Zeilen{});
    EXPECT_EQ(TestLog_Meldungen(), (Zeilen{"Nza_PKeyIns() | Add_LaufZt_Apl | -1843",
                                           "Nza_PKeyIns() | Add_LaufZt_Ges | -1843"}));

    TestAnlage_Nza(5, "APL1", "A1", "0010", kLeer, "20250301080000", "20250301090000");
    TestAnlage_Nza(8, kZehn, "A1", "0010", kLeer, "20250301080000", "20250301090000");
    Zeilen gespeichert = TestAnlage_NzaZeilen();
    TestLog_Neu();
    Text_Setzen(o.NzaDtmDat, "20250312");
    Text_Setzen(o.NzaEdtDat, "20251301");
    Add_LaufZt_Apl(o);
    Add_LaufZt_Ges(o);
    EXPECT_EQ(TestAnlage_NzaZeilen(), gespeichert);
    EXPECT_EQ(TestLog_Meldungen(), (Zeilen{"Nza_PKeyUpd() | Add_LaufZt_APl | -1843",
                                           "Nza_PKeyUpd() | Add_LaufZt_Ges | -1843"}));

    // A stretch before the stored begin moves the row's key: a failed move
    // leaves the stored row, and no second one.
    TestLog_Neu();
    Text_Setzen(o.NzaDtmDat, "20250201");
    Add_LaufZt_Apl(o);
    Add_LaufZt_Ges(o);
    EXPECT_EQ(TestAnlage_NzaZeilen(), gespeichert);
    EXPECT_EQ(TestLog_Meldungen(), (Zeilen{"Nza_PKeyUpd() | Add_LaufZt_APl | -1843",
                                           "Nza_PKeyUpd() | Add_LaufZt_Ges | -1843"}));
}

// What the add mode is for: messages that split at a start message with
// nothing running before it, evaluated in full up to the split and then by
// the add mode for the last message after it, against one full evaluation of
// all messages. APL2 was evaluated before, so the kind-8 total spans two work
// places.
class AddZweckTest : public AddModusTest {
protected:
    // The 18 durations of the kind-5 total of APL1 (sa 5) or of the kind-8
    // total (sa 8), each as "Name=value".
    static Zeilen dauern(int sa)
    {
        static const char* spalten[] = {"Nza", "BzA", "Uza", "Abz", "Pza", "Nzr",
                                        "Bzr", "Uzr", "Rbz", "Pzr", "Ist", "Sol",
                                        "Pau", "Nzu", "Bzu", "Ubz", "Pzu", "Rf1"};
        std::string sql = "SELECT ";
        for (const char* s : spalten)
            sql += std::string(s == spalten[0] ? "" : ", ") + "Nza" + s;
        sql += " FROM Nrd590Nza WHERE NzaSa = ? AND NzaApl = ? AND NzaApk = 'A1' "
               "AND NzaApp = '0010'";
        auto zeilen = TestDb_Abfrage(sql, {sa, sa == 5 ? "APL1" : kZehn});
        EXPECT_EQ(zeilen.size(), 1u) << sa;
        Zeilen aus;
        for (std::size_t i = 0; !zeilen.empty() && i < 18; ++i) {
            char t[40];
            std::snprintf(t, sizeof t, "%s=%.2f", spalten[i], std::stod(zeilen[0][i]));
            aus.push_back(t);
        }
        return aus;
    }

    struct Summen {
        Zeilen add5, add8, voll5, voll8;
    };

    // Evaluates APL2, then APL1 up to the split, adds the last message, and
    // evaluates APL1 again in full.
    static Summen vergleichen(const std::vector<Meldung>& vorher,
                              const std::vector<Meldung>& nachher)
    {
        einfuegen({"AB", "20250311070000", "A01", "00", "", "APL2"});
        einfuegen({"AE", "20250311083000", "", "00", "", "APL2"});
        Lza_M_A_Ermitteln(auftrag("APL2"));
        for (const Meldung& m : vorher)
            einfuegen(m);
        Lza_M_A_Ermitteln(auftrag("APL1"));
        for (const Meldung& m : nachher)
            einfuegen(m);
        Summen s;
        Lza_M_A_AddErmitteln(neu(nachher.back()));
        s.add5 = dauern(5);
        s.add8 = dauern(8);
        Lza_M_A_Ermitteln(auftrag("APL1"));
        s.voll5 = dauern(5);
        s.voll8 = dauern(8);
        return s;
    }

    // The durations of the given names, or (ohne) all the others.
    static Zeilen spalten(const Zeilen& z, std::initializer_list<const char*> namen,
                          bool ohne = false)
    {
        Zeilen aus;
        for (const std::string& s : z) {
            bool genannt = false;
            for (const char* n : namen)
                genannt = genannt || s.rfind(std::string(n) + "=", 0) == 0;
            if (genannt != ohne)
                aus.push_back(s);
        }
        return aus;
    }

    // Work and setup inside interruptions, which the totals of a full
    // evaluation leave at 0.
    static constexpr std::initializer_list<const char*> kUnterbrochen = {"Nzu", "Bzu", "Pzu",
                                                                         "Rf1"};

    // Up to the split, 10 March: setup, work with an interruption, in the
    // early shift.
    static std::vector<Meldung> bisZurTeilung()
    {
        return {{"RB", "20250310061000", "A01"},
                {"RE", "20250310063000"},
                {"AB", "20250310063000", "", "01"},
                {"AU", "20250310100000", "", "00", "0815"},
                {"AW", "20250310102000"},
                {"AE", "20250310133000"}};
    }

    // From the split, 11 and 12 March: work before the shift and inside an
    // interruption during a pause, setup inside a pause and an interruption,
    // setup after the shift, work across midnight into the next shift.
    static std::vector<Meldung> abTeilung()
    {
        return {{"AB", "20250311050000", "A01"},
                {"AU", "20250311090500", "", "00", "0816"},
                {"AW", "20250311094000"},
                {"AE", "20250311110000"},
                {"RB", "20250311115000"},
                {"AU", "20250311123500", "", "00", "0817"},
                {"AW", "20250311123800"},
                {"RE", "20250311124000"},
                {"RB", "20250311143000"},
                {"RE", "20250311150000"},
                {"AB", "20250311230000"},
                {"AE", "20250312070000"}};
    }
};

TEST_P(AddZweckTest, AddModeGivesTheTotalsOfAFullEvaluation)
{
    Summen s = vergleichen(bisZurTeilung(), abTeilung());
    EXPECT_EQ(spalten(s.add5, kUnterbrochen, true), spalten(s.voll5, kUnterbrochen, true));
    EXPECT_EQ(spalten(s.add8, kUnterbrochen, true), spalten(s.voll8, kUnterbrochen, true));
    // Every column the walk books outside interruptions carries time.
    EXPECT_EQ(spalten(s.voll5, kUnterbrochen, true),
              (Zeilen{"Nza=1155.00", "BzA=1205.00", "Uza=45.00", "Abz=0.00", "Pza=50.00",
                      "Nzr=67.00", "Bzr=97.00", "Uzr=3.00", "Rbz=0.00", "Pzr=30.00", "Ist=0.00",
                      "Sol=0.00", "Pau=0.00", "Ubz=0.00"}));
    // The first evaluations of APL2 and of APL1 found no kind-3 record.
    const char* loeschen3 = "Nza_M_A_Loeschen | Nza_SA_Del (SA_C) | 1403";
    EXPECT_EQ(TestLog_Meldungen(), (Zeilen{loeschen3, loeschen3}));
}

// Where the two differ. The add mode adds all 18 durations of the stretch's
// walk to the totals; a full evaluation sums the eight columns NzaNza,
// NzaBzA, NzaUza, NzaPza, NzaNzr, NzaBzr, NzaUzr and NzaPzr of the stored
// kind-4 records. So (1) the work and setup inside interruptions after the
// split (NzaNzu, NzaBzu, NzaPzu, NzaRf1) reach the add mode's totals only,
// and (2) a presence period whose only time is setup inside an interruption
// writes no kind-4 record, yet its NzaUzr reaches the walk's totals: the add
// mode counts it, the full evaluation does not.
TEST_P(AddZweckTest, WhereTheAddModeDiffersFromAFullEvaluation)
{
    Summen s = vergleichen(bisZurTeilung(), abTeilung());
    const Zeilen add = {"Nzu=25.00", "Bzu=35.00", "Pzu=10.00", "Rf1=0.00"};
    const Zeilen voll = {"Nzu=0.00", "Bzu=0.00", "Pzu=0.00", "Rf1=0.00"};
    EXPECT_EQ(spalten(s.add5, kUnterbrochen), add);
    EXPECT_EQ(spalten(s.add8, kUnterbrochen), add);
    EXPECT_EQ(spalten(s.voll5, kUnterbrochen), voll);
    EXPECT_EQ(spalten(s.voll8, kUnterbrochen), voll);

    TestDb_Sql("DELETE FROM Nrd590Nza");
    TestDb_Sql("DELETE FROM Nrd560Mel");
    s = vergleichen({{"AB", "20250310080000", "A01"}, {"AE", "20250310090000"}},
                    {{"AU", "20250311070000", "A01", "00", "0815"},
                     {"RB", "20250311070000", "", "01"},
                     {"RE", "20250311080000"},
                     {"AW", "20250311080000", "", "01"}});
    EXPECT_EQ(spalten(s.add5, {"Nza", "Uzr"}), (Zeilen{"Nza=60.00", "Uzr=60.00"}));
    EXPECT_EQ(spalten(s.voll5, {"Nza", "Uzr"}), (Zeilen{"Nza=60.00", "Uzr=0.00"}));
    EXPECT_EQ(spalten(s.add8, {"Nza", "Uzr"}), (Zeilen{"Nza=150.00", "Uzr=60.00"}));
    EXPECT_EQ(spalten(s.voll8, {"Nza", "Uzr"}), (Zeilen{"Nza=150.00", "Uzr=0.00"}));
}

LZA_BEIDE_BACKENDS(AddModusTest);
LZA_BEIDE_BACKENDS(AddZweckTest);

}  // namespace
