/*
 * Parses and formats date texts for the statements' TO_DATE and TO_CHAR and for SQLite's stored
 * form, checking every parsed result with one validity test built on the calendar's month lengths.
 * Each parser fills a local Zeitpunkt and copies it to the caller only on success, so a failed
 * read leaves the target as it was. Formatting writes fixed-width zero-padded digits; the caller
 * provides the room.
 */
#include "sql/Datumstext.h"

#include <cstdio>

#include "sql/Kalender.h"
#include "sql/Status.h"

namespace sql {

namespace {

// Folds only ASCII a to z, so "YYYYMMDD" matches "yyyymmdd".
bool gleichOhneFall(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'a' && x <= 'z')
            x = static_cast<char>(x - 'a' + 'A');
        if (y >= 'a' && y <= 'z')
            y = static_cast<char>(y - 'a' + 'A');
        if (x != y)
            return false;
    }
    return true;
}

bool ziffer(char c)
{
    return c >= '0' && c <= '9';
}

// Year 0 is refused and the day is checked against its month, so 2005-02-29 gives kTagUngueltig
// while 2004-02-29 passes; time fields get only an upper bound because the parsers build them from
// digits.
int32_t pruefen(const Zeitpunkt& z)
{
    if (z.jahr == 0)
        return kJahrUngueltig;
    if (z.monat < 1 || z.monat > 12)
        return kMonatUngueltig;
    if (z.tag < 1 || z.tag > Kalender_MonatTage(z.jahr, z.monat))
        return kTagUngueltig;
    if (z.stunde > 23)
        return kStundeUngueltig;
    if (z.minute > 59)
        return kMinuteUngueltig;
    if (z.sekunde > 59)
        return kSekundeUngueltig;
    return kOk;
}

// Keeps the last two decimal digits, so 2005 gives "05"; assumes a non-negative v.
void zweiStellen(char* aus, int v)
{
    aus[0] = static_cast<char>('0' + v / 10 % 10);
    aus[1] = static_cast<char>('0' + v % 10);
}

void vierStellen(char* aus, int v)
{
    zweiStellen(aus, v / 100);
    zweiStellen(aus + 2, v % 100);
}

}  // namespace

bool Datumsformat_Lesen(std::string_view text, Datumsformat& f)
{
    if (gleichOhneFall(text, "yyyymmdd"))
        f = Datumsformat::Datum;
    else if (gleichOhneFall(text, "HH24MISS"))
        f = Datumsformat::Zeit;
    else if (gleichOhneFall(text, "yyyymmddHH24MISS"))
        f = Datumsformat::DatumZeit;
    else
        return false;
    return true;
}

int32_t Datum_AusText(std::string_view text, Datumsformat f, Zeitpunkt& z)
{
    std::size_t i = 0;
    auto leer = [&] {
        while (i < text.size() && text[i] == ' ')
            ++i;
    };
    leer();
    if (i == text.size())
        return kKeineZeile;
    if (f == Datumsformat::Zeit)
        return kFormatUnbekannt;  // no statement converts a time alone

    struct Feld {
        int* wert;
        int breite;
        bool zeit;
    };
    Zeitpunkt e;
    const Feld felder[] = {{&e.jahr, 4, false},  {&e.monat, 2, false},  {&e.tag, 2, false},
                           {&e.stunde, 2, true}, {&e.minute, 2, true}, {&e.sekunde, 2, true}};
    // A Datum reads year, month and day; DatumZeit also reads the three time fields, which may be
    // cut off at the end.
    int anzahl = f == Datumsformat::Datum ? 3 : 6;
    for (int k = 0; k < anzahl; ++k) {
        leer();
        if (i == text.size()) {
            if (!felder[k].zeit)
                return kTextZuKurz;
            break;  // the time fields that are left stay 0
        }
        if (!ziffer(text[i]))
            return kKeineZiffer;
        int v = 0;
        // A field stops at its width or at the first non-digit. For "20050303  0705" the hour
        // takes "07" after the blanks, the minute "05", and the missing seconds stay 0.
        for (int n = 0; n < felder[k].breite && i < text.size() && ziffer(text[i]); ++n, ++i)
            v = v * 10 + (text[i] - '0');
        *felder[k].wert = v;
    }
    // Trailing blanks are allowed; any other leftover, such as a ninth digit in a Datum text,
    // gives kFormatEndetVorText.
    leer();
    if (i != text.size())
        return kFormatEndetVorText;
    int32_t st = pruefen(e);
    if (st != kOk)
        return st;
    z = e;
    return kOk;
}

std::size_t Datum_ZuText(const Zeitpunkt& z, Datumsformat f, char* aus)
{
    std::size_t n = 0;
    if (f != Datumsformat::Zeit) {
        vierStellen(aus, z.jahr);
        zweiStellen(aus + 4, z.monat);
        zweiStellen(aus + 6, z.tag);
        n = 8;
    }
    if (f != Datumsformat::Datum) {
        zweiStellen(aus + n, z.stunde);
        zweiStellen(aus + n + 2, z.minute);
        zweiStellen(aus + n + 4, z.sekunde);
        n += 6;
    }
    return n;
}

bool Datum_AusGespeichert(std::string_view s, Zeitpunkt& z)
{
    // 'YYYY-MM-DD HH:MM:SS' or 'YYYY-MM-DD'
    static const char muster[] = "dddd-dd-dd dd:dd:dd";
    // The length picks the form, 19 with time and 10 without; the pattern's first ten characters
    // check the short form, whose time stays 0.
    if (s.size() != 19 && s.size() != 10)
        return false;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (muster[i] == 'd' ? !ziffer(s[i]) : s[i] != muster[i])
            return false;
    }
    auto zahl = [&](std::size_t ab, std::size_t n) {
        int v = 0;
        for (std::size_t i = ab; i < ab + n; ++i)
            v = v * 10 + (s[i] - '0');
        return v;
    };
    Zeitpunkt e;
    e.jahr = zahl(0, 4);
    e.monat = zahl(5, 2);
    e.tag = zahl(8, 2);
    if (s.size() == 19) {
        e.stunde = zahl(11, 2);
        e.minute = zahl(14, 2);
        e.sekunde = zahl(17, 2);
    }
    if (pruefen(e) != kOk)
        return false;
    z = e;
    return true;
}

// Always writes the time part, so the stored form never takes the ten-character date-only shape.
void Datum_ZuGespeichert(const Zeitpunkt& z, char (&aus)[20])
{
    vierStellen(aus, z.jahr);
    aus[4] = '-';
    zweiStellen(aus + 5, z.monat);
    aus[7] = '-';
    zweiStellen(aus + 8, z.tag);
    aus[10] = ' ';
    zweiStellen(aus + 11, z.stunde);
    aus[13] = ':';
    zweiStellen(aus + 14, z.minute);
    aus[16] = ':';
    zweiStellen(aus + 17, z.sekunde);
    aus[19] = '\0';
}

bool Datum_TagGenau(std::string_view text, Zeitpunkt& z)
{
    // The digit check refuses the blanks that Datum_AusText would skip, making the match exact.
    if (text.size() != 8)
        return false;
    for (char c : text) {
        if (!ziffer(c))
            return false;
    }
    Zeitpunkt e;
    return Datum_AusText(text, Datumsformat::Datum, e) == kOk && (z = e, true);
}

bool Datum_ZeitpunktGenau(std::string_view datum, std::string_view uhr, Zeitpunkt& z)
{
    Zeitpunkt e;
    if (!Datum_TagGenau(datum, e) || uhr.size() != 6)
        return false;
    for (char c : uhr) {
        if (!ziffer(c))
            return false;
    }
    // Built straight from the digits; pruefen then refuses, say, "246000" as hour 24.
    e.stunde = (uhr[0] - '0') * 10 + (uhr[1] - '0');
    e.minute = (uhr[2] - '0') * 10 + (uhr[3] - '0');
    e.sekunde = (uhr[4] - '0') * 10 + (uhr[5] - '0');
    if (pruefen(e) != kOk)
        return false;
    z = e;
    return true;
}

bool Datum_PlusTage(Zeitpunkt& z, int64_t n)
{
    // The days from 0001-01-01 to 9999-12-31; a step beyond them cannot land
    // inside, and is refused before it could overflow.
    constexpr int64_t kSpanne = 3652059;
    // n = 4000000 is refused here at once; n = 1 on 9999-12-31 passes this check but lands in year
    // 10000 and is refused below.
    if (n > kSpanne || n < -kSpanne)
        return false;
    int64_t t = Kalender_Tage(z.jahr, z.monat, z.tag) + n;
    Zeitpunkt e = z;
    Kalender_Datum(t, e.jahr, e.monat, e.tag);
    if (e.jahr < 1 || e.jahr > 9999)
        return false;
    z = e;
    return true;
}

}  // namespace sql
