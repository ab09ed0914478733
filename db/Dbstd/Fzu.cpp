// Function codes: the read by code and the read by message code.
//
// The read by code takes only the row whose FzuAec is "0"; the read by
// message code takes the row of that FzuMld whatever its FzuAec, and fails
// with -1422 when several codes share it. On any status but 0 both reads set
// the five integers (FzuArt, FzuObj, FzuUpl, FzuGen, FzuSta) to 0 and leave
// every text as the caller had it, FzuFcd and FzuMld included. No read
// selects FzuDat.
#include "db/Dbstd/Fzu.h"

#include "db/Dbstd/DbstdPuffer.h"

namespace {

auto& P = Dbstd;

#define FZU_ZEILE                                                                             \
    "SELECT FzuFcd, FzuMld, FzuBez, FzuTxt, FzuArt, FzuObj, FzuUpl, FzuGen, FzuZf1, FzuZf2, "  \
    "FzuZf3, FzuSta, FzuErf FROM Nrd553Fzu "

const sql::Anweisung kPKeyReadk{"Fzu_PKeyReadk", FZU_ZEILE "WHERE FzuFcd = ? AND FzuAec = ?"};

const sql::Anweisung kMldReadk{"Fzu_MldReadk", FZU_ZEILE "WHERE FzuMld = ?"};

int32_t lesen(const sql::Anweisung& a, const sql::Eingabe& e, FzuSatz& r)
{
    int32_t st = sql::EinzelnLesen(P, a, e);
    if (st == sql::kOk) {
        sql::Ausgabe z(P.zeile);
        z.text(P.Fcd, r.FzuFcd).text(P.Mld, r.FzuMld).text(P.Name1, r.FzuBez);
        z.text(P.Kurztext, r.FzuTxt).ganz(r.FzuArt).ganz(r.FzuObj).ganz(r.FzuUpl);
        z.ganz(r.FzuGen).text(P.Zf[0], r.FzuZf1).text(P.Zf[1], r.FzuZf2).text(P.Zf[2], r.FzuZf3);
        z.kurz(r.FzuSta).text(P.Erf, r.FzuErf);
    } else {
        r.FzuArt = r.FzuObj = r.FzuUpl = r.FzuGen = r.FzuSta = 0;
    }
    return st;
}

}  // namespace

int32_t Fzu_PKeyReadk(FzuSatz& r)
{
    sql::Eingabe e;
    e.text(P.Fcd, r.FzuFcd).konstante("0");
    return lesen(kPKeyReadk, e, r);
}

int32_t Fzu_MldReadk(FzuSatz& r)
{
    sql::Eingabe e;
    e.text(P.Mld, r.FzuMld);
    return lesen(kMldReadk, e, r);
}
