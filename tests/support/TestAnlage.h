// A small plant for the tests of the evaluation of one object: base
// calendar, calendar days, shift models, work places, an order with its
// operation and booking messages, all inserted with TestDb_Sql; and the rows
// the evaluation writes (Nrd590Nza, Nrd561Mlt) as texts.
//
// A row is shown as "Name=value" pairs in the table's column order, the
// "Nza"/"Mlt" prefix dropped, leaving out every column that holds its cleared
// value (NULL text, number 0). Two rows agree in every column exactly when
// their texts agree. Doubles show two decimals, dates 'yyyymmddHHMMSS', a
// text with blanks in quotes ('        '), a NULL number "NULL".
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "base/Uhr.h"
#include "evaluation/Lza_Zustand.h"
#include "evaluation/Nzm.h"
#include "support/TestAuswertung.h"
#include "support/TestDb.h"

// Base calendar NdSystem.Nrd133Bak, one row per day from von to bis
// ('yyyymmdd'): ISO week, weekday 1 (Monday) to 7, day of the year.
void TestAnlage_Basiskalender(const char* von, const char* bis);
// The days von to bis of calendar kal with day type btp.
void TestAnlage_Kalender(const char* kal, const char* von, const char* bis, const char* btp);
// An assignment of shift model emo to a work place (kng 2) or group (kng 1),
// valid from gvo ('yyyymmdd') without end.
void TestAnlage_Zuordnung(int kng, const char* apg, const char* emo, const char* gvo = "20240101",
                          const char* kal = "K1");
// A shift line (minutes after midnight) with its break model.
void TestAnlage_Schicht(const char* emo, const char* ttp, const char* txt, int beg, int end,
                        const char* pmo);
// Break pms of break model pmo, valid from gvo to gbi.
void TestAnlage_Pause(const char* pmo, const char* pms, int beg, int end,
                      const char* gvo = "20240101", const char* gbi = "20261231");
void TestAnlage_Platz(const char* apl, const char* apg);
void TestAnlage_Auftrag(const char* apk, const char* tnr);
void TestAnlage_Arbeitsgang(const char* apk, const char* app);

// One booking message; zeit 'yyyymmddHHMMSS'. KeyBnr counts up per process.
// An empty text is stored as NULL.
struct TestMeldung {
    const char* apl;
    const char* apk;
    const char* app;
    const char* msk;
    const char* zeit;
    const char* sek = "00";
    const char* pnr = "PERS1";
    const char* ubg = "";
    const char* obj = "M_A";
    const char* fcd = "";  // function code
    const char* tnr = "";  // part number
};
void TestAnlage_Meldung(const TestMeldung& m);

// A stored evaluation record of an earlier run: key, end, NzaErf "Alt", the
// given columns (name, value: a double or an int for a number column, a text
// for a text column) and 0 in every other number column.
void TestAnlage_Nza(int sa, const char* apl, const char* apk, const char* app, const char* pnr,
                    const char* dtm, const char* edt,
                    std::initializer_list<std::pair<const char*, TestWert>> spalten = {});

// The plant most cases use:
//   base calendar and calendar K1 from 1 to 20 March 2025, every day of type
//   "A" but Sunday 16 March, of type "F";
//   shift model TAG: "Frueh" 06:00-14:00, breaks 09:00-09:15 and 12:00-12:30;
//   shift model NACHT: "Nacht" 22:00-06:00, breaks 23:00-23:30 and 02:00-02:30;
//   work place group GRP1 with model TAG; work place APL1 of GRP1 with TAG of
//   its own; APL2 of GRP1 without a model of its own;
//   order A1 (part number TEIL-1) with operation 0010.
void TestAnlage_Werk();

// Every Nrd590Nza row but its NzaDat, ordered by its key.
std::vector<std::string> TestAnlage_NzaZeilen();
// Every column of the work-table rows of one evaluation but MltErf and
// MltDat, ordered by MltLfn.
std::vector<std::string> TestAnlage_MltZeilen(const char* zeitstempel);
// The same rows as "Lfn Obj yyyymmddHHMMSS".
std::vector<std::string> TestAnlage_MltZeiten(const char* zeitstempel);

// Seconds since the epoch of a UTC timestamp 'yyyymmddHHMMSS'.
std::time_t TestAnlage_Epoche(const char* zeitstempel);

// Fresh database with the plant, the clock fixed at kJetzt in time zone UTC,
// a fresh message log, evaluation kind 5 on; all restored afterwards.
class AnlageTest : public DbTest {
protected:
    static constexpr const char* kJetzt = "20250312160000";

    void SetUp() override
    {
        const char* tz = std::getenv("TZ");
        hatteTz_ = tz != nullptr;
        tz_ = tz ? tz : "";
        ::setenv("TZ", "UTC", 1);
        ::tzset();
        Uhr_Festlegen(TestAnlage_Epoche(kJetzt));
        Nzm_ArtAktiv[kNzmPosArt5] = 1;
        Lza_AddModus = 0;
        DbTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        TestLog_Neu();
        TestAnlage_Werk();
    }

    void TearDown() override
    {
        Nzm_ArtAktiv[kNzmPosArt5] = 0;
        Lza_AddModus = 0;
        Uhr_Frei();
        if (hatteTz_)
            ::setenv("TZ", tz_.c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }

private:
    bool hatteTz_ = false;
    std::string tz_;
};
