// Date and time helpers.
//
// The run keeps every date and time as text: 'yyyymmdd', 'HHMMSS' and the
// two joined, 'yyyymmddHHMMSS'. These helpers produce such texts from the
// clock, turn minutes after midnight into a time text, and count seconds and
// days between dates in plain Gregorian arithmetic, without time zones or
// daylight saving.
//
// Input texts are not checked. Each number is read from a fixed-width slice
// of its text: a non-digit ends the number, a slice without a leading digit
// reads as 0, and characters past the end of a shorter text count as missing,
// so no helper reads beyond a text's terminator. Outputs go into the caller's
// arrays and never past them.
#pragma once

#include <cstddef>
#include <cstdint>

// A calendar date for Datum_Sekunden. Only Tag, Monat (1 to 12) and Jahr are
// read; the time fields are carried along unused.
struct DatumSatz {
    int32_t Sekunde;
    int32_t Minute;
    int32_t Stunde;
    int32_t Tag;
    int32_t Monat;
    int32_t Jahr;
};

// The types of Get_DatumZeit: what it writes into datum and zeit.
inline constexpr int32_t kDzTagMonatJahrUndZeit = 1;  // 'ddmm20yy' and 'HHMMSS'
inline constexpr int32_t kDzTagMonatJahrZeit = 2;     // 'ddmm20yyHHMMSS', zeit empty
inline constexpr int32_t kDzJahrMonatTagUndZeit = 3;  // '20yymmdd' and 'HHMMSS'
inline constexpr int32_t kDzZeitstempel = 4;          // '20yymmddHHMMSS', zeit empty

// The current local date and time as text, from Uhr_Jetzt, in the form of
// typ (above). Both outputs are cleared first; any other typ leaves both
// empty. The century is always written as "20". The result is kept from the
// original interface and is 0 whatever happens: there is nothing to fail.
int32_t Get_DatumZeit(char (&datum)[15], char (&zeit)[7], int32_t typ);

// Minutes after midnight as 'HHMM00' (hours minuten / 60, minutes
// minuten % 60, both truncated toward zero, format "%02d%02d00"); "240000"
// becomes "235959". Hours beyond 24 are kept (1500 gives "250000"), and so
// is a minus sign where the text still has six characters (-1 gives
// "00-100", -60 "-10000"). A value whose text would be longer (above 5999,
// below -599, or minutes of -10 to -59) gives an empty text.
void Minuten_Hhmmss(int32_t minuten, char (&zeit)[7]);

// Seconds of timestamp zs1 minus seconds of timestamp zs2, both
// 'yyyymmddHHMMSS'. Exact for any two dates; a difference beyond the int32
// range is cut to INT32_MIN or INT32_MAX.
int32_t Diff_Zeitstempel(const char* zs1, const char* zs2);

// Splits 'yyyymmddHHMMSS' into the display date 'dd.mm.yyyy' and the display
// time 'HH:MM:SS'. Of a shorter text both outputs end at its first missing
// character.
void Zs_Split(const char* zs, char (&datum)[11], char (&zeit)[9]);

// Seconds after midnight of a display time 'HH:MM:SS'.
int32_t Zeit_Sekunden(const char* zeit);

// Seconds from 1970-01-01 to the start of the record's day, negative before
// 1970. A year below 100 is taken as two-digit (below 70: 20yy, else 19yy)
// and written back into the record. 64 bits, so that days after 2038-01-19
// fit.
int64_t Datum_Sekunden(DatumSatz& satz);

// Number of the day in its year, 1 for January 1: tag plus the lengths of
// months 1 to monat - 1 (a month above 12 counting 31 days each).
int32_t Datum_TagImJahr(int32_t tag, int32_t monat, int32_t jahr);

// Number of days between two dates, never negative.
int32_t Diff_Tage(int32_t tag1, int32_t monat1, int32_t jahr1,
                  int32_t tag2, int32_t monat2, int32_t jahr2);

// Length of month monat of year jahr in days. February has 29 days in
// Gregorian leap years; 4, 6, 9 and 11 have 30; every other number, 0 and
// numbers above 12 included, gives 31.
int32_t Monat_Tage(int32_t monat, int32_t jahr);

// Reads a decimal number with n decimals and no point: the last n characters
// are the decimals, those before them the integer part ("12345" with n = 2
// is 123.45). Leading '0' and blank characters are skipped; decimals that
// stand among the skipped zeros count as zeros ("005" with n = 2 is 0.05).
// Returns 0; -1 with ergebnis 0 when n is negative, the text has fewer than
// n characters, or a part has more than 11 characters.
int32_t Str_DezToDouble(const char* text, double& ergebnis, int32_t n);

// Minutes after midnight of a time 'HHMM'.
int32_t Hhmm_Minuten(const char* zeit);

// Seconds after midnight of a time 'HHMMSS'.
int32_t Hhmmss_Sekunden(const char* zeit);

// Display form to database form, by code:
//   "D": 'dd.mm.yyyy'         to 'yyyymmdd'
//   "Z": 'HH:MM:SS'           to 'HHMMSS'
//   "T": 'dd.mm.yyyyHH:MM:SS' to 'yyyymmddHHMMSS'
// Any other code gives an empty text. At most 29 characters of text are read.
void Datum_AnzeigeToDb(const char* text, char (&ergebnis)[15], const char* code);

// Database form to display form, by code:
//   "D":  datum 'yyyymmdd'                 to anzeige 'yyyy-mm-dd'
//   "Z":  zeit 'HHMMSS'                    to anzeige 'HH.MM.SS'
//   "T":  datum and zeit                   to anzeige 'yyyy-mm-dd-HH.MM.SS.000000'
//   "TS": timestamp 'yyyymmddHHMMSS' in datum to anzeige, same form as "T"
//   "DZ": timestamp 'yyyymmddHHMMSS' in anzeige to datum 'yyyy-mm-dd' and
//         zeit 'HH.MM.SS'
// Any other code changes nothing. Each text has the size given beside it and
// an output is cut to fit it (an output needs 11, 9 or 27 bytes).
void Datum_DbToAnzeige(char* datum, std::size_t datumGroesse,
                       char* zeit, std::size_t zeitGroesse,
                       char* anzeige, std::size_t anzeigeGroesse,
                       const char* code);

template <std::size_t ND, std::size_t NZ, std::size_t NA>
inline void Datum_DbToAnzeige(char (&datum)[ND], char (&zeit)[NZ], char (&anzeige)[NA],
                              const char* code)
{
    Datum_DbToAnzeige(datum, ND, zeit, NZ, anzeige, NA, code);
}
