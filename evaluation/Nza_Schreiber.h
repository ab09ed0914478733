// Writers of the presence-period, interruption and day records. Each returns
// 0, or the negative status of a lookup it needed that failed (logged;
// nothing written) or of a write that met another session's lock (logged):
// the walk ends there. Other failed writes are logged and give 0.
#pragma once

#include <cstdint>

#include "db/DbMel/DbMelSatz.h"
#include "evaluation/Lza_Zustand.h"

// At a go event, after the interval up to it has been booked: the record of
// the presence period from the state's come and go and its AnwSek.
int32_t Nza_ArbeitsGangSatz(LzaZustand& zustand, MltSatz zeile);

// At an interruption end: the interruption record from the UbgSek of the walk
// state (presence period open) or of the day state.
int32_t Nza_SA_C_Ins(LzaZustand& zustand, MltSatz zeile);

// The day record of `tag` ('yyyymmdd') from the day state's AnwSek, when
// anything was booked; `objekt` is the object record of the evaluation.
int32_t Nza_WriteDummy(const NzaSatz& objekt, const char* tag);
