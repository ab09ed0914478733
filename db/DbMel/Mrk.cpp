// Markers: the read by key, the cursor over one marker kind, insert, update
// of the marker time, delete by key, the group delete of a work place's "LZM"
// markers and the count by kind.
//
// A marker's key is its six columns MrkKng, MrkApl, MrkApk, MrkApp, MrkPnr
// and MrkBnr. The marker time crosses as one 'yyyymmddHHMMSS' text. MrkDat is
// stamped by the insert and the update and read by nothing; no operation
// transfers it. The key read copies eight items and leaves MrkEsb as the
// caller set it; the cursor copies nine, MrkEsb included. Reads copy only on
// status 0.
#include "db/DbMel/Mrk.h"

#include "db/DbLesen.h"
#include "db/DbMel/DbMelPuffer.h"

namespace {

auto& P = DbMel;

#define MRK_SCHLUESSEL \
    "MrkKng = ? AND MrkApl = ? AND MrkApk = ? AND MrkApp = ? AND MrkPnr = ? AND MrkBnr = ?"

const sql::Anweisung kPKeyReadk{
    "Mrk_PKeyReadk",
    "SELECT MrkKng, MrkApl, MrkApk, MrkApp, MrkPnr, to_char(MrkMdt, 'yyyymmddHH24MISS'), "
    "MrkObj, MrkBnr FROM Nrd563Mrk WHERE " MRK_SCHLUESSEL};

// Markers equal in work place, order, operation and marker time would come in
// the database's order; the remaining key columns MrkPnr and MrkBnr finish
// the order so that every backend delivers them alike.
const sql::Anweisung kKng{
    "Mrk_Kng",
    "SELECT MrkKng, MrkApl, MrkApk, MrkApp, MrkPnr, MrkBnr, to_char(MrkMdt, 'yyyymmddHH24MISS'), "
    "MrkObj, MrkEsb FROM Nrd563Mrk WHERE MrkKng = ? "
    "ORDER BY MrkApl, MrkApk, MrkApp, MrkMdt NULLS LAST, MrkPnr, MrkBnr"};

// The insert names no MrkEsb: the new row's recorder is NULL.
const sql::Anweisung kPKeyIns{
    "Mrk_PKeyIns",
    "INSERT INTO Nrd563Mrk (MrkKng, MrkApl, MrkApk, MrkApp, MrkPnr, MrkMdt, MrkDat, MrkObj, "
    "MrkBnr) VALUES (?, ?, ?, ?, ?, to_date(?, 'yyyymmddHH24MISS'), sysdate(), ?, ?)"};

const sql::Anweisung kPKeyUpd{
    "Mrk_PKeyUpd",
    "UPDATE Nrd563Mrk SET MrkMdt = to_date(?, 'yyyymmddHH24MISS'), MrkDat = sysdate() "
    "WHERE " MRK_SCHLUESSEL};

const sql::Anweisung kPKeyDel{"Mrk_PKeyDel", "DELETE FROM Nrd563Mrk WHERE " MRK_SCHLUESSEL};

const sql::Anweisung kDel_AplLzm{
    "Mrk_Del_AplLzm",
    "DELETE FROM Nrd563Mrk WHERE MrkKng = ? AND MrkApl = ? "
    "AND to_char(MrkMdt, 'yyyymmdd') >= ?"};

const sql::Anweisung kCount{"Mrk_Count", "SELECT count(*) FROM Nrd563Mrk WHERE MrkKng = ?",
                            sql::Indikator::Ohne};

sql::Cursor g_Kng;

void schluessel(sql::Eingabe& e, const MrkSatz& r)
{
    e.text(P.Obj, r.MrkKng).text(P.Apl, r.MrkApl).text(P.Apk, r.MrkApk).text(P.App, r.MrkApp);
    e.text(P.Pnr, r.MrkPnr).ganz(r.MrkBnr);
}

// The eight items of the key read, in its select order.
void schluesselKopieren(sql::Ausgabe& a, MrkSatz& r)
{
    a.text(P.Obj, r.MrkKng).text(P.Apl, r.MrkApl).text(P.Apk, r.MrkApk).text(P.App, r.MrkApp);
    a.text(P.Pnr, r.MrkPnr).text(P.DatZeit[0], r.MrkMdt).text(P.Obj2, r.MrkObj).ganz(r.MrkBnr);
}

// The nine items of the cursor, in its select order.
void kngKopieren(sql::Ausgabe& a, MrkSatz& r)
{
    a.text(P.Obj, r.MrkKng).text(P.Apl, r.MrkApl).text(P.Apk, r.MrkApk).text(P.App, r.MrkApp);
    a.text(P.Pnr, r.MrkPnr).ganz(r.MrkBnr).text(P.DatZeit[0], r.MrkMdt);
    a.text(P.Obj2, r.MrkObj).text(P.Erf, r.MrkEsb);
}

}  // namespace

int32_t Mrk_PKeyReadk(MrkSatz& r)
{
    sql::Eingabe e;
    schluessel(e, r);
    return Db_EinzelnLesen(P, kPKeyReadk, e, r, schluesselKopieren);
}

int32_t Mrk_Kng_Open(const char* kng)
{
    sql::Eingabe e;
    e.text(P.Obj, kng);
    return sql::Oeffnen(g_Kng, kKng, e);
}

int32_t Mrk_Kng_Read(MrkSatz& r)
{
    return Db_Holen(P, g_Kng, r, kngKopieren);
}

int32_t Mrk_Kng_Close() { return sql::Schliessen(g_Kng); }

int32_t Mrk_PKeyIns(const MrkSatz& r)
{
    sql::Eingabe e;
    e.text(P.Obj, r.MrkKng).text(P.Apl, r.MrkApl).text(P.Apk, r.MrkApk).text(P.App, r.MrkApp);
    e.text(P.Pnr, r.MrkPnr).text(P.DatZeit[0], r.MrkMdt).text(P.Obj2, r.MrkObj).ganz(r.MrkBnr);
    return sql::Schreiben(kPKeyIns, e);
}

int32_t Mrk_PKeyUpd(const MrkSatz& r)
{
    sql::Eingabe e;
    e.text(P.DatZeit[0], r.MrkMdt);
    schluessel(e, r);
    return sql::Schreiben(kPKeyUpd, e);
}

int32_t Mrk_PKeyDel(const MrkSatz& r)
{
    sql::Eingabe e;
    schluessel(e, r);
    return sql::Schreiben(kPKeyDel, e);
}

int32_t Mrk_Del_AplLzm(const char* apl, const char* tag)
{
    sql::Eingabe e;
    e.konstante("LZM").text(P.Apl, apl).text(P.Dat, tag);
    return sql::Schreiben(kDel_AplLzm, e);
}

int32_t Mrk_Count(const char* kng, int32_t& anzahl)
{
    sql::Eingabe e;
    e.text(P.Obj, kng);
    return sql::ZahlLesen(P, kCount, e, anzahl);
}
