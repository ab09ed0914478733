// The configuration file and its reader.
//
// The suite's configuration file holds the database login, password and
// service name, enciphered with the value cipher (base/Idea.h, digit form)
// under the program's cipher key. It is a text file read in pairs of lines:
//
//   first line   ...;KEY;...            the key between the 1st and 2nd ';'
//   second line  NUMBER;NAME;VALUE      VALUE runs up to the line end
//
// A lookup takes the first pair in file order whose key, name or number
// equals the one asked for, so a pair with an empty key or the number 0
// answers every lookup that asks for key "" or number 0.
//
// The reader keeps the fields of the pair last read in module-level state,
// which every lookup clears and rewrites; after a lookup its value text holds
// the deciphered value of the matching pair, or "" when none matched.
#pragma once

#include <cstddef>
#include <cstdint>

// The file the run takes its login from, relative to the working directory.
inline constexpr const char* CFG_DATEI = "../../../../files/nardovine.ini";

// Names of the three values in the file.
inline constexpr const char* CFG_NAME_LOGIN = "LOGIN";
inline constexpr const char* CFG_NAME_PASS = "PASS";
inline constexpr const char* CFG_NAME_NET8 = "NET8";

// Cipher key: the environment variable that sets it, its default, and its
// length (longer settings are cut to it).
inline constexpr const char* CFG_SCHLUESSEL_VARIABLE = "CFG_SCHLUESSEL";
inline constexpr const char* CFG_SCHLUESSEL_VORGABE = "KVELMAR";
inline constexpr int32_t CFG_SCHLUESSEL_LAENGE = 7;

// Characters kept of a first and a second line (the line end comes on top)
// and of the key, name and value fields.
inline constexpr int32_t CFG_ZEILE1_MAX = 198;
inline constexpr int32_t CFG_ZEILE2_MAX = 398;
inline constexpr int32_t CFG_FELD_MAX = 200;

// Size of each of the caller's buffers for Cfg_LoginLesen.
inline constexpr int32_t CFG_LOGIN_GROESSE = 52;

// Longest connect string (login, '/', password, '@', service name) the run
// takes; a longer one fails its connect.
inline constexpr int32_t CFG_VERBINDUNG_MAX = 100;

// Reader state: the fields of the pair last read.
struct CfgLeser {
    int32_t Nummer;
    char Schluessel[CFG_FELD_MAX + 1];
    char Name[CFG_FELD_MAX + 1];
    char Wert[CFG_FELD_MAX + 1];
};

// Index of the c-th occurrence of ch in text; when the text has fewer, the
// index of the last one; -1 when ch does not occur or c < 1.
int32_t Str_PosN(const char* text, char ch, int32_t c);

// Copies n characters of text from index "start" on into "ziel" and writes a
// terminator at ziel[n]. n 0 stands for the rest of the text with its
// terminator (length - start + 1). A negative n, or a start outside the text,
// copies nothing and leaves "ziel" as it was. The copy stops at the text's
// terminator and is cut to zielGroesse - 1 characters. Returns "ziel".
char* Str_Teil(const char* text, int32_t start, int32_t n, char* ziel, int32_t zielGroesse);

template <std::size_t N>
inline char* Str_Teil(const char* text, int32_t start, int32_t n, char (&ziel)[N])
{
    return Str_Teil(text, start, n, ziel, static_cast<int32_t>(N));
}

// Looks up the first pair in "datei" whose key equals "schluessel", whose
// name equals "name" or whose number equals "nummer", and leaves its
// deciphered value in the reader state (Cfg_Leser().Wert); "" when the file
// cannot be opened or no pair matches.
void Cfg_WertLesen(const char* schluessel, const char* name, int32_t nummer, const char* datei);

// The reader state after the last lookup.
const CfgLeser& Cfg_Leser();

// Reads login, password and service name from CFG_DATEI (key "", number 0
// and the names LOGIN, PASS, NET8); a value not found is "". The reader
// state is cleared afterwards, so the values are left in the caller's
// buffers alone.
void Cfg_LoginLesen(char (&login)[CFG_LOGIN_GROESSE], char (&passwort)[CFG_LOGIN_GROESSE],
                    char (&dienst)[CFG_LOGIN_GROESSE]);

// The cipher key in use: the value of CFG_SCHLUESSEL when it is set and not
// empty, cut to seven characters, else "KVELMAR". Read anew on every call;
// the text stays valid until the next call.
const char* Cfg_Schluessel();
