// Table Nrd580Pps: the insert, its one operation.
//
// Unlike every other write of the module the insert converts no date and
// stamps no time of writing: PpsDat, PpsMdt and PpsMzt are bound as the
// texts they are, whatever they hold, and the columns keep them as texts
// (schema/*.sql). Like every text, an empty one is stored as NULL.
#include "db/DbMel/Pps.h"

#include "db/DbMel/DbMelPuffer.h"

namespace {

auto& P = DbMel;

const sql::Anweisung kPKeyIns{
    "Pps_PKeyIns",
    "INSERT INTO Nrd580Pps (PpsDat, PpsLfn, PpsVkz, PpsFcd, PpsPnr, PpsApl, PpsApk, PpsApp, "
    "PpsAwn, PpsMdt, PpsMzt, PpsUbg, PpsAug, PpsSts, PpsSto, PpsGum, PpsFam, PpsMam, PpsNam, "
    "PpsMee, PpsZt1, PpsZt2, PpsZt3, PpsZf1, PpsZf2, PpsZf3) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, "
    "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"};

}  // namespace

int32_t Pps_PKeyIns(const PpsSatz& r)
{
    sql::Eingabe e;
    e.text(P.DatZeit[0], r.PpsDat).ganz(r.PpsLfn).text(P.Vkz, r.PpsVkz).text(P.Fcd, r.PpsFcd);
    e.text(P.Pnr, r.PpsPnr).text(P.Apl, r.PpsApl).text(P.Apk, r.PpsApk).text(P.App, r.PpsApp);
    e.text(P.Awn, r.PpsAwn).text(P.Dat, r.PpsMdt).text(P.Uhr, r.PpsMzt).text(P.Ubg, r.PpsUbg);
    e.text(P.Aug, r.PpsAug).ganz(r.PpsSts).text(P.Sto, r.PpsSto);
    e.zahl(r.PpsGum).zahl(r.PpsFam).zahl(r.PpsMam).zahl(r.PpsNam).text(P.Mee, r.PpsMee);
    e.zahl(r.PpsZt1).zahl(r.PpsZt2).zahl(r.PpsZt3);
    e.text(P.Zf1, r.PpsZf1).text(P.Zf2, r.PpsZf2).text(P.Zf3, r.PpsZf3);
    return sql::Schreiben(kPKeyIns, e);
}
