// Time management, Nrd322Gaz: the read by person and day. The key fields are
// conditions and outputs: status 0 overwrites them with the row's own values;
// any other status leaves the record as it was.
#include "db/DbMel/Gaz.h"

#include "db/DbMel/DbMelLesen.h"
#include "sql/Text.h"

namespace {

auto& P = DbMel;

const sql::Anweisung kPKeyReadk{
    "Gaz_PKeyReadk",
    "SELECT GazPnr, to_char(GazDtm, 'yyyymmdd'), GazMav, GazMab, GazNov, GazNob, GazKev, GazGlv, "
    "GazGlb, GazKeb, GazSol FROM Nrd322Gaz WHERE GazPnr = ? AND " DBMEL_TAG("GazDtm")};

void kopieren(sql::Ausgabe& a, GazSatz& r)
{
    a.text(P.Pnr, r.GazPnr).text(P.Dat, r.GazDtm).ganz(r.GazMav).ganz(r.GazMab).ganz(r.GazNov);
    a.ganz(r.GazNob).ganz(r.GazKev).ganz(r.GazGlv).ganz(r.GazGlb).ganz(r.GazKeb).ganz(r.GazSol);
}

}  // namespace

int32_t Gaz_PKeyReadk(GazSatz& r)
{
    sql::Eingabe e;
    e.text(P.Pnr, r.GazPnr);
    DbMel_TagBinden(e, Text_Von(r.GazDtm));
    return Db_EinzelnLesen(P, kPKeyReadk, e, r, kopieren);
}
