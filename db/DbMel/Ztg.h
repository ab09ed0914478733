// Time management, Nrd329Ztg with Nrd140Azv and the base calendar: the
// working-time rules of a person for a day. Read only.
#pragma once

#include <cstdint>

#include "db/DbMel/DbMelSatz.h"

// The person's Nrd329Ztg row of the day ('yyyymmdd') with every Nrd140Azv
// row of its number valid on or before the day, the latest first, and the
// calendar row of the day. Each Read with status 0 sets ZtgWt1..3 to 0 and
// ZtgTxt to twenty asterisks.
int32_t Ztg_PnrTag_Open(const char* pnr, const char* tag);
int32_t Ztg_PnrTag_Read(ZtgSatz& r);
int32_t Ztg_PnrTag_Close();
