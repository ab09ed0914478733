// The run of the running-time evaluation.
#pragma once

#include <cstdint>

#include "db/DbMel/DbMelSatz.h"
#include "db/Dbstd/DbstdSatz.h"

// The body of the program: argc counts the program's own name. Its result is
// the process's exit code, which is 0 whatever happened: the run reports only
// through the message log.
int32_t Lza_Ermitteln(int argc, const char* const* argv);

// The run after the log is open and the session connected: the argument
// check, the switches and the mode; a session that ended before the mode was
// done and that no record has told of is logged at the end (Lza_EndeMelden).
// Its result is Lza_Ermitteln's, 0.
int32_t Lza_Verarbeiten(int argc, const char* const* argv);

// Loads the evaluation-kind switches from the parameter rows valid today. A
// kind without such a row, or whose row cannot be read, is switched off.
// Returns 0, or the negative status of a failed read of kind 5, the one
// switch the evaluation consults (logged): the run then evaluates nothing.
int32_t Nzm_ArtenLesen();

// Range mode: every order operation of the command line's range.
void Lza_BereichErmitteln();
// One order operation: its "BDE"/"LZA" error rows deleted, then one
// evaluation per work place with booking messages for it, and one per work
// place without such messages that still holds the program's records of
// kind 3 (only while kind 5 is switched on, since only then does an
// evaluation delete them), 4 or 5 of the operation; with neither, a total of
// the operation that a failed run left is rebuilt. Returns the negative
// status of the error-row delete or of a work-place list that failed, else
// the status with which the session's work ended, else 0.
int32_t Lza_AfoErmitteln(AppSatz app);

// Marker mode: every "LZA" marker; after its object, the operation's work
// places without booking messages that still hold records are cleared.
void Lza_MerkerErmitteln();
// Deletes the object's marker of person "00000000" and number 0.
void Get_MerkLoeschen(MelSatz job);

// The parameter row of kind 3, read at the start of a mode and written back
// at its end.
void Nzm_ParameterLesen(NzpSatz& parameter);
void Nzm_ParameterSchreiben(NzpSatz parameter);

// Writes one error row for the job's order operation (no mode calls it).
void Fehler_AuftragAfo(MelSatz job);
