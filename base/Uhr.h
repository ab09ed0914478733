// The local clock.
//
// Every reading of the current local date and time in the program goes
// through Uhr_Jetzt, so that tests can fix the clock to a known instant.
#pragma once

#include <ctime>

// The current local date and time, broken down.
std::tm Uhr_Jetzt();

// Fixes the clock at t (seconds since the epoch) for tests; Uhr_Frei lets it
// run again.
void Uhr_Festlegen(std::time_t t);
void Uhr_Frei();
