// Dates as texts: the conversions TO_DATE and TO_CHAR of the statements, and
// the stored form of DATE columns in SQLite ('YYYY-MM-DD HH:MM:SS').
//
// TO_DATE reads the way the original database reads without its exact-match
// modifier: blanks before a field are skipped, a field takes as many digits
// as it has room for and at least one, and the text may end after the date
// (the time fields are then 0). So the blank-padded "%8s%6s" join of a date
// and a four-digit time, "20050303  0705", reads as 2005-03-03 07:05:00. An
// empty text, or one of blanks only (the join of an empty date and time), is
// no date: NULL. Anything else that does not fit gives the original's
// error number (-18xx).
//
// PostgreSQL carries the same rules in the function to_date of
// schema/postgresql.sql; the conversion tests run on both backends.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace sql {

struct Zeitpunkt {
    int jahr = 0, monat = 0, tag = 0, stunde = 0, minute = 0, sekunde = 0;
};

enum class Datumsformat { Datum, Zeit, DatumZeit };  // yyyymmdd, HH24MISS, yyyymmddHH24MISS

// Recognises the three formats, in any letter case.
bool Datumsformat_Lesen(std::string_view text, Datumsformat& f);

// TO_DATE: 0 with z set, kKeineZeile (1403) when the text is no date at all
// (empty or blank: the result is NULL), or a negative status.
int32_t Datum_AusText(std::string_view text, Datumsformat f, Zeitpunkt& z);

// TO_CHAR: writes 8, 6 or 14 characters (no terminator) and returns the count.
std::size_t Datum_ZuText(const Zeitpunkt& z, Datumsformat f, char* aus);

// The SQLite stored form; reading also accepts a date alone ('YYYY-MM-DD').
bool Datum_AusGespeichert(std::string_view text, Zeitpunkt& z);
void Datum_ZuGespeichert(const Zeitpunkt& z, char (&aus)[20]);

// Exactly eight digits of a valid date.
bool Datum_TagGenau(std::string_view text, Zeitpunkt& z);

// Exactly eight digits of a valid date and exactly six of a valid time.
bool Datum_ZeitpunktGenau(std::string_view datum, std::string_view uhr, Zeitpunkt& z);

// Moves z by n calendar days; the time of day stays. A date keeps a year of
// four digits (1 to 9999) in every text form: a day outside them leaves z as
// it was and gives false.
bool Datum_PlusTage(Zeitpunkt& z, int64_t n);

}  // namespace sql
