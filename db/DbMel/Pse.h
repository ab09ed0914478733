// Time management, Nrd143Pse: the break rules of a number. Read only.
#pragma once

#include <cstdint>

#include "db/DbMel/DbMelSatz.h"

// The rows of one number, by PseLfd.
int32_t Pse_Num_Open(const char* num);
int32_t Pse_Num_Read(PseSatz& r);
int32_t Pse_Num_Close();
