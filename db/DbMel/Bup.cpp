// Time management, Nrd328Bup: the cursor over a person's bookings within the
// span of a Nrd327Tag row.
//
// The bounds are the span's date directly followed by its time (no blanks
// added, so full fields give 14 characters), compared as texts with the
// booking's begin and end formatted the same way: a booking is delivered when
// it begins at or after the span's begin and ends at or before its end. The
// booking's date and time are joined as the original database joins texts: a
// NULL part counts as empty, and two NULL parts give NULL, which no bound
// admits. A Read copies only on status 0. Bookings of the same begin come in
// the order of their remaining items, so that every backend delivers them
// alike; NULLs sort last.
#include "db/DbMel/Bup.h"

#include "db/DbLesen.h"
#include "db/DbMel/DbMelPuffer.h"

namespace {

auto& P = DbMel;

#define BUP_ZEITPUNKT(DATUM, UHR)                                                      \
    "nullif(coalesce(to_char(" DATUM ", 'yyyymmdd'), '') || coalesce(to_char(" UHR \
    ", 'HH24MISS'), ''), '')"

const sql::Anweisung kPnrVonBis{
    "Bup_PnrVonBis",
    "SELECT BupPnr, to_char(BupVon, 'yyyymmdd'), to_char(BupUhr, 'HH24MISS'), BupFkt, "
    "to_char(BupBis, 'yyyymmdd'), to_char(BupEnd, 'HH24MISS'), BupFfk, BupTvo, BupTbi, BupAvo, "
    "BupAbi, BupWzv, BupWzb FROM Nrd328Bup WHERE BupPnr = ? "
    "AND " BUP_ZEITPUNKT("BupVon", "BupUhr") " >= ? AND " BUP_ZEITPUNKT("BupBis", "BupEnd") " <= ? "
    "ORDER BY BupPnr, BupVon NULLS LAST, BupUhr NULLS LAST, BupFkt NULLS LAST, "
    "BupBis NULLS LAST, BupEnd NULLS LAST, BupFfk NULLS LAST, BupTvo NULLS LAST, "
    "BupTbi NULLS LAST, BupAvo NULLS LAST, BupAbi NULLS LAST, BupWzv NULLS LAST, "
    "BupWzb NULLS LAST"};

sql::Cursor g_PnrVonBis;

void kopieren(sql::Ausgabe& a, BupSatz& r)
{
    a.text(P.Pnr, r.BupPnr).text(P.Dat, r.BupVon).text(P.Uhr, r.BupUhr).ganz(r.BupFkt);
    a.text(P.Dat, r.BupBis).text(P.Uhr, r.BupEnd).ganz(r.BupFfk).ganz(r.BupTvo);
    a.ganz(r.BupTbi).ganz(r.BupAvo).ganz(r.BupAbi).ganz(r.BupWzv).ganz(r.BupWzb);
}

}  // namespace

int32_t Bup_PnrVonBis_Open(const TagSatz& tag)
{
    sql::Eingabe e;
    e.text(P.Pnr, tag.TagPnr);
    sql::VerbindenDirekt(P.DatZeit[0], tag.TagVon, tag.TagUhr);
    sql::VerbindenDirekt(P.DatZeit[1], tag.TagBis, tag.TagEnd);
    e.text(P.DatZeit[0]).text(P.DatZeit[1]);
    return sql::Oeffnen(g_PnrVonBis, kPnrVonBis, e);
}
int32_t Bup_PnrVonBis_Read(BupSatz& r) { return Db_Holen(P, g_PnrVonBis, r, kopieren); }
int32_t Bup_PnrVonBis_Close() { return sql::Schliessen(g_PnrVonBis); }
