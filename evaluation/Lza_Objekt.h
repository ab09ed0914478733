// The evaluation of one work place, order and operation, the deletion of
// earlier results and the two totals.
#pragma once

#include <cstdint>

#include "db/DbMel/DbMelSatz.h"

// Evaluates the object of the job record (KeyApl, KeyApk, KeyApp, KeyTnr).
void Lza_M_A_Ermitteln(MelSatz job);

// Deletes the object's records of earlier runs: kind 3 (when kind 5 is
// switched on), 4 and 5 of the object, kind 8 of the order operation.
// Returns 0, or the negative status of a cursor step that failed or of a
// delete that met another session's lock (logged): the rows after it are not
// deleted, and the evaluation ends.
int32_t Nza_M_A_Loeschen(MelSatz job);

// The kind-5 total of the object from a copy of its object record. Returns
// 0, or the negative status of a cursor step that failed (logged; no total)
// or of an insert that met another session's lock (logged).
int32_t Nza_M_A_LaufzeitApl(NzaSatz objekt);
// Zeroes the record's numbers and sums the object's kind-4 records into it.
// Returns 0 or the negative status of the cursor step that failed (logged).
int32_t Nza_LaufzeitAplSumme(NzaSatz& summe);

// The kind-8 total of the order operation, when it exists in Nrd504App.
void Nza_M_A_LaufzeitGesamt(MelSatz job);
// The same after an evaluation that found no booking message: the total is
// written only when a work place of the operation still has a kind-5 total;
// without one the operation has none, and nothing is logged.
void Nza_M_A_LaufzeitGesamtOhneMeldung(MelSatz job);
// Zeroes the record's numbers and sums the operation's kind-5 records into
// it; its span runs from the earliest begin of them to the latest end.
// Returns the number of records summed, or the negative status of the cursor
// step that failed (logged).
int32_t Nza_LaufzeitGesamtSumme(NzaSatz& summe);
// The kind-8 total of the job's order operation where no work place of it
// was evaluated, none having booking messages or records of earlier runs. A
// total written by this program is then the leftover of a run that failed
// after it deleted the last work place's records: it is deleted and rebuilt
// from the kind-5 totals present, as an evaluation without messages does.
// Without such a total nothing more is read.
void Nza_M_A_LaufzeitGesamtErneuern(MelSatz job);
