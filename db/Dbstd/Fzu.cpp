// Function codes: the read by code and the read by message code.
//
// The read by code takes only the row whose FzuAec is "0"; the read by
// message code takes the row of that FzuMld whatever its FzuAec, and fails
// with -1422 when several codes share it. On any status but 0 both reads set
// the five integers (FzuArt, FzuObj, FzuUpl, FzuGen, FzuSta) to 0 and leave
// every text as the caller had it, FzuFcd and FzuMld included. No read
// selects FzuDat.
#include "db/Dbstd/Fzu.h"

#include "db/DbLesen.h"
#include "db/Dbstd/DbstdPuffer.h"

namespace {

auto& P = Dbstd;

#define FZU_ZEILE                                                                             \
    "SELECT FzuFcd, FzuMld, FzuBez, FzuTxt, FzuArt, FzuObj, FzuUpl, FzuGen, FzuZf1, FzuZf2, "  \
    "FzuZf3, FzuSta, FzuErf FROM Nrd553Fzu "

const sql::Anweisung kPKeyReadk{"Fzu_PKeyReadk", FZU_ZEILE "WHERE FzuFcd = ? AND FzuAec = ?"};

const sql::Anweisung kMldReadk{"Fzu_MldReadk", FZU_ZEILE "WHERE FzuMld = ?"};

void kopieren(sql::Ausgabe& a, FzuSatz& r)
{
    a.text(P.Fcd, r.FzuFcd).text(P.Mld, r.FzuMld).text(P.Name1, r.FzuBez);
    a.text(P.Kurztext, r.FzuTxt).ganz(r.FzuArt).ganz(r.FzuObj).ganz(r.FzuUpl);
    a.ganz(r.FzuGen).text(P.Zf[0], r.FzuZf1).text(P.Zf[1], r.FzuZf2).text(P.Zf[2], r.FzuZf3);
    a.kurz(r.FzuSta).text(P.Erf, r.FzuErf);
}

// No row: the five integers 0, every text as it was.
void zahlenNull(FzuSatz& r) { r.FzuArt = r.FzuObj = r.FzuUpl = r.FzuGen = r.FzuSta = 0; }

}  // namespace

int32_t Fzu_PKeyReadk(FzuSatz& r)
{
    sql::Eingabe e;
    e.text(P.Fcd, r.FzuFcd).konstante("0");
    return Db_EinzelnLesen(P, kPKeyReadk, e, r, kopieren, zahlenNull);
}

int32_t Fzu_MldReadk(FzuSatz& r)
{
    sql::Eingabe e;
    e.text(P.Mld, r.FzuMld);
    return Db_EinzelnLesen(P, kMldReadk, e, r, kopieren, zahlenNull);
}
