// Time management, Nrd327Tag: the span of a person on a day. Read only.
#pragma once

#include <cstdint>

#include "db/DbMel/DbMelSatz.h"

// The rows of a person whose day lies from day1 to day2 ('yyyymmdd', both
// included), by begin; the One cursor only those whose TagOne is 0.
int32_t Tag_PnrVonBis_Open(const char* pnr, const char* tag1, const char* tag2);
int32_t Tag_PnrVonBis_Read(TagSatz& r);
int32_t Tag_PnrVonBis_Close();
int32_t Tag_PnrVonBisOne_Open(const char* pnr, const char* tag1, const char* tag2);
int32_t Tag_PnrVonBisOne_Read(TagSatz& r);
int32_t Tag_PnrVonBisOne_Close();
// The row of TagPnr and TagTag.
int32_t Tag_PKeyReadk(TagSatz& r);
