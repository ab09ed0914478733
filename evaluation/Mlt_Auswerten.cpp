// The walk along an evaluation's time line.
//
// The rows of the work table come in time order (rows of one second by
// running number) and each goes to the handler of its message kind. Every
// event first closes the interval that ran since the previous event and books
// its seconds by the flags as they stood during it (Mlt_ZeitBuchen); only then
// does the event change the flags. The go event writes the presence-period
// record, the interruption end the interruption record, and each change of
// calendar day and the end of the walk write the day record of what was
// booked outside presence periods. An interval across midnight counts for
// the day it began on: the day check comes after the handler. A row that
// cannot be read, or a record whose reads fail, ends the walk without the
// records still to come.
#include "evaluation/Mlt_Auswerten.h"

#include <cstdio>
#include <cstring>

#include "base/Datum.h"
#include "db/DbMel/Mlt.h"
#include "evaluation/Lza_Melden.h"
#include "evaluation/Nza_Dauer.h"
#include "evaluation/Nza_Schreiber.h"
#include "evaluation/Nzm.h"
#include "sql/Text.h"

namespace {

// What an interval books, by what runs during it (work counts when work and
// setup run together), pause and interruption: the AnwSek entries of the
// target and its UbgSek entries.
enum Laeuft { Arbeit, Ruesten };

struct Buchung {
    Laeuft laeuft;
    int32_t pause;
    int32_t unterbrochen;
    Anw::Index anw[3];
    int anzahlAnw;
    Ubg::Index ubg[3];
    int anzahlUbg;
};

// clang-format off
const Buchung kBuchungen[] = {
    // runs    pause  interr.  AnwSek entries                              UbgSek entries
    {Arbeit,   0,     0,      {Anw::NzaNza, Anw::NzaBzA}, 2,              {}, 0},
    {Arbeit,   1,     0,      {Anw::NzaBzA, Anw::NzaPza}, 2,              {}, 0},
    {Arbeit,   1,     1,      {Anw::NzaBzu, Anw::NzaPzu}, 2,              {Ubg::NzaBzu, Ubg::NzaPzu}, 2},
    {Arbeit,   0,     1,      {Anw::NzaBzu, Anw::NzaUza, Anw::NzaNzu}, 3, {Ubg::NzaBzu, Ubg::NzaUza, Ubg::NzaNzu}, 3},
    {Ruesten,  0,     0,      {Anw::NzaNzr, Anw::NzaBzr}, 2,              {}, 0},
    {Ruesten,  1,     0,      {Anw::NzaBzr, Anw::NzaPzr}, 2,              {}, 0},
    {Ruesten,  1,     1,      {Anw::NzaRf1}, 1,                           {Ubg::NzaRf1}, 1},
    {Ruesten,  0,     1,      {Anw::NzaUzr}, 1,                           {Ubg::NzaUzr}, 1},
};
// clang-format on

void zeitSetzen(char (&dat)[9], char (&uhr)[7], const MltSatz& zeile)
{
    Text_Setzen(dat, zeile.MltMdtDat);
    Text_Setzen(uhr, zeile.MltMdtUhr);
}

bool keinFlag(const LzaZustand& z)
{
    return z.Ruesten == 0 && z.Arbeit == 0 && z.Anwesend == 0 && z.Unterbrochen == 0 && z.Pause == 0;
}

// Books up to the event: the interval from the state's start to t.
void bisBuchen(LzaZustand& z, const MltSatz& zeile)
{
    zeitSetzen(z.BisDat, z.BisUhr, zeile);
    Mlt_ZeitBuchen(z);
}

// A begin kind: books up to the event when anything runs; the next interval
// starts at the event. The caller then sets the kind's own flag.
void beginn(LzaZustand& z, const MltSatz& zeile)
{
    if (!keinFlag(z))
        bisBuchen(z, zeile);
    zeitSetzen(z.VonDat, z.VonUhr, zeile);
}

// The first step of an end kind: with no flag set the interval starts at the
// event itself, its own flag set for that moment, so it books nothing.
void endeOhneFlag(LzaZustand& z, const MltSatz& zeile, int32_t& flag)
{
    if (keinFlag(z)) {
        zeitSetzen(z.VonDat, z.VonUhr, zeile);
        flag = 1;
    }
}

// RE, AE and AT, EP: book up to the event, start anew, clear the flag.
void flagEnde(LzaZustand& z, const MltSatz& zeile, int32_t& flag)
{
    endeOhneFlag(z, zeile, flag);
    bisBuchen(z, zeile);
    zeitSetzen(z.VonDat, z.VonUhr, zeile);
    flag = 0;
}

}  // namespace

void Mlt_ZeitBuchen(LzaZustand& zustand)
{
    char bis[15], von[15];
    std::snprintf(bis, sizeof bis, "%s%s", zustand.BisDat, zustand.BisUhr);
    std::snprintf(von, sizeof von, "%s%s", zustand.VonDat, zustand.VonUhr);
    int32_t d = Diff_Zeitstempel(bis, von);

    LzaZustand& ziel = zustand.Anwesend == 1 ? zustand : LzaTagesZustand;
    Laeuft laeuft;
    if (zustand.Arbeit == 1)
        laeuft = Arbeit;
    else if (zustand.Ruesten == 1)
        laeuft = Ruesten;
    else
        return;
    for (const Buchung& b : kBuchungen) {
        if (b.laeuft != laeuft || b.pause != zustand.Pause || b.unterbrochen != zustand.Unterbrochen)
            continue;
        for (int i = 0; i < b.anzahlAnw; ++i)
            ziel.AnwSek[b.anw[i]] += d;
        for (int i = 0; i < b.anzahlUbg; ++i)
            ziel.UbgSek[b.ubg[i]] += d;
        return;
    }
}

int32_t Mlt_KM(LzaZustand& z, MltSatz zeile)
{
    zeitSetzen(z.KommenDat, z.KommenUhr, zeile);
    beginn(z, zeile);
    z.Anwesend = 1;
    return 0;
}

int32_t Mlt_RB(LzaZustand& z, MltSatz zeile)
{
    beginn(z, zeile);
    z.Ruesten = 1;
    return 0;
}

int32_t Mlt_AB(LzaZustand& z, MltSatz zeile)
{
    beginn(z, zeile);
    z.Arbeit = 1;
    return 0;
}

int32_t Mlt_BP(LzaZustand& z, MltSatz zeile)
{
    beginn(z, zeile);
    z.Pause = 1;
    return 0;
}

int32_t Mlt_AU(LzaZustand& z, MltSatz zeile)
{
    beginn(z, zeile);
    std::memset(z.UbgSek, 0, sizeof z.UbgSek);
    std::memset(LzaTagesZustand.UbgSek, 0, sizeof LzaTagesZustand.UbgSek);
    zeitSetzen(z.UbgVonDat, z.UbgVonUhr, zeile);
    Text_Setzen(z.UbgGrund, zeile.MltUbg);
    z.Unterbrochen = 1;
    return 0;
}

int32_t Mlt_GH(LzaZustand& z, MltSatz zeile)
{
    zeitSetzen(z.GehenDat, z.GehenUhr, zeile);
    if (keinFlag(z))
        zeitSetzen(z.KommenDat, z.KommenUhr, zeile);
    endeOhneFlag(z, zeile, z.Anwesend);
    bisBuchen(z, zeile);
    const int32_t* a = z.AnwSek;
    int32_t st = 0;
    if (a[Anw::NzaNza] > 0 || a[Anw::NzaBzA] > 0 || a[Anw::NzaUza] > 0 || a[Anw::NzaNzr] > 0 ||
        a[Anw::NzaBzr] > 0)
        st = Nza_ArbeitsGangSatz(z, zeile);
    // Without work or setup running nothing is booked before the start moves
    // again, so it may stay.
    if (z.Arbeit == 1 || z.Ruesten == 1)
        zeitSetzen(z.VonDat, z.VonUhr, zeile);
    z.Anwesend = 0;
    for (int i = 0; i < Anw::Anzahl; ++i) {
        z.SumSek[i] += z.AnwSek[i];
        z.AnwSek[i] = 0;
    }
    return st;
}

int32_t Mlt_RE(LzaZustand& z, MltSatz zeile)
{
    flagEnde(z, zeile, z.Ruesten);
    return 0;
}

// AT ends work exactly as AE does.
int32_t Mlt_AE(LzaZustand& z, MltSatz zeile)
{
    flagEnde(z, zeile, z.Arbeit);
    return 0;
}

int32_t Mlt_EP(LzaZustand& z, MltSatz zeile)
{
    flagEnde(z, zeile, z.Pause);
    return 0;
}

int32_t Mlt_AW(LzaZustand& z, MltSatz zeile)
{
    endeOhneFlag(z, zeile, z.Unterbrochen);
    zeitSetzen(z.UbgBisDat, z.UbgBisUhr, zeile);
    bisBuchen(z, zeile);
    int32_t st = 0;
    if (Nzm_Art5Aktiv())
        st = Nza_SA_C_Ins(z, zeile);
    zeitSetzen(z.VonDat, z.VonUhr, zeile);
    Text_Setzen(z.UbgGrund, "    ");
    z.Unterbrochen = 0;
    return st;
}

namespace {

struct Handler {
    const char* art;
    int32_t (*f)(LzaZustand&, MltSatz);
};

const Handler kHandler[] = {
    {"KM", Mlt_KM}, {"GH", Mlt_GH}, {"RB", Mlt_RB}, {"RE", Mlt_RE}, {"AB", Mlt_AB}, {"AE", Mlt_AE},
    {"AT", Mlt_AE}, {"BP", Mlt_BP}, {"EP", Mlt_EP}, {"AU", Mlt_AU}, {"AW", Mlt_AW},
};

}  // namespace

int32_t Mlt_M_A_Auswerten(const char* zeitstempel, NzaSatz& objekt)
{
    LzaZustand z;
    Lza_ZustandLeeren(z);
    Lza_ZustandLeeren(LzaTagesZustand);
    char tag[9];
    Text_Setzen(tag, std::string_view(zeitstempel, ::strnlen(zeitstempel, 8)));

    int32_t st = Mlt_ErfDat_Open(kProgramm, zeitstempel);
    if (st != 0)
        return Lza_LeseFehler("Mlt_ErfDat_Open", kCursorOpen, st);
    MltSatz zeile{};
    // A record that could not be built, or a row that could not be read,
    // ends the walk: what follows would rest on an incomplete time line.
    int32_t fehler = 0;
    while (fehler == 0 && (st = Mlt_ErfDat_Read(zeile)) == 0) {
        for (const Handler& h : kHandler) {
            if (std::strcmp(zeile.MltObj, h.art) == 0) {
                fehler = h.f(z, zeile);
                break;
            }
        }
        if (fehler == 0 && std::strcmp(zeile.MltMdtDat, tag) != 0) {
            fehler = Nza_WriteDummy(objekt, tag);
            std::memset(LzaTagesZustand.AnwSek, 0, sizeof LzaTagesZustand.AnwSek);
            Text_Setzen(tag, zeile.MltMdtDat);
        }
    }
    Mlt_ErfDat_Close();
    if (fehler != 0)
        return fehler;
    if (st < 0)
        return Lza_LeseFehler("Mlt_ErfDat_Read", kCursorRead, st);
    st = Nza_WriteDummy(objekt, tag);
    if (st < 0)
        return st;

    for (int i = 0; i < Anw::Anzahl; ++i)
        objekt.*kNzaDauer[i] = Dauer_AusSekunden(z.SumSek[i] + LzaTagesZustand.SumSek[i]);
    return 0;
}
