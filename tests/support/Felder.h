// Records compared field by field.
//
// A record's padding bytes belong to no field, so two records are compared
// through a list of their fields: Felder_Bild renders every field, a text as
// its characters up to the terminator followed by "~" when any byte after
// the terminator is not NUL, so that a text cleared over its whole width and
// one merely cut short render differently. The field lists of the personnel
// records stand here because several suites compare them.
#pragma once

#include <cstddef>
#include <string>
#include <type_traits>
#include <vector>

#include "db/Dbstd/DbstdSatz.h"

struct Feld {
    const char* name;
    std::size_t ab, breite;
    bool text;  // else a 32-bit integer
};
#define LZA_FELD(S, f) Feld{#f, offsetof(S, f), sizeof(S::f), std::is_array_v<decltype(S::f)>}

// "Name=Wert" for every field, one per line.
std::string Felder_Bild(const void* satz, const std::vector<Feld>& felder);

extern const std::vector<Feld> kPrvFelder;
extern const std::vector<Feld> kKsgFelder;
extern const std::vector<Feld> kFzuFelder;

inline std::string Bild(const PrvSatz& r) { return Felder_Bild(&r, kPrvFelder); }
inline std::string Bild(const KsgSatz& r) { return Felder_Bild(&r, kKsgFelder); }
inline std::string Bild(const FzuSatz& r) { return Felder_Bild(&r, kFzuFelder); }
