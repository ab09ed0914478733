// The evaluation's failure report: one FMSG record of the message log with
// the reporting function, the failed operation and its status. Once the
// database session is lost, only the first failure is reported.
#pragma once

#include <cstdint>

void Lza_Melden(const char* funktion, const char* text, int32_t code);

// A read of an evaluation that failed (a negative status): logged as a
// cursor step is (the step's name, kCursorOpen or kCursorRead) or as a single
// read is (the routine, the read's name). Returns the status, which ends the
// evaluation: nothing is built from what the read should have delivered.
int32_t Lza_LeseFehler(const char* funktion, const char* text, int32_t code);

// The texts of a cursor that a mode or an evaluation depends on when it
// cannot be opened, or when a read fails before the cursor's end (the
// function is the failing step, "Mel_MA_Open" say): everything behind the
// cursor is lost for the run, so it must not go unseen.
inline constexpr const char* kCursorOpen = "Fehler: Cursor Open";
inline constexpr const char* kCursorRead = "Fehler: Cursor Read";
