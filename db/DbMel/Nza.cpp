// Evaluation records: insert, the two reads, update, the deletes, and the
// copy routine every read of the table ends in.
//
// Begin dates are joined with "%8s%6s"; the insert joins the end by plain
// concatenation (an empty end is stored as NULL), the update with "%8s%6s"
// (an empty end gives fourteen blanks, which converts to NULL as well).
// A row's begin is matched with day_time, which selects what the equality
// of its to_char texts selects, through the key.
#include "db/DbMel/Nza.h"

#include "db/DbLesen.h"
#include "db/DbMel/DbMelPuffer.h"
#include "db/DbMel/NzaZeile.h"

namespace {

auto& P = DbMel;

const sql::Anweisung kPKeyIns{
    "Nza_PKeyIns",
    "INSERT INTO Nrd590Nza (NzaSa, NzaApl, NzaApk, NzaApp, NzaPnr, NzaDtm, NzaBeg, NzaBbn, NzaBln, "
    "NzaBmk, NzaEdt, NzaEnd, NzaEbn, NzaEln, NzaEmk, NzaUbg, NzaRau, NzaVar, Nza00A, Nza00U, "
    "Nza00S, NzaEmo, NzaWtg, NzaJtg, NzaTtp, NzaJwo, NzaWoc, NzaPzm, NzaMaz, NzaNzr, NzaBzr, "
    "NzaUzr, NzaPzr, NzaRbz, NzaNza, NzaBzA, NzaUza, NzaPza, NzaAbz, NzaNzu, NzaBzu, NzaPzu, "
    "NzaUbz, NzaSol, NzaIst, NzaPau, NzaRf1, NzaRf2, NzaRf3, NzaFnr, NzaDat, NzaErf, NzaGum, "
    "NzaAum, NzaTnr) VALUES (?, ?, ?, ?, ?, to_date(?, 'yyyymmddHH24MISS'), ?, ?, ?, ?, "
    "to_date(?, 'yyyymmddHH24MISS'), ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
    "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, sysdate(), ?, ?, ?, ?)"};

const sql::Anweisung kPKeyReadk{
    "Nza_PKeyReadk",
    "SELECT " NZA_ZEILE " FROM Nrd590Nza WHERE NzaSa = ? AND NzaApl = ? AND NzaApk = ? "
    "AND NzaApp = ? AND NzaPnr = ? AND NzaDtm = day_time(?, ?)"};

const sql::Anweisung kReadSA_EH{
    "Nza_ReadSA_EH",
    "SELECT " NZA_ZEILE " FROM Nrd590Nza WHERE NzaSa = ? AND NzaApl = ? AND NzaApk = ? "
    "AND NzaApp = ? AND NzaPnr = ?"};

const sql::Anweisung kPKeyUpd{
    "Nza_PKeyUpd",
    "UPDATE Nrd590Nza SET NzaSa = ?, NzaApl = ?, NzaApk = ?, NzaApp = ?, NzaPnr = ?, "
    "NzaDtm = to_date(?, 'yyyymmddHH24MISS'), NzaBeg = ?, NzaBbn = ?, NzaBln = ?, NzaBmk = ?, "
    "NzaEdt = to_date(?, 'yyyymmddHH24MISS'), NzaEnd = ?, NzaEbn = ?, NzaEln = ?, NzaEmk = ?, "
    "NzaUbg = ?, NzaRau = ?, NzaVar = ?, Nza00A = ?, Nza00U = ?, Nza00S = ?, NzaEmo = ?, "
    "NzaWtg = ?, NzaJtg = ?, NzaTtp = ?, NzaJwo = ?, NzaWoc = ?, NzaPzm = ?, NzaMaz = ?, "
    "NzaNzr = ?, NzaBzr = ?, NzaUzr = ?, NzaPzr = ?, NzaRbz = ?, NzaNza = ?, NzaBzA = ?, "
    "NzaUza = ?, NzaPza = ?, NzaAbz = ?, NzaNzu = ?, NzaBzu = ?, NzaPzu = ?, NzaUbz = ?, "
    "NzaSol = ?, NzaIst = ?, NzaPau = ?, NzaRf1 = ?, NzaRf2 = ?, NzaRf3 = ?, NzaFnr = ?, "
    "NzaDat = sysdate(), NzaErf = ?, NzaGum = ?, NzaAum = ?, NzaTnr = ? "
    "WHERE NzaSa = ? AND NzaApl = ? AND NzaApk = ? AND NzaApp = ? AND NzaPnr = ? "
    "AND NzaDtm = day_time(substr(?, 1, 8), substr(?, 9))"};

const sql::Anweisung kPKeyDel{
    "Nza_PKeyDel",
    "DELETE FROM Nrd590Nza WHERE NzaSa = ? AND NzaApl = ? AND NzaApk = ? AND NzaApp = ? "
    "AND NzaPnr = ? AND NzaDtm = day_time(?, ?)"};

const sql::Anweisung kSA_Del{
    "Nza_SA_Del",
    "DELETE FROM Nrd590Nza WHERE NzaSa = ? AND NzaApk = ? AND NzaApp = ? AND NzaApl = ?"};

const sql::Anweisung kDel_SA12{
    "Nza_Del_SA12",
    "DELETE FROM Nrd590Nza WHERE NzaSa = 12 AND NzaApl = ? AND to_char(NzaDtm, 'yyyymmdd') >= ? "
    "AND to_char(NzaDtm, 'yyyymmdd') <= ?"};

// The four columns after the begin date-time, NzaBeg to NzaBmk; the insert
// and the update list them in this order.
void spalten(sql::Eingabe& e, const NzaSatz& r)
{
    e.ganz(r.NzaBeg).ganz(r.NzaBbn).ganz(r.NzaBln).text(P.Mk, r.NzaBmk);
}

// The 43 columns after the end date-time, NzaEnd to NzaTnr without NzaDat,
// in the order of the insert and the update.
void rest(sql::Eingabe& e, const NzaSatz& r)
{
    e.ganz(r.NzaEnd).ganz(r.NzaEbn).ganz(r.NzaEln).text(P.Mk, r.NzaEmk).text(P.Ubg, r.NzaUbg);
    e.ganz(r.NzaRau).ganz(r.NzaVar).ganz(r.Nza00A).ganz(r.Nza00U).ganz(r.Nza00S);
    e.text(P.Emo, r.NzaEmo).ganz(r.NzaWtg).ganz(r.NzaJtg).text(P.Ttp, r.NzaTtp);
    e.text(P.Jwo, r.NzaJwo).ganz(r.NzaWoc).ganz(r.NzaPzm).ganz(r.NzaMaz);
    e.zahl(r.NzaNzr).zahl(r.NzaBzr).zahl(r.NzaUzr).zahl(r.NzaPzr).zahl(r.NzaRbz);
    e.zahl(r.NzaNza).zahl(r.NzaBzA).zahl(r.NzaUza).zahl(r.NzaPza).zahl(r.NzaAbz);
    e.zahl(r.NzaNzu).zahl(r.NzaBzu).zahl(r.NzaPzu).zahl(r.NzaUbz).zahl(r.NzaSol);
    e.zahl(r.NzaIst).zahl(r.NzaPau).zahl(r.NzaRf1).zahl(r.NzaRf2).zahl(r.NzaRf3);
    e.ganz(r.NzaFnr).text(P.Erf, r.NzaErf).zahl(r.NzaGum).zahl(r.NzaAum).text(P.Tnr, r.NzaTnr);
}

// Kind, work place, order, operation and person: the first five key columns.
void schluessel(sql::Eingabe& e, const NzaSatz& r)
{
    e.kurz(r.NzaSa).text(P.Apl, r.NzaApl).text(P.Apk, r.NzaApk).text(P.App, r.NzaApp);
    e.text(P.NzaPnr, r.NzaPnr);
}

// The 56 items in select order.
void kopieren(sql::Ausgabe& a, NzaSatz& r)
{
    a.kurz(r.NzaSa).text(P.Apl, r.NzaApl).text(P.Apk, r.NzaApk).text(P.App, r.NzaApp);
    a.text(P.NzaPnr, r.NzaPnr).text(P.BegDat, r.NzaDtmDat).text(P.BegUhr, r.NzaDtmUhr);
    a.ganz(r.NzaBeg).ganz(r.NzaBbn).ganz(r.NzaBln).text(P.Mk, r.NzaBmk);
    a.text(P.Dat, r.NzaEdtDat).text(P.Uhr, r.NzaEdtUhr);
    a.ganz(r.NzaEnd).ganz(r.NzaEbn).ganz(r.NzaEln).text(P.Mk, r.NzaEmk).text(P.Ubg, r.NzaUbg);
    a.ganz(r.NzaRau).ganz(r.NzaVar).ganz(r.Nza00A).ganz(r.Nza00U).ganz(r.Nza00S);
    a.text(P.Emo, r.NzaEmo).ganz(r.NzaWtg).ganz(r.NzaJtg).text(P.Ttp, r.NzaTtp);
    a.text(P.Jwo, r.NzaJwo).ganz(r.NzaWoc).ganz(r.NzaPzm).ganz(r.NzaMaz);
    a.zahl(r.NzaNzr).zahl(r.NzaBzr).zahl(r.NzaUzr).zahl(r.NzaPzr).zahl(r.NzaRbz);
    a.zahl(r.NzaNza).zahl(r.NzaBzA).zahl(r.NzaUza).zahl(r.NzaPza).zahl(r.NzaAbz);
    a.zahl(r.NzaNzu).zahl(r.NzaBzu).zahl(r.NzaPzu).zahl(r.NzaUbz).zahl(r.NzaSol);
    a.zahl(r.NzaIst).zahl(r.NzaPau).zahl(r.NzaRf1).zahl(r.NzaRf2).zahl(r.NzaRf3);
    a.ganz(r.NzaFnr).text(P.Erf, r.NzaErf).zahl(r.NzaGum).zahl(r.NzaAum).text(P.Tnr, r.NzaTnr);
}

// No row: kind, key, begin and every text stay; every other number is 0.
void keinSatz(NzaSatz& r)
{
    int32_t* ganze[] = {&r.NzaBeg, &r.NzaBbn, &r.NzaBln, &r.NzaEnd, &r.NzaEbn, &r.NzaEln,
                        &r.NzaRau, &r.NzaVar, &r.Nza00A, &r.Nza00U, &r.Nza00S, &r.NzaWtg,
                        &r.NzaJtg, &r.NzaWoc, &r.NzaPzm, &r.NzaMaz, &r.NzaFnr};
    for (int32_t* g : ganze)
        *g = 0;
    double* zahlen[] = {&r.NzaGum, &r.NzaAum, &r.NzaNzr, &r.NzaBzr, &r.NzaUzr, &r.NzaPzr,
                        &r.NzaRbz, &r.NzaNza, &r.NzaBzA, &r.NzaUza, &r.NzaPza, &r.NzaAbz,
                        &r.NzaBzu, &r.NzaNzu, &r.NzaPzu, &r.NzaUbz, &r.NzaIst, &r.NzaSol,
                        &r.NzaPau, &r.NzaRf1, &r.NzaRf2, &r.NzaRf3};
    for (double* z : zahlen)
        *z = 0.0;
}

}  // namespace

int32_t Nza_PKeyIns(const NzaSatz& r)
{
    sql::Eingabe e;
    schluessel(e, r);
    sql::Verbinden8s6s(P.DatZeit[0], r.NzaDtmDat, r.NzaDtmUhr);
    e.text(P.DatZeit[0]);
    spalten(e, r);
    sql::VerbindenDirekt(P.DatZeit[1], r.NzaEdtDat, r.NzaEdtUhr);
    e.text(P.DatZeit[1]);
    rest(e, r);
    return sql::Schreiben(kPKeyIns, e);
}

int32_t Nza_PKeyReadk(NzaSatz& r)
{
    sql::Eingabe e;
    schluessel(e, r);
    e.text(P.BegDat, r.NzaDtmDat).text(P.BegUhr, r.NzaDtmUhr);
    return Db_EinzelnLesen(P, kPKeyReadk, e, r, Nza_FetchCopy);
}

int32_t Nza_ReadSA_EH(NzaSatz& r)
{
    // The person goes through the 8-character person buffer here, so at most
    // 8 characters of it are compared.
    sql::Eingabe e;
    e.kurz(r.NzaSa).text(P.Apl, r.NzaApl).text(P.Apk, r.NzaApk).text(P.App, r.NzaApp);
    e.text(P.Pnr, r.NzaPnr);
    return Db_EinzelnLesen(P, kReadSA_EH, e, r, Nza_FetchCopy);
}

void Nza_FetchCopy(NzaSatz& r, int32_t status)
{
    Db_Kopieren(status, sql::Ausgabe(P.zeile), r, kopieren, keinSatz);
}

int32_t Nza_PKeyUpd(const NzaSatz& r)
{
    return Nza_PKeyUpd(r, r.NzaDtmDat, r.NzaDtmUhr);
}

int32_t Nza_PKeyUpd(const NzaSatz& r, const char* altDat, const char* altUhr)
{
    sql::Eingabe e;
    schluessel(e, r);
    sql::Verbinden8s6s(P.DatZeit[0], r.NzaDtmDat, r.NzaDtmUhr);
    e.text(P.DatZeit[0]);
    spalten(e, r);
    sql::Verbinden8s6s(P.DatZeit[1], r.NzaEdtDat, r.NzaEdtUhr);
    e.text(P.DatZeit[1]);
    rest(e, r);
    schluessel(e, r);
    sql::Verbinden8s6s(P.DatZeit[2], altDat, altUhr);
    e.text(P.DatZeit[2]).text(P.DatZeit[2]);
    return sql::Schreiben(kPKeyUpd, e);
}

int32_t Nza_PKeyDel(const NzaSatz& r)
{
    sql::Eingabe e;
    schluessel(e, r);
    e.text(P.BegDat, r.NzaDtmDat).text(P.BegUhr, r.NzaDtmUhr);
    return sql::Schreiben(kPKeyDel, e);
}

int32_t Nza_SA_Del(const NzaSatz& r)
{
    sql::Eingabe e;
    e.kurz(r.NzaSa).text(P.Apk, r.NzaApk).text(P.App, r.NzaApp).text(P.Apl, r.NzaApl);
    return sql::Schreiben(kSA_Del, e);
}

int32_t Nza_Del_SA12(const char* apl, const char* vonDatum, const char* bisDatum)
{
    sql::Eingabe e;
    e.text(P.Apl, apl).text(P.Dat, vonDatum).text(P.Dat, bisDatum);
    return sql::Schreiben(kDel_SA12, e);
}
