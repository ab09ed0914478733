// Time management, Nrd323Gps: the break rules of a person for a day. Read
// only.
#pragma once

#include <cstdint>

#include "db/DbMel/DbMelSatz.h"

// The row of GpsPnr, GpsDtm ('yyyymmdd') and GpsLfd; a missing row leaves the
// record unchanged.
int32_t Gps_PKeyReadk(GpsSatz& r);
