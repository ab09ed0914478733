// Markers (Nrd563Mrk).
#pragma once

#include <cstdint>

#include "db/DbMel/DbMelSatz.h"

// r must carry all six key fields on entry; the same record then receives the row.
int32_t Mrk_PKeyReadk(MrkSatz& r);
int32_t Mrk_Kng_Open(const char* kng);
int32_t Mrk_Kng_Read(MrkSatz& r);
int32_t Mrk_Kng_Close();
int32_t Mrk_PKeyIns(const MrkSatz& r);
int32_t Mrk_PKeyUpd(const MrkSatz& r);
int32_t Mrk_PKeyDel(const MrkSatz& r);
// Deletes the "LZM" markers of work place apl whose marker day, compared as 'yyyymmdd' text, is
// tag or later.
int32_t Mrk_Del_AplLzm(const char* apl, const char* tag);
// `anzahl` is set only on status 0.
int32_t Mrk_Count(const char* kng, int32_t& anzahl);
