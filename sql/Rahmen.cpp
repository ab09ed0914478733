#include "sql/Rahmen.h"

#include <cstdint>
#include <cstdio>
#include <utility>

#include "sql/Sitzung.h"

namespace sql {

namespace {

int32_t setzen(int32_t st)
{
    Status().setzen(st);
    return st;
}

// The status of fetching one row into the fields of a record: 0, or the
// failure of its first value that no field can take. Every integer field is
// 32 bits wide, so an integer beyond them fails (as a count or sum may be on
// PostgreSQL, or a value another program stored in SQLite); so does a value
// the backend could not deliver as what its column holds (Art::Fehler); and
// a NULL among outputs without indicator.
int32_t zeileStatus(Indikator ind, const Werte& z, std::size_t ab, std::size_t n)
{
    for (std::size_t i = ab; i < ab + n; ++i) {
        switch (z.art(i)) {
        case Art::Null:
            if (ind == Indikator::Ohne)
                return kNullOhneIndikator;
            break;
        case Art::Ganz: {
            int64_t g = z.ganz(i);
            if (g < INT32_MIN || g > INT32_MAX)
                return kGanzzahlUeberlauf;
            break;
        }
        case Art::Fehler:
            return z.fehler(i);
        case Art::Zahl:
        case Art::Text:
            break;
        }
    }
    return kOk;
}

}  // namespace

int32_t Ausgabe::feld(int64_t g)
{
    if (g >= INT32_MIN && g <= INT32_MAX)
        return static_cast<int32_t>(g);
    return ueberlauf();
}

int32_t Ausgabe::kurzFeld(int64_t g)
{
    if (g >= INT16_MIN && g <= INT16_MAX)
        return static_cast<int32_t>(g);
    return ueberlauf();
}

int32_t Ausgabe::ueberlauf()
{
    fehler_ = kGanzzahlUeberlauf;
    Status().setzen(kGanzzahlUeberlauf);
    return 0;
}

void Ausgabe::naechsterText(char* ziel, std::size_t breite)
{
    char zahl[32];
    std::string_view t = !da() || z_.istNull(i_) ? std::string_view() : z_.text(i_, zahl);
    ++i_;
    std::size_t n = t.size() < breite ? t.size() : breite;
    // A NULL column is an empty view without an address: nothing to copy.
    if (n > 0)
        std::memmove(ziel, t.data(), n);
    ziel[n] = '\0';
}

int32_t Schreiben(const Anweisung& a, const Eingabe& e)
{
    Sitzung* s = Aktuell();
    if (!s)
        return setzen(kNichtVerbunden);
    return s->schreiben(a, e.werte());
}

int32_t EinzelnLesen(Modul& m, const Anweisung& a, const Eingabe& e)
{
    Sitzung* s = Aktuell();
    if (!s)
        return setzen(kNichtVerbunden);
    // One list serves every single-row read, so that reads do not allocate.
    static Werte zeilen;
    zeilen.leeren();
    std::size_t spalten = 0;
    int32_t st = s->ausfuehren(a, e.werte(), &zeilen, &spalten);
    if (st != kOk)
        return setzen(st);
    std::size_t anzahl = spalten ? zeilen.anzahl() / spalten : 0;
    if (anzahl == 0)
        return setzen(kKeineZeile);
    if (anzahl > 1)
        return setzen(kMehrAlsEineZeile);
    int32_t wert = zeileStatus(a.indikator, zeilen, 0, spalten);
    if (wert != kOk)
        return setzen(wert);
    m.zeile.leeren();
    m.zeile.anhaengen(zeilen, 0, spalten);
    return setzen(kOk);
}

int32_t ZahlLesen(Modul& m, const Anweisung& a, const Eingabe& e, int32_t& wert)
{
    int32_t st = EinzelnLesen(m, a, e);
    if (st != kOk)
        return st;
    Ausgabe aus(m.zeile);
    int32_t w = 0;
    aus.ganz(w);
    if (aus.fehler() != kOk)
        return aus.fehler();
    wert = w;
    return st;
}

int32_t Oeffnen(Cursor& c, const Anweisung& a, const Eingabe& e)
{
    Sitzung* s = Aktuell();
    if (!s)
        return setzen(kNichtVerbunden);
    // Opening an open cursor runs its query anew. The rows go into the
    // cursor's own list, which keeps its room from one opening to the next.
    c.zeilen.leeren();
    std::size_t spalten = 0;
    int32_t st = s->ausfuehren(a, e.werte(), &c.zeilen, &spalten);
    if (st != kOk) {
        c.zeilen.leeren();
        c.offen = false;
        c.anzahl = c.naechste = c.spalten = 0;
        return setzen(st);
    }
    c.spalten = spalten;
    c.anzahl = spalten ? c.zeilen.anzahl() / spalten : 0;
    c.naechste = 0;
    c.offen = true;
    c.indikator = a.indikator;
    return setzen(kOk);
}

int32_t Holen(Modul& m, Cursor& c)
{
    if (!c.offen)
        return setzen(kCursorUngueltig);
    if (c.naechste >= c.anzahl)
        return setzen(kKeineZeile);
    std::size_t ab = c.naechste++ * c.spalten;
    int32_t wert = zeileStatus(c.indikator, c.zeilen, ab, c.spalten);
    if (wert != kOk)
        return setzen(wert);
    m.zeile.leeren();
    m.zeile.anhaengen(c.zeilen, ab, c.spalten);
    return setzen(kOk);
}

int32_t Schliessen(Cursor& c)
{
    if (!c.offen)
        return setzen(kCursorUngueltig);
    c.zeilen.leeren();
    c.offen = false;
    c.anzahl = c.naechste = c.spalten = 0;
    return setzen(kOk);
}

void Verbinden8s6s(Puffer<14>& p, std::string_view datum, std::string_view uhr)
{
    // Each part is at most its width here; a longer one is cut first, so the
    // result never exceeds the buffer.
    std::snprintf(p.s, sizeof p.s, "%8.*s%6.*s", static_cast<int>(datum.size() < 8 ? datum.size() : 8),
                  datum.data(), static_cast<int>(uhr.size() < 6 ? uhr.size() : 6), uhr.data());
}

void VerbindenDirekt(Puffer<14>& p, std::string_view datum, std::string_view uhr)
{
    Text_Leeren(p.s);
    Text_Setzen(p.s, datum);
    std::size_t n = Text_Von(p.s).size();
    std::size_t rest = sizeof p.s - 1 - n;
    std::size_t m = uhr.size() < rest ? uhr.size() : rest;
    if (m > 0)
        std::memcpy(p.s + n, uhr.data(), m);
    p.s[n + m] = '\0';
}

}  // namespace sql
