// Booking-message key lists: the distinct work places, orders, operations
// and persons of the messages of given object types dated on or after day d
// (to_char(KeyDat, 'yyyymmdd') >= d).
//
// Callers rely on no order, but every list is sorted by its grouped columns
// (NULL last) so that both backends deliver the same rows in the same order.
// Mel_AplLst fetches without NULL indicator: a NULL work place fails its read
// with -1405; Mel_AplLst_MA, the work places that range mode evaluates,
// leaves a NULL work place out. A read fills the caller's texts only on
// status 0.
#include "db/DbMel/Mel.h"

#include "db/DbLesen.h"
#include "db/DbMel/DbMelPuffer.h"

namespace {

auto& P = DbMel;

#define MEL_TAG_AB "to_char(KeyDat, 'yyyymmdd') >= ?"

const sql::Anweisung kAplLst{
    "Mel_AplLst",
    "SELECT KeyApl FROM Nrd560Mel WHERE (ObjTyp = ? OR ObjTyp = ?) AND " MEL_TAG_AB
    " GROUP BY KeyApl ORDER BY KeyApl NULLS LAST",
    sql::Indikator::Ohne};

const sql::Anweisung kApkAppLst_MA{
    "Mel_ApkAppLst_MA",
    "SELECT KeyApk, KeyApp FROM Nrd560Mel WHERE ObjTyp = ? AND KeyApl = ? AND " MEL_TAG_AB
    " GROUP BY KeyApk, KeyApp ORDER BY KeyApk NULLS LAST, KeyApp NULLS LAST"};

const sql::Anweisung kAppLst_MA{
    "Mel_AppLst_MA",
    "SELECT KeyApp FROM Nrd560Mel WHERE ObjTyp = ? AND KeyApk = ? AND " MEL_TAG_AB
    " GROUP BY KeyApp ORDER BY KeyApp NULLS LAST"};

// A message without a work place names no object: the list passes it over.
const sql::Anweisung kAplLst_MA{
    "Mel_AplLst_MA",
    "SELECT KeyApl FROM Nrd560Mel WHERE ObjTyp = ? AND KeyApk = ? AND KeyApp = ? AND "
    "KeyApl IS NOT NULL AND " MEL_TAG_AB " GROUP BY KeyApl ORDER BY KeyApl"};

const sql::Anweisung kAplPnrLst_MPA{
    "Mel_AplPnrLst_MPA",
    "SELECT KeyApl, KeyPnr FROM Nrd560Mel WHERE ObjTyp = ? AND KeyApk = ? AND KeyApp = ? AND "
    MEL_TAG_AB " GROUP BY KeyApl, KeyPnr ORDER BY KeyApl NULLS LAST, KeyPnr NULLS LAST"};

const sql::Anweisung kApkAppPnrLst_MPA{
    "Mel_ApkAppPnrLst_MPA",
    "SELECT KeyApk, KeyApp, KeyPnr FROM Nrd560Mel WHERE ObjTyp = ? AND KeyApl = ? AND " MEL_TAG_AB
    " GROUP BY KeyApk, KeyApp, KeyPnr "
    "ORDER BY KeyApk NULLS LAST, KeyApp NULLS LAST, KeyPnr NULLS LAST"};

const sql::Anweisung kAplApkAppLst_MPA{
    "Mel_AplApkAppLst_MPA",
    "SELECT KeyApl, KeyApk, KeyApp FROM Nrd560Mel WHERE ObjTyp = ? AND KeyPnr = ? AND " MEL_TAG_AB
    " GROUP BY KeyApl, KeyApk, KeyApp "
    "ORDER BY KeyApl NULLS LAST, KeyApk NULLS LAST, KeyApp NULLS LAST"};

sql::Cursor g_AplLst, g_ApkAppLst_MA, g_AppLst_MA, g_AplLst_MA, g_AplPnrLst_MPA,
    g_ApkAppPnrLst_MPA, g_AplApkAppLst_MPA;

}  // namespace

int32_t Mel_AplLst_Open(const char* d)
{
    sql::Eingabe e;
    e.konstante("M_A").konstante("M__").text(P.Dat, d);
    return sql::Oeffnen(g_AplLst, kAplLst, e);
}
int32_t Mel_AplLst_Read(char (&apl)[11])
{
    return Db_Holen(P, g_AplLst, [&](sql::Ausgabe& a) { a.text(P.Apl, apl); });
}
int32_t Mel_AplLst_Close() { return sql::Schliessen(g_AplLst); }

int32_t Mel_ApkAppLst_MA_Open(const char* apl, const char* d)
{
    sql::Eingabe e;
    e.konstante("M_A").text(P.Apl, apl).text(P.Dat, d);
    return sql::Oeffnen(g_ApkAppLst_MA, kApkAppLst_MA, e);
}
int32_t Mel_ApkAppLst_MA_Read(char (&apk)[13], char (&app)[6])
{
    return Db_Holen(P, g_ApkAppLst_MA, [&](sql::Ausgabe& a) {
        a.text(P.Apk, apk).text(P.App, app);
    });
}
int32_t Mel_ApkAppLst_MA_Close() { return sql::Schliessen(g_ApkAppLst_MA); }

int32_t Mel_AppLst_MA_Open(const char* apk, const char* d)
{
    sql::Eingabe e;
    e.konstante("M_A").text(P.Apk, apk).text(P.Dat, d);
    return sql::Oeffnen(g_AppLst_MA, kAppLst_MA, e);
}
int32_t Mel_AppLst_MA_Read(char (&app)[6])
{
    return Db_Holen(P, g_AppLst_MA, [&](sql::Ausgabe& a) { a.text(P.App, app); });
}
int32_t Mel_AppLst_MA_Close() { return sql::Schliessen(g_AppLst_MA); }

int32_t Mel_AplLst_MA_Open(const char* apk, const char* app, const char* d)
{
    sql::Eingabe e;
    e.konstante("M_A").text(P.Apk, apk).text(P.App, app).text(P.Dat, d);
    return sql::Oeffnen(g_AplLst_MA, kAplLst_MA, e);
}
int32_t Mel_AplLst_MA_Read(char (&apl)[11])
{
    return Db_Holen(P, g_AplLst_MA, [&](sql::Ausgabe& a) { a.text(P.Apl, apl); });
}
int32_t Mel_AplLst_MA_Close() { return sql::Schliessen(g_AplLst_MA); }

int32_t Mel_AplPnrLst_MPA_Open(const char* apk, const char* app, const char* d)
{
    sql::Eingabe e;
    e.konstante("MPA").text(P.Apk, apk).text(P.App, app).text(P.Dat, d);
    return sql::Oeffnen(g_AplPnrLst_MPA, kAplPnrLst_MPA, e);
}
int32_t Mel_AplPnrLst_MPA_Read(char (&apl)[11], char (&pnr)[9])
{
    return Db_Holen(P, g_AplPnrLst_MPA, [&](sql::Ausgabe& a) {
        a.text(P.Apl, apl).text(P.Pnr, pnr);
    });
}
int32_t Mel_AplPnrLst_MPA_Close() { return sql::Schliessen(g_AplPnrLst_MPA); }

int32_t Mel_ApkAppPnrLst_MPA_Open(const char* apl, const char* d)
{
    sql::Eingabe e;
    e.konstante("MPA").text(P.Apl, apl).text(P.Dat, d);
    return sql::Oeffnen(g_ApkAppPnrLst_MPA, kApkAppPnrLst_MPA, e);
}
int32_t Mel_ApkAppPnrLst_MPA_Read(char (&apk)[13], char (&app)[6], char (&pnr)[9])
{
    return Db_Holen(P, g_ApkAppPnrLst_MPA, [&](sql::Ausgabe& a) {
        a.text(P.Apk, apk).text(P.App, app).text(P.Pnr, pnr);
    });
}
int32_t Mel_ApkAppPnrLst_MPA_Close() { return sql::Schliessen(g_ApkAppPnrLst_MPA); }

int32_t Mel_AplApkAppLst_MPA_Open(const char* pnr, const char* d)
{
    sql::Eingabe e;
    e.konstante("MPA").text(P.Pnr, pnr).text(P.Dat, d);
    return sql::Oeffnen(g_AplApkAppLst_MPA, kAplApkAppLst_MPA, e);
}
int32_t Mel_AplApkAppLst_MPA_Read(char (&apl)[11], char (&apk)[13], char (&app)[6])
{
    return Db_Holen(P, g_AplApkAppLst_MPA, [&](sql::Ausgabe& a) {
        a.text(P.Apl, apl).text(P.Apk, apk).text(P.App, app);
    });
}
int32_t Mel_AplApkAppLst_MPA_Close() { return sql::Schliessen(g_AplApkAppLst_MPA); }
