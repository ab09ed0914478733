// Evaluation records (Nrd590Nza): single rows, groups and cursors.
#pragma once

#include <cstdint>

#include "db/DbMel/DbMelSatz.h"

int32_t Nza_PKeyIns(const NzaSatz& r);
int32_t Nza_PKeyReadk(NzaSatz& r);
int32_t Nza_ReadSA_EH(NzaSatz& r);
void Nza_FetchCopy(NzaSatz& r, int32_t status);
int32_t Nza_PKeyUpd(const NzaSatz& r);
// The same for the row of r's key whose begin is altDat, altUhr: the row
// takes r's begin with the rest, in the one statement, so that it moves
// whole or not at all.
int32_t Nza_PKeyUpd(const NzaSatz& r, const char* altDat, const char* altUhr);
int32_t Nza_PKeyDel(const NzaSatz& r);
int32_t Nza_SA_Del(const NzaSatz& r);
int32_t Nza_Del_SA12(const char* apl, const char* vonDatum, const char* bisDatum);

// Cursors: Open takes the fields its condition names, Read fills the record
// through Nza_FetchCopy, Close ends it.
int32_t Nza_SA_AplApkAppPnr_Open(const NzaSatz& r);
int32_t Nza_SA_AplApkAppPnr_Read(NzaSatz& r);
int32_t Nza_SA_AplApkAppPnr_Close();
int32_t Nza_SA_VonBis_Open(const NzaSatz& r);
int32_t Nza_SA_VonBis_Read(NzaSatz& r);
int32_t Nza_SA_VonBis_Close();
int32_t Nza_SA_VonBis2_Open(const NzaSatz& r);
int32_t Nza_SA_VonBis2_Read(NzaSatz& r);
int32_t Nza_SA_VonBis2_Close();
int32_t Nza_SA_AplApkApp_Open(const NzaSatz& r);
int32_t Nza_SA_AplApkApp_Read(NzaSatz& r);
int32_t Nza_SA_AplApkApp_Close();
int32_t Nza_SA_PnrTag_Open(const NzaSatz& r);
int32_t Nza_SA_PnrTag_Read(NzaSatz& r);
int32_t Nza_SA_PnrTag_Close();
int32_t Nza_SA_ApkApp_Open(const NzaSatz& r);
int32_t Nza_SA_ApkApp_Read(NzaSatz& r);
int32_t Nza_SA_ApkApp_Close();
// The distinct work places of order apk, operation app with records of kind
// 4 or 5 (and 3 when unterbrechungen) whose NzaErf is erf, one per read (into
// apl, on status 0 only).
int32_t Nza_AplLst_Open(const char* apk, const char* app, const char* erf, bool unterbrechungen);
int32_t Nza_AplLst_Read(char (&apl)[11]);
int32_t Nza_AplLst_Close();
int32_t Nza_SA1_PnrVonBis_Open(const char* pnr, const char* vonDat, const char* vonUhr,
                               const char* bisDat, const char* bisUhr);
int32_t Nza_SA1_PnrVonBis_Read(NzaSatz& r);
int32_t Nza_SA1_PnrVonBis_Close();
int32_t Nza_SA2_VonBis_Open(const NzaSatz& r);
int32_t Nza_SA2_VonBis_Read(NzaSatz& r);
int32_t Nza_SA2_VonBis_Close();
