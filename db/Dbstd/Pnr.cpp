// Name, street and town of a person: the Nrd300Pnr row with the person's
// PnrNum, copied into the caller's three texts only on status 0 (several
// rows fail the read with -1422); otherwise the texts stay as they were.
#include "db/Dbstd/Pnr.h"

#include "db/DbLesen.h"
#include "db/Dbstd/DbstdPuffer.h"

namespace {

auto& P = Dbstd;

const sql::Anweisung kNameReadk{"Pnr_NameReadk",
                                "SELECT PnrNam, PnrStr, PnrOrt FROM Nrd300Pnr WHERE PnrNum = ?"};

}  // namespace

int32_t Pnr_NameReadk(const char* pnr, char (&nam)[51], char (&str)[51], char (&ort)[51])
{
    sql::Eingabe e;
    e.text(P.Person, pnr);
    return Db_EinzelnLesen(P, kNameReadk, e, [&](sql::Ausgabe& a) {
        a.text(P.Nam, nam).text(P.Str, str).text(P.Ort, ort);
    });
}
