// Order headers (Nrd501Apk).
#pragma once

#include <cstdint>

#include "db/Dbstd/DbstdSatz.h"

int32_t Apk_PKeyReadk(ApkSatz& r);
int32_t Apk_PKeyUpd(const ApkSatz& r);
int32_t Apk_PKeyIns(const ApkSatz& r);
int32_t Apk_PKeyDel(const char* apk);

// Two cursors over a key range, both bounds excluded: direction 1 ascending,
// 2 descending. Any other direction runs no statement and answers with the
// status still standing in the session's status area.
int32_t Apk_VonBis_Open(const char* von, const char* bis, int32_t richtung);
int32_t Apk_VonBis_Read(ApkSatz& r, int32_t richtung);
int32_t Apk_VonBis_Close(int32_t richtung);
