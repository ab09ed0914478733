// Work place groups: key read, update, delete and the key-range cursor.
//
// The key read keeps the key (from the group buffer) and clears every other
// field when it finds no row; the cursor copies only what it fetched. No
// read selects ApgDat; the update stamps it with the database's time.
#include "db/Dbstd/Apg.h"

#include "db/DbLesen.h"
#include "db/Dbstd/DbstdPuffer.h"

namespace {

auto& P = Dbstd;

#define APG_ZEILE                                                                              \
    "SELECT ApgApg, ApgBez, ApgTxt, ApgFbe, ApgKst, ApgApl, ApgTag, ApgKap, ApgPrd, ApgRst, "   \
    "ApgPau, ApgUnt, ApgIak, ApgSt1, ApgSt2, ApgSt3, ApgSf1, ApgSf2, ApgSf3, ApgZf1, ApgZf2, "  \
    "ApgZf3, ApgDna, ApgDwn, ApgSta, ApgErf FROM Nrd530Apg "

const sql::Anweisung kPKeyReadk{"Apg_PKeyReadk", APG_ZEILE "WHERE ApgApg = ?"};

const sql::Anweisung kVonBis{"Apg_VonBis",
                             APG_ZEILE "WHERE ApgApg > ? AND ApgApg < ? ORDER BY ApgApg"};

const sql::Anweisung kPKeyUpd{
    "Apg_PKeyUpd",
    "UPDATE Nrd530Apg SET ApgApg = ?, ApgBez = ?, ApgTxt = ?, ApgFbe = ?, ApgKst = ?, "
    "ApgApl = ?, ApgTag = ?, ApgKap = ?, ApgPrd = ?, ApgRst = ?, ApgPau = ?, ApgUnt = ?, "
    "ApgIak = ?, ApgSt1 = ?, ApgSt2 = ?, ApgSt3 = ?, ApgSf1 = ?, ApgSf2 = ?, ApgSf3 = ?, "
    "ApgZf1 = ?, ApgZf2 = ?, ApgZf3 = ?, ApgDna = ?, ApgDwn = ?, ApgSta = ?, ApgErf = ?, "
    "ApgDat = sysdate() WHERE ApgApg = ?"};

const sql::Anweisung kPKeyDel{"Apg_PKeyDel", "DELETE FROM Nrd530Apg WHERE ApgApg = ?"};

sql::Cursor g_VonBis;

// The 26 items in select order.
void kopieren(sql::Ausgabe& a, ApgSatz& r)
{
    a.text(P.Gruppe, r.ApgApg).text(P.Name1, r.ApgBez).text(P.Kurztext, r.ApgTxt);
    a.text(P.Fbe, r.ApgFbe).text(P.Kst, r.ApgKst).ganz(r.ApgApl).ganz(r.ApgTag);
    a.zahl(r.ApgKap).zahl(r.ApgPrd).zahl(r.ApgRst).zahl(r.ApgPau).zahl(r.ApgUnt).zahl(r.ApgIak);
    a.text(P.St[0], r.ApgSt1).text(P.St[1], r.ApgSt2).text(P.St[2], r.ApgSt3);
    a.zahl(r.ApgSf1).zahl(r.ApgSf2).zahl(r.ApgSf3);
    a.text(P.Zf[0], r.ApgZf1).text(P.Zf[1], r.ApgZf2).text(P.Zf[2], r.ApgZf3);
    a.text(P.Dna, r.ApgDna).text(P.Dwn, r.ApgDwn).kurz(r.ApgSta).text(P.Erf, r.ApgErf);
}

// No row: the key from its buffer, every other field cleared.
void nurSchluessel(ApgSatz& r)
{
    r = ApgSatz{};
    Text_Setzen(r.ApgApg, Text_Von(P.Gruppe.s));
}

}  // namespace

int32_t Apg_PKeyReadk(ApgSatz& r)
{
    sql::Eingabe e;
    e.text(P.Gruppe, r.ApgApg);
    return Db_EinzelnLesen(P, kPKeyReadk, e, r, kopieren, nurSchluessel);
}

int32_t Apg_PKeyUpd(const ApgSatz& r)
{
    sql::Eingabe e;
    e.text(P.Gruppe, r.ApgApg).text(P.Name1, r.ApgBez).text(P.Kurztext, r.ApgTxt);
    e.text(P.Fbe, r.ApgFbe).text(P.Kst, r.ApgKst).ganz(r.ApgApl).ganz(r.ApgTag);
    e.zahl(r.ApgKap).zahl(r.ApgPrd).zahl(r.ApgRst).zahl(r.ApgPau).zahl(r.ApgUnt).zahl(r.ApgIak);
    e.text(P.St[0], r.ApgSt1).text(P.St[1], r.ApgSt2).text(P.St[2], r.ApgSt3);
    e.zahl(r.ApgSf1).zahl(r.ApgSf2).zahl(r.ApgSf3);
    e.text(P.Zf[0], r.ApgZf1).text(P.Zf[1], r.ApgZf2).text(P.Zf[2], r.ApgZf3);
    e.text(P.Dna, r.ApgDna).text(P.Dwn, r.ApgDwn).kurz(r.ApgSta).text(P.Erf, r.ApgErf);
    e.text(P.Gruppe, r.ApgApg);
    return sql::Schreiben(kPKeyUpd, e);
}

int32_t Apg_PKeyDel(const ApgSatz& r)
{
    sql::Eingabe e;
    e.text(P.Gruppe, r.ApgApg);
    return sql::Schreiben(kPKeyDel, e);
}

int32_t Apg_VonBis_Open(const char* von, const char* bis)
{
    sql::Eingabe e;
    e.text(P.VonGruppe, von).text(P.BisGruppe, bis);
    return sql::Oeffnen(g_VonBis, kVonBis, e);
}

int32_t Apg_VonBis_Read(ApgSatz& r)
{
    return Db_Holen(P, g_VonBis, r, kopieren);
}

int32_t Apg_VonBis_Close() { return sql::Schliessen(g_VonBis); }
