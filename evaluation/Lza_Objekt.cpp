// The evaluation of one object: a work place, order and operation.
//
// It deletes what earlier runs wrote for the object, builds the time line in
// the work table, walks it (which writes the presence-period, interruption
// and day records), removes the time line, and writes two totals: kind 5 of
// the object, summed from its kind-4 records, and kind 8 of the order
// operation, summed from the kind-5 records of all its work places. Totals
// add stored durations in whole seconds. Every failure is logged and the
// evaluation goes on; nothing is reported to the caller.
#include "evaluation/Lza_Objekt.h"

#include "base/Datum.h"
#include "db/DbMel/Nza.h"
#include "db/Dbstd/Apk.h"
#include "db/Dbstd/App.h"
#include "evaluation/Lza_AfoZug.h"
#include "evaluation/Lza_Melden.h"
#include "evaluation/Mlt_Auswerten.h"
#include "evaluation/Mlt_Zeitlinie.h"
#include "evaluation/Nza_Dauer.h"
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

// Deletes row by row what a cursor delivers, each delete committing while
// the cursor stays open.
template <class Oeffnen, class Lesen, class Schliessen>
void zeilenLoeschen(NzaSatz k, Oeffnen oeffnen, Lesen lesen, Schliessen schliessen, const char* text)
{
    if (oeffnen(k) != 0)
        return;
    while (lesen(k) == 0) {
        int32_t st = Nza_PKeyDel(k);
        if (st != 0)
            Lza_Melden("Nza_M_A_Loeschen", text, st);
    }
    schliessen();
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
// be read (the failed read clears it).
void teilenummer(const NzaSatz& r, char (&tnr)[21])
{
    ApkSatz apk;
    Text_Setzen(apk.ApkApk, r.NzaApk);
    Apk_PKeyReadk(apk);
    Text_Setzen(tnr, apk.ApkTnr);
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

// The evaluation proper, in its turn.
void auswerten(MelSatz job)
{
    Nza_M_A_Loeschen(job);

    char zeitstempel[15];
    char leer[7];
    Get_DatumZeit(zeitstempel, leer, 4);
    // The work table is the session's own, so rows under this timestamp can
    // only be left by an earlier evaluation of this session in the same
    // second that could not delete them: they would collide with this
    // evaluation's rows, so they go first.
    Mlt_M_A_Loeschen(zeitstempel);
    Lza_AddModus = 0;

    NzaSatz objekt{};
    objekt.NzaSa = 4;
    Text_Setzen(objekt.NzaApl, job.KeyApl);
    Text_Setzen(objekt.NzaApk, job.KeyApk);
    Text_Setzen(objekt.NzaApp, job.KeyApp);
    Text_Setzen(objekt.NzaTnr, job.KeyTnr);
    Text_Setzen(objekt.NzaPnr, "        ");
    int32_t lfn = 0;

    // Without a message in the work table the old records are gone and
    // nothing new is written.
    if (Mlt_M_A_Meldung(zeitstempel, objekt, lfn) == 0)
        return;
    Mlt_M_A_BDE(zeitstempel, objekt, lfn);
    Mlt_M_A_Auswerten(zeitstempel, objekt);
    Mlt_M_A_Loeschen(zeitstempel);
    Nza_M_A_LaufzeitApl(objekt);
    Nza_M_A_LaufzeitGesamt(job);
}

}  // namespace

void Lza_M_A_Ermitteln(MelSatz job)
{
    Lza_AfoZug(job, "Lza_M_A_Ermitteln", auswerten);
}

void Nza_M_A_Loeschen(MelSatz job)
{
    if (Nzm_Art5Aktiv()) {
        int32_t st = Nza_SA_Del(schluessel(3, job.KeyApl, job.KeyApk, job.KeyApp));
        if (st != 0)
            Lza_Melden("Nza_M_A_Loeschen", "Nza_SA_Del (SA_C)", st);
    }
    zeilenLoeschen(schluessel(4, job.KeyApl, job.KeyApk, job.KeyApp), Nza_SA_AplApkApp_Open,
                   Nza_SA_AplApkApp_Read, Nza_SA_AplApkApp_Close, "Nza_PKeyDel (SA_D)");
    zeilenLoeschen(schluessel(5, job.KeyApl, job.KeyApk, job.KeyApp), Nza_SA_AplApkApp_Open,
                   Nza_SA_AplApkApp_Read, Nza_SA_AplApkApp_Close, "Nza_PKeyDel (SA_E)");
    // Every kind-8 row of the order operation, whatever its work place field.
    zeilenLoeschen(schluessel(8, job.KeyApl, job.KeyApk, job.KeyApp), Nza_SA_ApkApp_Open,
                   Nza_SA_ApkApp_Read, Nza_SA_ApkApp_Close, "Nza_PKeyDel (SA_H)");
}

void Nza_M_A_LaufzeitApl(NzaSatz r)
{
    char tnr[21];
    teilenummer(r, tnr);
    summenKopf(r, 5, tnr);
    Nza_LaufzeitAplSumme(r);
    int32_t st = Nza_PKeyIns(r);
    if (st != 0)
        Lza_Melden("Nza_M_A_LaufzeitApl(SA_E)", "Nza_PKeyIns", st);
}

void Nza_LaufzeitAplSumme(NzaSatz& r)
{
    zahlenLeeren(r);
    NzaSatz k = schluessel(4, r.NzaApl, r.NzaApk, r.NzaApp);
    if (Nza_SA_AplApkApp_Open(k) != 0)
        return;
    while (Nza_SA_AplApkApp_Read(k) == 0)
        summieren(r, k);
    Nza_SA_AplApkApp_Close();
}

void Nza_M_A_LaufzeitGesamt(MelSatz job)
{
    NzaSatz t{};
    Text_Setzen(t.NzaApk, job.KeyApk);
    char tnr[21];
    teilenummer(t, tnr);
    AppSatz app;
    Text_Setzen(app.AppApk, job.KeyApk);
    Text_Setzen(app.AppApp, job.KeyApp);
    int32_t st = App_PKeyReadk(app);
    if (st != 0) {
        Lza_Melden("Nza_M_A_LaufzeitGesamt", "App_PKeyReadk", st);
        return;
    }
    summenKopf(t, 8, tnr);
    Text_Setzen(t.NzaApl, "          ");
    Text_Setzen(t.NzaApp, job.KeyApp);
    Nza_LaufzeitGesamtSumme(t);
    st = Nza_PKeyIns(t);
    if (st != 0)
        Lza_Melden("Nza_M_A_LaufzeitGesamt", "Nza_PKeyIns", st);
}

void Nza_LaufzeitGesamtSumme(NzaSatz& t)
{
    zahlenLeeren(t);
    NzaSatz k = schluessel(5, "", t.NzaApk, t.NzaApp);
    if (Nza_SA_ApkApp_Open(k) != 0)
        return;
    bool erste = true;
    while (Nza_SA_ApkApp_Read(k) == 0) {
        if (erste) {
            Text_Setzen(t.NzaDtmDat, k.NzaDtmDat);
            Text_Setzen(t.NzaDtmUhr, k.NzaDtmUhr);
            erste = false;
        }
        summieren(t, k);
        Text_Setzen(t.NzaEdtDat, k.NzaEdtDat);
        Text_Setzen(t.NzaEdtUhr, k.NzaEdtUhr);
    }
    Nza_SA_ApkApp_Close();
}
