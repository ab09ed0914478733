// Cost centres of work place groups: the key read, the read of a group's
// cost centre valid today, update, delete, and the cursor over a range of
// groups.
//
// The key is the group and the day of KsgGvo: the statements compare the
// column's day, so a stored time of day does not matter, and only the 8
// characters of a 'yyyymmdd' text of KsgGvo and KsgGbi travel. Today is the
// database's date at midnight. Valid today: begun by today and, for the
// cost-centre read, ending after today (a row ending today is not found);
// for the cursor ending today or later. A NULL end is open in both.
//
// A failed key read keeps the group and the day from their buffers and
// clears every other field; a failed cost-centre read keeps the group and
// clears KsgKst alone. The cursor copies only what it fetched.
#include "db/Dbstd/Ksg.h"

#include "db/DbLesen.h"
#include "db/Dbstd/DbstdPuffer.h"

namespace {

auto& P = Dbstd;

#define KSG_ZEILE                                                                             \
    "SELECT KsgApg, KsgKst, to_char(KsgGvo, 'yyyymmdd'), to_char(KsgGbi, 'yyyymmdd'), KsgFbe, " \
    "KsgZf1, KsgZf2, KsgZf3, KsgSta, KsgErf FROM Nrd537Ksg "

// The rows of a group whose KsgGvo lies on a day: what
// to_char(KsgGvo, 'yyyymmdd') = day selects, through the key.
#define KSG_SCHLUESSEL "WHERE KsgApg = ? AND KsgGvo >= day_lo(?) AND KsgGvo < day_hi(?)"

const sql::Anweisung kPKeyReadk{"Ksg_PKeyReadk", KSG_ZEILE KSG_SCHLUESSEL};

const sql::Anweisung kGueltigReadk{
    "Ksg_GueltigReadk",
    "SELECT KsgApg, KsgKst FROM Nrd537Ksg WHERE KsgApg = ? AND KsgGvo <= trunc(sysdate()) "
    "AND (KsgGbi > trunc(sysdate()) OR KsgGbi IS NULL)"};

// Ordered by KsgGvo; the group finishes the order of rows of one day.
const sql::Anweisung kVonBis{
    "Ksg_VonBis",
    KSG_ZEILE "WHERE KsgApg >= ? AND KsgApg <= ? AND KsgGvo <= trunc(sysdate()) "
              "AND (KsgGbi >= trunc(sysdate()) OR KsgGbi IS NULL) ORDER BY KsgGvo, KsgApg"};

const sql::Anweisung kPKeyUpd{
    "Ksg_PKeyUpd",
    "UPDATE Nrd537Ksg SET KsgGbi = to_date(?, 'yyyymmdd'), KsgFbe = ?, KsgZf1 = ?, KsgZf2 = ?, "
    "KsgZf3 = ?, KsgSta = ?, KsgErf = ?, KsgKst = ?, KsgDat = sysdate() " KSG_SCHLUESSEL};

const sql::Anweisung kPKeyDel{"Ksg_PKeyDel", "DELETE FROM Nrd537Ksg " KSG_SCHLUESSEL};

sql::Cursor g_VonBis;

// The ten items in select order.
void kopieren(sql::Ausgabe& a, KsgSatz& r)
{
    a.text(P.Gruppe, r.KsgApg).text(P.Kst, r.KsgKst).text(P.Dat[0], r.KsgGvo);
    a.text(P.Dat[1], r.KsgGbi).text(P.Fbe, r.KsgFbe);
    a.text(P.Zf[0], r.KsgZf1).text(P.Zf[1], r.KsgZf2).text(P.Zf[2], r.KsgZf3);
    a.kurz(r.KsgSta).text(P.Erf, r.KsgErf);
}

// A failed key read: group and day from their buffers, every other field
// cleared.
void nurSchluessel(KsgSatz& r)
{
    r = KsgSatz{};
    Text_Setzen(r.KsgApg, Text_Von(P.Gruppe.s));
    Text_Setzen(r.KsgGvo, Text_Von(P.Dat[0].s));
}

// The cost-centre read: group and cost centre; when it fails, the group from
// its buffer and no cost centre.
void kstKopieren(sql::Ausgabe& a, KsgSatz& r) { a.text(P.Gruppe, r.KsgApg).text(P.Kst, r.KsgKst); }
void ohneKst(KsgSatz& r)
{
    Text_Setzen(r.KsgApg, Text_Von(P.Gruppe.s));
    Text_Leeren(r.KsgKst);
}

// Group and day, the day bound for both ends of its range.
void schluessel(sql::Eingabe& e, const KsgSatz& r)
{
    e.text(P.Gruppe, r.KsgApg).text(P.Dat[0], r.KsgGvo).text(P.Dat[0]);
}

}  // namespace

int32_t Ksg_PKeyReadk(KsgSatz& r)
{
    sql::Eingabe e;
    schluessel(e, r);
    return Db_EinzelnLesen(P, kPKeyReadk, e, r, kopieren, nurSchluessel);
}

int32_t Ksg_GueltigReadk(KsgSatz& r)
{
    sql::Eingabe e;
    e.text(P.Gruppe, r.KsgApg);
    return Db_EinzelnLesen(P, kGueltigReadk, e, r, kstKopieren, ohneKst);
}

int32_t Ksg_PKeyUpd(const KsgSatz& r)
{
    sql::Eingabe e;
    e.text(P.Dat[1], r.KsgGbi).text(P.Fbe, r.KsgFbe);
    e.text(P.Zf[0], r.KsgZf1).text(P.Zf[1], r.KsgZf2).text(P.Zf[2], r.KsgZf3);
    e.kurz(r.KsgSta).text(P.Erf, r.KsgErf).text(P.Kst, r.KsgKst);
    schluessel(e, r);
    return sql::Schreiben(kPKeyUpd, e);
}

int32_t Ksg_PKeyDel(const KsgSatz& r)
{
    sql::Eingabe e;
    schluessel(e, r);
    return sql::Schreiben(kPKeyDel, e);
}

int32_t Ksg_VonBis_Open(const char* von, const char* bis)
{
    sql::Eingabe e;
    e.text(P.VonGruppe, von).text(P.BisGruppe, bis);
    return sql::Oeffnen(g_VonBis, kVonBis, e);
}

int32_t Ksg_VonBis_Read(KsgSatz& r)
{
    return Db_Holen(P, g_VonBis, r, kopieren);
}

int32_t Ksg_VonBis_Close() { return sql::Schliessen(g_VonBis); }
