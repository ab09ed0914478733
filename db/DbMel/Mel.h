// Booking messages (Nrd560Mel): single rows, sums, cursors and key lists.
#pragma once

#include <cstdint>

#include "db/DbMel/DbMelSatz.h"

int32_t Mel_PKeyIns(const MelSatz& r);
int32_t Mel_PKeyUpd(const MelSatz& r);
int32_t Mel_PKeyDel(int32_t keyBnr, int32_t keyLfn);
int32_t Mel_PKeyReadk(MelSatz& r);
void Mel_FetchCopy(MelSatz& r, int32_t status);
int32_t Mel_ApkAppSumme(NzaSatz& r);
int32_t Mel_AplApkAppSumme(NzaSatz& r);

// Cursors by key, object and time window. Each Read fills the record through
// Mel_FetchCopy. Windows given as 'yyyymmddHHMMSS' texts (von, bis) or as
// date and time texts (d1, t1, d2, t2).
int32_t Mel_Bnr_Open(int32_t bnr);
int32_t Mel_Bnr_Read(MelSatz& r);
int32_t Mel_Bnr_Close();
int32_t Mel_M_Open(const char* apl);
int32_t Mel_M_Read(MelSatz& r);
int32_t Mel_M_Close();
int32_t Mel_MVonBis_Open(const char* apl, const char* von, const char* bis);
int32_t Mel_MVonBis_Read(MelSatz& r);
int32_t Mel_MVonBis_Close();
int32_t Mel_MA_Open(const char* apl, const char* apk, const char* app);
int32_t Mel_MA_Read(MelSatz& r);
int32_t Mel_MA_Close();
int32_t Mel_MAVonBis_Open(const char* apl, const char* apk, const char* app, const char* von,
                          const char* bis);
int32_t Mel_MAVonBis_Read(MelSatz& r);
int32_t Mel_MAVonBis_Close();
int32_t Mel_MPA_Open(const char* apl, const char* apk, const char* app, const char* pnr);
int32_t Mel_MPA_Read(MelSatz& r);
int32_t Mel_MPA_Close();
int32_t Mel_MPAVonBis_Open(const char* apl, const char* apk, const char* app, const char* pnr,
                           const char* d1, const char* t1, const char* d2, const char* t2);
int32_t Mel_MPAVonBis_Read(MelSatz& r);
int32_t Mel_MPAVonBis_Close();
int32_t Mel_MPAVonBis2_Open(const char* apl, const char* apk, const char* app, const char* pnr,
                            const char* d1, const char* t1, const char* d2, const char* t2);
int32_t Mel_MPAVonBis2_Read(MelSatz& r);
int32_t Mel_MPAVonBis2_Close();
int32_t Mel_PVonBis_Open(const char* pnr, const char* d1, const char* t1, const char* d2,
                         const char* t2);
int32_t Mel_PVonBis_Read(MelSatz& r);
int32_t Mel_PVonBis_Close();
int32_t Mel_RdBck_Open(const char* apl, const char* apk, const char* app, const char* d,
                       const char* t);
int32_t Mel_RdBck_Read(MelSatz& r);
int32_t Mel_RdBck_Close();
int32_t Mel_RdFwd_Open(const char* apl, const char* apk, const char* app, const char* d,
                       const char* t);
int32_t Mel_RdFwd_Read(MelSatz& r);
int32_t Mel_RdFwd_Close();
int32_t Mel_Ksb_Open(const char* ksb);
int32_t Mel_Ksb_Read(MelSatz& r);
int32_t Mel_Ksb_Close();
int32_t Mel_AplVonBis_Open(const char* apl, const char* d1, const char* t1, const char* d2,
                           const char* t2);
int32_t Mel_AplVonBis_Read(MelSatz& r);
int32_t Mel_AplVonBis_Close();
int32_t Mel_AplVonRdBck_Open(const char* apl, const char* d);
int32_t Mel_AplVonRdBck_Read(MelSatz& r);
int32_t Mel_AplVonRdBck_Close();
int32_t Mel_AecVonBis_Open(const char* d1, const char* d2, const char* aec);
int32_t Mel_AecVonBis_Read(MelSatz& r);
int32_t Mel_AecVonBis_Close();

// Cursors from a position: date d ('yyyymmdd'), time t ('HHMMSS') and KeySek
// s. RdFwd: every message of the object at or after the position, oldest
// first. PrfRdBck: the object's messages of its function codes ("M03"; "A01"
// or "A03"; "P05") at or before the position, newest first. A message exactly
// at the position is on both sides. Each Read fills the record through
// Mel_FetchCopy.
int32_t Mel_RdFwd_M_Open(const char* apl, const char* d, const char* t, const char* s);
int32_t Mel_RdFwd_M_Read(MelSatz& r);
int32_t Mel_RdFwd_M_Close();
int32_t Mel_PrfRdBck_M_Open(const char* apl, const char* d, const char* t, const char* s);
int32_t Mel_PrfRdBck_M_Read(MelSatz& r);
int32_t Mel_PrfRdBck_M_Close();
int32_t Mel_RdFwd_MA_Open(const char* apl, const char* apk, const char* app, const char* d,
                          const char* t, const char* s);
int32_t Mel_RdFwd_MA_Read(MelSatz& r);
int32_t Mel_RdFwd_MA_Close();
int32_t Mel_PrfRdBck_MA_Open(const char* apl, const char* apk, const char* app, const char* d,
                             const char* t, const char* s);
int32_t Mel_PrfRdBck_MA_Read(MelSatz& r);
int32_t Mel_PrfRdBck_MA_Close();
int32_t Mel_RdFwd_MPA_Open(const char* apl, const char* apk, const char* app, const char* pnr,
                           const char* d, const char* t, const char* s);
int32_t Mel_RdFwd_MPA_Read(MelSatz& r);
int32_t Mel_RdFwd_MPA_Close();
int32_t Mel_PrfRdBck_MPA_Open(const char* apl, const char* apk, const char* app, const char* pnr,
                              const char* d, const char* t, const char* s);
int32_t Mel_PrfRdBck_MPA_Read(MelSatz& r);
int32_t Mel_PrfRdBck_MPA_Close();

// Key lists: the distinct keys of the messages dated on or after day d, in
// no set order. A Read fills the caller's texts only on status 0.
int32_t Mel_AplLst_Open(const char* d);
int32_t Mel_AplLst_Read(char (&apl)[11]);
int32_t Mel_AplLst_Close();
int32_t Mel_ApkAppLst_MA_Open(const char* apl, const char* d);
int32_t Mel_ApkAppLst_MA_Read(char (&apk)[13], char (&app)[6]);
int32_t Mel_ApkAppLst_MA_Close();
int32_t Mel_AppLst_MA_Open(const char* apk, const char* d);
int32_t Mel_AppLst_MA_Read(char (&app)[6]);
int32_t Mel_AppLst_MA_Close();
int32_t Mel_AplLst_MA_Open(const char* apk, const char* app, const char* d);
int32_t Mel_AplLst_MA_Read(char (&apl)[11]);
int32_t Mel_AplLst_MA_Close();
int32_t Mel_AplPnrLst_MPA_Open(const char* apk, const char* app, const char* d);
int32_t Mel_AplPnrLst_MPA_Read(char (&apl)[11], char (&pnr)[9]);
int32_t Mel_AplPnrLst_MPA_Close();
int32_t Mel_ApkAppPnrLst_MPA_Open(const char* apl, const char* d);
int32_t Mel_ApkAppPnrLst_MPA_Read(char (&apk)[13], char (&app)[6], char (&pnr)[9]);
int32_t Mel_ApkAppPnrLst_MPA_Close();
int32_t Mel_AplApkAppLst_MPA_Open(const char* pnr, const char* d);
int32_t Mel_AplApkAppLst_MPA_Read(char (&apl)[11], char (&apk)[13], char (&app)[6]);
int32_t Mel_AplApkAppLst_MPA_Close();
