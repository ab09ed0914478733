// The 18 duration columns of an evaluation record that the walk books (of its
// 20: NzaRf2 and NzaRf3 stay 0), in the order of the walk's accumulators
// (AnwSek, SumSek), and the program identifier that every row the evaluation
// writes carries.
#pragma once

#include "db/DbMel/DbMelSatz.h"
#include "evaluation/Lza_Zustand.h"

inline constexpr const char* kProgramm = "Quivar";

inline constexpr double NzaSatz::*kNzaDauer[Anw::Anzahl] = {
    &NzaSatz::NzaNza, &NzaSatz::NzaBzA, &NzaSatz::NzaUza, &NzaSatz::NzaAbz, &NzaSatz::NzaPza,
    &NzaSatz::NzaNzr, &NzaSatz::NzaBzr, &NzaSatz::NzaUzr, &NzaSatz::NzaRbz, &NzaSatz::NzaPzr,
    &NzaSatz::NzaIst, &NzaSatz::NzaSol, &NzaSatz::NzaPau, &NzaSatz::NzaNzu, &NzaSatz::NzaBzu,
    &NzaSatz::NzaUbz, &NzaSatz::NzaPzu, &NzaSatz::NzaRf1,
};
