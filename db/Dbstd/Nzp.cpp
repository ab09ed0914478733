// Evaluation parameters: the row of a kind valid today, and the write-back
// of the run columns.
//
// Valid today means begun before today and ending after today (today being
// the database's date at midnight), so a row that begins or ends today is not
// found; two valid rows fail the read with -1422. The read copies only on
// status 0 and never touches NzpAdt; the update stamps NzpAdt with the
// database's time. An empty validity text binds as NULL, which no row
// matches: the update then returns 1403.
#include "db/Dbstd/Nzp.h"

#include "db/DbLesen.h"
#include "db/Dbstd/DbstdPuffer.h"

namespace {

auto& P = Dbstd;

const sql::Anweisung kPKeyReadk{
    "Nzp_PKeyReadk",
    "SELECT NzpAkz, to_char(NzpGvn, 'yyyymmdd'), to_char(NzpGbi, 'yyyymmdd'), NzpAak, NzpAwt, "
    "NzpKjh, NzpKmn, NzpKwo, NzpKtg, NzpAan, NzpVfh, NzpNfh, NzpAus, NzpMrk FROM Nrd591Nzp "
    "WHERE NzpAkz = ? AND NzpGvn < trunc(sysdate()) AND NzpGbi > trunc(sysdate())"};

const sql::Anweisung kPKeyUpd{
    "Nzp_PKeyUpd",
    "UPDATE Nrd591Nzp SET NzpAdt = sysdate(), NzpAan = ?, NzpVfh = ?, NzpNfh = ?, NzpAus = ? "
    "WHERE NzpAkz = ? AND NzpGvn = to_date(?, 'yyyymmdd') AND NzpGbi = to_date(?, 'yyyymmdd')"};

void kopieren(sql::Ausgabe& a, NzpSatz& r)
{
    a.ganz(r.NzpAkz).text(P.Dat[0], r.NzpGvn).text(P.Dat[1], r.NzpGbi).ganz(r.NzpAak);
    a.ganz(r.NzpAwt).ganz(r.NzpKjh).ganz(r.NzpKmn).ganz(r.NzpKwo).ganz(r.NzpKtg);
    a.ganz(r.NzpAan).ganz(r.NzpVfh).ganz(r.NzpNfh).text(P.Erf, r.NzpAus).ganz(r.NzpMrk);
}

}  // namespace

int32_t Nzp_PKeyReadk(NzpSatz& r)
{
    sql::Eingabe e;
    e.ganz(r.NzpAkz);
    return Db_EinzelnLesen(P, kPKeyReadk, e, r, kopieren);
}

int32_t Nzp_PKeyUpd(const NzpSatz& r)
{
    sql::Eingabe e;
    e.ganz(r.NzpAan).ganz(r.NzpVfh).ganz(r.NzpNfh).text(P.Erf, r.NzpAus);
    e.ganz(r.NzpAkz).text(P.Dat[0], r.NzpGvn).text(P.Dat[1], r.NzpGbi);
    return sql::Schreiben(kPKeyUpd, e);
}
