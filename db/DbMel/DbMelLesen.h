// The day conditions of the module's readers, and its read step.
//
// Day conditions. A reader that selects by day compares the column's
// formatted day, to_char(col, 'yyyymmdd'), with the day texts it was given.
// Written as such a comparison alone the condition reads the whole table, so
// the readers add a bound on the column itself that the index can take and
// that every row the comparison selects satisfies:
//   DBMEL_TAG(col)    to_char(col, 'yyyymmdd') = d, as col >= day_lo(d) AND
//                     col < day_hi(d): exactly the same rows (a text that is
//                     no day selects none either way)
//   DBMEL_TAGE(col)   d1 <= to_char(col, 'yyyymmdd') <= d2, compared as texts,
//                     and col from the midnight of d1 to the last second of
//                     d2; a bound that is no day (an open end such as
//                     "99999999") widens the range to the calendar's end, so
//                     the texts alone decide
// DbMel_TagBinden and DbMel_TageBinden bind their inputs in statement order.
#pragma once

#include <cstdint>
#include <string_view>

#include "db/DbLesen.h"
#include "db/DbMel/DbMelPuffer.h"

#define DBMEL_TAG(SPALTE) SPALTE " >= day_lo(?) AND " SPALTE " < day_hi(?)"
#define DBMEL_TAGE(SPALTE)                                                              \
    "to_char(" SPALTE ", 'yyyymmdd') >= ? AND to_char(" SPALTE ", 'yyyymmdd') <= ? AND " \
    SPALTE " >= day_lo(?) AND " SPALTE " <= day_time(?, ?)"

void DbMel_TagBinden(sql::Eingabe& e, std::string_view tag);
void DbMel_TageBinden(sql::Eingabe& e, std::string_view von, std::string_view bis);
