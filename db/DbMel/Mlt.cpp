// The evaluation's work table: insert, update of the message kind, delete,
// the highest running number, and the two cursors over one evaluation's rows.
//
// Rows of one evaluation share MltErf and MltDat; MltLfn tells them apart.
// MltDat is a plain text of up to 14 characters, bound and compared as it
// stands, never converted. The message date and time are joined with
// "%8s%6s". Reads copy into the record only on status 0: a failed read and
// the 1403 at the end of a cursor leave the record as it was.
#include "db/DbMel/Mlt.h"

#include "db/DbLesen.h"
#include "db/DbMel/DbMelPuffer.h"

namespace {

auto& P = DbMel;

const sql::Anweisung kPKeyIns{
    "Mlt_PKeyIns",
    "INSERT INTO Nrd561Mlt (MltErf, MltDat, MltLfn, MltObj, MltPnr, MltApl, MltApk, MltApp, "
    "Mlt00E, Mlt00R, Mlt00A, Mlt00S, Mlt00U, MltBkg, MltPbe, MltArg, MltEmo, MltTtp, MltWoc, "
    "MltWtg, MltJtg, MltJwo, MltMdt, MltUbg) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
    "?, ?, ?, ?, ?, ?, ?, to_date(?, 'yyyymmddHH24MISS'), ?)"};

const sql::Anweisung kPKeyUpd{
    "Mlt_PKeyUpd",
    "UPDATE Nrd561Mlt SET MltObj = ? WHERE MltErf = ? AND MltDat = ? AND MltLfn = ?"};

const sql::Anweisung kPKeyDel{
    "Mlt_PKeyDel", "DELETE FROM Nrd561Mlt WHERE MltErf = ? AND MltDat = ? AND MltLfn = ?"};

// max over no rows is NULL: one row, status 0, read with the shared indicator.
const sql::Anweisung kMaxLfn{
    "Mlt_MaxLfn", "SELECT max(MltLfn) FROM Nrd561Mlt WHERE MltErf = ? AND MltDat = ?"};

#define MLT_ZEILE                                                                              \
    "SELECT MltErf, MltDat, MltLfn, MltObj, MltPnr, MltApl, MltApk, MltApp, Mlt00E, Mlt00R, "  \
    "Mlt00A, Mlt00U, Mlt00S, MltBkg, MltPbe, MltArg, MltEmo, MltTtp, MltWoc, MltWtg, MltJtg, " \
    "MltJwo, to_char(MltMdt, 'yyyymmdd'), to_char(MltMdt, 'HH24MISS'), MltUbg "                \
    "FROM Nrd561Mlt WHERE MltErf = ? AND MltDat = ? "

// Rows of the same second come in the order they were numbered.
const sql::Anweisung kErfDat{"Mlt_ErfDat",
                             MLT_ZEILE "ORDER BY MltErf, MltDat, MltMdt NULLS LAST, MltLfn"};

// Newest message first. The order leaves rows of the same second to the
// database; MltLfn, the remaining key column, finishes it so every backend
// delivers them alike: descending, so this cursor runs exactly the reverse
// of Mlt_ErfDat.
const sql::Anweisung kErfDatRdBck{
    "Mlt_ErfDatRdBck", MLT_ZEILE "ORDER BY MltErf, MltDat, MltMdt DESC NULLS FIRST, MltLfn DESC"};

sql::Cursor g_ErfDat, g_ErfDatRdBck;

// The 25 items of a cursor row, in select order.
void kopieren(sql::Ausgabe& a, MltSatz& r)
{
    a.text(P.Erf, r.MltErf).text(P.Zeitstempel, r.MltDat).ganz(r.MltLfn).text(P.Obj, r.MltObj);
    a.text(P.Pnr, r.MltPnr).text(P.Apl, r.MltApl).text(P.Apk, r.MltApk).text(P.App, r.MltApp);
    a.text(P.Sts[0], r.Mlt00E).text(P.Sts[1], r.Mlt00R).text(P.Sts[2], r.Mlt00A);
    a.text(P.Sts[3], r.Mlt00U).text(P.Sts[4], r.Mlt00S).text(P.Sts[5], r.MltBkg);
    a.text(P.Sts[6], r.MltPbe).text(P.Arg, r.MltArg).text(P.Emo, r.MltEmo).text(P.Ttp, r.MltTtp);
    a.ganz(r.MltWoc).ganz(r.MltWtg).ganz(r.MltJtg).text(P.Jwo, r.MltJwo);
    a.text(P.Dat, r.MltMdtDat).text(P.Uhr, r.MltMdtUhr).text(P.Ubg, r.MltUbg);
}

void schluessel(sql::Eingabe& e, const MltSatz& r)
{
    e.text(P.Erf, r.MltErf).text(P.Zeitstempel, r.MltDat).ganz(r.MltLfn);
}

void evaluation(sql::Eingabe& e, const char* erf, const char* dat)
{
    e.text(P.Erf, erf).text(P.Zeitstempel, dat);
}

}  // namespace

int32_t Mlt_PKeyIns(const MltSatz& r)
{
    sql::Verbinden8s6s(P.DatZeit[0], r.MltMdtDat, r.MltMdtUhr);
    sql::Eingabe e;
    schluessel(e, r);
    e.text(P.Obj, r.MltObj).text(P.Pnr, r.MltPnr).text(P.Apl, r.MltApl).text(P.Apk, r.MltApk);
    e.text(P.App, r.MltApp);
    // The insert lists Mlt00S before Mlt00U; each flag keeps its own buffer.
    e.text(P.Sts[0], r.Mlt00E).text(P.Sts[1], r.Mlt00R).text(P.Sts[2], r.Mlt00A);
    e.text(P.Sts[4], r.Mlt00S).text(P.Sts[3], r.Mlt00U).text(P.Sts[5], r.MltBkg);
    e.text(P.Sts[6], r.MltPbe).text(P.Arg, r.MltArg).text(P.Emo, r.MltEmo).text(P.Ttp, r.MltTtp);
    e.ganz(r.MltWoc).ganz(r.MltWtg).ganz(r.MltJtg).text(P.Jwo, r.MltJwo);
    e.text(P.DatZeit[0]).text(P.Ubg, r.MltUbg);
    return sql::Schreiben(kPKeyIns, e);
}

int32_t Mlt_PKeyUpd(const MltSatz& r)
{
    sql::Eingabe e;
    e.text(P.Obj, r.MltObj);
    schluessel(e, r);
    return sql::Schreiben(kPKeyUpd, e);
}

int32_t Mlt_PKeyDel(const MltSatz& r)
{
    sql::Eingabe e;
    schluessel(e, r);
    return sql::Schreiben(kPKeyDel, e);
}

int32_t Mlt_MaxLfn(const char* dat, const char* erf, int32_t& max)
{
    sql::Eingabe e;
    evaluation(e, erf, dat);
    // An evaluation without rows has the maximum NULL, which arrives as 0.
    return sql::ZahlLesen(P, kMaxLfn, e, max);
}

int32_t Mlt_ErfDat_Open(const char* erf, const char* dat)
{
    sql::Eingabe e;
    evaluation(e, erf, dat);
    return sql::Oeffnen(g_ErfDat, kErfDat, e);
}
int32_t Mlt_ErfDat_Read(MltSatz& r) { return Db_Holen(P, g_ErfDat, r, kopieren); }
int32_t Mlt_ErfDat_Close() { return sql::Schliessen(g_ErfDat); }

int32_t Mlt_ErfDatRdBck_Open(const char* erf, const char* dat)
{
    sql::Eingabe e;
    evaluation(e, erf, dat);
    return sql::Oeffnen(g_ErfDatRdBck, kErfDatRdBck, e);
}
int32_t Mlt_ErfDatRdBck_Read(MltSatz& r) { return Db_Holen(P, g_ErfDatRdBck, r, kopieren); }
int32_t Mlt_ErfDatRdBck_Close() { return sql::Schliessen(g_ErfDatRdBck); }
