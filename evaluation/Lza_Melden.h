// The evaluation's failure report: one FMSG record of the message log with
// the reporting function, the failed operation and its status. Once the
// database session is at its end (lost, or shut out of its database), only
// the first failure is reported.
#pragma once

#include <cstdint>

void Lza_Melden(const char* funktion, const char* text, int32_t code);

// The end of the session, when no record has told it yet: logged under the
// function's name with the statement that met the end and its status. The
// step that met it may be one whose failure nothing else logs (the release
// of an order operation's turn, the read of a marker, the work table's
// deletes), and every step after it is skipped: without this record a run
// that could not finish would leave none.
void Lza_EndeMelden(const char* funktion);

// A read of an evaluation that failed (a negative status): logged as a
// cursor step is (the step's name, kCursorOpen or kCursorRead) or as a single
// read is (the routine, the read's name). Returns the status, which ends the
// evaluation: nothing is built from what the read should have delivered.
int32_t Lza_LeseFehler(const char* funktion, const char* text, int32_t code);

// A failure that the evaluation passes over (a write, the read of the order
// header): logged, and the evaluation goes on without what failed. A lock
// that another session held past the bound (-54) is the exception: it covers
// the object's rows, and every further statement would wait as long in vain,
// so the evaluation ends there. Returns 0, or the status that ends the
// evaluation.
int32_t Lza_Uebergehen(const char* funktion, const char* text, int32_t code);

// The texts of a cursor that a mode or an evaluation depends on when it
// cannot be opened, or when a read fails before the cursor's end (the
// function is the failing step, "Mel_MA_Open" say): everything behind the
// cursor is lost for the run, so it must not go unseen.
inline constexpr const char* kCursorOpen = "Fehler: Cursor Open";
inline constexpr const char* kCursorRead = "Fehler: Cursor Read";
