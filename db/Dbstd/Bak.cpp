// Day arithmetic on the base calendar: the calendar day n days after a day,
// and the number of calendar days after a day up to and including another.
//
// Both copy into the record only on status 0. A day missing from the
// calendar makes the add read find no row (1403); the count counts only the
// days the calendar holds. The count names the table without its schema, so
// it reads the calendar the session's user sees under that name.
#include "db/Dbstd/Bak.h"

#include "db/DbLesen.h"
#include "db/Dbstd/DbstdPuffer.h"

namespace {

auto& P = Dbstd;

const sql::Anweisung kDatumPlusReadk{
    "Bak_DatumPlusReadk",
    "SELECT to_char(BakDtm, 'yyyymmdd'), BakJhr, BakMon, BakTag, BakWch, BakWtg, BakJtg "
    "FROM NdSystem.Nrd133Bak WHERE BakDtm = add_days(to_date(?, 'yyyymmdd'), ?)"};

const sql::Anweisung kCount{"Bak_Count",
                            "SELECT count(*) FROM Nrd133Bak WHERE BakDtm > to_date(?, 'yyyymmdd') "
                            "AND BakDtm <= to_date(?, 'yyyymmdd')",
                            sql::Indikator::Ohne};

void kopieren(sql::Ausgabe& a, BakSatz& r)
{
    a.text(P.Dat[0], r.BakDtm).ganz(r.BakJhr).ganz(r.BakMon).ganz(r.BakTag);
    a.ganz(r.BakWch).ganz(r.BakWtg).ganz(r.BakJtg);
}

}  // namespace

int32_t Bak_DatumPlusReadk(BakSatz& r)
{
    sql::Eingabe e;
    e.text(P.Dat[0], r.BakDtm).ganz(r.BakTage);
    return Db_EinzelnLesen(P, kDatumPlusReadk, e, r, kopieren);
}

int32_t Bak_Count(BakSatz& r)
{
    sql::Eingabe e;
    e.text(P.Dat[0], r.BakDtm).text(P.Dat[1], r.BakDtmBis);
    return sql::ZahlLesen(P, kCount, e, r.BakTage);
}
