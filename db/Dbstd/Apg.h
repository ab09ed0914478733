// Work place groups (Nrd530Apg).
#pragma once

#include <cstdint>

#include "db/Dbstd/DbstdSatz.h"

// Work place groups: read, update and delete by ApgApg, and a key-range cursor run as Open, Read,
// Close.
int32_t Apg_PKeyReadk(ApgSatz& r);
int32_t Apg_PKeyUpd(const ApgSatz& r);
int32_t Apg_PKeyDel(const ApgSatz& r);
int32_t Apg_VonBis_Open(const char* von, const char* bis);
int32_t Apg_VonBis_Read(ApgSatz& r);
int32_t Apg_VonBis_Close();
