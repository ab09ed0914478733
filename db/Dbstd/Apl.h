// Work place groups (Nrd530Apg), work places (Nrd531Apl) and Ubg rows
// (Nrd521Ubg).
#pragma once

#include <cstdint>

#include "db/Dbstd/DbstdSatz.h"

int32_t Apg_PKeyReadk(ApgSatz& r);
int32_t Apg_PKeyUpd(ApgSatz& r);
int32_t Apg_PKeyDel(ApgSatz& r);
int32_t Apg_VonBis_Open(const char* von, const char* bis);
int32_t Apg_VonBis_Read(ApgSatz& r);
int32_t Apg_VonBis_Close();

int32_t Apl_PKeyReadk(AplSatz& r);
int32_t Apl_PKeyUpd(AplSatz& r);
int32_t Apl_PKeyDel(AplSatz& r);
int32_t Apl_VonBis_Open(const char* von, const char* bis);
int32_t Apl_VonBis_Read(AplSatz& r);
int32_t Apl_VonBis_Close();
int32_t Apl_Apg_Open(const char* apg);
int32_t Apl_Apg_Read(AplSatz& r);
int32_t Apl_Apg_Close();

int32_t Ubg_PKeyReadk(UbgSatz& r);
int32_t Ubg_PKeyUpd(UbgSatz& r);
int32_t Ubg_PKeyDel(UbgSatz& r);
int32_t Ubg_VonBis_Open(const char* von, const char* bis);
int32_t Ubg_VonBis_Read(UbgSatz& r);
int32_t Ubg_VonBis_Close();
