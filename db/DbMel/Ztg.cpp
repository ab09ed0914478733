// Time management: the cursor Ztg_PnrTag over the join of Nrd329Ztg,
// Nrd140Azv and the base calendar.
//
// The person's Nrd329Ztg row of the day is joined with the Nrd140Azv rows of
// its number (AzvNum = ZtgAzt, compared in full in the database) whose AzvGvo
// lies on or before the day, and with the calendar row of the day: a day
// without a calendar row delivers nothing. The latest AzvGvo comes first.
// Rows of the same AzvGvo come in the order of their remaining items, so that
// every backend delivers them alike; NULLs sort last.
//
// ZtgAzt travels through a buffer of 7 characters into a field of 5: a
// longer stored number arrives cut to its first five characters (the read
// still succeeds), and nothing is written past the field. ZtgWt1..3 and
// ZtgTxt have no column; every read with status 0 sets them to 0 and to
// twenty asterisks. Any other status leaves the record as it was.
#include "db/DbMel/Ztg.h"

#include "db/DbMel/DbMelLesen.h"
#include "sql/Text.h"

namespace {

auto& P = DbMel;

// The whole condition runs only on a day that is a date (the Nrd329Ztg row
// must fall on it), so "to_char(AzvGvo, 'yyyymmdd') <= day" is written as
// AzvGvo before the midnight that ends the day.
const sql::Anweisung kPnrTag{
    "Ztg_PnrTag",
    "SELECT ZtgPnr, to_char(ZtgVon, 'yyyymmdd'), ZtgAzt, AzvPsm, AzvMav, AzvMab, AzvNov, AzvNob, "
    "AzvGlv, AzvGlb, AzvKev, AzvKeb, ZtgAgr, ZtgTtp, AzvSol, BakWch, BakWtg, BakJtg "
    "FROM Nrd329Ztg, Nrd140Azv, NdSystem.Nrd133Bak WHERE ZtgPnr = ? AND " DBMEL_TAG("ZtgVon")
    " AND " DBMEL_TAG("BakDtm") " AND AzvNum = ZtgAzt AND AzvGvo < day_hi(?) "
    "ORDER BY AzvGvo DESC, ZtgVon, ZtgAzt, AzvPsm NULLS LAST, AzvMav NULLS LAST, "
    "AzvMab NULLS LAST, AzvNov NULLS LAST, AzvNob NULLS LAST, AzvGlv NULLS LAST, "
    "AzvGlb NULLS LAST, AzvKev NULLS LAST, AzvKeb NULLS LAST, ZtgAgr NULLS LAST, "
    "ZtgTtp NULLS LAST, AzvSol NULLS LAST, BakDtm"};

sql::Cursor g_PnrTag;

void kopieren(sql::Ausgabe& a, ZtgSatz& r)
{
    a.text(P.Pnr, r.ZtgPnr).text(P.Dat, r.ZtgVon).text(P.Azt, r.ZtgAzt).text(P.Psm, r.AzvPsm);
    a.ganz(r.AzvMav).ganz(r.AzvMab).ganz(r.AzvNov).ganz(r.AzvNob).ganz(r.AzvGlv);
    a.ganz(r.AzvGlb).ganz(r.AzvKev).ganz(r.AzvKeb).text(P.Agr, r.ZtgAgr).text(P.Ttp, r.ZtgTtp);
    a.ganz(r.AzvSol).ganz(r.BakWch).ganz(r.BakWtg).ganz(r.BakJtg);
    r.ZtgWt1 = r.ZtgWt2 = r.ZtgWt3 = 0;
    Text_Setzen(r.ZtgTxt, "********************");
}

}  // namespace

int32_t Ztg_PnrTag_Open(const char* pnr, const char* tag)
{
    sql::Eingabe e;
    e.text(P.Pnr, pnr);
    DbMel_TagBinden(e, tag);
    e.text(P.Dat).text(P.Dat).text(P.Dat);
    return sql::Oeffnen(g_PnrTag, kPnrTag, e);
}
int32_t Ztg_PnrTag_Read(ZtgSatz& r) { return Db_Holen(P, g_PnrTag, r, kopieren); }
int32_t Ztg_PnrTag_Close() { return sql::Schliessen(g_PnrTag); }
