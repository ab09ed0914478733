// The evaluation of one object: a work place, order and operation.
//
// It deletes what earlier runs wrote for the object, builds the time line in
// the work table, walks it (which writes the presence-period, interruption
// and day records), removes the time line, and writes two totals: kind 5 of
// the object, summed from its kind-4 records, and kind 8 of the order
// operation, summed from the kind-5 records of all its work places. Totals
// add stored durations in whole seconds. Every failure is logged; nothing is
// reported to the caller. A failed write leaves its row and the evaluation
// goes on, but for a lock that another session held past the bound, which
// ends it. A read that fails (a negative status, not "no row") ends the
// evaluation there, its time line removed: no record or total is built
// without what the read should have delivered, and a rerun repairs the
// object. The order header alone gives only the part number: without it the
// records carry none. An object without booking messages loses its records
// and leaves the operation's total to the work places that remain.
#include "evaluation/Lza_Objekt.h"

#include <cstring>

#include "base/Datum.h"
#include "db/DbDb.h"
#include "db/DbMel/Nza.h"
#include "db/Dbstd/Apk.h"
#include "db/Dbstd/App.h"
#include "evaluation/Lza_AfoZug.h"
#include "evaluation/Lza_Melden.h"
#include "evaluation/Mlt_Auswerten.h"
#include "evaluation/Mlt_Zeitlinie.h"
#include "evaluation/Nza_Dauer.h"
#include "evaluation/Nza_Spanne.h"
#include "evaluation/Nzm.h"
#include "sql/Text.h"

namespace {

// The eight columns the totals sum.
constexpr double NzaSatz::*kSummen[] = {&NzaSatz::NzaNza, &NzaSatz::NzaBzA, &NzaSatz::NzaUza,
                                        &NzaSatz::NzaPza, &NzaSatz::NzaNzr, &NzaSatz::NzaBzr,
                                        &NzaSatz::NzaUzr, &NzaSatz::NzaPzr};

NzaSatz schluessel(int32_t sa, const char* apl, const char* apk, const char* app)
{
    NzaSatz k{};
    k.NzaSa = sa;
    Text_Setzen(k.NzaApl, apl);
    Text_Setzen(k.NzaApk, apk);
    Text_Setzen(k.NzaApp, app);
    return k;
}

// One of the two cursors over Nrd590Nza, with the names of its steps.
struct NzaCursor {
    int32_t (*oeffnen)(const NzaSatz& k);
    int32_t (*lesen)(NzaSatz& k);
    int32_t (*schliessen)();
    const char* oeffnenName;
    const char* lesenName;
};

const NzaCursor kAplApkApp{Nza_SA_AplApkApp_Open, Nza_SA_AplApkApp_Read, Nza_SA_AplApkApp_Close,
                           "Nza_SA_AplApkApp_Open", "Nza_SA_AplApkApp_Read"};
const NzaCursor kApkApp{Nza_SA_ApkApp_Open, Nza_SA_ApkApp_Read, Nza_SA_ApkApp_Close,
                        "Nza_SA_ApkApp_Open", "Nza_SA_ApkApp_Read"};

// Hands every row the cursor delivers for key k to zeile (into k), then
// closes it; a negative result of zeile ends the loop. Returns the number of
// rows delivered, or the negative status of the step that failed (a cursor
// step is logged here, zeile logs its own).
template <class Zeile>
int32_t jedeZeile(NzaSatz k, const NzaCursor& c, Zeile zeile)
{
    int32_t st = c.oeffnen(k);
    if (st != 0)
        return Lza_LeseFehler(c.oeffnenName, kCursorOpen, st);
    int32_t zeilen = 0;
    int32_t fehler = 0;
    while (fehler == 0 && (st = c.lesen(k)) == 0) {
        ++zeilen;
        fehler = zeile(k);
    }
    c.schliessen();
    if (fehler < 0)
        return fehler;
    return st < 0 ? Lza_LeseFehler(c.lesenName, kCursorRead, st) : zeilen;
}

// Deletes row by row what a cursor delivers, each delete committing while
// the cursor stays open. Returns 0 or the negative status that ended it.
int32_t zeilenLoeschen(NzaSatz k, const NzaCursor& c, const char* text)
{
    int32_t st = jedeZeile(k, c, [text](const NzaSatz& zeile) {
        int32_t del = Nza_PKeyDel(zeile);
        return del != 0 ? Lza_Uebergehen("Nza_M_A_Loeschen", text, del) : 0;
    });
    return st < 0 ? st : 0;
}

// Every kind-8 row of the job's order operation, whatever its work place
// field.
int32_t gesamtLoeschen(const MelSatz& job)
{
    return zeilenLoeschen(schluessel(kSA_H, job.KeyApl, job.KeyApk, job.KeyApp), kApkApp,
                          "Nza_PKeyDel (SA_H)");
}

void zahlenLeeren(NzaSatz& r)
{
    for (int32_t* g : {&r.NzaBeg, &r.NzaBbn, &r.NzaBln, &r.NzaEnd, &r.NzaEbn, &r.NzaEln, &r.NzaRau,
                       &r.NzaVar, &r.Nza00A, &r.Nza00U, &r.Nza00S, &r.NzaWtg, &r.NzaJtg, &r.NzaWoc,
                       &r.NzaPzm, &r.NzaMaz, &r.NzaFnr})
        *g = 0;
    for (double* z : {&r.NzaGum, &r.NzaAum, &r.NzaNzr, &r.NzaBzr, &r.NzaUzr, &r.NzaPzr, &r.NzaRbz,
                      &r.NzaNza, &r.NzaBzA, &r.NzaUza, &r.NzaPza, &r.NzaAbz, &r.NzaBzu, &r.NzaNzu,
                      &r.NzaPzu, &r.NzaUbz, &r.NzaIst, &r.NzaSol, &r.NzaPau, &r.NzaRf1, &r.NzaRf2,
                      &r.NzaRf3})
        *z = 0.0;
}

void summieren(NzaSatz& summe, const NzaSatz& zeile)
{
    for (double NzaSatz::*spalte : kSummen)
        summe.*spalte = Dauer_Addieren(summe.*spalte, zeile.*spalte);
}

// The part number of the record's order; empty when the order header cannot
// be read (the read clears it). The header gives the totals nothing else, so
// a read that fails is logged under the routine's name and the total is
// written all the same. Returns 0 or the status that ends the evaluation
// (Lza_Uebergehen).
int32_t teilenummer(const NzaSatz& r, char (&tnr)[21], const char* funktion)
{
    ApkSatz apk;
    Text_Setzen(apk.ApkApk, r.NzaApk);
    int32_t st = Apk_PKeyReadk(apk);
    Text_Setzen(tnr, apk.ApkTnr);
    return st < 0 ? Lza_Uebergehen(funktion, "Apk_PKeyReadk", st) : 0;
}

// The fields both totals share: kind, person, program, markers, part number.
void summenKopf(NzaSatz& r, int32_t sa, const char (&tnr)[21])
{
    r.NzaSa = sa;
    Text_Setzen(r.NzaTnr, tnr);
    Text_Setzen(r.NzaPnr, "        ");
    Text_Setzen(r.NzaErf, kProgramm);
    Text_Setzen(r.NzaBmk, "BG");
    Text_Setzen(r.NzaEmk, "EG");
}

// The kind-8 total of the job's order operation. nurMitSummen: only when a
// work place of the operation still has a kind-5 total; the sum is then taken
// first, and without one nothing further is read or logged.
void laufzeitGesamt(MelSatz job, bool nurMitSummen)
{
    NzaSatz t{};
    Text_Setzen(t.NzaApk, job.KeyApk);
    Text_Setzen(t.NzaApp, job.KeyApp);
    bool summiert = false;
    if (nurMitSummen) {
        if (Nza_LaufzeitGesamtSumme(t) <= 0)
            return;
        summiert = true;
    }
    char tnr[21];
    if (teilenummer(t, tnr, "Nza_M_A_LaufzeitGesamt") < 0)
        return;
    AppSatz app;
    Text_Setzen(app.AppApk, job.KeyApk);
    Text_Setzen(app.AppApp, job.KeyApp);
    int32_t st = App_PKeyReadk(app);
    if (st != 0) {
        Lza_Melden("Nza_M_A_LaufzeitGesamt", "App_PKeyReadk", st);
        return;
    }
    summenKopf(t, kSA_H, tnr);
    Text_Setzen(t.NzaApl, "          ");
    if (!summiert && Nza_LaufzeitGesamtSumme(t) < 0)
        return;
    st = Nza_PKeyIns(t);
    if (st != 0)
        Lza_Uebergehen("Nza_M_A_LaufzeitGesamt", "Nza_PKeyIns", st);
}

// The evaluation proper, in its turn.
void auswerten(MelSatz job)
{
    if (Nza_M_A_Loeschen(job) < 0)
        return;

    char zeitstempel[15];
    char leer[7];
    Get_DatumZeit(zeitstempel, leer, kDzZeitstempel);
    // The work table is the session's own, so rows under this timestamp can
    // only be left by an earlier evaluation of this session in the same
    // second that could not delete them: they would collide with this
    // evaluation's rows, so they go first.
    if (Mlt_M_A_Loeschen(zeitstempel) < 0)
        return;
    Lza_AddModus = 0;

    NzaSatz objekt{};
    objekt.NzaSa = kSA_D;
    Text_Setzen(objekt.NzaApl, job.KeyApl);
    Text_Setzen(objekt.NzaApk, job.KeyApk);
    Text_Setzen(objekt.NzaApp, job.KeyApp);
    Text_Setzen(objekt.NzaTnr, job.KeyTnr);
    Text_Setzen(objekt.NzaPnr, "        ");
    int32_t lfn = 0;

    // Without a message in the work table the object's old records are gone
    // and nothing new is written for it; the operation's total stands again
    // from what its other work places hold.
    int32_t st = Mlt_M_A_Meldung(zeitstempel, objekt, lfn);
    if (st == 0) {
        Nza_M_A_LaufzeitGesamtOhneMeldung(job);
        return;
    }
    if (st > 0) {
        st = Mlt_M_A_BDE(zeitstempel, objekt, lfn);
        if (st == 0)
            st = Mlt_M_A_Auswerten(zeitstempel, objekt);
    }
    // The time line goes whether or not it was complete; once the session has
    // ended, nothing more can be written.
    if (Mlt_M_A_Loeschen(zeitstempel) < 0 && Db_SitzungAmEnde())
        return;
    if (st < 0 || Nza_M_A_LaufzeitApl(objekt) < 0)
        return;
    Nza_M_A_LaufzeitGesamt(job);
}

}  // namespace

void Lza_M_A_Ermitteln(MelSatz job)
{
    Lza_AfoZug(job, "Lza_M_A_Ermitteln", auswerten);
}

int32_t Nza_M_A_Loeschen(MelSatz job)
{
    int32_t st = 0;
    if (Nzm_Art5Aktiv()) {
        st = Nza_SA_Del(schluessel(kSA_C, job.KeyApl, job.KeyApk, job.KeyApp));
        st = st != 0 ? Lza_Uebergehen("Nza_M_A_Loeschen", "Nza_SA_Del (SA_C)", st) : 0;
    }
    if (st == 0)
        st = zeilenLoeschen(schluessel(kSA_D, job.KeyApl, job.KeyApk, job.KeyApp), kAplApkApp,
                            "Nza_PKeyDel (SA_D)");
    if (st == 0)
        st = zeilenLoeschen(schluessel(kSA_E, job.KeyApl, job.KeyApk, job.KeyApp), kAplApkApp,
                            "Nza_PKeyDel (SA_E)");
    if (st == 0)
        st = gesamtLoeschen(job);
    return st;
}

int32_t Nza_M_A_LaufzeitApl(NzaSatz r)
{
    char tnr[21];
    int32_t st = teilenummer(r, tnr, "Nza_M_A_LaufzeitApl(SA_E)");
    if (st < 0)
        return st;
    summenKopf(r, kSA_E, tnr);
    st = Nza_LaufzeitAplSumme(r);
    if (st < 0)
        return st;
    st = Nza_PKeyIns(r);
    return st != 0 ? Lza_Uebergehen("Nza_M_A_LaufzeitApl(SA_E)", "Nza_PKeyIns", st) : 0;
}

int32_t Nza_LaufzeitAplSumme(NzaSatz& r)
{
    zahlenLeeren(r);
    int32_t st = jedeZeile(schluessel(kSA_D, r.NzaApl, r.NzaApk, r.NzaApp), kAplApkApp,
                           [&r](const NzaSatz& zeile) {
                               summieren(r, zeile);
                               return 0;
                           });
    return st < 0 ? st : 0;
}

void Nza_M_A_LaufzeitGesamt(MelSatz job)
{
    laufzeitGesamt(job, false);
}

int32_t Nza_LaufzeitGesamtSumme(NzaSatz& t)
{
    zahlenLeeren(t);
    bool erste = true;
    // The cursor gives the work places' totals in no order of time.
    return jedeZeile(schluessel(kSA_E, "", t.NzaApk, t.NzaApp), kApkApp, [&](const NzaSatz& zeile) {
        if (erste) {
            Text_Setzen(t.NzaDtmDat, zeile.NzaDtmDat);
            Text_Setzen(t.NzaDtmUhr, zeile.NzaDtmUhr);
            Text_Setzen(t.NzaEdtDat, zeile.NzaEdtDat);
            Text_Setzen(t.NzaEdtUhr, zeile.NzaEdtUhr);
            erste = false;
        }
        Nza_SpanneErweitern(t, zeile);
        summieren(t, zeile);
        return 0;
    });
}

void Nza_M_A_LaufzeitGesamtOhneMeldung(MelSatz job)
{
    laufzeitGesamt(job, true);
}

void Nza_M_A_LaufzeitGesamtErneuern(MelSatz job)
{
    bool eigene = false;
    int32_t st = jedeZeile(schluessel(kSA_H, "", job.KeyApk, job.KeyApp), kApkApp,
                           [&eigene](const NzaSatz& zeile) {
                               eigene = eigene || std::strcmp(zeile.NzaErf, kProgramm) == 0;
                               return 0;
                           });
    if (st <= 0 || !eigene)
        return;
    Lza_AfoZug(job, "Nza_M_A_LaufzeitGesamtErneuern", [](MelSatz j) {
        if (gesamtLoeschen(j) == 0)
            Nza_M_A_LaufzeitGesamtOhneMeldung(j);
    });
}
