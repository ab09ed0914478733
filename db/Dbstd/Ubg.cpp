// Ubg rows: key read, update, delete and the key-range cursor.
//
// The key read keeps the key (from the 4-character Ubg buffer) and clears
// every other field when it finds no row; the cursor copies only what it
// fetched. No read selects UbgDat; the update stamps it with the database's
// time.
#include "db/Dbstd/Ubg.h"

#include "db/DbLesen.h"
#include "db/Dbstd/DbstdPuffer.h"

namespace {

auto& P = Dbstd;

#define UBG_ZEILE                                                                              \
    "SELECT UbgUbg, UbgKnz, UbgFbe, UbgBez, UbgTxt, UbgZf1, UbgZf2, UbgZf3, UbgAst, UbgRst, "   \
    "UbgAsf, UbgSt1, UbgSt2, UbgSt3, UbgSf1, UbgSf2, UbgSf3, UbgDna, UbgDwn, UbgSta, UbgErf "   \
    "FROM Nrd521Ubg "

const sql::Anweisung kPKeyReadk{"Ubg_PKeyReadk", UBG_ZEILE "WHERE UbgUbg = ?"};

const sql::Anweisung kVonBis{"Ubg_VonBis",
                             UBG_ZEILE "WHERE UbgUbg > ? AND UbgUbg < ? ORDER BY UbgUbg"};

const sql::Anweisung kPKeyUpd{
    "Ubg_PKeyUpd",
    "UPDATE Nrd521Ubg SET UbgUbg = ?, UbgKnz = ?, UbgFbe = ?, UbgBez = ?, UbgTxt = ?, "
    "UbgZf1 = ?, UbgZf2 = ?, UbgZf3 = ?, UbgAst = ?, UbgRst = ?, UbgAsf = ?, UbgSt1 = ?, "
    "UbgSt2 = ?, UbgSt3 = ?, UbgSf1 = ?, UbgSf2 = ?, UbgSf3 = ?, UbgDna = ?, UbgDwn = ?, "
    "UbgSta = ?, UbgErf = ?, UbgDat = sysdate() WHERE UbgUbg = ?"};

const sql::Anweisung kPKeyDel{"Ubg_PKeyDel", "DELETE FROM Nrd521Ubg WHERE UbgUbg = ?"};

sql::Cursor g_VonBis;

// The 21 items in select order.
void kopieren(sql::Ausgabe& a, UbgSatz& r)
{
    a.text(P.UbgSchluessel, r.UbgUbg).ganz(r.UbgKnz).text(P.Fbe, r.UbgFbe);
    a.text(P.Name1, r.UbgBez).text(P.Kurztext, r.UbgTxt);
    a.text(P.Zf[0], r.UbgZf1).text(P.Zf[1], r.UbgZf2).text(P.Zf[2], r.UbgZf3);
    a.ganz(r.UbgAst).zahl(r.UbgRst).zahl(r.UbgAsf);
    a.text(P.St[0], r.UbgSt1).text(P.St[1], r.UbgSt2).text(P.St[2], r.UbgSt3);
    a.zahl(r.UbgSf1).zahl(r.UbgSf2).zahl(r.UbgSf3);
    a.text(P.Dna, r.UbgDna).text(P.Dwn, r.UbgDwn).kurz(r.UbgSta).text(P.Erf, r.UbgErf);
}

// No row: the key from its buffer, every other field cleared.
void nurSchluessel(UbgSatz& r)
{
    r = UbgSatz{};
    Text_Setzen(r.UbgUbg, Text_Von(P.UbgSchluessel.s));
}

}  // namespace

int32_t Ubg_PKeyReadk(UbgSatz& r)
{
    sql::Eingabe e;
    e.text(P.UbgSchluessel, r.UbgUbg);
    return Db_EinzelnLesen(P, kPKeyReadk, e, r, kopieren, nurSchluessel);
}

int32_t Ubg_PKeyUpd(const UbgSatz& r)
{
    sql::Eingabe e;
    e.text(P.UbgSchluessel, r.UbgUbg).ganz(r.UbgKnz).text(P.Fbe, r.UbgFbe);
    e.text(P.Name1, r.UbgBez).text(P.Kurztext, r.UbgTxt);
    e.text(P.Zf[0], r.UbgZf1).text(P.Zf[1], r.UbgZf2).text(P.Zf[2], r.UbgZf3);
    e.ganz(r.UbgAst).zahl(r.UbgRst).zahl(r.UbgAsf);
    e.text(P.St[0], r.UbgSt1).text(P.St[1], r.UbgSt2).text(P.St[2], r.UbgSt3);
    e.zahl(r.UbgSf1).zahl(r.UbgSf2).zahl(r.UbgSf3);
    e.text(P.Dna, r.UbgDna).text(P.Dwn, r.UbgDwn).kurz(r.UbgSta).text(P.Erf, r.UbgErf);
    e.text(P.UbgSchluessel, r.UbgUbg);
    return sql::Schreiben(kPKeyUpd, e);
}

int32_t Ubg_PKeyDel(const UbgSatz& r)
{
    sql::Eingabe e;
    e.text(P.UbgSchluessel, r.UbgUbg);
    return sql::Schreiben(kPKeyDel, e);
}

int32_t Ubg_VonBis_Open(const char* von, const char* bis)
{
    sql::Eingabe e;
    e.text(P.VonUbg, von).text(P.BisUbg, bis);
    return sql::Oeffnen(g_VonBis, kVonBis, e);
}

int32_t Ubg_VonBis_Read(UbgSatz& r)
{
    return Db_Holen(P, g_VonBis, r, kopieren);
}

int32_t Ubg_VonBis_Close() { return sql::Schliessen(g_VonBis); }
