// The base calendar (NdSystem.Nrd133Bak): day arithmetic.
#pragma once

#include <cstdint>

#include "db/Dbstd/DbstdSatz.h"

// The calendar day BakTage days after BakDtm (n may be negative).
int32_t Bak_DatumPlusReadk(BakSatz& r);
// The number of calendar days after BakDtm up to and including BakDtmBis.
int32_t Bak_Count(BakSatz& r);
