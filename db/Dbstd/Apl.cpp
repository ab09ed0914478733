// Work places: key read, update, delete, the key-range cursor and the cursor
// over the work places of one group.
//
// The key read keeps the key (from the work-place buffer) and clears every
// other field when it finds no row; the cursors copy only what they fetched.
// AplUbg travels through a 4-character buffer, so a longer value is cut to 4
// both ways. AplUdt is read and written as one 'yyyymmddHH24MISS' text. No
// read selects AplDat; the update stamps it with the database's time.
#include "db/Dbstd/Apl.h"

#include "db/DbLesen.h"
#include "db/Dbstd/DbstdPuffer.h"

namespace {

auto& P = Dbstd;

#define APL_ZEILE                                                                              \
    "SELECT AplApl, AplBez, AplTxt, AplApg, AplFbe, AplSts, AplSis, AplApr, AplAaf, AplUbg, "   \
    "to_char(AplUdt, 'yyyymmddHH24MISS'), AplTag, AplVrf, AplRsp, AplRsi, AplAfp, AplAfi, "     \
    "AplPau, AplUnt, AplIak, AplAvt, AplKap, AplAvr, AplAvp, AplSt1, AplSt2, AplSt3, AplSf1, "  \
    "AplSf2, AplSf3, AplZf1, AplZf2, AplZf3, AplDna, AplDwn, AplSta, AplErf FROM Nrd531Apl "

const sql::Anweisung kPKeyReadk{"Apl_PKeyReadk", APL_ZEILE "WHERE AplApl = ?"};

const sql::Anweisung kVonBis{"Apl_VonBis",
                             APL_ZEILE "WHERE AplApl > ? AND AplApl < ? ORDER BY AplApl"};

const sql::Anweisung kApg{"Apl_Apg", APL_ZEILE "WHERE AplApg = ? ORDER BY AplApl"};

const sql::Anweisung kPKeyUpd{
    "Apl_PKeyUpd",
    "UPDATE Nrd531Apl SET AplApl = ?, AplBez = ?, AplTxt = ?, AplApg = ?, AplFbe = ?, "
    "AplSts = ?, AplSis = ?, AplApr = ?, AplAaf = ?, AplUbg = ?, "
    "AplUdt = to_date(?, 'yyyymmddHH24MISS'), AplTag = ?, AplVrf = ?, AplRsp = ?, AplRsi = ?, "
    "AplAfp = ?, AplAfi = ?, AplPau = ?, AplUnt = ?, AplIak = ?, AplAvt = ?, AplKap = ?, "
    "AplAvr = ?, AplAvp = ?, AplSt1 = ?, AplSt2 = ?, AplSt3 = ?, AplSf1 = ?, AplSf2 = ?, "
    "AplSf3 = ?, AplZf1 = ?, AplZf2 = ?, AplZf3 = ?, AplDna = ?, AplDwn = ?, AplSta = ?, "
    "AplErf = ?, AplDat = sysdate() WHERE AplApl = ?"};

const sql::Anweisung kPKeyDel{"Apl_PKeyDel", "DELETE FROM Nrd531Apl WHERE AplApl = ?"};

sql::Cursor g_VonBis, g_Apg;

// The 37 items in select order.
void kopieren(sql::Ausgabe& a, AplSatz& r)
{
    a.text(P.Platz, r.AplApl).text(P.Name1, r.AplBez).text(P.Kurztext, r.AplTxt);
    a.text(P.Gruppe, r.AplApg).text(P.Fbe, r.AplFbe).kurz(r.AplSts).kurz(r.AplSis);
    a.ganz(r.AplApr).ganz(r.AplAaf).text(P.AplUbg, r.AplUbg).text(P.DatZeit[0], r.AplUdt);
    a.ganz(r.AplTag).zahl(r.AplVrf).zahl(r.AplRsp).zahl(r.AplRsi).zahl(r.AplAfp);
    a.zahl(r.AplAfi).zahl(r.AplPau).zahl(r.AplUnt).zahl(r.AplIak).ganz(r.AplAvt);
    a.zahl(r.AplKap).zahl(r.AplAvr).zahl(r.AplAvp);
    a.text(P.St[0], r.AplSt1).text(P.St[1], r.AplSt2).text(P.St[2], r.AplSt3);
    a.zahl(r.AplSf1).zahl(r.AplSf2).zahl(r.AplSf3);
    a.text(P.Zf[0], r.AplZf1).text(P.Zf[1], r.AplZf2).text(P.Zf[2], r.AplZf3);
    a.text(P.Dna, r.AplDna).text(P.Dwn, r.AplDwn).kurz(r.AplSta).text(P.Erf, r.AplErf);
}

// No row: the key from its buffer, every other field cleared.
void nurSchluessel(AplSatz& r)
{
    r = AplSatz{};
    Text_Setzen(r.AplApl, Text_Von(P.Platz.s));
}

}  // namespace

int32_t Apl_PKeyReadk(AplSatz& r)
{
    sql::Eingabe e;
    e.text(P.Platz, r.AplApl);
    return Db_EinzelnLesen(P, kPKeyReadk, e, r, kopieren, nurSchluessel);
}

int32_t Apl_PKeyUpd(const AplSatz& r)
{
    sql::Eingabe e;
    e.text(P.Platz, r.AplApl).text(P.Name1, r.AplBez).text(P.Kurztext, r.AplTxt);
    e.text(P.Gruppe, r.AplApg).text(P.Fbe, r.AplFbe).kurz(r.AplSts).kurz(r.AplSis);
    e.ganz(r.AplApr).ganz(r.AplAaf).text(P.AplUbg, r.AplUbg).text(P.DatZeit[0], r.AplUdt);
    e.ganz(r.AplTag).zahl(r.AplVrf).zahl(r.AplRsp).zahl(r.AplRsi).zahl(r.AplAfp);
    e.zahl(r.AplAfi).zahl(r.AplPau).zahl(r.AplUnt).zahl(r.AplIak).ganz(r.AplAvt);
    e.zahl(r.AplKap).zahl(r.AplAvr).zahl(r.AplAvp);
    e.text(P.St[0], r.AplSt1).text(P.St[1], r.AplSt2).text(P.St[2], r.AplSt3);
    e.zahl(r.AplSf1).zahl(r.AplSf2).zahl(r.AplSf3);
    e.text(P.Zf[0], r.AplZf1).text(P.Zf[1], r.AplZf2).text(P.Zf[2], r.AplZf3);
    e.text(P.Dna, r.AplDna).text(P.Dwn, r.AplDwn).kurz(r.AplSta).text(P.Erf, r.AplErf);
    e.text(P.Platz, r.AplApl);
    return sql::Schreiben(kPKeyUpd, e);
}

int32_t Apl_PKeyDel(const AplSatz& r)
{
    sql::Eingabe e;
    e.text(P.Platz, r.AplApl);
    return sql::Schreiben(kPKeyDel, e);
}

int32_t Apl_VonBis_Open(const char* von, const char* bis)
{
    sql::Eingabe e;
    e.text(P.VonGruppe, von).text(P.BisGruppe, bis);
    return sql::Oeffnen(g_VonBis, kVonBis, e);
}

int32_t Apl_VonBis_Read(AplSatz& r) { return Db_Holen(P, g_VonBis, r, kopieren); }

int32_t Apl_VonBis_Close() { return sql::Schliessen(g_VonBis); }

int32_t Apl_Apg_Open(const char* apg)
{
    sql::Eingabe e;
    e.text(P.Gruppe, apg);
    return sql::Oeffnen(g_Apg, kApg, e);
}

int32_t Apl_Apg_Read(AplSatz& r) { return Db_Holen(P, g_Apg, r, kopieren); }

int32_t Apl_Apg_Close() { return sql::Schliessen(g_Apg); }
