// Evaluation-record cursors. Each reads the 56 items of the table's row and
// hands every fetch to Nza_FetchCopy. Where an order stops short of the key,
// the remaining key columns finish it, so that every backend delivers the
// same rows in the same order.
//
// Windows are joined with "%8s%6s" and compared with the row's begin (and for
// the kind-1 and kind-2 cursors its end) as 'yyyymmddHH24MISS' texts, both
// bounds inclusive.
#include "db/DbMel/Nza.h"

#include "db/DbLesen.h"
#include "db/DbMel/DbMelPuffer.h"
#include "db/DbMel/NzaZeile.h"

namespace {

auto& P = DbMel;

#define NZA_AUS " FROM Nrd590Nza WHERE "
#define NZA_BEGINN "to_char(NzaDtm, 'yyyymmddHH24MISS')"
#define NZA_ENDE "to_char(NzaEdt, 'yyyymmddHH24MISS')"

const sql::Anweisung kSA_AplApkAppPnr{
    "Nza_SA_AplApkAppPnr",
    "SELECT " NZA_ZEILE NZA_AUS "NzaSa = ? AND NzaApl = ? AND NzaApk = ? AND NzaApp = ? AND NzaPnr = ? "
    "ORDER BY NzaSa, NzaApl, NzaApk, NzaApp, NzaPnr, NzaDtm"};

#define NZA_SA_VONBIS                                                                          \
    "SELECT " NZA_ZEILE NZA_AUS "NzaSa = ? AND NzaApl = ? AND NzaApk = ? AND NzaApp = ? AND NzaPnr = ? " \
    "AND " NZA_BEGINN " >= ? AND " NZA_BEGINN " <= ? "                                         \
    "ORDER BY NzaSa, NzaApl, NzaApk, NzaApp, NzaPnr, NzaDtm"
const sql::Anweisung kSA_VonBis{"Nza_SA_VonBis", NZA_SA_VONBIS};
const sql::Anweisung kSA_VonBis2{"Nza_SA_VonBis2", NZA_SA_VONBIS};

const sql::Anweisung kSA_AplApkApp{
    "Nza_SA_AplApkApp",
    "SELECT " NZA_ZEILE NZA_AUS "NzaSa = ? AND NzaApl = ? AND NzaApk = ? AND NzaApp = ? "
    "ORDER BY NzaSa, NzaApl, NzaApk, NzaApp, NzaPnr, NzaDtm"};

const sql::Anweisung kSA_PnrTag{
    "Nza_SA_PnrTag",
    "SELECT " NZA_ZEILE NZA_AUS "NzaSa = ? AND NzaPnr = ? AND to_char(NzaDtm, 'yyyymmdd') = ? "
    "ORDER BY NzaSa, NzaPnr, NzaApl, NzaApk, NzaApp, NzaDtm"};

const sql::Anweisung kSA_ApkApp{
    "Nza_SA_ApkApp",
    "SELECT " NZA_ZEILE NZA_AUS "NzaSa = ? AND NzaApk = ? AND NzaApp = ? "
    "ORDER BY NzaApk, NzaApp, NzaSa, NzaApl, NzaPnr, NzaDtm"};

const sql::Anweisung kSA1_PnrVonBis{
    "Nza_SA1_PnrVonBis",
    "SELECT " NZA_ZEILE NZA_AUS "NzaSa = 1 AND NzaPnr = ? AND ((" NZA_BEGINN " >= ? AND " NZA_BEGINN
    " <= ?) OR (" NZA_ENDE " >= ? AND " NZA_ENDE " <= ?)) "
    "ORDER BY NzaDtm, NzaSa, NzaApl, NzaApk, NzaApp, NzaPnr"};

const sql::Anweisung kSA2_VonBis{
    "Nza_SA2_VonBis",
    "SELECT " NZA_ZEILE NZA_AUS "NzaSa = 2 AND NzaApl = ? AND NzaApk = ? AND NzaApp = ? AND NzaPnr = ? "
    "AND ((" NZA_BEGINN " >= ? AND " NZA_BEGINN " <= ?) OR (" NZA_ENDE " >= ? AND " NZA_ENDE " <= ?)) "
    "ORDER BY NzaDtm, NzaSa, NzaApl, NzaApk, NzaApp, NzaPnr"};

// The work places of one order operation that hold its presence-period,
// interruption or total records written by one program: what range mode
// must clear once their booking messages went. The work places come from the
// index of the order operation's rows, and each is then looked up by its key
// for a row of that program: a condition on NzaErf beside the kinds would
// send SQLite through every row of those kinds.
const sql::Anweisung kAplLst{
    "Nza_AplLst",
    "SELECT a.NzaApl FROM (SELECT DISTINCT NzaApl FROM Nrd590Nza WHERE NzaSa IN (?, ?, ?) AND "
    "NzaApk = ? AND NzaApp = ?) a WHERE EXISTS (SELECT 1 FROM Nrd590Nza b WHERE b.NzaSa IN (?, ?, ?) "
    "AND b.NzaApl = a.NzaApl AND b.NzaApk = ? AND b.NzaApp = ? AND b.NzaErf = ?) ORDER BY a.NzaApl"};

sql::Cursor g_SA_AplApkAppPnr, g_SA_VonBis, g_SA_VonBis2, g_SA_AplApkApp, g_SA_PnrTag,
    g_SA_ApkApp, g_SA1_PnrVonBis, g_SA2_VonBis, g_AplLst;

// The window of a record: begin date and time to end date and time.
void fenster(sql::Eingabe& e, const NzaSatz& r)
{
    sql::Verbinden8s6s(P.DatZeit[0], r.NzaDtmDat, r.NzaDtmUhr);
    sql::Verbinden8s6s(P.DatZeit[1], r.NzaEdtDat, r.NzaEdtUhr);
    e.text(P.DatZeit[0]).text(P.DatZeit[1]);
}

void objektPerson(sql::Eingabe& e, const NzaSatz& r)
{
    e.text(P.Apl, r.NzaApl).text(P.Apk, r.NzaApk).text(P.App, r.NzaApp).text(P.NzaPnr, r.NzaPnr);
}

}  // namespace

int32_t Nza_SA_AplApkAppPnr_Open(const NzaSatz& r)
{
    sql::Eingabe e;
    e.kurz(r.NzaSa);
    objektPerson(e, r);
    return sql::Oeffnen(g_SA_AplApkAppPnr, kSA_AplApkAppPnr, e);
}
int32_t Nza_SA_AplApkAppPnr_Read(NzaSatz& r)
{
    return Db_Holen(P, g_SA_AplApkAppPnr, r, Nza_FetchCopy);
}
int32_t Nza_SA_AplApkAppPnr_Close() { return sql::Schliessen(g_SA_AplApkAppPnr); }

int32_t Nza_SA_VonBis_Open(const NzaSatz& r)
{
    sql::Eingabe e;
    e.kurz(r.NzaSa);
    objektPerson(e, r);
    fenster(e, r);
    return sql::Oeffnen(g_SA_VonBis, kSA_VonBis, e);
}
int32_t Nza_SA_VonBis_Read(NzaSatz& r) { return Db_Holen(P, g_SA_VonBis, r, Nza_FetchCopy); }
int32_t Nza_SA_VonBis_Close() { return sql::Schliessen(g_SA_VonBis); }

int32_t Nza_SA_VonBis2_Open(const NzaSatz& r)
{
    sql::Eingabe e;
    e.kurz(r.NzaSa);
    objektPerson(e, r);
    fenster(e, r);
    return sql::Oeffnen(g_SA_VonBis2, kSA_VonBis2, e);
}
int32_t Nza_SA_VonBis2_Read(NzaSatz& r) { return Db_Holen(P, g_SA_VonBis2, r, Nza_FetchCopy); }
int32_t Nza_SA_VonBis2_Close() { return sql::Schliessen(g_SA_VonBis2); }

int32_t Nza_SA_AplApkApp_Open(const NzaSatz& r)
{
    sql::Eingabe e;
    e.kurz(r.NzaSa).text(P.Apl, r.NzaApl).text(P.Apk, r.NzaApk).text(P.App, r.NzaApp);
    return sql::Oeffnen(g_SA_AplApkApp, kSA_AplApkApp, e);
}
int32_t Nza_SA_AplApkApp_Read(NzaSatz& r) { return Db_Holen(P, g_SA_AplApkApp, r, Nza_FetchCopy); }
int32_t Nza_SA_AplApkApp_Close() { return sql::Schliessen(g_SA_AplApkApp); }

int32_t Nza_SA_PnrTag_Open(const NzaSatz& r)
{
    sql::Eingabe e;
    e.kurz(r.NzaSa).text(P.NzaPnr, r.NzaPnr).text(P.BegDat, r.NzaDtmDat);
    return sql::Oeffnen(g_SA_PnrTag, kSA_PnrTag, e);
}
int32_t Nza_SA_PnrTag_Read(NzaSatz& r) { return Db_Holen(P, g_SA_PnrTag, r, Nza_FetchCopy); }
int32_t Nza_SA_PnrTag_Close() { return sql::Schliessen(g_SA_PnrTag); }

int32_t Nza_SA_ApkApp_Open(const NzaSatz& r)
{
    sql::Eingabe e;
    e.kurz(r.NzaSa).text(P.Apk, r.NzaApk).text(P.App, r.NzaApp);
    return sql::Oeffnen(g_SA_ApkApp, kSA_ApkApp, e);
}
int32_t Nza_SA_ApkApp_Read(NzaSatz& r) { return Db_Holen(P, g_SA_ApkApp, r, Nza_FetchCopy); }
int32_t Nza_SA_ApkApp_Close() { return sql::Schliessen(g_SA_ApkApp); }

int32_t Nza_SA1_PnrVonBis_Open(const char* pnr, const char* vonDat, const char* vonUhr,
                               const char* bisDat, const char* bisUhr)
{
    sql::Verbinden8s6s(P.DatZeit[0], vonDat, vonUhr);
    sql::Verbinden8s6s(P.DatZeit[1], bisDat, bisUhr);
    sql::Eingabe e;
    e.text(P.NzaPnr, pnr);
    e.text(P.DatZeit[0]).text(P.DatZeit[1]).text(P.DatZeit[0]).text(P.DatZeit[1]);
    return sql::Oeffnen(g_SA1_PnrVonBis, kSA1_PnrVonBis, e);
}
int32_t Nza_SA1_PnrVonBis_Read(NzaSatz& r)
{
    return Db_Holen(P, g_SA1_PnrVonBis, r, Nza_FetchCopy);
}
int32_t Nza_SA1_PnrVonBis_Close() { return sql::Schliessen(g_SA1_PnrVonBis); }

int32_t Nza_SA2_VonBis_Open(const NzaSatz& r)
{
    sql::Eingabe e;
    objektPerson(e, r);
    fenster(e, r);
    e.text(P.DatZeit[0]).text(P.DatZeit[1]);
    return sql::Oeffnen(g_SA2_VonBis, kSA2_VonBis, e);
}
int32_t Nza_SA2_VonBis_Read(NzaSatz& r) { return Db_Holen(P, g_SA2_VonBis, r, Nza_FetchCopy); }
int32_t Nza_SA2_VonBis_Close() { return sql::Schliessen(g_SA2_VonBis); }

int32_t Nza_AplLst_Open(const char* apk, const char* app, const char* erf, bool unterbrechungen)
{
    sql::Eingabe e;
    for (int i = 0; i < 2; ++i) {
        e.kurz(unterbrechungen ? kSA_C : kSA_D).kurz(kSA_D).kurz(kSA_E);
        e.text(P.Apk, apk).text(P.App, app);
    }
    e.text(P.Erf, erf);
    return sql::Oeffnen(g_AplLst, kAplLst, e);
}
int32_t Nza_AplLst_Read(char (&apl)[11])
{
    return Db_Holen(P, g_AplLst, [&](sql::Ausgabe& a) { a.text(P.Apl, apl); });
}
int32_t Nza_AplLst_Close() { return sql::Schliessen(g_AplLst); }
