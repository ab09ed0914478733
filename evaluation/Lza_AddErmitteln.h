// The incremental add mode: one new booking message is evaluated from the
// latest start message of its object on and added into the stored records,
// instead of a full evaluation of the object. No run mode calls it; it is the
// entry for a caller that hands over one new message.
#pragma once

#include <cstdint>

#include "db/DbMel/DbMelSatz.h"

// Evaluates the stretch from the newest "A01" or "A03" message of the new
// message's object at or before the new message (by KeyApl, KeyApk, KeyApp,
// KeyDat, KeyUhr, KeySek) up to the new message, and adds what it books to
// the stored presence-period, day and total records.
void Lza_M_A_AddErmitteln(MelSatz neu);

// Mlt_M_A_Meldung over the object's "M_A" messages of the window from the
// object record's begin to its end (date and time, both included).
int32_t Mlt_MAVon_Meldung(const char* zeitstempel, NzaSatz& objekt, int32_t& lfn);

// Adds the 18 durations of the stretch's object record into the stored
// kind-5 total of the object and moves the total's end to the stretch's;
// without a stored total the record is inserted as the total.
void Add_LaufZt_Apl(NzaSatz objekt);

// The same for the kind-8 total of the order operation.
void Add_LaufZt_Ges(NzaSatz objekt);
