// Time management, Nrd328Bup: a person's bookings within a span. Read only.
#pragma once

#include <cstdint>

#include "db/DbMel/DbMelSatz.h"

// The bookings of TagPnr that lie wholly inside the span of the record, from
// TagVon/TagUhr to TagBis/TagEnd, both bounds included.
int32_t Bup_PnrVonBis_Open(const TagSatz& tag);
int32_t Bup_PnrVonBis_Read(BupSatz& r);
int32_t Bup_PnrVonBis_Close();
