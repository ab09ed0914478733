// Personnel (Nrd510Prv).
#pragma once

#include <cstdint>

#include "db/Dbstd/DbstdSatz.h"

int32_t Prv_PKeyReadk(PrvSatz& r);
// The person whose PrvAwn is the record's, valid today.
int32_t Prv_AwnReadk(PrvSatz& r);
// May fill the record's PrvFbe (an empty one) with the default of Nrd559Fbe.
int32_t Prv_PKeyIns(PrvSatz& r);
int32_t Prv_PKeyUpd(const PrvSatz& r);
// Only PrvPnr is used.
int32_t Prv_PKeyDel(const PrvSatz& r);
// Deletes every person.
int32_t Prv_Delete();

// The persons von <= PrvPnr <= bis whose validity has begun, by PrvPnr.
int32_t Prv_VonBis_Open(const char* von, const char* bis);
int32_t Prv_VonBis_Read(PrvSatz& r);
int32_t Prv_VonBis_Close();

// The persons of a badge number valid today, by PrvPnr.
int32_t Prv_Awn_Open(const char* awn);
int32_t Prv_Awn_Read(PrvSatz& r);
int32_t Prv_Awn_Close();
