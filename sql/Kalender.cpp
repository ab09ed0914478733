// The calendar counts in eras of 400 years (146097 days, the period of the
// leap-year rule) with years that begin on 1 March, so that the leap day is
// the last day of its year and every month before it has a fixed place.
#include "sql/Kalender.h"

#include <limits>

namespace sql {

namespace {

constexpr int64_t kEraTage = 146097;
// Days from 0000-03-01 to 1970-01-01.
constexpr int64_t kBis1970 = 719468;

// Division that rounds toward minus infinity.
int64_t abgerundet(int64_t a, int64_t b)
{
    return (a >= 0 ? a : a - (b - 1)) / b;
}

}  // namespace

bool Kalender_Schaltjahr(int64_t jahr)
{
    return (jahr % 4 == 0 && jahr % 100 != 0) || jahr % 400 == 0;
}

int Kalender_MonatTage(int64_t jahr, int monat)
{
    static const int tage[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (monat < 1 || monat > 12)
        return 0;
    if (monat == 2 && Kalender_Schaltjahr(jahr))
        return 29;
    return tage[monat - 1];
}

int64_t Kalender_Tage(int64_t jahr, int monat, int64_t tag)
{
    int64_t j = jahr - (monat <= 2);
    int64_t era = abgerundet(j, 400);
    int64_t jahrInEra = j - era * 400;
    int64_t tagImJahr = (153 * (monat + (monat > 2 ? -3 : 9)) + 2) / 5 + tag - 1;
    int64_t tagInEra = jahrInEra * 365 + jahrInEra / 4 - jahrInEra / 100 + tagImJahr;
    return era * kEraTage + tagInEra - kBis1970;
}

void Kalender_Datum(int64_t tage, int& jahr, int& monat, int& tag)
{
    int64_t z = tage + kBis1970;
    int64_t era = abgerundet(z, kEraTage);
    int64_t tagInEra = z - era * kEraTage;
    int64_t jahrInEra = (tagInEra - tagInEra / 1460 + tagInEra / 36524 - tagInEra / 146096) / 365;
    int64_t tagImJahr = tagInEra - (365 * jahrInEra + jahrInEra / 4 - jahrInEra / 100);
    int64_t mp = (5 * tagImJahr + 2) / 153;
    tag = static_cast<int>(tagImJahr - (153 * mp + 2) / 5 + 1);
    monat = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    int64_t j = jahrInEra + era * 400 + (monat <= 2);
    if (j > std::numeric_limits<int>::max())
        j = std::numeric_limits<int>::max();
    if (j < std::numeric_limits<int>::min())
        j = std::numeric_limits<int>::min();
    jahr = static_cast<int>(j);
}

}  // namespace sql
