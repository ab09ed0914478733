// The frame of every data-access operation.
//
// An operation copies its inputs into its module's buffers, runs one
// statement, and copies what the statement fetched out of the buffers into
// the caller's record. This header holds the pieces that do this once for
// all operations of both modules:
//
//   Puffer<N>      a module buffer: a text of at most N characters
//   Eingabe        the inputs of one statement, in the order of its '?'; each
//                  value is taken when it is added, so a cursor keeps the
//                  inputs it was opened with whatever later statements put
//                  into the same buffers
//   Ausgabe        reads the fetched row column by column into buffers and
//                  fields
//   Modul          what a module keeps of the last row one of its statements
//                  fetched (its output buffers)
//   Schreiben      the writer pattern (savepoint, statement, commit or
//                  rollback to the savepoint)
//   EinzelnLesen   the single-row read: 0, 1403, or -1422 for several rows
//   Cursor         Oeffnen, Holen, Schliessen: a cursor takes the rows that
//                  qualify when it opens and delivers one per Holen, across
//                  every commit and rollback of the session
//
// A text crosses the module cut to its buffer's width, and arrives in a field
// cut to the field's width; nothing is ever written past either. An empty
// text is bound as NULL. A number arrives in its field whole or not at all:
// a fetched row holding an integer beyond 32 bits fails with -1455, and one
// holding a value that its column should not hold (a text in a number
// column of SQLite) with what the backend names (-1722, -1455), before
// anything of the row reaches a field.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "sql/Anweisung.h"
#include "sql/Status.h"
#include "sql/Text.h"
#include "sql/Werte.h"

namespace sql {

template <std::size_t N>
struct Puffer {
    static constexpr std::size_t breite = N;
    char s[N + 1] = {};
};

class Eingabe {
public:
    Eingabe() { werte_.reservieren(64, 1024); }

    // A field through a buffer: copied into the buffer, then bound.
    template <std::size_t N, std::size_t M>
    Eingabe& text(Puffer<N>& p, const char (&feld)[M])
    {
        return text(p, Text_Von(feld));
    }
    template <std::size_t N>
    Eingabe& text(Puffer<N>& p, std::string_view t)
    {
        Text_Setzen(p.s, t);
        return wert(Text_Von(p.s));
    }
    // The buffer as it stands (a joined date and time, say).
    template <std::size_t N>
    Eingabe& text(const Puffer<N>& p)
    {
        return wert(Text_Von(p.s));
    }
    // A constant of the statement ("M_A", "LZA").
    Eingabe& konstante(std::string_view t) { return wert(t); }

    Eingabe& ganz(int32_t v)
    {
        werte_.ganz(v);
        return *this;
    }
    // A column that travels as a 16-bit integer: its low 16 bits, so 40000
    // arrives as -25536.
    Eingabe& kurz(int32_t v)
    {
        werte_.ganz(static_cast<int16_t>(static_cast<uint16_t>(v)));
        return *this;
    }
    Eingabe& zahl(double v)
    {
        werte_.zahl(v);
        return *this;
    }

    const Werte& werte() const { return werte_; }

private:
    Eingabe& wert(std::string_view t)
    {
        // The original database stores an empty text as NULL.
        if (t.empty())
            werte_.null();
        else
            werte_.text(t);
        return *this;
    }

    Werte werte_;
};

// Reads one fetched row in select order. A NULL column arrives as an empty
// text or 0: the module's shared indicator is never examined, so nothing
// tells the caller that the value came from a NULL.
class Ausgabe {
public:
    // ausPuffern: the texts come from the buffers as they stand, not from the
    // row (a cursor step that ran no statement copies the module's buffers);
    // numbers, which the module keeps by position, still come from the row.
    explicit Ausgabe(const Werte& zeile, bool ausPuffern = false) : z_(zeile), ausPuffern_(ausPuffern) {}

    template <std::size_t N, std::size_t M>
    Ausgabe& text(Puffer<N>& p, char (&feld)[M])
    {
        if (ausPuffern_)
            ++i_;
        else
            naechsterText(p.s, N);
        Text_Setzen(feld, Text_Von(p.s));
        return *this;
    }
    // Into the buffer alone (a key kept for a later failed read).
    template <std::size_t N>
    Ausgabe& text(Puffer<N>& p)
    {
        naechsterText(p.s, N);
        return *this;
    }
    Ausgabe& ganz(int32_t& f)
    {
        f = da() ? feld(z_.ganz(i_)) : 0;
        ++i_;
        return *this;
    }
    // A 16-bit column. A value beyond 16 bits (an older SQLite file, whose
    // column takes any integer) is no value of the field: it gets 0, as for
    // feld below.
    Ausgabe& kurz(int32_t& f)
    {
        f = da() ? kurzFeld(z_.ganz(i_)) : 0;
        ++i_;
        return *this;
    }
    Ausgabe& zahl(double& f)
    {
        f = da() ? z_.zahl(i_) : 0.0;
        ++i_;
        return *this;
    }
    Ausgabe& weiter()
    {
        ++i_;
        return *this;
    }

    // The failure of the copy: 0, or -1455 when a value did not fit its
    // field. A read whose copy failed fails with it (Db_Kopieren).
    int32_t fehler() const { return fehler_; }

private:
    // A column the row does not have (the buffers of another statement's row)
    // reads as NULL.
    bool da() const { return i_ < z_.anzahl(); }
    void naechsterText(char* ziel, std::size_t breite);
    // An integer field takes 32 bits, a 16-bit one 16. A fetched integer
    // always fits 32 bits (its fetch refused any other); a double that an
    // expression delivered may not (a sum over a double that an older SQLite
    // file holds in an integer column), and a 16-bit column of such a file
    // may hold more. The field then gets 0, the status area and fehler()
    // -1455, and the read that copies the row fails with it.
    int32_t feld(int64_t g);
    int32_t kurzFeld(int64_t g);
    int32_t ueberlauf();

    const Werte& z_;
    bool ausPuffern_;
    std::size_t i_ = 0;
    int32_t fehler_ = 0;
};

// The output buffers of a module: the row its last successful fetch
// delivered. A fetch that finds no row leaves them as they were.
struct Modul {
    Werte zeile;
};

struct Cursor {
    Werte zeilen;
    std::size_t spalten = 0;
    std::size_t anzahl = 0;
    std::size_t naechste = 0;
    bool offen = false;
    Indikator indikator = Indikator::Mit;
};

int32_t Schreiben(const Anweisung& a, const Eingabe& e);
int32_t EinzelnLesen(Modul& m, const Anweisung& a, const Eingabe& e);
// A count or other single number: `wert` is set only on status 0.
int32_t ZahlLesen(Modul& m, const Anweisung& a, const Eingabe& e, int32_t& wert);
int32_t Oeffnen(Cursor& c, const Anweisung& a, const Eingabe& e);
int32_t Holen(Modul& m, Cursor& c);
int32_t Schliessen(Cursor& c);

// Date and time joins. "%8s%6s": the date right-aligned in 8 characters, the
// time in 6, shorter texts padded with leading blanks (an empty date and time
// give fourteen blanks). Plain: the date directly followed by the time.
void Verbinden8s6s(Puffer<14>& p, std::string_view datum, std::string_view uhr);
void VerbindenDirekt(Puffer<14>& p, std::string_view datum, std::string_view uhr);

// The same for record fields, read no further than their arrays.
template <std::size_t N, std::size_t M>
void Verbinden8s6s(Puffer<14>& p, const char (&datum)[N], const char (&uhr)[M])
{
    Verbinden8s6s(p, Text_Von(datum), Text_Von(uhr));
}
template <std::size_t N, std::size_t M>
void VerbindenDirekt(Puffer<14>& p, const char (&datum)[N], const char (&uhr)[M])
{
    VerbindenDirekt(p, Text_Von(datum), Text_Von(uhr));
}

}  // namespace sql
