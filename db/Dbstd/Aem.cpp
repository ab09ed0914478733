// Shift models and breaks: the assignment of a work place or group valid on
// a day (with the day's calendar attributes), the shift lines of a model and
// day type with their breaks, the break total, and the count of a work
// place's own assignments.
//
// Every read copies only on status 0; otherwise the record stays as it was,
// so after a cursor's last row the record still holds that row. Days are
// 'yyyymmdd' texts. Validity of an assignment: begun on or before the day and
// ending on or after it, a NULL end open. Validity of a break assignment:
// the same, but a NULL at either end is never valid. Times of day are
// minutes after midnight; a break that ends before it begins runs past
// midnight and counts end + 1440 - begin.
#include "db/Dbstd/Aem.h"

#include <string_view>

#include "db/DbLesen.h"
#include "db/Dbstd/DbstdPuffer.h"

namespace {

auto& P = Dbstd;

// Both calendar lookups select the day's midnight-to-midnight range, which is
// what to_char(..., 'yyyymmdd') = day selects, through the calendars' keys.
// Several assignments valid on the day come in no defined order of their own;
// begin, model, calendar and texts finish the order so that every backend
// delivers them alike.
const sql::Anweisung kTag{
    "Aem_Tag",
    "SELECT AemApg, AemEmo, to_char(AemGvo, 'yyyymmdd'), AemBez, AemTxt, AemKal, AemLkz, "
    "AemVzt, AemEzt, AemPrz, AemAfz, AemApz, AemPrp, AemAfp, AemApp, KalBtp, "
    "to_char(KalDtm, 'yyyymmdd'), BakJhr, BakMon, BakWch, BakWtg, BakJtg, AemMaz "
    "FROM Nrd532Aem, NdSystem.Nrd133Kal, NdSystem.Nrd133Bak "
    "WHERE AemApg = ? AND AemKng = ? "
    "AND to_char(AemGvo, 'yyyymmdd') <= ? "
    "AND (to_char(AemGbi, 'yyyymmdd') >= ? OR AemGbi IS NULL) "
    "AND KalNum = AemKal AND KalDtm >= day_lo(?) AND KalDtm < day_hi(?) "
    "AND BakDtm >= day_lo(?) AND BakDtm < day_hi(?) "
    "AND EXISTS (SELECT 1 FROM Nrd533Emo WHERE EmoEmo = AemEmo AND EmoTtp = KalBtp) "
    "ORDER BY AemGvo, AemEmo, AemKal NULLS LAST, AemBez NULLS LAST, AemTxt NULLS LAST"};

const sql::Anweisung kCount{"Aem_Count",
                            "SELECT count(*) FROM Nrd532Aem WHERE AemApg = ? AND AemKng = 2",
                            sql::Indikator::Ohne};

// The lines of a model and day type joined with the breaks of their break
// model valid on the day.
#define EMO_PMS_AUS                                                                            \
    " FROM Nrd533Emo, Nrd536Pmz, Nrd535Pms WHERE EmoEmo = ? AND EmoTtp = ? "                    \
    "AND PmzPmo = EmoPmo AND to_char(PmzGvo, 'yyyymmdd') <= ? "                                 \
    "AND to_char(PmzGbi, 'yyyymmdd') >= ? AND PmsNum = PmzPms"

// Ordered by the shift begin; the rows of one line, and of lines with the
// same begin, have no order of their own, so the rest of the row finishes
// it for every backend alike.
const sql::Anweisung kPms{
    "Emo_Pms",
    "SELECT EmoEmo, EmoTtp, EmoTxt, EmoBeg, EmoEnd, PmsNum, PmsBeg, PmsEnd, PmsInt, PmsPse, "
    "PmsBzt, PmsPrz" EMO_PMS_AUS " ORDER BY EmoBeg NULLS LAST, EmoEnd NULLS LAST, "
    "EmoTxt NULLS LAST, PmsBeg NULLS LAST, PmsEnd NULLS LAST, PmsNum"};

const sql::Anweisung kSummeTag{"Emo_PmsSumme",
                               "SELECT sum(PmsEnd - PmsBeg)" EMO_PMS_AUS " AND PmsEnd >= PmsBeg"};
const sql::Anweisung kSummeNacht{
    "Emo_PmsSumme", "SELECT sum(PmsEnd + 1440 - PmsBeg)" EMO_PMS_AUS " AND PmsEnd < PmsBeg"};

// Ordered by the shift begin, the other columns finishing it as above.
const sql::Anweisung kTtp{
    "Emo_Ttp",
    "SELECT EmoEmo, EmoTtp, EmoTxt, EmoBeg, EmoEnd, EmoArt FROM Nrd533Emo "
    "WHERE EmoEmo = ? AND EmoTtp = ? ORDER BY EmoBeg NULLS LAST, EmoEnd NULLS LAST, "
    "EmoTxt NULLS LAST, EmoArt NULLS LAST, EmoPmo NULLS LAST"};

sql::Cursor g_Tag, g_Pms, g_Ttp;

// The year the day's calendar week belongs to: a December day in week 1
// belongs to the next year, a January day in week 52 or 53 to the last.
int32_t kwJahr(int32_t jahr, int32_t monat, int32_t woche)
{
    if (monat == 12 && woche == 1)
        return jahr + 1;
    if (monat == 1 && woche > 51)
        return jahr - 1;
    return jahr;
}

// Model, day type and day as the statements over lines and breaks bind
// them (the day twice, for both ends of the break validity).
void modellTag(sql::Eingabe& e, std::string_view emo, std::string_view ttp, std::string_view tag)
{
    e.text(P.VonGruppe, emo).text(P.Btp, ttp).text(P.Dat[0], tag).text(P.Dat[0]);
}

// One break sum into `wert`, 0 over no break; returns the statement's status.
int32_t summe(const sql::Anweisung& a, const EmoSatz& r, const char* tag, int32_t& wert)
{
    sql::Eingabe e;
    modellTag(e, Text_Von(r.EmoEmo), Text_Von(r.EmoTtp), tag);
    wert = 0;
    return Db_EinzelnLesen(P, a, e, [&](sql::Ausgabe& aus) { aus.ganz(wert); });
}

// The 23 items of an assignment's row in select order, then the week's year.
void tagKopieren(sql::Ausgabe& a, AemSatz& r)
{
    a.text(P.Gruppe, r.AemApg).text(P.Schichtmodell, r.AemEmo).text(P.Dat[0], r.AemGvo);
    a.text(P.Name1, r.AemBez).text(P.Kurztext, r.AemTxt).text(P.Kal, r.AemKal);
    a.ganz(r.AemLkz).ganz(r.AemVzt).ganz(r.AemEzt).ganz(r.AemPrz).ganz(r.AemAfz);
    a.ganz(r.AemApz).ganz(r.AemPrp).ganz(r.AemAfp).ganz(r.AemApp);
    a.text(P.Btp, r.KalBtp).text(P.Dat[1], r.KalDtm);
    a.ganz(r.BakJhr).ganz(r.BakMon).ganz(r.BakWch).ganz(r.BakWtg).ganz(r.BakJtg).ganz(r.AemMaz);
    r.KwJahr = kwJahr(r.BakJhr, r.BakMon, r.BakWch);
}

// A shift line with one of its breaks, in select order.
void pmsKopieren(sql::Ausgabe& a, EmoSatz& r)
{
    a.text(P.Schichtmodell, r.EmoEmo).text(P.Btp, r.EmoTtp).text(P.Kurztext, r.EmoTxt);
    a.ganz(r.EmoBeg).ganz(r.EmoEnd).text(P.PmsNum, r.PmsNum).ganz(r.PmsBeg).ganz(r.PmsEnd);
    a.ganz(r.PmsInt).ganz(r.PmsPse).ganz(r.PmsBzt).ganz(r.PmsPrz);
}

// A shift line, in select order.
void ttpKopieren(sql::Ausgabe& a, EmoSatz& r)
{
    a.text(P.Schichtmodell, r.EmoEmo).text(P.Btp, r.EmoTtp).text(P.Kurztext, r.EmoTxt);
    a.ganz(r.EmoBeg).ganz(r.EmoEnd).ganz(r.EmoArt);
}

}  // namespace

int32_t Aem_Tag_Open(const AemSatz& r)
{
    sql::Eingabe e;
    e.text(P.VonGruppe, r.AemApg).ganz(r.AemKng);
    e.text(P.Dat[0], r.KalDtm);
    for (int i = 0; i < 5; ++i)
        e.text(P.Dat[0]);
    return sql::Oeffnen(g_Tag, kTag, e);
}

int32_t Aem_Tag_Read(AemSatz& r) { return Db_Holen(P, g_Tag, r, tagKopieren); }

int32_t Aem_Tag_Close() { return sql::Schliessen(g_Tag); }

int32_t Aem_Count(const char* apl, int32_t& anzahl)
{
    sql::Eingabe e;
    e.text(P.Platz, apl);
    return sql::ZahlLesen(P, kCount, e, anzahl);
}

int32_t Emo_Pms_Open(const char* emo, const char* ttp, const char* tag)
{
    sql::Eingabe e;
    modellTag(e, emo, ttp, tag);
    return sql::Oeffnen(g_Pms, kPms, e);
}

int32_t Emo_Pms_Read(EmoSatz& r) { return Db_Holen(P, g_Pms, r, pmsKopieren); }

int32_t Emo_Pms_Close() { return sql::Schliessen(g_Pms); }

int32_t Emo_PmsSumme(EmoSatz& r, const char* tag)
{
    // A sum over no break is NULL, which arrives as 0.
    int32_t tagsueber = 0;
    int32_t st = summe(kSummeTag, r, tag, tagsueber);
    if (st != sql::kOk && st != sql::kKeineZeile)
        return st;
    r.PmsPse = tagsueber;
    int32_t ueberNacht = 0;
    st = summe(kSummeNacht, r, tag, ueberNacht);
    if (st != sql::kOk && st != sql::kKeineZeile)
        return st;
    r.PmsPse += ueberNacht;
    return st;
}

int32_t Emo_Ttp_Open(const char* emo, const char* ttp)
{
    sql::Eingabe e;
    e.text(P.VonGruppe, emo).text(P.Btp, ttp);
    return sql::Oeffnen(g_Ttp, kTtp, e);
}

int32_t Emo_Ttp_Read(EmoSatz& r) { return Db_Holen(P, g_Ttp, r, ttpKopieren); }

int32_t Emo_Ttp_Close() { return sql::Schliessen(g_Ttp); }
