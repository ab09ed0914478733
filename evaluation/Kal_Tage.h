// Day arithmetic on the base calendar.
//
// Unlike the plain Gregorian helpers of base/Datum.h, these count the days
// that the base calendar holds, so they read the database.
#pragma once

#include <cstdint>

// The two types of Kal_Tage.
inline constexpr int32_t kKalTageZaehlen = 1;  // count the calendar days from a to b
inline constexpr int32_t kKalTagePlus = 2;     // the calendar day n days after a

// kKalTageZaehlen: the number of calendar days after a up to and including b
// (0 when the count fails). kKalTagePlus: b := the calendar day n days after
// a, or a itself when the calendar has no such day; returns the status of the
// calendar read. Any other type: 0, nothing changed. Dates are 'yyyymmdd'; at
// most 8 characters of a and b are read, so b may be the same array as a.
int32_t Kal_Tage(int32_t typ, int32_t n, const char* a, char (&b)[9]);

// Seconds from date a, time a ('HHMMSS') to date b, time b, counting calendar
// days between the dates (nothing calls it).
int32_t Diff_Sekunden(const char* datumA, const char* zeitA, const char* datumB,
                      const char* zeitB);
