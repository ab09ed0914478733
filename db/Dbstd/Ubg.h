// Ubg rows (Nrd521Ubg).
#pragma once

#include <cstdint>

#include "db/Dbstd/DbstdSatz.h"

// Key read, update and delete of Ubg rows, plus a cursor (open, read, close) over keys strictly
// between von and bis.
int32_t Ubg_PKeyReadk(UbgSatz& r);
int32_t Ubg_PKeyUpd(const UbgSatz& r);
int32_t Ubg_PKeyDel(const UbgSatz& r);
int32_t Ubg_VonBis_Open(const char* von, const char* bis);
int32_t Ubg_VonBis_Read(UbgSatz& r);
int32_t Ubg_VonBis_Close();
