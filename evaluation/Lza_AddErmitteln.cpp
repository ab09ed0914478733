// The incremental add mode for one new booking message.
//
// A full evaluation deletes an object's results and computes them afresh
// from all its messages. The add mode evaluates only the stretch from the
// newest start message (function code "A01" or "A03") at or before the new
// message up to the new message, and adds what it books to what is stored:
//
//   - The stretch's window is bounded by date and time only, both ends
//     included, so a message of the start message's second belongs to it
//     whatever its KeySek. Its time line is built and walked as in a full
//     evaluation; no result is deleted first.
//   - Lza_AddModus is 1 from the moment the start message is found until the
//     stretch is done: the presence-period and day writers then add the
//     walk's seconds to a stored record of the same key, and the walk leaves
//     the totals of its presence periods and day records in the object
//     record. Interruption records are inserted as always.
//   - The kind-5 total of the object and the kind-8 total of the order
//     operation are found by kind, work place, order, operation and person,
//     whatever their begin; each of the 18 durations of the stretch is added
//     in whole seconds, the span grows to cover the stretch (the earlier
//     begin, the later end: a late booking can lie before what is stored),
//     and everything else stays as stored. Without a stored total the
//     stretch's object record is written as the total. The kind-8 total does
//     not ask whether the order operation exists.
//
// The log records of the two totals name the failed operation with "()" as
// their function and the routine as their text, the other way round from the
// rest of the evaluation; the failed update of the kind-5 total reads
// "Add_LaufZt_APl". Those who read the log know the records by these texts.
#include "evaluation/Lza_AddErmitteln.h"

#include <cstdio>

#include "base/Datum.h"
#include "db/DbDb.h"
#include "db/DbMel/Mel.h"
#include "db/DbMel/Nza.h"
#include "evaluation/Lza_AfoZug.h"
#include "evaluation/Lza_Melden.h"
#include "evaluation/Mlt_Auswerten.h"
#include "evaluation/Mlt_Zeitlinie.h"
#include "evaluation/Nza_Dauer.h"
#include "evaluation/Nza_Spanne.h"
#include "sql/Status.h"
#include "sql/Text.h"

namespace {

// The window from the object record's begin to its end.
int32_t fensterOeffnen(const NzaSatz& o)
{
    char von[15], bis[15];
    std::snprintf(von, sizeof von, "%s%s", o.NzaDtmDat, o.NzaDtmUhr);
    std::snprintf(bis, sizeof bis, "%s%s", o.NzaEdtDat, o.NzaEdtUhr);
    return Mel_MAVonBis_Open(o.NzaApl, o.NzaApk, o.NzaApp, von, bis);
}

// What tells the two totals apart: kind, work place of the key, and the
// texts of their log records.
struct Summe {
    int32_t sa;
    const char* apl;  // nullptr: the object's
    const char* textIns;
    const char* textUpd;
    const char* textLesen;
};

const Summe kSummeApl{kSA_E, nullptr, "Add_LaufZt_Apl", "Add_LaufZt_APl",
                      "Fehler: Read NzaSatz SA(5)"};
const Summe kSummeGes{kSA_H, "          ", "Add_LaufZt_Ges", "Add_LaufZt_Ges",
                      "Fehler: Read NzaSatz SA(8)"};

void summeAddieren(NzaSatz n, const Summe& s)
{
    NzaSatz r{};
    r.NzaSa = s.sa;
    Text_Setzen(r.NzaApl, s.apl ? s.apl : n.NzaApl);
    Text_Setzen(r.NzaApk, n.NzaApk);
    Text_Setzen(r.NzaApp, n.NzaApp);
    Text_Setzen(r.NzaPnr, "        ");
    int32_t st = Nza_ReadSA_EH(r);
    if (st == sql::kKeineZeile) {
        n.NzaSa = s.sa;
        if (s.apl)
            Text_Setzen(n.NzaApl, s.apl);
        Text_Setzen(n.NzaPnr, "        ");
        int32_t ins = Nza_PKeyIns(n);
        if (ins != 0)
            Lza_Melden("Nza_PKeyIns()", s.textIns, ins);
        return;
    }
    if (st != 0) {
        Lza_Melden("Nza_ReadSA_EH()", s.textLesen, st);
        return;
    }
    for (double NzaSatz::*spalte : kNzaDauer)
        r.*spalte = Dauer_Addieren(r.*spalte, n.*spalte);
    // The stretch may lie before, inside or after what the total spans: the
    // total spans both. A begin that moves moves the row's key with it.
    char altDat[9], altUhr[7];
    Text_Setzen(altDat, r.NzaDtmDat);
    Text_Setzen(altUhr, r.NzaDtmUhr);
    Nza_SpanneErweitern(r, n);
    int32_t upd = Nza_PKeyUpd(r, altDat, altUhr);
    if (upd != 0)
        Lza_Melden("Nza_PKeyUpd()", s.textUpd, upd);
}

// The add mode proper, in the order operation's turn.
void hinzufuegen(MelSatz neu)
{
    NzaSatz objekt{};
    Text_Setzen(objekt.NzaEdtDat, neu.KeyDat);
    Text_Setzen(objekt.NzaEdtUhr, neu.KeyUhr);
    int32_t lfn = 0;

    char zeitstempel[15];
    char leer[7];
    Get_DatumZeit(zeitstempel, leer, kDzZeitstempel);
    // As in the full evaluation: rows left under this timestamp would
    // collide with this evaluation's rows, so they go first.
    if (Mlt_M_A_Loeschen(zeitstempel) < 0)
        return;

    // The start message: the newest "A01" or "A03" at or before the new one.
    int32_t st = Mel_PrfRdBck_MA_Open(neu.KeyApl, neu.KeyApk, neu.KeyApp, neu.KeyDat, neu.KeyUhr,
                                      neu.KeySek);
    if (st != 0) {
        Lza_Melden("Mel_PrfRdBck_MA_Open", kCursorOpen, st);
        return;
    }
    st = Mel_PrfRdBck_MA_Read(neu);
    Mel_PrfRdBck_MA_Close();
    if (st != 0) {
        Lza_Melden("Mel_PrfRdBck_MA_Read", kCursorRead, st);
        return;
    }
    Lza_AddModus = 1;

    objekt.NzaSa = kSA_D;
    Text_Setzen(objekt.NzaApl, neu.KeyApl);
    Text_Setzen(objekt.NzaApk, neu.KeyApk);
    Text_Setzen(objekt.NzaApp, neu.KeyApp);
    Text_Setzen(objekt.NzaTnr, neu.KeyTnr);
    Text_Setzen(objekt.NzaDtmDat, neu.KeyDat);
    Text_Setzen(objekt.NzaDtmUhr, neu.KeyUhr);
    Text_Setzen(objekt.NzaPnr, "        ");

    // As in the full evaluation, a failed read ends the stretch: nothing is
    // added from an incomplete time line.
    st = Mlt_MAVon_Meldung(zeitstempel, objekt, lfn);
    if (st != 0) {
        if (st > 0) {
            st = Mlt_M_A_BDE(zeitstempel, objekt, lfn);
            if (st == 0)
                st = Mlt_M_A_Auswerten(zeitstempel, objekt);
        }
        if (Mlt_M_A_Loeschen(zeitstempel) < 0 && Db_SitzungAmEnde())
            st = Db_EndeStatus();
        if (st == 0) {
            Text_Setzen(objekt.NzaErf, kProgramm);
            Add_LaufZt_Apl(objekt);
            Add_LaufZt_Ges(objekt);
        }
    }
    Lza_AddModus = 0;
}

}  // namespace

void Lza_M_A_AddErmitteln(MelSatz neu)
{
    // Like a full evaluation, the add mode writes the records and totals of
    // the order operation: not while another session evaluates it.
    Lza_AfoZug(neu, "Lza_M_A_AddErmitteln", hinzufuegen);
    // No run mode around it tells the end of the session where the step
    // that met it logs nothing.
    Lza_EndeMelden("Lza_M_A_AddErmitteln");
}

int32_t Mlt_MAVon_Meldung(const char* zeitstempel, NzaSatz& objekt, int32_t& lfn)
{
    static const MltMeldungsCursor kMAVonBis{fensterOeffnen,      Mel_MAVonBis_Read,
                                             Mel_MAVonBis_Close,  "Mlt_MAVon_Meldung",
                                             "Mel_MAVonBis_Open", "Mel_MAVonBis_Read"};
    return Mlt_MeldungenKopieren(zeitstempel, objekt, lfn, kMAVonBis);
}

void Add_LaufZt_Apl(NzaSatz objekt)
{
    summeAddieren(objekt, kSummeApl);
}

void Add_LaufZt_Ges(NzaSatz objekt)
{
    summeAddieren(objekt, kSummeGes);
}
