// Time management, Nrd323Gps: the read by person, day and number. The key
// fields are conditions and outputs: status 0 overwrites them with the row's
// own values; any other status leaves the record as it was.
#include "db/DbMel/Gps.h"

#include "db/DbMel/DbMelLesen.h"
#include "sql/Text.h"

namespace {

auto& P = DbMel;

const sql::Anweisung kPKeyReadk{
    "Gps_PKeyReadk",
    "SELECT GpsPnr, to_char(GpsDtm, 'yyyymmdd'), GpsLfd, GpsVon, GpsBis, GpsMin, GpsMax, GpsInt, "
    "GpsPse FROM Nrd323Gps WHERE GpsPnr = ? AND " DBMEL_TAG("GpsDtm") " AND GpsLfd = ?"};

void kopieren(sql::Ausgabe& a, GpsSatz& r)
{
    a.text(P.Pnr, r.GpsPnr).text(P.Dat, r.GpsDtm).ganz(r.GpsLfd).ganz(r.GpsVon).ganz(r.GpsBis);
    a.ganz(r.GpsMin).ganz(r.GpsMax).ganz(r.GpsInt).ganz(r.GpsPse);
}

}  // namespace

int32_t Gps_PKeyReadk(GpsSatz& r)
{
    sql::Eingabe e;
    e.text(P.Pnr, r.GpsPnr);
    DbMel_TagBinden(e, Text_Von(r.GpsDtm));
    e.ganz(r.GpsLfd);
    return Db_EinzelnLesen(P, kPKeyReadk, e, r, kopieren);
}
