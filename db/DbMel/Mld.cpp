// Table Nrd562Mld: the insert and the cursor over a person's rows of a day.
//
// The insert joins MldMldDat and MldMldUhr with "%8s%6s" into MldMld and
// converts MldAtg ('yyyymmdd'), MldPbg and MldPen ('yyyymmddHHMMSS') as they
// stand; MldDat is stamped by the database. A text that is no date fails the
// insert with the conversion's status and stores nothing.
//
// The cursor delivers ten items: MldErf is not among them, so a Read leaves
// the record's recorder as it was, also on a delivered row. Rows of one
// MldMld come in the order of their remaining items, so that every backend
// delivers them alike.
#include "db/DbMel/Mld.h"

#include "db/DbMel/DbMelLesen.h"

namespace {

auto& P = DbMel;

const sql::Anweisung kPKeyIns{
    "Mld_PKeyIns",
    "INSERT INTO Nrd562Mld (MldPnr, MldMld, MldLfn, MldObj, MldArt, MldArg, MldDat, MldErf, "
    "MldAtg, MldPbg, MldPen) VALUES (?, to_date(?, 'yyyymmddHH24MISS'), ?, ?, ?, ?, sysdate(), "
    "?, to_date(?, 'yyyymmdd'), to_date(?, 'yyyymmddHH24MISS'), to_date(?, 'yyyymmddHH24MISS'))"};

const sql::Anweisung kPnrAtg{
    "Mld_PnrAtg",
    "SELECT MldPnr, to_char(MldMld, 'yyyymmdd'), to_char(MldMld, 'HH24MISS'), MldLfn, MldObj, "
    "MldArt, MldArg, to_char(MldAtg, 'yyyymmdd'), to_char(MldPbg, 'yyyymmddHH24MISS'), "
    "to_char(MldPen, 'yyyymmddHH24MISS') FROM Nrd562Mld WHERE MldPnr = ? AND " DBMEL_TAG("MldAtg")
    " ORDER BY MldPnr, MldAtg, MldMld NULLS LAST, MldLfn NULLS LAST, MldObj NULLS LAST, "
    "MldArt NULLS LAST, MldArg NULLS LAST, MldPbg NULLS LAST, MldPen NULLS LAST"};

sql::Cursor g_PnrAtg;

void kopieren(sql::Ausgabe& a, MldSatz& r)
{
    a.text(P.Pnr, r.MldPnr).text(P.BegDat, r.MldMldDat).text(P.BegUhr, r.MldMldUhr);
    a.ganz(r.MldLfn).ganz(r.MldObj).text(P.Art, r.MldArt).text(P.Arg, r.MldArg);
    a.text(P.Dat, r.MldAtg).text(P.DatZeit[1], r.MldPbg).text(P.DatZeit[2], r.MldPen);
}

}  // namespace

int32_t Mld_PKeyIns(const MldSatz& r)
{
    sql::Eingabe e;
    sql::Verbinden8s6s(P.DatZeit[0], r.MldMldDat, r.MldMldUhr);
    e.text(P.Pnr, r.MldPnr).text(P.DatZeit[0]).ganz(r.MldLfn).ganz(r.MldObj);
    e.text(P.Art, r.MldArt).text(P.Arg, r.MldArg).text(P.Erf, r.MldErf).text(P.Dat, r.MldAtg);
    e.text(P.DatZeit[1], r.MldPbg).text(P.DatZeit[2], r.MldPen);
    return sql::Schreiben(kPKeyIns, e);
}

int32_t Mld_PnrAtg_Open(const char* pnr, const char* tag)
{
    sql::Eingabe e;
    e.text(P.Pnr, pnr);
    DbMel_TagBinden(e, tag);
    return sql::Oeffnen(g_PnrAtg, kPnrAtg, e);
}
int32_t Mld_PnrAtg_Read(MldSatz& r) { return Db_Holen(P, g_PnrAtg, r, kopieren); }
int32_t Mld_PnrAtg_Close() { return sql::Schliessen(g_PnrAtg); }
