// Whether a person has a Nrd310Bsv row valid today: begun by today and
// ending today or later, a NULL end open and a NULL begin never begun. The
// status is the answer (0 yes, 1403 no); nothing is copied. Being a
// single-row read, two rows valid today fail it with -1422.
#include "db/Dbstd/Bsv.h"

#include "db/Dbstd/DbstdPuffer.h"

namespace {

auto& P = Dbstd;

const sql::Anweisung kCheck{
    "Bsv_Check",
    "SELECT BsvPnr FROM Nrd310Bsv WHERE BsvPnr = ? AND BsvGvo <= trunc(sysdate()) "
    "AND (BsvGbi >= trunc(sysdate()) OR BsvGbi IS NULL)"};

}  // namespace

int32_t Bsv_Check(const char* pnr)
{
    sql::Eingabe e;
    e.text(P.Person, pnr);
    return sql::EinzelnLesen(P, kCheck, e);
}
