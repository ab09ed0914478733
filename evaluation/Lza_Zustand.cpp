// Evaluation state and stored durations.
//
// Seconds to stored form divides the whole number m * 100 + r by 100: both
// are exact in a double and the division rounds once, so the result is the
// double nearest to the decimal m.rr and compares equal to the literal (3661 s
// give exactly 61.01). Reading back rounds the two decimals, which absorbs
// the error of that nearest double, so every int32 number of seconds survives
// the round trip. Sums are formed in 64 bits and cut to the int32 range
// before they are stored again.

#include "evaluation/Lza_Zustand.h"

#include <cmath>
#include <limits>

LzaZustand LzaTagesZustand{};
int32_t Lza_AddModus = 0;

namespace {

int32_t Begrenzt(int64_t wert)
{
    if (wert > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (wert < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(wert);
}

}  // namespace

void Lza_ZustandLeeren(LzaZustand& zustand)
{
    zustand = LzaZustand{};
}

double Dauer_AusSekunden(int32_t sekunden)
{
    int64_t minuten = sekunden / 60;
    int64_t rest = sekunden % 60;
    return static_cast<double>(minuten * 100 + rest) / 100.0;
}

int32_t Dauer_InSekunden(double wert)
{
    if (std::isnan(wert)) return 0;
    // Beyond this many minutes no int32 of seconds is left; the bound also
    // keeps the conversions below defined.
    const double grenze = 1e9;
    if (wert >= grenze) return std::numeric_limits<int32_t>::max();
    if (wert <= -grenze) return std::numeric_limits<int32_t>::min();
    double ganz = std::trunc(wert);
    int64_t hundertstel = std::llround(100.0 * (wert - ganz));
    return Begrenzt(static_cast<int64_t>(ganz) * 60 + hundertstel);
}

double Dauer_Addieren(double a, double b)
{
    return Dauer_AusSekunden(
        Begrenzt(static_cast<int64_t>(Dauer_InSekunden(a)) + Dauer_InSekunden(b)));
}

double Dauer_PlusSekunden(double a, int32_t sekunden)
{
    return Dauer_AusSekunden(Begrenzt(static_cast<int64_t>(Dauer_InSekunden(a)) + sekunden));
}
