// The number table: insert, read and update by the key BnrKey.
//
// BnrEdt is the time of the last write: the insert and the update set it to
// the database's current time, and no operation reads it back; the record's
// BnrEdt is never transferred. A read that finds no row does not leave the
// caller's key in place: it puts the placeholder "XXXXX" there, zero-fills
// BnrEdt and BnrEsb and sets the number to 0, so the caller holds nothing of
// the key it asked for.
#include "db/DbMel/Bnr.h"

#include "db/DbLesen.h"
#include "db/DbMel/DbMelPuffer.h"
#include "sql/Text.h"

namespace {

auto& P = DbMel;

const sql::Anweisung kPKeyIns{
    "Bnr_PKeyIns",
    "INSERT INTO Nrd552Bnr (BnrKey, BnrBnr, BnrEdt, BnrEsb) VALUES (?, ?, sysdate(), ?)"};

const sql::Anweisung kPKeyReadk{"Bnr_PKeyReadk",
                                "SELECT BnrKey, BnrBnr, BnrEsb FROM Nrd552Bnr WHERE BnrKey = ?"};

const sql::Anweisung kPKeyUpd{
    "Bnr_PKeyUpd",
    "UPDATE Nrd552Bnr SET BnrKey = ?, BnrBnr = ?, BnrEsb = ?, BnrEdt = sysdate() WHERE BnrKey = ?"};

void kopieren(sql::Ausgabe& a, BnrSatz& r)
{
    a.text(P.Key, r.BnrKey).ganz(r.BnrBnr).text(P.Erf, r.BnrEsb);
}

// No row: the placeholder key, and nothing else of the row.
void platzhalter(BnrSatz& r)
{
    Text_Setzen(r.BnrKey, "XXXXX");
    Text_Leeren(r.BnrEdt);
    Text_Leeren(r.BnrEsb);
    r.BnrBnr = 0;
}

}  // namespace

int32_t Bnr_PKeyIns(const BnrSatz& r)
{
    sql::Eingabe e;
    e.text(P.Key, r.BnrKey).ganz(r.BnrBnr).text(P.Erf, r.BnrEsb);
    return sql::Schreiben(kPKeyIns, e);
}

int32_t Bnr_PKeyReadk(BnrSatz& r)
{
    sql::Eingabe e;
    e.text(P.Key, r.BnrKey);
    return Db_EinzelnLesen(P, kPKeyReadk, e, r, kopieren, platzhalter);
}

int32_t Bnr_PKeyUpd(const BnrSatz& r)
{
    sql::Eingabe e;
    e.text(P.Key, r.BnrKey).ganz(r.BnrBnr).text(P.Erf, r.BnrEsb).text(P.Key);
    return sql::Schreiben(kPKeyUpd, e);
}
