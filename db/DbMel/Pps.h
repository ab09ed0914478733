// Table Nrd580Pps: rows that carry the attributes of a booking message.
#pragma once

#include <cstdint>

#include "db/DbMel/DbMelSatz.h"

int32_t Pps_PKeyIns(const PpsSatz& r);
