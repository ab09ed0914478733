// Writing a configuration file that Cfg_WertLesen reads.
//
// The file holds one pair of lines per value, in the order LOGIN, PASS,
// NET8:
//
//   1;KEY1;
//   1;LOGIN;<cipher digits>
//
// Each pair has its own non-empty key and a number from 1, so it answers only
// a lookup by its own name (the run looks up key "" and number 0). Values
// are enciphered with Idea_Verschl in the digit form.
#pragma once

#include <cstdint>

// Longest value the file can carry: 40 characters fill the 200 digits the
// reader keeps of a value.
inline constexpr int32_t CFG_WERT_MAX = 40;

// Results of Cfg_DateiSchreiben.
inline constexpr int32_t CFG_SCHREIBEN_OK = 0;
inline constexpr int32_t CFG_SCHREIBEN_ZU_LANG = 2;  // a value longer than CFG_WERT_MAX
inline constexpr int32_t CFG_SCHREIBEN_ORDNER = 3;   // the folder could not be created
inline constexpr int32_t CFG_SCHREIBEN_DATEI = 4;    // the file could not be written (errno kept)
inline constexpr int32_t CFG_SCHREIBEN_LEER = 5;     // a value is empty
inline constexpr int32_t CFG_SCHREIBEN_VERBINDUNG = 6;  // the connect string would be too long
inline constexpr int32_t CFG_SCHREIBEN_EIGNER = 7;  // the old file's owner and group cannot be kept (errno kept)

// Whether the run can use one value: 1 to CFG_WERT_MAX characters. Returns
// CFG_SCHREIBEN_OK, CFG_SCHREIBEN_ZU_LANG or CFG_SCHREIBEN_LEER.
int32_t Cfg_WertPruefen(const char* wert);

// Whether the run can connect with these values at all: each holds 1 to
// CFG_WERT_MAX characters, and login, '/', password, '@' and service name
// together at most CFG_VERBINDUNG_MAX. The run refuses an empty value and a
// longer connect string at every start, so lza-config refuses to write them.
// Returns CFG_SCHREIBEN_OK or the first failure (too long, empty, connect
// string).
int32_t Cfg_WertePruefen(const char* login, const char* passwort, const char* dienst);

// Writes login, password and service name, enciphered under "schluessel",
// to "datei", creating its folder when missing. The file is written aside
// and renamed into place, so an old file is either kept or replaced whole. A
// new file is readable by its owner alone; one that replaces an existing
// file keeps that file's owner, group and mode, so that root can write the
// file of the run's user. When the owner and group cannot be kept (a user
// replacing another user's file), the old file stays and the result is
// CFG_SCHREIBEN_EIGNER. Nothing is written when a value is too long.
int32_t Cfg_DateiSchreiben(const char* datei, const char* login, const char* passwort,
                           const char* dienst, const char* schluessel);
