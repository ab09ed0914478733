// Error rows (Nrd554Err).
#pragma once

#include <cstdint>

#include "db/DbMel/DbMelSatz.h"

int32_t Err_PKeyIns(const ErrSatz& r);
// Deletes the "BDE" "NZM" errors of person pnr whose error date, as 'yyyymmdd', equals tag.
int32_t Err_NZMDel(const char* pnr, const char* tag);
int32_t Err_PKeyDel(const char* pnr, const char* tag);
// Deletes the "LZA" errors of order apk and operation app in every work place.
int32_t Err_LZADel(const char* apk, const char* app);
int32_t Err_NZADel(const char* apk, const char* app);
// Deletes the "M__" errors of work place apl from dat and uhr on; the two variants below use "M_A"
// and "MPA".
int32_t Err_PRFDelM(const char* apl, const char* dat, const char* uhr);
int32_t Err_PRFDelMA(const char* apl, const char* apk, const char* app, const char* dat,
                     const char* uhr);
int32_t Err_PRFDelMPA(const char* apl, const char* apk, const char* app, const char* pnr,
                      const char* dat, const char* uhr);
// `anzahl` is set only on status 0.
int32_t Err_Count(const char* fun, int32_t& anzahl);
