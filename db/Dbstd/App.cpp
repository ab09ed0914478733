// Order operations: the key read, the writers, the count and three cursor
// families, all over the same 60 items of a row.
//
// Every read but App_Zf2_Read ends in App_FetchCopy: a row fills the whole
// record; no row (or an error) leaves the key from the order and operation
// buffers and clears everything else. The key columns of every statement here
// travel through those two buffers, so after a cursor's last row they hold the
// key of whatever the module's last statement bound or fetched there. Dates
// are written as date and time joined by plain concatenation.
#include "db/Dbstd/App.h"

#include "db/DbLesen.h"
#include "db/Dbstd/DbstdPuffer.h"
#include "db/Dbstd/Richtung.h"

namespace {

auto& P = Dbstd;

#define APP_DATUM(c) "to_char(" c ", 'yyyymmdd'), to_char(" c ", 'HH24MISS'), "

#define APP_ZEILE                                                                             \
    "SELECT AppApk, AppApp, AppVaf, AppNaf, AppBz1, AppBz2, AppTxt, AppSts, AppSis, "          \
    APP_DATUM("AppBdi") APP_DATUM("AppBds") APP_DATUM("AppSbd") APP_DATUM("AppEdi")            \
    APP_DATUM("AppEds") APP_DATUM("AppSed") APP_DATUM("AppRad") APP_DATUM("AppRed")            \
    "AppAgs, AppAbs, AppAes, AppSme, AppIme, AppAme, AppMee, AppSza, AppStr, AppSte, AppIta, " \
    "AppItr, AppIte, AppApg, AppApl, AppKt1, AppKz1, AppKt2, AppKz2, AppKt3, AppKz3, AppKt4, " \
    "AppKz4, AppFbe, AppKst, AppZf1, AppZf2, AppZf3, AppKnz, AppSsn, AppDna, AppDwn, AppSta, " \
    "to_char(AppDat, 'yyyymmddHH24MISS'), AppErf FROM Nrd504App "

const sql::Anweisung kPKeyReadk{"App_PKeyReadk", APP_ZEILE "WHERE AppApk = ? AND AppApp = ?"};

// Inclusive at both ends of the (order, operation) range; a NULL AppSts is
// never "different" and so never delivered.
const sql::Anweisung kVonBisSts{
    "App_VonBisSts",
    APP_ZEILE "WHERE (AppApk > ? OR (AppApk = ? AND AppApp >= ?)) "
              "AND (AppApk < ? OR (AppApk = ? AND AppApp <= ?)) AND AppSts <> ? "
              "ORDER BY AppApk, AppApp"};

const sql::Anweisung kVonBis[2] = {
    {"App_VonBis",
     APP_ZEILE "WHERE (AppApk > ? OR (AppApk = ? AND AppApp > ?)) "
               "AND (AppApk < ? OR (AppApk = ? AND AppApp < ?)) ORDER BY AppApk, AppApp"},
    {"App_VonBis", APP_ZEILE "WHERE AppApk > ? AND AppApk < ? ORDER BY AppApk, AppApp DESC"},
};

// Ordered by AppZf2 alone, which leaves the rows of one value unordered; the
// key finishes the order so that every backend delivers them alike.
const sql::Anweisung kZf2{"App_Zf2",
                          APP_ZEILE "WHERE AppZf2 = ? ORDER BY AppZf2, AppApk, AppApp"};

const sql::Anweisung kCount{"App_Count", "SELECT count(*) FROM Nrd504App WHERE AppZf2 = ?",
                            sql::Indikator::Ohne};

#define APP_TO_DATE "to_date(?, 'yyyymmddHH24MISS')"

const sql::Anweisung kPKeyIns{
    "App_PKeyIns",
    "INSERT INTO Nrd504App (AppApk, AppApp, AppVaf, AppNaf, AppBz1, AppBz2, AppTxt, AppSts, "
    "AppSis, AppBdi, AppBds, AppSbd, AppEdi, AppEds, AppSed, AppRad, AppRed, AppAgs, AppAbs, "
    "AppAes, AppSme, AppIme, AppAme, AppMee, AppSza, AppStr, AppSte, AppIta, AppItr, AppIte, "
    "AppApg, AppApl, AppKt1, AppKz1, AppKt2, AppKz2, AppKt3, AppKz3, AppKt4, AppKz4, AppFbe, "
    "AppKst, AppZf1, AppZf2, AppZf3, AppKnz, AppSsn, AppDna, AppDwn, AppSta, AppDat, AppErf) "
    "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, " APP_TO_DATE ", " APP_TO_DATE ", " APP_TO_DATE ", "
    APP_TO_DATE ", " APP_TO_DATE ", " APP_TO_DATE ", " APP_TO_DATE ", " APP_TO_DATE ", "
    "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
    "?, ?, ?, sysdate(), ?)"};

const sql::Anweisung kPKeyUpd{
    "App_PKeyUpd",
    "UPDATE Nrd504App SET AppApk = ?, AppApp = ?, AppVaf = ?, AppNaf = ?, AppBz1 = ?, "
    "AppBz2 = ?, AppTxt = ?, AppSts = ?, AppSis = ?, AppBdi = " APP_TO_DATE ", "
    "AppBds = " APP_TO_DATE ", AppSbd = " APP_TO_DATE ", AppEdi = " APP_TO_DATE ", "
    "AppEds = " APP_TO_DATE ", AppSed = " APP_TO_DATE ", AppRad = " APP_TO_DATE ", "
    "AppRed = " APP_TO_DATE ", AppAgs = ?, AppAbs = ?, AppAes = ?, AppSme = ?, AppIme = ?, "
    "AppAme = ?, AppMee = ?, AppSza = ?, AppStr = ?, AppSte = ?, AppIta = ?, AppItr = ?, "
    "AppIte = ?, AppApg = ?, AppApl = ?, AppKt1 = ?, AppKz1 = ?, AppKt2 = ?, AppKz2 = ?, "
    "AppKt3 = ?, AppKz3 = ?, AppKt4 = ?, AppKz4 = ?, AppFbe = ?, AppKst = ?, AppZf1 = ?, "
    "AppZf2 = ?, AppZf3 = ?, AppKnz = ?, AppSsn = ?, AppDna = ?, AppDwn = ?, AppSta = ?, "
    "AppDat = sysdate(), AppErf = ? WHERE AppApk = ? AND AppApp = ?"};

const sql::Anweisung kPKeyDel{"App_PKeyDel",
                              "DELETE FROM Nrd504App WHERE AppApk = ? AND AppApp = ?"};

sql::Cursor g_VonBisSts, g_VonBis[2], g_Zf2;

// The 60 items of the module's last fetched row, in select order.
void kopieren(sql::Ausgabe& a, AppSatz& r)
{
    a.text(P.Auftrag, r.AppApk).text(P.Arbeitsgang, r.AppApp).text(P.Vaf, r.AppVaf);
    a.text(P.Naf, r.AppNaf).text(P.Name1, r.AppBz1).text(P.Name2, r.AppBz2);
    a.text(P.Kurztext, r.AppTxt).kurz(r.AppSts).kurz(r.AppSis);
    a.text(P.Dat[0], r.AppBdiDat).text(P.Uhr[0], r.AppBdiUhr);
    a.text(P.Dat[1], r.AppBdsDat).text(P.Uhr[1], r.AppBdsUhr);
    a.text(P.Dat[2], r.AppSbdDat).text(P.Uhr[2], r.AppSbdUhr);
    a.text(P.Dat[3], r.AppEdiDat).text(P.Uhr[3], r.AppEdiUhr);
    a.text(P.Dat[4], r.AppEdsDat).text(P.Uhr[4], r.AppEdsUhr);
    a.text(P.Dat[5], r.AppSedDat).text(P.Uhr[5], r.AppSedUhr);
    a.text(P.Dat[6], r.AppRadDat).text(P.Uhr[6], r.AppRadUhr);
    a.text(P.Dat[7], r.AppRedDat).text(P.Uhr[7], r.AppRedUhr);
    a.ganz(r.AppAgs).ganz(r.AppAbs).ganz(r.AppAes).zahl(r.AppSme).zahl(r.AppIme).zahl(r.AppAme);
    a.text(P.Mee, r.AppMee).zahl(r.AppSza).zahl(r.AppStr).zahl(r.AppSte);
    a.zahl(r.AppIta).zahl(r.AppItr).zahl(r.AppIte);
    a.text(P.Gruppe, r.AppApg).text(P.Platz, r.AppApl);
    a.text(P.Kt[0], r.AppKt1).text(P.Kz[0], r.AppKz1).text(P.Kt[1], r.AppKt2);
    a.text(P.Kz[1], r.AppKz2).text(P.Kt[2], r.AppKt3).text(P.Kz[2], r.AppKz3);
    a.text(P.Kt[3], r.AppKt4).text(P.Kz[3], r.AppKz4);
    a.text(P.Fbe, r.AppFbe).text(P.Kst, r.AppKst);
    a.text(P.Zf[0], r.AppZf1).text(P.Zf[1], r.AppZf2).text(P.Zf[2], r.AppZf3);
    a.text(P.Knz, r.AppKnz).kurz(r.AppSsn).text(P.Dna, r.AppDna).text(P.Dwn, r.AppDwn);
    a.kurz(r.AppSta).text(P.Schreibzeit, r.AppDat).text(P.Erf, r.AppErf);
}

// Every column of the insert list but AppDat, in that order (the update sets
// them in the same order). The eight date-times are joined first.
void spalten(sql::Eingabe& e, const AppSatz& r)
{
    sql::VerbindenDirekt(P.DatZeit[0], Text_Von(r.AppBdiDat), Text_Von(r.AppBdiUhr));
    sql::VerbindenDirekt(P.DatZeit[1], Text_Von(r.AppBdsDat), Text_Von(r.AppBdsUhr));
    sql::VerbindenDirekt(P.DatZeit[2], Text_Von(r.AppSbdDat), Text_Von(r.AppSbdUhr));
    sql::VerbindenDirekt(P.DatZeit[3], Text_Von(r.AppEdiDat), Text_Von(r.AppEdiUhr));
    sql::VerbindenDirekt(P.DatZeit[4], Text_Von(r.AppEdsDat), Text_Von(r.AppEdsUhr));
    sql::VerbindenDirekt(P.DatZeit[5], Text_Von(r.AppSedDat), Text_Von(r.AppSedUhr));
    sql::VerbindenDirekt(P.DatZeit[6], Text_Von(r.AppRadDat), Text_Von(r.AppRadUhr));
    sql::VerbindenDirekt(P.DatZeit[7], Text_Von(r.AppRedDat), Text_Von(r.AppRedUhr));
    e.text(P.Auftrag, r.AppApk).text(P.Arbeitsgang, r.AppApp).text(P.Vaf, r.AppVaf);
    e.text(P.Naf, r.AppNaf).text(P.Name1, r.AppBz1).text(P.Name2, r.AppBz2);
    e.text(P.Kurztext, r.AppTxt).kurz(r.AppSts).kurz(r.AppSis);
    for (const auto& dz : P.DatZeit)
        e.text(dz);
    e.ganz(r.AppAgs).ganz(r.AppAbs).ganz(r.AppAes).zahl(r.AppSme).zahl(r.AppIme).zahl(r.AppAme);
    e.text(P.Mee, r.AppMee).zahl(r.AppSza).zahl(r.AppStr).zahl(r.AppSte);
    e.zahl(r.AppIta).zahl(r.AppItr).zahl(r.AppIte);
    e.text(P.Gruppe, r.AppApg).text(P.Platz, r.AppApl);
    e.text(P.Kt[0], r.AppKt1).text(P.Kz[0], r.AppKz1).text(P.Kt[1], r.AppKt2);
    e.text(P.Kz[1], r.AppKz2).text(P.Kt[2], r.AppKt3).text(P.Kz[2], r.AppKz3);
    e.text(P.Kt[3], r.AppKt4).text(P.Kz[3], r.AppKz4);
    e.text(P.Fbe, r.AppFbe).text(P.Kst, r.AppKst);
    e.text(P.Zf[0], r.AppZf1).text(P.Zf[1], r.AppZf2).text(P.Zf[2], r.AppZf3);
    e.text(P.Knz, r.AppKnz).kurz(r.AppSsn).text(P.Dna, r.AppDna).text(P.Dwn, r.AppDwn);
    e.kurz(r.AppSta).text(P.Erf, r.AppErf);
}

// No row: the key from the order and operation buffers, everything else
// cleared.
void nurSchluessel(AppSatz& r)
{
    r = AppSatz{};
    Text_Setzen(r.AppApk, Text_Von(P.Auftrag.s));
    Text_Setzen(r.AppApp, Text_Von(P.Arbeitsgang.s));
}

}  // namespace

void App_FetchCopy(AppSatz& r, int32_t status)
{
    Db_Kopieren(status, sql::Ausgabe(P.zeile), r, kopieren, nurSchluessel);
}

int32_t App_PKeyReadk(AppSatz& r)
{
    sql::Eingabe e;
    e.text(P.Auftrag, r.AppApk).text(P.Arbeitsgang, r.AppApp);
    return Db_EinzelnLesen(P, kPKeyReadk, e, r, App_FetchCopy);
}

int32_t App_PKeyIns(const AppSatz& r)
{
    sql::Eingabe e;
    spalten(e, r);
    return sql::Schreiben(kPKeyIns, e);
}

int32_t App_PKeyUpd(const AppSatz& r)
{
    sql::Eingabe e;
    spalten(e, r);
    e.text(P.Auftrag, r.AppApk).text(P.Arbeitsgang, r.AppApp);
    return sql::Schreiben(kPKeyUpd, e);
}

int32_t App_PKeyDel(const AppSatz& r)
{
    sql::Eingabe e;
    e.text(P.Auftrag, r.AppApk).text(P.Arbeitsgang, r.AppApp);
    return sql::Schreiben(kPKeyDel, e);
}

int32_t App_Count(const char* zf2, int32_t& anzahl)
{
    sql::Eingabe e;
    e.text(P.Zf2Wert, zf2);
    return sql::ZahlLesen(P, kCount, e, anzahl);
}

int32_t App_VonBisSts_Open(const char* apkVon, const char* appVon, const char* apkBis,
                           const char* appBis, int32_t sts)
{
    sql::Eingabe e;
    e.text(P.VonAuftrag, apkVon).text(P.VonAuftrag).text(P.VonArbeitsgang, appVon);
    e.text(P.BisAuftrag, apkBis).text(P.BisAuftrag).text(P.BisArbeitsgang, appBis);
    e.kurz(sts);
    return sql::Oeffnen(g_VonBisSts, kVonBisSts, e);
}

int32_t App_VonBisSts_Read(AppSatz& r)
{
    return Db_Holen(P, g_VonBisSts, r, App_FetchCopy);
}

int32_t App_VonBisSts_Close() { return sql::Schliessen(g_VonBisSts); }

int32_t App_VonBis_Open(const char* apkVon, const char* appVon, const char* apkBis,
                        const char* appBis, int32_t richtung)
{
    // The four bounds go into their buffers whatever the direction; the
    // descending cursor binds only the two orders.
    sql::Eingabe paare;
    paare.text(P.VonAuftrag, apkVon).text(P.VonAuftrag).text(P.VonArbeitsgang, appVon);
    paare.text(P.BisAuftrag, apkBis).text(P.BisAuftrag).text(P.BisArbeitsgang, appBis);
    sql::Eingabe auftraege;
    auftraege.text(P.VonAuftrag).text(P.BisAuftrag);
    int k = Richtung_Cursor(richtung);
    if (k < 0)
        return sql::Status().code;
    return sql::Oeffnen(g_VonBis[k], kVonBis[k], k == 0 ? paare : auftraege);
}

int32_t App_VonBis_Read(AppSatz& r, int32_t richtung)
{
    int k = Richtung_Cursor(richtung);
    if (k < 0)  // no statement: on status 0 the buffers as they stand
        return Db_Kopieren(sql::Status().code, sql::Ausgabe(P.zeile, true), r, kopieren,
                           nurSchluessel);
    return Db_Holen(P, g_VonBis[k], r, App_FetchCopy);
}

int32_t App_VonBis_Close(int32_t richtung)
{
    int k = Richtung_Cursor(richtung);
    return k < 0 ? sql::Status().code : sql::Schliessen(g_VonBis[k]);
}

int32_t App_Zf2_Open(const char* zf2)
{
    sql::Eingabe e;
    e.text(P.Zf2Wert, zf2);
    return sql::Oeffnen(g_Zf2, kZf2, e);
}

int32_t App_Zf2_Read(AppSatz& r)
{
    return Db_Holen(P, g_Zf2, r, kopieren);
}

int32_t App_Zf2_Close() { return sql::Schliessen(g_Zf2); }
