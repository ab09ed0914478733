// Date and time helpers.
//
// Every input text is first copied, up to its terminator or the width of its
// layout, into a small local buffer; all reading happens there, so a short or
// unterminated text is never read past its layout and an output may share the
// caller's input array. Numbers come from fixed-width slices of that copy
// (Zahl_Lesen): digits are read until the slice ends or a non-digit comes.
// Output texts are built character by character into the caller's array and
// stay terminated; building stops at the array's end and at the first
// character that the input text does not have.
//
// Day arithmetic numbers every date by its days from 1970-01-01 in the
// calendar of the session layer (sql/Kalender.h), so the difference of two
// numbers is the number of days between the dates. It runs in 64 bits: second
// counts from 1970 pass the int32 range on 2038-01-19, and records may hold
// any int32 day, month and year.

#include "base/Datum.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <limits>
#include <string_view>

#include "base/Uhr.h"
#include "sql/Kalender.h"
#include "sql/Text.h"

namespace {

// An input text copied up to its terminator, at most 31 characters.
struct Eingabe {
    char text[32];
    std::size_t laenge;
};

Eingabe Eingabe_Von(const char* text, std::size_t grenze)
{
    Eingabe e{};
    if (text != nullptr) {
        e.laenge = ::strnlen(text, grenze < 31 ? grenze : 31);
        std::memcpy(e.text, text, e.laenge);
    }
    return e;
}

std::string_view Sicht(const Eingabe& e)
{
    return std::string_view(e.text, e.laenge);
}

// The decimal number of the slice of breite characters at von: digits until
// the slice or the text ends or a non-digit comes; 0 without a leading digit.
// breite is at most 18, so the value fits.
int64_t Zahl_Lesen(std::string_view text, std::size_t von, std::size_t breite)
{
    int64_t wert = 0;
    for (std::size_t i = von; i < von + breite && i < text.size(); ++i) {
        char c = text[i];
        if (c < '0' || c > '9') break;
        wert = wert * 10 + (c - '0');
    }
    return wert;
}

// An output text under construction in a caller's array of groesse bytes.
struct Aufbau {
    char* ziel;
    std::size_t groesse;
    std::size_t laenge;
    bool ende;  // the input ran out: nothing more is appended
};

Aufbau Aufbau_Beginnen(char* ziel, std::size_t groesse)
{
    if (groesse > 0) ziel[0] = '\0';
    return Aufbau{ziel, groesse, 0, groesse == 0};
}

void Aufbau_Zeichen(Aufbau& a, char c)
{
    if (a.ende || a.laenge + 1 >= a.groesse) return;
    a.ziel[a.laenge++] = c;
    a.ziel[a.laenge] = '\0';
}

// Appends anzahl characters of quelle from von; stops the text for good where
// quelle ends.
void Aufbau_Teil(Aufbau& a, std::string_view quelle, std::size_t von, std::size_t anzahl)
{
    for (std::size_t i = von; i < von + anzahl; ++i) {
        if (i >= quelle.size()) {
            a.ende = true;
            return;
        }
        Aufbau_Zeichen(a, quelle[i]);
    }
}

void Aufbau_Text(Aufbau& a, std::string_view text)
{
    for (char c : text) Aufbau_Zeichen(a, c);
}

int32_t Begrenzt(int64_t wert)
{
    if (wert > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (wert < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(wert);
}

bool Code_Ist(const char* code, const char* wert)
{
    return code != nullptr && std::strcmp(code, wert) == 0;
}

// Every month past December counts 31 days, so their sum is formed at once
// instead of month by month.
int64_t Tag_Im_Jahr(int64_t tag, int64_t monat, int32_t jahr)
{
    int64_t summe = tag;
    int64_t letzter = monat - 1;
    for (int32_t k = 1; k <= letzter && k <= 12; ++k) summe += sql::Kalender_MonatTage(jahr, k);
    if (letzter > 12) summe += 31 * (letzter - 12);
    return summe;
}

// Days from 1970-01-01: the day of the year counted on from January 1.
int64_t Tag_Nummer(int32_t tag, int32_t monat, int32_t jahr)
{
    return sql::Kalender_Tage(jahr, 1, Tag_Im_Jahr(tag, monat, jahr));
}

// Seconds from 1970 of a timestamp 'yyyymmddHHMMSS'.
int64_t Zeitstempel_Sekunden(const char* zs)
{
    char datum[11];
    char zeit[9];
    Zs_Split(zs, datum, zeit);
    std::string_view d(datum, ::strnlen(datum, sizeof datum));
    DatumSatz satz{};
    satz.Tag = static_cast<int32_t>(Zahl_Lesen(d, 0, 2));
    satz.Monat = static_cast<int32_t>(Zahl_Lesen(d, 3, 2));
    satz.Jahr = static_cast<int32_t>(Zahl_Lesen(d, 6, 4));
    return Datum_Sekunden(satz) + Zeit_Sekunden(zeit);
}

}  // namespace

int32_t Get_DatumZeit(char (&datum)[15], char (&zeit)[7], int32_t typ)
{
    std::tm jetzt = Uhr_Jetzt();
    Text_Leeren(datum);
    Text_Leeren(zeit);
    switch (typ) {
    case kDzTagMonatJahrUndZeit:
        std::strftime(datum, sizeof datum, "%d%m20%y", &jetzt);
        std::strftime(zeit, sizeof zeit, "%H%M%S", &jetzt);
        break;
    case kDzTagMonatJahrZeit:
        std::strftime(datum, sizeof datum, "%d%m20%y%H%M%S", &jetzt);
        break;
    case kDzJahrMonatTagUndZeit:
        std::strftime(datum, sizeof datum, "20%y%m%d", &jetzt);
        std::strftime(zeit, sizeof zeit, "%H%M%S", &jetzt);
        break;
    case kDzZeitstempel:
        std::strftime(datum, sizeof datum, "20%y%m%d%H%M%S", &jetzt);
        break;
    default:
        break;
    }
    return 0;
}

void Minuten_Hhmmss(int32_t minuten, char (&zeit)[7])
{
    char text[32];
    int n = std::snprintf(text, sizeof text, "%02d%02d00", static_cast<int>(minuten / 60),
                          static_cast<int>(minuten % 60));
    // A text longer than the six places (hours above 99, or a minus sign that
    // takes a place of its own) is not cut into another time: it is empty.
    if (n < 0 || n > 6) {
        Text_Leeren(zeit);
        return;
    }
    if (std::strcmp(text, "240000") == 0) std::strcpy(text, "235959");
    Text_Setzen(zeit, text);
}

int32_t Diff_Zeitstempel(const char* zs1, const char* zs2)
{
    return Begrenzt(Zeitstempel_Sekunden(zs1) - Zeitstempel_Sekunden(zs2));
}

void Zs_Split(const char* zs, char (&datum)[11], char (&zeit)[9])
{
    Eingabe e = Eingabe_Von(zs, 14);
    std::string_view t = Sicht(e);

    Aufbau d = Aufbau_Beginnen(datum, sizeof datum);
    Aufbau_Teil(d, t, 6, 2);
    Aufbau_Zeichen(d, '.');
    Aufbau_Teil(d, t, 4, 2);
    Aufbau_Zeichen(d, '.');
    Aufbau_Teil(d, t, 0, 4);

    Aufbau z = Aufbau_Beginnen(zeit, sizeof zeit);
    Aufbau_Teil(z, t, 8, 2);
    Aufbau_Zeichen(z, ':');
    Aufbau_Teil(z, t, 10, 2);
    Aufbau_Zeichen(z, ':');
    Aufbau_Teil(z, t, 12, 2);
}

int32_t Zeit_Sekunden(const char* zeit)
{
    Eingabe e = Eingabe_Von(zeit, 8);
    std::string_view t = Sicht(e);
    return static_cast<int32_t>(Zahl_Lesen(t, 0, 2) * 3600 + Zahl_Lesen(t, 3, 2) * 60 +
                                Zahl_Lesen(t, 6, 2));
}

int64_t Datum_Sekunden(DatumSatz& satz)
{
    if (satz.Jahr < 100) satz.Jahr += satz.Jahr < 70 ? 2000 : 1900;
    return Tag_Nummer(satz.Tag, satz.Monat, satz.Jahr) * 86400;
}

int32_t Datum_TagImJahr(int32_t tag, int32_t monat, int32_t jahr)
{
    return Begrenzt(Tag_Im_Jahr(tag, monat, jahr));
}

int32_t Diff_Tage(int32_t tag1, int32_t monat1, int32_t jahr1,
                  int32_t tag2, int32_t monat2, int32_t jahr2)
{
    int64_t diff = Tag_Nummer(tag1, monat1, jahr1) - Tag_Nummer(tag2, monat2, jahr2);
    return Begrenzt(diff < 0 ? -diff : diff);
}

int32_t Monat_Tage(int32_t monat, int32_t jahr)
{
    int32_t tage = sql::Kalender_MonatTage(jahr, monat);
    return tage == 0 ? 31 : tage;  // no month of the calendar
}

int32_t Str_DezToDouble(const char* text, double& ergebnis, int32_t n)
{
    ergebnis = 0;
    if (text == nullptr || n < 0 || n > 11) return -1;

    std::size_t gesamt = ::strnlen(text, static_cast<std::size_t>(n));
    if (gesamt < static_cast<std::size_t>(n)) return -1;

    const char* rest = text;
    while (*rest == '0' || *rest == ' ') ++rest;
    // Beyond 22 characters the integer part has more than 11.
    std::size_t laenge = ::strnlen(rest, 23);
    std::size_t dezimalen = laenge < static_cast<std::size_t>(n) ? laenge : static_cast<std::size_t>(n);
    std::size_t ganzLaenge = laenge - dezimalen;
    if (ganzLaenge > 11) return -1;

    std::string_view r(rest, laenge);
    int64_t ganz = Zahl_Lesen(r, 0, ganzLaenge);
    int64_t dez = Zahl_Lesen(r, ganzLaenge, dezimalen);
    int64_t teiler = 1;
    for (int32_t i = 0; i < n; ++i) teiler *= 10;

    // Both parts as one integer over a power of ten give the nearest double
    // to the decimal value, while that integer is exact in a double.
    const int64_t exakt = int64_t{1} << 53;
    if (ganz < exakt / teiler)
        ergebnis = static_cast<double>(ganz * teiler + dez) / static_cast<double>(teiler);
    else
        ergebnis = static_cast<double>(ganz) + static_cast<double>(dez) / static_cast<double>(teiler);
    return 0;
}

int32_t Hhmm_Minuten(const char* zeit)
{
    Eingabe e = Eingabe_Von(zeit, 4);
    std::string_view t = Sicht(e);
    return static_cast<int32_t>(Zahl_Lesen(t, 0, 2) * 60 + Zahl_Lesen(t, 2, 2));
}

int32_t Hhmmss_Sekunden(const char* zeit)
{
    Eingabe e = Eingabe_Von(zeit, 6);
    std::string_view t = Sicht(e);
    return static_cast<int32_t>(Zahl_Lesen(t, 0, 2) * 3600 + Zahl_Lesen(t, 2, 2) * 60 +
                                Zahl_Lesen(t, 4, 2));
}

namespace {

// 'dd.mm.yyyy' at von as 'yyyymmdd'.
void Datum_Kompakt(Aufbau& a, std::string_view t, std::size_t von)
{
    Aufbau_Teil(a, t, von + 6, 4);
    Aufbau_Teil(a, t, von + 3, 2);
    Aufbau_Teil(a, t, von, 2);
}

// 'HH:MM:SS' at von as 'HHMMSS'.
void Zeit_Kompakt(Aufbau& a, std::string_view t, std::size_t von)
{
    Aufbau_Teil(a, t, von, 2);
    Aufbau_Teil(a, t, von + 3, 2);
    Aufbau_Teil(a, t, von + 6, 2);
}

}  // namespace

void Datum_AnzeigeToDb(const char* text, char (&ergebnis)[15], const char* code)
{
    Eingabe e = Eingabe_Von(text, 29);
    std::string_view t = Sicht(e);
    Aufbau a = Aufbau_Beginnen(ergebnis, sizeof ergebnis);
    if (Code_Ist(code, "D")) {
        Datum_Kompakt(a, t, 0);
    } else if (Code_Ist(code, "Z")) {
        Zeit_Kompakt(a, t, 0);
    } else if (Code_Ist(code, "T")) {
        Datum_Kompakt(a, t, 0);
        Zeit_Kompakt(a, t, 10);
    }
}

namespace {

// 'yyyymmdd' at von as 'yyyy-mm-dd'.
void Datum_Gestrichelt(Aufbau& a, std::string_view t, std::size_t von)
{
    Aufbau_Teil(a, t, von, 4);
    Aufbau_Zeichen(a, '-');
    Aufbau_Teil(a, t, von + 4, 2);
    Aufbau_Zeichen(a, '-');
    Aufbau_Teil(a, t, von + 6, 2);
}

// 'HHMMSS' at von as 'HH.MM.SS'.
void Zeit_Gepunktet(Aufbau& a, std::string_view t, std::size_t von)
{
    Aufbau_Teil(a, t, von, 2);
    Aufbau_Zeichen(a, '.');
    Aufbau_Teil(a, t, von + 2, 2);
    Aufbau_Zeichen(a, '.');
    Aufbau_Teil(a, t, von + 4, 2);
}

}  // namespace

void Datum_DbToAnzeige(char* datum, std::size_t datumGroesse,
                       char* zeit, std::size_t zeitGroesse,
                       char* anzeige, std::size_t anzeigeGroesse,
                       const char* code)
{
    Eingabe d = Eingabe_Von(datum, datumGroesse);
    Eingabe z = Eingabe_Von(zeit, zeitGroesse);
    Eingabe an = Eingabe_Von(anzeige, anzeigeGroesse);

    if (Code_Ist(code, "D")) {
        Aufbau a = Aufbau_Beginnen(anzeige, anzeigeGroesse);
        Datum_Gestrichelt(a, Sicht(d), 0);
    } else if (Code_Ist(code, "Z")) {
        Aufbau a = Aufbau_Beginnen(anzeige, anzeigeGroesse);
        Zeit_Gepunktet(a, Sicht(z), 0);
    } else if (Code_Ist(code, "T") || Code_Ist(code, "TS")) {
        // "TS" finds the time right after the date in the date text.
        bool ts = Code_Ist(code, "TS");
        Aufbau a = Aufbau_Beginnen(anzeige, anzeigeGroesse);
        Datum_Gestrichelt(a, Sicht(d), 0);
        Aufbau_Zeichen(a, '-');
        Zeit_Gepunktet(a, ts ? Sicht(d) : Sicht(z), ts ? 8 : 0);
        Aufbau_Text(a, ".000000");
    } else if (Code_Ist(code, "DZ")) {
        Aufbau ad = Aufbau_Beginnen(datum, datumGroesse);
        Datum_Gestrichelt(ad, Sicht(an), 0);
        Aufbau az = Aufbau_Beginnen(zeit, zeitGroesse);
        Zeit_Gepunktet(az, Sicht(an), 8);
    }
}
