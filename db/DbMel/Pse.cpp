// Time management, Nrd143Pse: the cursor over the break rules of a number.
//
// A Read copies only on status 0. Rows of the same PseLfd come in the order
// of their remaining items, so that every backend delivers them alike; NULLs
// sort last.
#include "db/DbMel/Pse.h"

#include "db/DbLesen.h"
#include "db/DbMel/DbMelPuffer.h"

namespace {

auto& P = DbMel;

const sql::Anweisung kNum{
    "Pse_Num",
    "SELECT PseNum, PseLfd, PseVon, PseBis, PseMin, PseMax, PseInt, PsePse FROM Nrd143Pse "
    "WHERE PseNum = ? ORDER BY PseNum, PseLfd NULLS LAST, PseVon NULLS LAST, PseBis NULLS LAST, "
    "PseMin NULLS LAST, PseMax NULLS LAST, PseInt NULLS LAST, PsePse NULLS LAST"};

sql::Cursor g_Num;

void kopieren(sql::Ausgabe& a, PseSatz& r)
{
    a.text(P.Psm, r.PseNum).ganz(r.PseLfd).ganz(r.PseVon).ganz(r.PseBis).ganz(r.PseMin);
    a.ganz(r.PseMax).ganz(r.PseInt).ganz(r.PsePse);
}

}  // namespace

int32_t Pse_Num_Open(const char* num)
{
    sql::Eingabe e;
    e.text(P.Psm, num);
    return sql::Oeffnen(g_Num, kNum, e);
}
int32_t Pse_Num_Read(PseSatz& r) { return Db_Holen(P, g_Num, r, kopieren); }
int32_t Pse_Num_Close() { return sql::Schliessen(g_Num); }
