// The base calendar by week: the cursor over a range of days and the read of
// one day, both into a BakWchSatz.
//
// Each read with status 0 copies the day and its six numbers and then sets
// KwJahr, the year to which the day's calendar week belongs:
//   December in week 1          the next year
//   January in week 52 or 53    the year before
//   any other day               its own year
// Any other status leaves the record as it was.
#include "db/DbMel/Bak.h"

#include "db/DbMel/DbMelLesen.h"
#include "sql/Text.h"

namespace {

auto& P = DbMel;

#define BAK_AUS                                                                             \
    "SELECT to_char(BakDtm, 'yyyymmdd'), BakJhr, BakMon, BakTag, BakWch, BakWtg, BakJtg " \
    "FROM NdSystem.Nrd133Bak WHERE "

const sql::Anweisung kVonBis{"Bak_VonBis", BAK_AUS DBMEL_TAGE("BakDtm") " ORDER BY BakDtm"};

const sql::Anweisung kPKeyReadk{"Bak_PKeyReadk", BAK_AUS DBMEL_TAG("BakDtm")};

sql::Cursor g_VonBis;

int32_t kwJahr(const BakWchSatz& r)
{
    if (r.BakMon == 12 && r.BakWch == 1)
        return r.BakJhr + 1;
    if (r.BakMon == 1 && r.BakWch > 51)
        return r.BakJhr - 1;
    return r.BakJhr;
}

void kopieren(sql::Ausgabe& a, BakWchSatz& r)
{
    a.text(P.Dat, r.BakDtm).ganz(r.BakJhr).ganz(r.BakMon).ganz(r.BakTag);
    a.ganz(r.BakWch).ganz(r.BakWtg).ganz(r.BakJtg);
    r.KwJahr = kwJahr(r);
}

}  // namespace

int32_t Bak_VonBis_Open(const char* tag1, const char* tag2)
{
    sql::Eingabe e;
    DbMel_TageBinden(e, tag1, tag2);
    return sql::Oeffnen(g_VonBis, kVonBis, e);
}
int32_t Bak_VonBis_Read(BakWchSatz& r) { return Db_Holen(P, g_VonBis, r, kopieren); }
int32_t Bak_VonBis_Close() { return sql::Schliessen(g_VonBis); }

int32_t Bak_PKeyReadk(BakWchSatz& r)
{
    sql::Eingabe e;
    DbMel_TagBinden(e, Text_Von(r.BakDtm));
    return Db_EinzelnLesen(P, kPKeyReadk, e, r, kopieren);
}
