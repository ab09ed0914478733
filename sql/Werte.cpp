/*
 * Copies and converts the entries of a value list: appending copies entries from another list, and
 * each reader turns whatever an entry holds into the type the caller asks for, with NULL and error
 * entries reading as zero or an empty text.
 */
#include "sql/Werte.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace sql {

namespace {

// A double cut to an integer; beyond the 64 bits the nearest of them, so
// that no conversion is undefined (2^63 itself is the first double beyond).
int64_t zahlGanz(double z)
{
    // NaN has no integer; it reads as 0.
    if (std::isnan(z))
        return 0;
    if (z >= 9223372036854775808.0)
        return std::numeric_limits<int64_t>::max();
    // -2^63 itself still fits, so only values below it clamp; -2.7 cuts to -2.
    if (z < -9223372036854775808.0)
        return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(z);
}

}  // namespace

void Werte::anhaengen(const Werte& quelle, std::size_t ab, std::size_t n)
{
    for (std::size_t i = ab; i < ab + n; ++i) {
        const Eintrag& e = quelle.eintraege_[i];
        // A text entry's offset points into the source list's text store, so its bytes are copied
        // into this list's store rather than the entry itself.
        if (e.art == Art::Text)
            text(quelle.rohtext(i));
        else
            eintraege_.push_back(e);
    }
}

int64_t Werte::ganz(std::size_t i) const
{
    const Eintrag& e = eintraege_[i];
    switch (e.art) {
    case Art::Ganz:
        return e.ganz;
    case Art::Zahl:
        return zahlGanz(e.zahl);
    case Art::Text: {
        std::string s(rohtext(i));
        // Digits are read up to the first non-digit: "12abc" gives 12, "abc" gives 0.
        return std::strtoll(s.c_str(), nullptr, 10);
    }
    case Art::Null:
    case Art::Fehler:
        break;
    }
    return 0;
}

double Werte::zahl(std::size_t i) const
{
    const Eintrag& e = eintraege_[i];
    switch (e.art) {
    case Art::Ganz:
        return static_cast<double>(e.ganz);
    case Art::Zahl:
        return e.zahl;
    case Art::Text: {
        std::string s(rohtext(i));
        return std::strtod(s.c_str(), nullptr);
    }
    case Art::Null:
    case Art::Fehler:
        break;
    }
    return 0.0;
}

std::string_view Werte::text(std::size_t i, char* puffer) const
{
    const Eintrag& e = eintraege_[i];
    switch (e.art) {
    case Art::Text:
        return rohtext(i);
    case Art::Ganz: {
        // 32 bytes hold any int64 (at most 20 characters) and the shortest form of any double.
        auto r = std::to_chars(puffer, puffer + 32, e.ganz);
        return std::string_view(puffer, r.ptr - puffer);
    }
    case Art::Zahl: {
        // the shortest text that reads back as the same double
        auto r = std::to_chars(puffer, puffer + 32, e.zahl);
        return std::string_view(puffer, r.ptr - puffer);
    }
    case Art::Null:
    case Art::Fehler:
        break;
    }
    return std::string_view();
}

}  // namespace sql
