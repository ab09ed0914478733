// The evaluation's work table (Nrd561Mlt).
#pragma once

#include <cstdint>

#include "db/DbMel/DbMelSatz.h"

int32_t Mlt_PKeyIns(const MltSatz& r);
int32_t Mlt_PKeyUpd(const MltSatz& r);
int32_t Mlt_PKeyDel(const MltSatz& r);
// The timestamp comes first and the program identifier second here, the
// other way round from the cursor opens. `max` is set only on status 0.
int32_t Mlt_MaxLfn(const char* dat, const char* erf, int32_t& max);

// The rows of one evaluation in time order (same second: by running number).
int32_t Mlt_ErfDat_Open(const char* erf, const char* dat);
int32_t Mlt_ErfDat_Read(MltSatz& r);
int32_t Mlt_ErfDat_Close();
// The same rows, newest message first.
int32_t Mlt_ErfDatRdBck_Open(const char* erf, const char* dat);
int32_t Mlt_ErfDatRdBck_Read(MltSatz& r);
int32_t Mlt_ErfDatRdBck_Close();
