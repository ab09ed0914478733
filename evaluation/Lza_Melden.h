// The evaluation's failure report: one FMSG record of the message log with
// the reporting function, the failed operation and its status.
#pragma once

#include <cstdint>

void Lza_Melden(const char* funktion, const char* text, int32_t code);
