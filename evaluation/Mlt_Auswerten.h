// The walk along the time line of one evaluation, the handler of each
// message kind, and the booking of an interval.
#pragma once

#include "db/DbMel/DbMelSatz.h"
#include "evaluation/Lza_Zustand.h"

// Walks the work-table rows of the evaluation `zeitstempel` and writes the
// presence-period, interruption and day records; leaves the object's totals
// in the 18 booked duration columns of `objekt` and changes nothing else of it.
// Returns 0, or the negative status of the read that ended the walk early
// (logged): the work-table cursor's, or one a record needed; the totals are
// then not set.
int32_t Mlt_M_A_Auswerten(const char* zeitstempel, NzaSatz& objekt);

// Books the interval from Von to Bis into the accumulators that the flags
// select: of the state itself while a presence period is open, else of the
// day state.
void Mlt_ZeitBuchen(LzaZustand& zustand);

// The handlers return 0, or the negative status of a record's failed read.
int32_t Mlt_KM(LzaZustand& zustand, MltSatz zeile);
int32_t Mlt_GH(LzaZustand& zustand, MltSatz zeile);
int32_t Mlt_RB(LzaZustand& zustand, MltSatz zeile);
int32_t Mlt_RE(LzaZustand& zustand, MltSatz zeile);
int32_t Mlt_AB(LzaZustand& zustand, MltSatz zeile);
int32_t Mlt_AE(LzaZustand& zustand, MltSatz zeile);  // AE and AT
int32_t Mlt_BP(LzaZustand& zustand, MltSatz zeile);
int32_t Mlt_EP(LzaZustand& zustand, MltSatz zeile);
int32_t Mlt_AU(LzaZustand& zustand, MltSatz zeile);
int32_t Mlt_AW(LzaZustand& zustand, MltSatz zeile);
