/*
 * Gives the local date and time from the system clock, or from the instant Uhr_Festlegen fixed,
 * until Uhr_Frei releases it.
 */
#include "base/Uhr.h"

namespace {
bool g_fest = false;
std::time_t g_zeit = 0;
}  // namespace

std::tm Uhr_Jetzt()
{
    std::time_t t = g_fest ? g_zeit : std::time(nullptr);
    std::tm ergebnis{};
    localtime_r(&t, &ergebnis);
    return ergebnis;
}

void Uhr_Festlegen(std::time_t t)
{
    g_fest = true;
    g_zeit = t;
}

void Uhr_Frei()
{
    g_fest = false;
}
