// Work places (Nrd531Apl).
#pragma once

#include <cstdint>

#include "db/Dbstd/DbstdSatz.h"

// Declares the work-place key read, update and delete, plus cursors over a key range and over one
// group's places.
int32_t Apl_PKeyReadk(AplSatz& r);
int32_t Apl_PKeyUpd(const AplSatz& r);
int32_t Apl_PKeyDel(const AplSatz& r);
// Both bounds are excluded, and rows come in ascending key order.
int32_t Apl_VonBis_Open(const char* von, const char* bis);
int32_t Apl_VonBis_Read(AplSatz& r);
int32_t Apl_VonBis_Close();
int32_t Apl_Apg_Open(const char* apg);
int32_t Apl_Apg_Read(AplSatz& r);
int32_t Apl_Apg_Close();
