// Cost centres of work place groups (Nrd537Ksg).
#pragma once

#include <cstdint>

#include "db/Dbstd/DbstdSatz.h"

// The row of KsgApg whose valid-from day is KsgGvo ('yyyymmdd').
int32_t Ksg_PKeyReadk(KsgSatz& r);
// KsgApg and KsgKst of the group's row valid today; nothing else is touched.
int32_t Ksg_GueltigReadk(KsgSatz& r);
int32_t Ksg_PKeyUpd(const KsgSatz& r);
// Only KsgApg and KsgGvo are used.
int32_t Ksg_PKeyDel(const KsgSatz& r);

// The rows of the groups von <= KsgApg <= bis valid today, by valid-from date.
int32_t Ksg_VonBis_Open(const char* von, const char* bis);
int32_t Ksg_VonBis_Read(KsgSatz& r);
int32_t Ksg_VonBis_Close();
