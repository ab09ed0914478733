// Personnel: the key read, the read of the person a badge number names
// today, insert, update, the deletes, and the cursors over a key range and
// over a badge number.
//
// Every read and fetch selects the same 25 columns (all but PrvDat, which no
// read of this table fills), the reads in one order and the cursors in
// another. Today is the database's date at midnight. Validity: the badge
// reads take a row begun by today and ending today or later, a NULL end
// open and a NULL begin never begun; the key-range cursor looks only at the
// begin, a NULL begin counting as begun.
//
// A failed key or badge read keeps the searched key from its buffer, keeps
// name, street and town as the caller had them, and clears every other
// field (PrvDat included); the cursors copy only what they fetched.
//
// The insert stores 0 in PrvBer, PrvMmb, PrvAnw, PrvApl and PrvApp whatever
// the record holds; the update writes them. An insert with an empty PrvFbe
// takes the FbeFbe of the one Nrd559Fbe row of type 1 and leaves it in the
// record; when that read finds no row or several, PrvFbe stays empty and the
// person is inserted without one.
#include "db/Dbstd/Prv.h"

#include <cstring>

#include "db/DbLesen.h"
#include "db/Dbstd/DbstdPuffer.h"

namespace {

auto& P = Dbstd;

#define PRV_ANFANG                                                                            \
    "SELECT PrvPnr, to_char(PrvGvo, 'yyyymmdd'), to_char(PrvGbi, 'yyyymmdd'), PrvBer, PrvKst, " \
    "PrvFbe, PrvMmb, PrvZf1, PrvZf2, PrvZf3, "
#define PRV_AVN_ABI "to_char(PrvAvn, 'yyyymmddHH24MISS'), to_char(PrvAbi, 'yyyymmddHH24MISS'), "

// The column order of the two single-row reads.
#define PRV_LESEN                                                                             \
    PRV_ANFANG "PrvSta, PrvErf, PrvDna, PrvDwn, PrvAwn, PrvAwa, PrvAnw, PrvApl, PrvApp, PrvPzm, " \
    PRV_AVN_ABI "PrvNam, PrvStr, PrvOrt FROM Nrd510Prv "

// The column order of the two cursors.
#define PRV_CURSOR                                                                            \
    PRV_ANFANG "PrvDna, PrvDwn, PrvAwa, PrvAwn, PrvAnw, " PRV_AVN_ABI "PrvApl, PrvApp, PrvPzm, " \
    "PrvSta, PrvErf, PrvNam, PrvStr, PrvOrt FROM Nrd510Prv "

#define PRV_HEUTE_GUELTIG                                                                     \
    "AND PrvGvo <= trunc(sysdate()) AND (PrvGbi >= trunc(sysdate()) OR PrvGbi IS NULL) "

const sql::Anweisung kPKeyReadk{"Prv_PKeyReadk", PRV_LESEN "WHERE PrvPnr = ?"};

const sql::Anweisung kAwnReadk{"Prv_AwnReadk",
                               PRV_LESEN "WHERE PrvAwn = ? " PRV_HEUTE_GUELTIG "ORDER BY PrvPnr"};

const sql::Anweisung kVonBis{"Prv_VonBis",
                             PRV_CURSOR "WHERE PrvPnr >= ? AND PrvPnr <= ? "
                                        "AND (PrvGvo <= trunc(sysdate()) OR PrvGvo IS NULL) "
                                        "ORDER BY PrvPnr"};

const sql::Anweisung kAwn{"Prv_Awn",
                          PRV_CURSOR "WHERE PrvAwn = ? " PRV_HEUTE_GUELTIG "ORDER BY PrvPnr"};

// The default FbeFbe of a new person.
const sql::Anweisung kFbe{"Prv_PKeyIns", "SELECT FbeFbe FROM Nrd559Fbe WHERE FbeTyp = 1"};

const sql::Anweisung kPKeyIns{
    "Prv_PKeyIns",
    "INSERT INTO Nrd510Prv (PrvPnr, PrvGvo, PrvGbi, PrvBer, PrvKst, PrvFbe, PrvMmb, PrvZf1, "
    "PrvZf2, PrvZf3, PrvSta, PrvDat, PrvErf, PrvDna, PrvDwn, PrvAwn, PrvAwa, PrvAnw, PrvApl, "
    "PrvApp, PrvPzm, PrvAvn, PrvAbi, PrvNam, PrvStr, PrvOrt) VALUES (?, to_date(?, 'yyyymmdd'), "
    "to_date(?, 'yyyymmdd'), 0, ?, ?, 0, ?, ?, ?, ?, sysdate(), ?, ?, ?, ?, ?, 0, 0, 0, ?, "
    "to_date(?, 'yyyymmddHH24MISS'), to_date(?, 'yyyymmddHH24MISS'), ?, ?, ?)"};

const sql::Anweisung kPKeyUpd{
    "Prv_PKeyUpd",
    "UPDATE Nrd510Prv SET PrvGvo = to_date(?, 'yyyymmdd'), PrvGbi = to_date(?, 'yyyymmdd'), "
    "PrvBer = ?, PrvFbe = ?, PrvMmb = ?, PrvZf1 = ?, PrvZf2 = ?, PrvZf3 = ?, PrvAwa = ?, "
    "PrvDna = ?, PrvDwn = ?, PrvSta = ?, PrvErf = ?, PrvAwn = ?, PrvKst = ?, PrvAnw = ?, "
    "PrvApl = ?, PrvApp = ?, PrvPzm = ?, PrvAvn = to_date(?, 'yyyymmddHH24MISS'), "
    "PrvAbi = to_date(?, 'yyyymmddHH24MISS'), PrvNam = ?, PrvStr = ?, PrvOrt = ?, "
    "PrvDat = sysdate() WHERE PrvPnr = ?"};

const sql::Anweisung kPKeyDel{"Prv_PKeyDel", "DELETE FROM Nrd510Prv WHERE PrvPnr = ?"};

const sql::Anweisung kDelete{"Prv_Delete", "DELETE FROM Nrd510Prv"};

sql::Cursor g_VonBis, g_Awn;

// The ten items both orders begin with.
sql::Ausgabe& anfang(sql::Ausgabe& a, PrvSatz& r)
{
    a.text(P.Person, r.PrvPnr).text(P.Dat[0], r.PrvGvo).text(P.Dat[1], r.PrvGbi).ganz(r.PrvBer);
    a.text(P.Kst, r.PrvKst).text(P.Fbe, r.PrvFbe).ganz(r.PrvMmb);
    return a.text(P.Zf[0], r.PrvZf1).text(P.Zf[1], r.PrvZf2).text(P.Zf[2], r.PrvZf3);
}

// The 25 items of a single-row read, in its select order.
void lesenKopieren(sql::Ausgabe& a, PrvSatz& r)
{
    anfang(a, r).kurz(r.PrvSta).text(P.Erf, r.PrvErf).text(P.Dna, r.PrvDna);
    a.text(P.Dwn, r.PrvDwn).text(P.Ausweis, r.PrvAwn).ganz(r.PrvAwa).ganz(r.PrvAnw);
    a.ganz(r.PrvApl).ganz(r.PrvApp).ganz(r.PrvPzm);
    a.text(P.DatZeit[0], r.PrvAvn).text(P.DatZeit[1], r.PrvAbi);
    a.text(P.Nam, r.PrvNam).text(P.Str, r.PrvStr).text(P.Ort, r.PrvOrt);
}

// The 25 items of a cursor row, in its select order.
void cursorKopieren(sql::Ausgabe& a, PrvSatz& r)
{
    anfang(a, r).text(P.Dna, r.PrvDna).text(P.Dwn, r.PrvDwn).ganz(r.PrvAwa);
    a.text(P.Ausweis, r.PrvAwn).ganz(r.PrvAnw);
    a.text(P.DatZeit[0], r.PrvAvn).text(P.DatZeit[1], r.PrvAbi);
    a.ganz(r.PrvApl).ganz(r.PrvApp).ganz(r.PrvPzm).kurz(r.PrvSta).text(P.Erf, r.PrvErf);
    a.text(P.Nam, r.PrvNam).text(P.Str, r.PrvStr).text(P.Ort, r.PrvOrt);
}

// What a failed read leaves: every field cleared but name, street and town,
// which stay as the caller had them.
void leeren(PrvSatz& r)
{
    PrvSatz neu{};
    std::memcpy(neu.PrvNam, r.PrvNam, sizeof r.PrvNam);
    std::memcpy(neu.PrvStr, r.PrvStr, sizeof r.PrvStr);
    std::memcpy(neu.PrvOrt, r.PrvOrt, sizeof r.PrvOrt);
    r = neu;
}

// The same, then the searched key from its buffer.
void ohnePerson(PrvSatz& r)
{
    leeren(r);
    Text_Setzen(r.PrvPnr, Text_Von(P.Person.s));
}
void ohneAusweis(PrvSatz& r)
{
    leeren(r);
    Text_Setzen(r.PrvAwn, Text_Von(P.Ausweis.s));
}

}  // namespace

int32_t Prv_PKeyReadk(PrvSatz& r)
{
    sql::Eingabe e;
    e.text(P.Person, r.PrvPnr);
    return Db_EinzelnLesen(P, kPKeyReadk, e, r, lesenKopieren, ohnePerson);
}

int32_t Prv_AwnReadk(PrvSatz& r)
{
    sql::Eingabe e;
    e.text(P.Ausweis, r.PrvAwn);
    return Db_EinzelnLesen(P, kAwnReadk, e, r, lesenKopieren, ohneAusweis);
}

int32_t Prv_PKeyIns(PrvSatz& r)
{
    if (r.PrvFbe[0] == '\0') {
        // Its status is not the insert's: the person is inserted either way.
        Db_EinzelnLesen(P, kFbe, sql::Eingabe(), r,
                        [](sql::Ausgabe& a, PrvSatz& p) { a.text(P.Fbe, p.PrvFbe); });
    }
    sql::Eingabe e;
    e.text(P.Person, r.PrvPnr).text(P.Dat[0], r.PrvGvo).text(P.Dat[1], r.PrvGbi);
    e.text(P.Kst, r.PrvKst).text(P.Fbe, r.PrvFbe);
    e.text(P.Zf[0], r.PrvZf1).text(P.Zf[1], r.PrvZf2).text(P.Zf[2], r.PrvZf3);
    e.kurz(r.PrvSta).text(P.Erf, r.PrvErf).text(P.Dna, r.PrvDna).text(P.Dwn, r.PrvDwn);
    e.text(P.Ausweis, r.PrvAwn).ganz(r.PrvAwa).ganz(r.PrvPzm);
    e.text(P.DatZeit[0], r.PrvAvn).text(P.DatZeit[1], r.PrvAbi);
    e.text(P.Nam, r.PrvNam).text(P.Str, r.PrvStr).text(P.Ort, r.PrvOrt);
    return sql::Schreiben(kPKeyIns, e);
}

int32_t Prv_PKeyUpd(const PrvSatz& r)
{
    sql::Eingabe e;
    e.text(P.Dat[0], r.PrvGvo).text(P.Dat[1], r.PrvGbi).ganz(r.PrvBer).text(P.Fbe, r.PrvFbe);
    e.ganz(r.PrvMmb).text(P.Zf[0], r.PrvZf1).text(P.Zf[1], r.PrvZf2).text(P.Zf[2], r.PrvZf3);
    e.ganz(r.PrvAwa).text(P.Dna, r.PrvDna).text(P.Dwn, r.PrvDwn).kurz(r.PrvSta);
    e.text(P.Erf, r.PrvErf).text(P.Ausweis, r.PrvAwn).text(P.Kst, r.PrvKst).ganz(r.PrvAnw);
    e.ganz(r.PrvApl).ganz(r.PrvApp).ganz(r.PrvPzm);
    e.text(P.DatZeit[0], r.PrvAvn).text(P.DatZeit[1], r.PrvAbi);
    e.text(P.Nam, r.PrvNam).text(P.Str, r.PrvStr).text(P.Ort, r.PrvOrt);
    e.text(P.Person, r.PrvPnr);
    return sql::Schreiben(kPKeyUpd, e);
}

int32_t Prv_PKeyDel(const PrvSatz& r)
{
    sql::Eingabe e;
    e.text(P.Person, r.PrvPnr);
    return sql::Schreiben(kPKeyDel, e);
}

int32_t Prv_Delete() { return sql::Schreiben(kDelete, sql::Eingabe()); }

int32_t Prv_VonBis_Open(const char* von, const char* bis)
{
    sql::Eingabe e;
    e.text(P.VonPerson, von).text(P.BisPerson, bis);
    return sql::Oeffnen(g_VonBis, kVonBis, e);
}

int32_t Prv_VonBis_Read(PrvSatz& r) { return Db_Holen(P, g_VonBis, r, cursorKopieren); }

int32_t Prv_VonBis_Close() { return sql::Schliessen(g_VonBis); }

int32_t Prv_Awn_Open(const char* awn)
{
    sql::Eingabe e;
    e.text(P.Ausweis, awn);
    return sql::Oeffnen(g_Awn, kAwn, e);
}

int32_t Prv_Awn_Read(PrvSatz& r) { return Db_Holen(P, g_Awn, r, cursorKopieren); }

int32_t Prv_Awn_Close() { return sql::Schliessen(g_Awn); }
