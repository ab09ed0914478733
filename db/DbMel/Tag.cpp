// Time management, Nrd327Tag: two cursors over a person's days and the read
// by person and day.
//
// Every read delivers person, begin, end, TagTgb and TagOne; TagTag, the day
// of the row, is an input only and no read touches it. A read copies only on
// status 0. Rows that begin at the same time come in the order of their day,
// the remaining key column, so that every backend delivers them alike; a
// NULL begin sorts last.
#include "db/DbMel/Tag.h"

#include "db/DbMel/DbMelLesen.h"
#include "sql/Text.h"

namespace {

auto& P = DbMel;

#define TAG_AUS                                                                            \
    "SELECT TagPnr, to_char(TagVon, 'yyyymmdd'), to_char(TagUhr, 'HH24MISS'), "            \
    "to_char(TagBis, 'yyyymmdd'), to_char(TagEnd, 'HH24MISS'), TagTgb, TagOne FROM Nrd327Tag " \
    "WHERE TagPnr = ? AND "
#define TAG_FOLGE " ORDER BY TagVon NULLS LAST, TagUhr NULLS LAST, TagTag"

const sql::Anweisung kPnrVonBis{"Tag_PnrVonBis", TAG_AUS DBMEL_TAGE("TagTag") TAG_FOLGE};

const sql::Anweisung kPnrVonBisOne{"Tag_PnrVonBisOne",
                                   TAG_AUS DBMEL_TAGE("TagTag") " AND TagOne = 0" TAG_FOLGE};

const sql::Anweisung kPKeyReadk{"Tag_PKeyReadk", TAG_AUS DBMEL_TAG("TagTag")};

sql::Cursor g_PnrVonBis, g_PnrVonBisOne;

void kopieren(sql::Ausgabe& a, TagSatz& r)
{
    a.text(P.Pnr, r.TagPnr).text(P.Dat, r.TagVon).text(P.Uhr, r.TagUhr);
    a.text(P.Dat, r.TagBis).text(P.Uhr, r.TagEnd).text(P.Tgb, r.TagTgb).ganz(r.TagOne);
}

int32_t oeffnen(sql::Cursor& c, const sql::Anweisung& a, const char* pnr, const char* tag1,
                const char* tag2)
{
    sql::Eingabe e;
    e.text(P.Pnr, pnr);
    DbMel_TageBinden(e, tag1, tag2);
    return sql::Oeffnen(c, a, e);
}

}  // namespace

int32_t Tag_PnrVonBis_Open(const char* pnr, const char* tag1, const char* tag2)
{
    return oeffnen(g_PnrVonBis, kPnrVonBis, pnr, tag1, tag2);
}
int32_t Tag_PnrVonBis_Read(TagSatz& r) { return Db_Holen(P, g_PnrVonBis, r, kopieren); }
int32_t Tag_PnrVonBis_Close() { return sql::Schliessen(g_PnrVonBis); }

int32_t Tag_PnrVonBisOne_Open(const char* pnr, const char* tag1, const char* tag2)
{
    return oeffnen(g_PnrVonBisOne, kPnrVonBisOne, pnr, tag1, tag2);
}
int32_t Tag_PnrVonBisOne_Read(TagSatz& r) { return Db_Holen(P, g_PnrVonBisOne, r, kopieren); }
int32_t Tag_PnrVonBisOne_Close() { return sql::Schliessen(g_PnrVonBisOne); }

int32_t Tag_PKeyReadk(TagSatz& r)
{
    sql::Eingabe e;
    e.text(P.Pnr, r.TagPnr);
    DbMel_TagBinden(e, Text_Von(r.TagTag));
    return Db_EinzelnLesen(P, kPKeyReadk, e, r, kopieren);
}
