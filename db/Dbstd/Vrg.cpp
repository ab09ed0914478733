// The value of an area and field: VrgWrt of the Nrd555Vrg row with the
// record's VrgBer and VrgFld, copied only on status 0 (several rows fail the
// read with -1422); otherwise the record stays as it was.
#include "db/Dbstd/Vrg.h"

#include "db/DbLesen.h"
#include "db/Dbstd/DbstdPuffer.h"

namespace {

auto& P = Dbstd;

const sql::Anweisung kWrtReadk{"Vrg_WrtReadk",
                               "SELECT VrgWrt FROM Nrd555Vrg WHERE VrgBer = ? AND VrgFld = ?"};

}  // namespace

int32_t Vrg_WrtReadk(VrgSatz& r)
{
    sql::Eingabe e;
    e.text(P.VrgBer, r.VrgBer).text(P.VrgFld, r.VrgFld);
    return Db_EinzelnLesen(P, kWrtReadk, e, r,
                           [](sql::Ausgabe& a, VrgSatz& v) { a.text(P.Name1, v.VrgWrt); });
}
