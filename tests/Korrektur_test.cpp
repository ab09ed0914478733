// Reruns after a correction of the bookings: a booking recorded at the wrong
// work place and moved to the right one, messages deleted, added or moved in
// time. After the rerun the records must be exactly what an evaluation of
// today's booking messages gives, whatever the first run left: the same as a
// range run over the corrected plant from which every record of kinds 3, 4,
// 5 and 8 was deleted first. In range mode the rerun covers the same range;
// in marker mode it evaluates a marker on every object whose messages
// changed, the old and the new work place of a move alike. The corrections
// that leave a work place without messages need the rerun to find that work
// place by its records (range mode) and to rebuild the operation's total
// from the work places that remain (both modes); the others, where every
// changed work place keeps messages, guard that nothing else changed.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/TestAuswertung.h"
#include "support/TestLauf.h"
#include "support/TestSperre.h"
#include "support/TestStoerung.h"

namespace {

const std::vector<std::string> kBereich = {"A-1", "00000", "A-9", "99999", "X"};
const std::vector<std::string> kMerkerModus = {"000000000000", "00000", "000000000000", "00000",
                                               "X"};

// Order A-1 at P1 on two days and at P2 on one; order A-2 at P1, which no
// correction touches. Work places P0 and P3 exist but have no messages yet.
void werk()
{
    TestLauf_Werk();
    TestLauf_AlleParameter();
    for (const char* apl : {"P0", "P3"})
        TestDb_Sql(std::string("INSERT INTO Nrd531Apl (AplApl, AplBez, AplApg) VALUES ('") + apl +
                   "', 'Platz', 'G1')");
    TestLauf_Arbeitsgang("A-1", "00010");
    TestLauf_Arbeitsgang("A-2", "00010");
    TestLauf_Arbeitstag(1, "P1", "A-1", "00010", "20250107");
    TestLauf_Arbeitstag(2, "P1", "A-1", "00010", "20250108");
    TestLauf_Arbeitstag(3, "P2", "A-1", "00010", "20250109");
    TestLauf_Arbeitstag(4, "P1", "A-2", "00010", "20250107");
}

void sql(const std::string& anweisung)
{
    ASSERT_EQ(TestDb_Sql(anweisung), 0) << anweisung;
}

class Korrektur : public LaufTest {};

TEST_P(Korrektur, RerunEqualsAFreshEvaluation)
{
    const struct {
        const char* name;
        std::function<void()> korrigieren;
        std::vector<const char*> geaendert;  // work places of A-1 whose messages changed
        // The one work place a correction program marks, the one it wrote
        // to, where every other changed work place lost all its messages
        // (nullptr: none such).
        const char* einer;
    } faelle[] = {
        {"all of an object's messages moved to an existing work place",
         [] { sql("UPDATE Nrd560Mel SET KeyApl = 'P1' WHERE KeyApk = 'A-1' AND KeyApl = 'P2'"); },
         {"P1", "P2"}, "P1"},
        // P0 comes before P2 in marker order: its evaluation sees P2's old total.
        {"all of an object's messages moved to a new work place",
         [] { sql("UPDATE Nrd560Mel SET KeyApl = 'P0' WHERE KeyApk = 'A-1' AND KeyApl = 'P2'"); },
         {"P0", "P2"}, "P0"},
        {"part of an object's messages moved",
         [] { sql("UPDATE Nrd560Mel SET KeyApl = 'P2' WHERE KeyApk = 'A-1' AND KeyBnr = 2"); },
         {"P1", "P2"}, nullptr},
        {"all messages of one object deleted",
         [] { sql("DELETE FROM Nrd560Mel WHERE KeyApk = 'A-1' AND KeyApl = 'P2'"); },
         {"P2"}, "P2"},
        {"all messages of an operation deleted",
         [] { sql("DELETE FROM Nrd560Mel WHERE KeyApk = 'A-1'"); },
         {"P1", "P2"}, "P1"},
        {"messages added at a new work place",
         [] { TestLauf_Arbeitstag(9, "P3", "A-1", "00010", "20250110"); },
         {"P3"}, "P3"},
        {"message times shifted",
         [] {
             sql("DELETE FROM Nrd560Mel WHERE KeyBnr = 1");
             TestLauf_Meldung(1, 1, "P1", "A-1", "00010", "20250107063000", "AB");
             TestLauf_Meldung(1, 2, "P1", "A-1", "00010", "20250107074500", "AU", "0815");
             TestLauf_Meldung(1, 3, "P1", "A-1", "00010", "20250107091500", "AW");
             TestLauf_Meldung(1, 4, "P1", "A-1", "00010", "20250107120000", "AE");
         },
         {"P1"}, "P1"},
    };
    for (const auto& f : faelle) {
        // What an evaluation of the corrected bookings gives.
        Frisch();
        werk();
        f.korrigieren();
        TestDb_Sql("DELETE FROM Nrd590Nza WHERE NzaSa IN (3, 4, 5, 8)");  // none here: 1403
        Laufen(kBereich);
        const auto frisch = TestLauf_Zeilen(TestLauf_NzaOhneDat);

        // Range mode; marker mode with a marker on every changed work place;
        // marker mode with a marker on one of them alone: an evaluation of an
        // operation's work place clears the operation's work places whose
        // messages went, or they would count in its total.
        for (int modus : {0, 1, 2}) {
            bool merkerModus = modus > 0;
            if (modus == 2 && !f.einer)
                continue;
            SCOPED_TRACE(std::string(f.name) +
                         (modus == 0 ? ", range mode" : modus == 1 ? ", marker mode" : ", one marker"));
            Frisch();
            werk();
            Laufen(kBereich);
            f.korrigieren();
            if (modus == 1) {
                for (const char* apl : f.geaendert)
                    TestLauf_Merker(apl, "A-1", "00010");
            } else if (modus == 2) {
                TestLauf_Merker(f.einer, "A-1", "00010");
            }
            TestLauf_LogLeeren(lauf);

            Laufen(merkerModus ? kMerkerModus : kBereich);

            EXPECT_EQ(TestLauf_Zeilen(TestLauf_NzaOhneDat), frisch);
            // Every object that the rerun evaluated and that has no
            // interruption records logs the routine 1403 of their delete;
            // nothing else.
            for (const std::string& m : TestLauf_Meldungen(lauf))
                EXPECT_EQ(m, "Nza_M_A_Loeschen | Nza_SA_Del (SA_C) | 1403");
            EXPECT_EQ(TestLauf_Zeilen("SELECT count(*) FROM Nrd563Mrk"), std::vector<std::string>{"0"});
        }
    }
}

// An object without booking messages loses its records, and the operation's
// total is rebuilt from the totals of the work places that remain: a marker on
// the object without messages, where the first run left records at both.
// With no work place left, the operation has no total, and nothing is logged.
TEST_P(Korrektur, ObjectWithoutMessagesRebuildsTheOperationsTotal)
{
    Frisch();
    werk();
    Laufen(kBereich);
    const std::string summe =
        "SELECT NzaApl, NzaNza, NzaNzr FROM Nrd590Nza WHERE NzaSa = 8 AND NzaApk = 'A-1'";
    const std::string platz =
        "SELECT '          ', NzaNza, NzaNzr FROM Nrd590Nza WHERE NzaSa = 5 AND NzaApk = 'A-1' AND "
        "NzaApl = 'P1'";
    ASSERT_NE(TestLauf_Zeilen(summe), TestLauf_Zeilen(platz));  // P2 counts in it

    sql("DELETE FROM Nrd560Mel WHERE KeyApk = 'A-1' AND KeyApl = 'P2'");
    TestLauf_Merker("P2", "A-1", "00010");
    TestLauf_LogLeeren(lauf);
    Laufen(kMerkerModus);
    EXPECT_EQ(TestLauf_Zeilen("SELECT DISTINCT NzaSa FROM Nrd590Nza WHERE NzaApl = 'P2'"),
              std::vector<std::string>{});
    EXPECT_EQ(TestLauf_Zeilen(summe), TestLauf_Zeilen(platz));
    EXPECT_EQ(TestLauf_Meldungen(lauf), std::vector<std::string>{});

    sql("DELETE FROM Nrd560Mel WHERE KeyApk = 'A-1'");
    TestLauf_Merker("P1", "A-1", "00010");
    Laufen(kMerkerModus);
    EXPECT_EQ(TestLauf_Zeilen("SELECT NzaSa, NzaApl FROM Nrd590Nza WHERE NzaApk = 'A-1'"),
              std::vector<std::string>{});
    EXPECT_EQ(TestLauf_Meldungen(lauf), std::vector<std::string>{});
}

// An operation without booking messages and without records at any work
// place, but with a total of its own: one that lza wrote is the leftover of a
// run that failed after it cleared the operation's last work place, and
// range mode deletes it (no work place holds a total to rebuild it from),
// together with any other total of the operation, as every evaluation of the
// operation deletes them; one that another program wrote stays when it is
// the only one. With two totals, lza's may be read before or after the
// other.
TEST_P(Korrektur, LeftoverTotalOfAnOperationWithoutBookings)
{
    const struct {
        const char* erf;      // the program of the run's total
        const char* anderer;  // the begin of another program's total, else nullptr
        std::vector<std::string> danach;
    } faelle[] = {
        {"Quivar", nullptr, {}},
        {"ALT", nullptr, {"8|ALT"}},
        {"Quivar", "20240101060000", {}},
        {"Quivar", "20250201060000", {}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.erf) + (f.anderer ? std::string(", another at ") + f.anderer : ""));
        Frisch();
        werk();
        Laufen(kBereich);
        sql("DELETE FROM Nrd560Mel WHERE KeyApk = 'A-1'");
        sql("DELETE FROM Nrd590Nza WHERE NzaApk = 'A-1' AND NzaSa <> 8");
        sql(std::string("UPDATE Nrd590Nza SET NzaErf = '") + f.erf + "' WHERE NzaApk = 'A-1'");
        if (f.anderer)
            TestLauf_AlterSatz(8, "          ", "A-1", "00010", f.anderer);
        const std::string summe = "SELECT NzaSa, NzaErf FROM Nrd590Nza WHERE NzaApk = 'A-1'";
        ASSERT_EQ(TestLauf_Zeilen(summe).size(), f.anderer ? 2u : 1u);
        TestLauf_LogLeeren(lauf);
        Laufen(kBereich);
        EXPECT_EQ(TestLauf_Zeilen(summe), f.danach);
        for (const std::string& m : TestLauf_Meldungen(lauf))
            EXPECT_EQ(m, "Nza_M_A_Loeschen | Nza_SA_Del (SA_C) | 1403");
    }
}

// Whatever step of a run after a correction failed, the next undisturbed run
// leaves what today's bookings give. The bookings of operation A-1 are
// deleted, and the run that clears its two work places ends at one of its
// writes that stay in the database (each in turn: the session ended right
// before it); the rerun, in the same mode, must equal a fresh evaluation. A
// failed read or turn leaves the same rows as a failure at the write after
// it. The run that fails says so in its log; marker mode keeps the markers
// of what it did not finish. Among the cases: the run that deleted the last
// work place's records and failed at the delete of the operation's total,
// which no work place's records lead the rerun to any more.
TEST_P(Korrektur, RerunAfterARunThatFailedAtAnyWrite)
{
    const std::vector<std::string> kA1 = {"A-1", "00000", "A-1", "99999", "X"};
    auto korrigieren = [] { sql("DELETE FROM Nrd560Mel WHERE KeyApk = 'A-1'"); };
    Frisch();
    werk();
    korrigieren();
    Laufen(kA1);
    const auto frisch = TestLauf_Zeilen(TestLauf_NzaOhneDat);

    for (bool merkerModus : {false, true}) {
        const auto& modus = merkerModus ? kMerkerModus : kA1;
        auto laden = [&] {
            Frisch();
            werk();
            Laufen(kA1);
            korrigieren();
            if (merkerModus) {
                TestLauf_Merker("P1", "A-1", "00010");
                TestLauf_Merker("P2", "A-1", "00010");
            }
        };
        // The writes of an undisturbed run.
        laden();
        int schreibvorgaenge = 0;
        TestStoerung_Laufen(GetParam(), modus, [&](const char* anweisung) {
            schreibvorgaenge += TestStoerung_BleibenderSchreibvorgang(anweisung);
        });
        ASSERT_GT(schreibvorgaenge, 3);

        for (int n = 1; n <= schreibvorgaenge; ++n) {
            SCOPED_TRACE(std::string(merkerModus ? "marker mode" : "range mode") +
                         ", failed at write " + std::to_string(n));
            laden();
            int gesehen = 0;
            TestStoerung_Laufen(GetParam(), modus, [&](const char* anweisung) {
                if (TestStoerung_BleibenderSchreibvorgang(anweisung) && ++gesehen == n) {
                    EXPECT_EQ(TestStoerung_SitzungBeenden(GetParam()), "");
                }
            });
            TestSperre_Loesen();
            EXPECT_FALSE(TestLog_Meldungen().empty());

            TestLauf_LogLeeren(lauf);
            Laufen(modus);
            EXPECT_EQ(TestLauf_Zeilen(TestLauf_NzaOhneDat), frisch);
            for (const std::string& m : TestLauf_Meldungen(lauf))
                EXPECT_EQ(m, "Nza_M_A_Loeschen | Nza_SA_Del (SA_C) | 1403");
            EXPECT_EQ(TestLauf_Zeilen("SELECT count(*) FROM Nrd563Mrk"), std::vector<std::string>{"0"});
        }
    }
}

// Interruption records (kind 3) are deleted only while evaluation kind 5 is
// on: a work place whose messages moved away while it was off keeps them
// and nothing else. While kind 5 stays off, range mode passes such a work
// place over, since its evaluation would change nothing of the run's own
// and delete what another program keeps there; once kind 5 is on again,
// range mode finds it by them, and the rerun leaves what a fresh
// evaluation gives.
TEST_P(Korrektur, InterruptionRecordsLeftBehindCountOnlyWhileKindFiveIsOn)
{
    auto art5 = [](int aak) {
        sql("UPDATE Nrd591Nzp SET NzpAak = " + std::to_string(aak) + " WHERE NzpAkz = 5");
    };
    auto verlegen = [] {
        sql("UPDATE Nrd560Mel SET KeyApl = 'P1' WHERE KeyApk = 'A-1' AND KeyApl = 'P2'");
    };
    Frisch();
    werk();
    verlegen();
    Laufen(kBereich);
    const auto frisch = TestLauf_Zeilen(TestLauf_NzaOhneDat);

    Frisch();
    werk();
    Laufen(kBereich);
    const std::string p2 = "SELECT DISTINCT NzaSa, NzaErf FROM Nrd590Nza WHERE NzaApl = 'P2'";
    ASSERT_EQ(TestLauf_Zeilen(p2), (std::vector<std::string>{"3|Quivar", "4|Quivar", "5|Quivar"}));
    verlegen();
    art5(0);
    Laufen(kBereich);
    ASSERT_EQ(TestLauf_Zeilen(p2), std::vector<std::string>{"3|Quivar"});

    // Kind 5 still off: a record of another program at P2 stays, and so
    // does everything else.
    TestLauf_AlterSatz(4, "P2", "A-1", "00010");
    const auto vorher = TestLauf_Zeilen(TestLauf_NzaOhneDat);
    TestLauf_LogLeeren(lauf);
    Laufen(kBereich);
    EXPECT_EQ(TestLauf_Zeilen(TestLauf_NzaOhneDat), vorher);
    EXPECT_EQ(TestLauf_Meldungen(lauf), std::vector<std::string>{});

    sql("DELETE FROM Nrd590Nza WHERE NzaErf = 'ALT'");
    art5(1);
    Laufen(kBereich);
    EXPECT_EQ(TestLauf_Zeilen(TestLauf_NzaOhneDat), frisch);
    for (const std::string& m : TestLauf_Meldungen(lauf))
        EXPECT_EQ(m, "Nza_M_A_Loeschen | Nza_SA_Del (SA_C) | 1403");
}

LZA_BEIDE_BACKENDS(Korrektur);

}  // namespace
