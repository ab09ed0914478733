// Table Nrd565Map: one row per object type, work place, order, operation and
// person, with a number, sixteen status flags, a date and a time.
#pragma once

#include <cstdint>

#include "db/DbMel/DbMelSatz.h"

int32_t Map_PKeyIns(const MapSatz& r);
int32_t Map_PKeyUpd(const MapSatz& r);
int32_t Map_PKeyDel(const MapSatz& r);
int32_t Map_PKeyReadk(MapSatz& r);
// Status 0: the fetched row into the record (MapDat untouched); any other
// status: MapBnr 0, every other field as it was.
void Map_FetchCopy(MapSatz& r, int32_t status);

// Cursors; each Read fills the record through Map_FetchCopy.
int32_t Map_ObjApl_Open(const char* obj, const char* apl);
int32_t Map_ObjApl_Read(MapSatz& r);
int32_t Map_ObjApl_Close();
int32_t Map_MPA_Open(const char* apl, const char* apk, const char* app);
int32_t Map_MPA_Read(MapSatz& r);
int32_t Map_MPA_Close();
int32_t Map_MA_Open(const char* apl);
int32_t Map_MA_Read(MapSatz& r);
int32_t Map_MA_Close();
int32_t Map_MPA_Pnr_Open(const char* pnr);
int32_t Map_MPA_Pnr_Read(MapSatz& r);
int32_t Map_MPA_Pnr_Close();
int32_t Map_Apl_Open(const char* apl);
int32_t Map_Apl_Read(MapSatz& r);
int32_t Map_Apl_Close();
