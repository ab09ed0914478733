// Order operations (Nrd504App).
#pragma once

#include <cstdint>

#include "db/Dbstd/DbstdSatz.h"

int32_t App_PKeyReadk(AppSatz& r);
void App_FetchCopy(AppSatz& r, int32_t status);
int32_t App_PKeyIns(const AppSatz& r);
int32_t App_PKeyUpd(const AppSatz& r);
int32_t App_PKeyDel(const AppSatz& r);
// `anzahl` is set only on status 0.
int32_t App_Count(const char* zf2, int32_t& anzahl);

// The operations of the inclusive (order, operation) range whose status
// differs from `sts`, in (order, operation) order.
int32_t App_VonBisSts_Open(const char* apkVon, const char* appVon, const char* apkBis,
                           const char* appBis, int32_t sts);
int32_t App_VonBisSts_Read(AppSatz& r);
int32_t App_VonBisSts_Close();

// Two cursors: direction 1 the pairs strictly between the bounds, 2 the
// orders strictly between the bounding orders (operations descending).
int32_t App_VonBis_Open(const char* apkVon, const char* appVon, const char* apkBis,
                        const char* appBis, int32_t richtung);
int32_t App_VonBis_Read(AppSatz& r, int32_t richtung);
int32_t App_VonBis_Close(int32_t richtung);

int32_t App_Zf2_Open(const char* zf2);
int32_t App_Zf2_Read(AppSatz& r);
int32_t App_Zf2_Close();
