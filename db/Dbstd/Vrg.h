// Values per area and field (Nrd555Vrg).
#pragma once

#include <cstdint>

#include "db/Dbstd/DbstdSatz.h"

// VrgWrt of the row of VrgBer and VrgFld; set only on status 0.
int32_t Vrg_WrtReadk(VrgSatz& r);
