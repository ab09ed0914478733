// The base calendar (NdSystem.Nrd133Bak) by week: calendar days with the
// year their calendar week belongs to. Read only.
#pragma once

#include <cstdint>

#include "db/DbMel/DbMelSatz.h"

// The calendar days from day1 to day2 ('yyyymmdd', both included), in date
// order.
int32_t Bak_VonBis_Open(const char* tag1, const char* tag2);
int32_t Bak_VonBis_Read(BakWchSatz& r);
int32_t Bak_VonBis_Close();
// The calendar row of BakDtm.
int32_t Bak_PKeyReadk(BakWchSatz& r);
