// Evaluation state and stored durations.
//
// LzaZustand is the state of one walk along an object's time line: the open
// presence period and interruption, the running interval, the flags of what
// runs, and the seconds booked so far. LzaTagesZustand is the one program-wide
// instance for the time booked while no presence period is open; of it only
// the accumulators are used. Lza_AddModus is 1 while the incremental add mode
// runs, so that writers add to stored records instead of replacing them.
//
// Durations are booked in whole seconds and written to evaluation records in
// the stored form: a double whose whole part counts minutes and whose two
// decimals the remaining seconds, 90 s being 1.30. The Dauer_ functions are
// the only conversions between the two.
#pragma once

#include <cstdint>

// Entries of AnwSek and SumSek, named by the duration column of NzaSatz that
// each feeds. NzaAbz, NzaRbz, NzaIst, NzaSol, NzaPau and NzaUbz are never
// booked and stay 0.
namespace Anw {
enum Index : int32_t {
    NzaNza,
    NzaBzA,
    NzaUza,
    NzaAbz,
    NzaPza,
    NzaNzr,
    NzaBzr,
    NzaUzr,
    NzaRbz,
    NzaPzr,
    NzaIst,
    NzaSol,
    NzaPau,
    NzaNzu,
    NzaBzu,
    NzaUbz,
    NzaPzu,
    NzaRf1,
    Anzahl
};
}  // namespace Anw

// Entries of UbgSek, named by the column of the interruption record that
// each feeds.
namespace Ubg {
enum Index : int32_t {
    NzaUza,
    NzaUzr,
    NzaNzu,
    NzaBzu,
    NzaPzu,
    NzaRf1,
    Anzahl
};
}  // namespace Ubg

static_assert(Anw::Anzahl == 18 && Ubg::Anzahl == 6);

// Dates are 'yyyymmdd', times 'HHMMSS'; flags are 0 or 1.
struct LzaZustand {
    char KommenDat[9];  // come event (KM) that opened the presence period
    char KommenUhr[7];
    char GehenDat[9];  // go event (GH) that closes it
    char GehenUhr[7];
    char VonDat[9];  // start of the running interval: the previous event
    char VonUhr[7];
    char BisDat[9];  // end of the interval being booked: the current event
    char BisUhr[7];
    char UbgVonDat[9];  // the last interruption begin (AU)
    char UbgVonUhr[7];
    char UbgBisDat[9];  // the interruption end (AW)
    char UbgBisUhr[7];
    char UbgGrund[6];  // reason of the AU; four blanks after an AW
    int32_t AnwSek[Anw::Anzahl];  // presence accumulators, seconds
    int32_t SumSek[Anw::Anzahl];  // totals of the closed presence periods
    int32_t UbgSek[Ubg::Anzahl];  // interruption accumulators, seconds
    int32_t Ruesten;  // setup runs
    int32_t Arbeit;  // work runs
    int32_t Anwesend;  // a presence period is open
    int32_t Unterbrochen;  // an interruption runs
    int32_t Pause;  // a pause runs
};

// The day state; cleared at the start of every walk.
extern LzaZustand LzaTagesZustand;

// 1 while the incremental add mode evaluates; 0 at program start.
extern int32_t Lza_AddModus;

// Empty texts, zero accumulators and flags.
void Lza_ZustandLeeren(LzaZustand& zustand);

// The stored form of s seconds: m + r / 100 with m = s / 60 and r = s % 60
// (both truncating toward zero), as the double nearest to that decimal.
double Dauer_AusSekunden(int32_t sekunden);

// The seconds a stored value v stands for: 60 w + h, w its whole part
// (truncated toward zero), h its two decimals 100 (v - w) rounded to the
// nearest whole number. A value whose seconds pass the int32 range gives
// INT32_MIN or INT32_MAX, one that is not a number 0.
int32_t Dauer_InSekunden(double wert);

// Stored a plus stored b, added in seconds and stored again.
double Dauer_Addieren(double a, double b);

// Stored a plus n seconds, stored again.
double Dauer_PlusSekunden(double a, int32_t sekunden);
