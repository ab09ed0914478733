// Today's cost centre of a person: ZtgKst of the person's Nrd329Ztg row for
// today. Only a row whose ZtgVon is today's date at midnight matches (a
// stored time of day does not); several such rows fail the read with -1422.
// The out text is set only on status 0.
#include "db/Dbstd/Ztg.h"

#include "db/DbLesen.h"
#include "db/Dbstd/DbstdPuffer.h"

namespace {

auto& P = Dbstd;

const sql::Anweisung kKstReadk{
    "Ztg_KstReadk", "SELECT ZtgKst FROM Nrd329Ztg WHERE ZtgPnr = ? AND ZtgVon = trunc(sysdate())"};

}  // namespace

int32_t Ztg_KstReadk(const char* pnr, char (&kst)[11])
{
    sql::Eingabe e;
    e.text(P.Person, pnr);
    return Db_EinzelnLesen(P, kKstReadk, e, [&](sql::Ausgabe& a) { a.text(P.Kst, kst); });
}
