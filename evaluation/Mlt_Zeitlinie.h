// The work table of one evaluation: booking messages and the made-up shift
// and break rows of each day; removed again after the walk.
#pragma once

#include <cstdint>

#include "db/DbMel/DbMelSatz.h"

// Copies the object's "M_A" messages into the work table and writes the
// evaluation span into the object record. Returns 1 when at least one message
// row was written, 0 when none was, or the negative status of the message
// cursor's open or read that failed (logged; the rows written stay for the
// caller to remove).
int32_t Mlt_M_A_Meldung(const char* zeitstempel, NzaSatz& objekt, int32_t& lfn);

// The booking-message cursor a copy reads (opened for the object record),
// the function that its log records name, and the names of its open and read
// steps for the record of a cursor that cannot be opened or read.
struct MltMeldungsCursor {
    int32_t (*oeffnen)(const NzaSatz& objekt);
    int32_t (*lesen)(MelSatz& m);
    int32_t (*schliessen)();
    const char* funktion;
    const char* oeffnenName;
    const char* lesenName;
};

// The copy of Mlt_M_A_Meldung, from the messages that the cursor delivers.
int32_t Mlt_MeldungenKopieren(const char* zeitstempel, NzaSatz& objekt, int32_t& lfn,
                              const MltMeldungsCursor& cursor);

// The shift and break rows of every day from the day before the span's first
// day up to its last day. Returns 0, or the negative status of a read that
// failed (logged): the days after it have no rows.
int32_t Mlt_M_A_BDE(const char* zeitstempel, NzaSatz kopie, int32_t& lfn);

// The rows of one day and shift model (the copy carries the day's shift
// attributes). Returns 0 or the negative status of a failed read (logged).
int32_t BDE_Eckwerte(const char* zeitstempel, NzaSatz kopie, const char* tag, int32_t& lfn);

// The template of a shift or break row.
void Mlt_BDE_Satz(MltSatz& zeile, NzaSatz kopie, const char* schichttext, const char* zeitstempel);

// Deletes every work-table row of the evaluation. Returns 0, or the negative
// status of the cursor step that failed (logged); the failed deletes are not
// looked at, unless the session ended: its end status then (not logged; the
// run tells the end).
int32_t Mlt_M_A_Loeschen(const char* zeitstempel);
