// Day arithmetic of the proleptic Gregorian calendar, the one home of the
// leap-year rule and the month lengths for every layer.
//
// Dates are given as year, month, day, in that order everywhere here. Days
// are counted from 1970-01-01 (day 0), negative before it; the count runs in
// 64 bits and holds for any year, the years before 1 included.
#pragma once

#include <cstdint>

namespace sql {

// Whether the year has a 29 February: divisible by 4 and not by 100, or by 400.
bool Kalender_Schaltjahr(int64_t jahr);

// Days of month monat of year jahr; 0 for a month outside 1 to 12.
int Kalender_MonatTage(int64_t jahr, int monat);

// Days from 1970-01-01 to the date. A month must lie in 1 to 12; the day is
// counted on from the month's first, so day 0 is the last of the month before.
int64_t Kalender_Tage(int64_t jahr, int monat, int64_t tag);

// The date of a day count, the inverse of Kalender_Tage. The year is cut to
// the int range.
void Kalender_Datum(int64_t tage, int& jahr, int& monat, int& tag);

}  // namespace sql
