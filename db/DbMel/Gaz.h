// Time management, Nrd322Gaz: the working-time values of a person for a
// day. Read only.
#pragma once

#include <cstdint>

#include "db/DbMel/DbMelSatz.h"

// The row of GazPnr and GazDtm ('yyyymmdd'); a missing row leaves the record
// unchanged.
int32_t Gaz_PKeyReadk(GazSatz& r);
