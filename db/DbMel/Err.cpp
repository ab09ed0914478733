// Error rows: one insert, seven deletes and the count by function.
//
// Every delete carries its area ("BDE"), its function and, for the "PRF"
// deletes, its object type as constants bound with the arguments. The bound
// of a "PRF" delete is the date directly followed by the time (no padding),
// compared with the error time as a 'yyyymmddHH24MISS' text: an empty time
// leaves the date alone, which every time of that day and later reaches.
// Err_NZMDel and Err_PKeyDel run the same statement under their own names
// (and so their own savepoints). No operation reads a row back.
#include "db/DbMel/Err.h"

#include "db/DbMel/DbMelPuffer.h"

namespace {

auto& P = DbMel;

constexpr const char* kBereich = "BDE";

const sql::Anweisung kPKeyIns{
    "Err_PKeyIns",
    "INSERT INTO Nrd554Err (ErrErf, ErrEdt, ErrBer, ErrPnr, ErrApl, ErrApk, ErrApp, ErrFnr, "
    "ErrBnr, ErrPgm, ErrFun, ErrDat, ErrObj) VALUES (?, to_date(?, 'yyyymmddHH24MISS'), ?, ?, ?, "
    "?, ?, ?, ?, ?, ?, sysdate(), ?)"};

#define ERR_NZM_DEL                                                                        \
    "DELETE FROM Nrd554Err WHERE ErrBer = ? AND to_char(ErrEdt, 'yyyymmdd') = ? AND ErrFun = ? " \
    "AND ErrPnr = ?"
const sql::Anweisung kNZMDel{"Err_NZMDel", ERR_NZM_DEL};
const sql::Anweisung kPKeyDel{"Err_PKeyDel", ERR_NZM_DEL};

#define ERR_APKAPP_DEL "DELETE FROM Nrd554Err WHERE ErrBer = ? AND ErrFun = ? AND ErrApk = ? AND ErrApp = ?"
const sql::Anweisung kLZADel{"Err_LZADel", ERR_APKAPP_DEL};
const sql::Anweisung kNZADel{"Err_NZADel", ERR_APKAPP_DEL};

#define ERR_PRF_AB " AND ErrObj = ? AND to_char(ErrEdt, 'yyyymmddHH24MISS') >= ?"
const sql::Anweisung kPRFDelM{
    "Err_PRFDelM", "DELETE FROM Nrd554Err WHERE ErrBer = ? AND ErrFun = ? AND ErrApl = ?" ERR_PRF_AB};
const sql::Anweisung kPRFDelMA{
    "Err_PRFDelMA",
    "DELETE FROM Nrd554Err WHERE ErrBer = ? AND ErrFun = ? AND ErrApl = ? AND ErrApk = ? "
    "AND ErrApp = ?" ERR_PRF_AB};
const sql::Anweisung kPRFDelMPA{
    "Err_PRFDelMPA",
    "DELETE FROM Nrd554Err WHERE ErrBer = ? AND ErrFun = ? AND ErrApl = ? AND ErrApk = ? "
    "AND ErrApp = ? AND ErrPnr = ?" ERR_PRF_AB};

const sql::Anweisung kCount{"Err_Count", "SELECT count(*) FROM Nrd554Err WHERE ErrFun = ?",
                            sql::Indikator::Ohne};

int32_t personTag(const sql::Anweisung& a, const char* pnr, const char* tag)
{
    sql::Eingabe e;
    e.konstante(kBereich).text(P.Dat, tag).konstante("NZM").text(P.Pnr, pnr);
    return sql::Schreiben(a, e);
}

int32_t auftragArbeitsgang(const sql::Anweisung& a, const char* fun, const char* apk,
                           const char* app)
{
    sql::Eingabe e;
    e.konstante(kBereich).konstante(fun).text(P.Apk, apk).text(P.App, app);
    return sql::Schreiben(a, e);
}

// The object type and the bound that close every "PRF" delete.
void prfAb(sql::Eingabe& e, const char* obj, const char* dat, const char* uhr)
{
    sql::VerbindenDirekt(P.DatZeit[0], dat, uhr);
    e.konstante(obj).text(P.DatZeit[0]);
}

}  // namespace

int32_t Err_PKeyIns(const ErrSatz& r)
{
    sql::Eingabe e;
    e.text(P.Erf, r.ErrErf).text(P.DatZeit[0], r.ErrEdt).text(P.Obj, r.ErrBer);
    e.text(P.Pnr, r.ErrPnr).text(P.Apl, r.ErrApl).text(P.Apk, r.ErrApk).text(P.App, r.ErrApp);
    e.ganz(r.ErrFnr).ganz(r.ErrBnr).text(P.Pgm, r.ErrPgm).text(P.Fun, r.ErrFun);
    e.text(P.Obj2, r.ErrObj);
    return sql::Schreiben(kPKeyIns, e);
}

int32_t Err_NZMDel(const char* pnr, const char* tag) { return personTag(kNZMDel, pnr, tag); }
int32_t Err_PKeyDel(const char* pnr, const char* tag) { return personTag(kPKeyDel, pnr, tag); }

int32_t Err_LZADel(const char* apk, const char* app)
{
    return auftragArbeitsgang(kLZADel, "LZA", apk, app);
}

int32_t Err_NZADel(const char* apk, const char* app)
{
    return auftragArbeitsgang(kNZADel, "NZA", apk, app);
}

int32_t Err_PRFDelM(const char* apl, const char* dat, const char* uhr)
{
    sql::Eingabe e;
    e.konstante(kBereich).konstante("PRF").text(P.Apl, apl);
    prfAb(e, "M__", dat, uhr);
    return sql::Schreiben(kPRFDelM, e);
}

int32_t Err_PRFDelMA(const char* apl, const char* apk, const char* app, const char* dat,
                     const char* uhr)
{
    sql::Eingabe e;
    e.konstante(kBereich).konstante("PRF").text(P.Apl, apl).text(P.Apk, apk).text(P.App, app);
    prfAb(e, "M_A", dat, uhr);
    return sql::Schreiben(kPRFDelMA, e);
}

int32_t Err_PRFDelMPA(const char* apl, const char* apk, const char* app, const char* pnr,
                      const char* dat, const char* uhr)
{
    sql::Eingabe e;
    e.konstante(kBereich).konstante("PRF").text(P.Apl, apl).text(P.Apk, apk).text(P.App, app);
    e.text(P.Pnr, pnr);
    prfAb(e, "MPA", dat, uhr);
    return sql::Schreiben(kPRFDelMPA, e);
}

int32_t Err_Count(const char* fun, int32_t& anzahl)
{
    sql::Eingabe e;
    e.text(P.Fun, fun);
    return sql::ZahlLesen(P, kCount, e, anzahl);
}
