// Booking messages: insert, update, delete and read by the key (KeyBnr,
// KeyLfn), the copy routine every read of the table ends in, and the two sums
// over the A07 and A06 messages of an order operation.
//
// Both DATE columns KeyDat and KeyUhr receive the same value, the record's
// date and time joined with "%8s%6s", so that each holds the full date and
// time; a read takes the date text from KeyDat and the time text from KeyUhr.
// MelDat is the time of the last write, set by the database; no operation
// reads it or touches the record's MelDat.
//
// KeyUbg: the column and the Ubg buffer hold 5 characters, the record 4. A
// stored fifth character is cut on the way into the record, which keeps
// MelSatz as the callers know it.
//
// The sums are fetched without NULL indicator: over no matching message (or
// over NULL quantities only) a sum is NULL, the fetch fails with -1405 and
// the failure values apply (for Mel_ApkAppSumme a count of 1).
#include "db/DbMel/Mel.h"

#include "db/DbLesen.h"
#include "db/DbMel/DbMelPuffer.h"
#include "db/DbMel/MelZeile.h"

namespace {

auto& P = DbMel;

const sql::Anweisung kPKeyIns{
    "Mel_PKeyIns",
    "INSERT INTO Nrd560Mel (KeyBnr, KeyLfn, ObjTyp, KeyPnr, KeyApl, KeyApk, KeyApp, Sts00E, "
    "Sts00R, Sts00A, Sts00U, Sts00S, Sts006, Sts007, Sts008, Sts009, Sts010, Sts011, Sts012, "
    "Sts013, Sts014, Sts015, Sts016, KeyDat, KeyUhr, KeySek, KeyUbg, KeyAug, MelMsk, MelFcd, "
    "MelAwn, MelTrm, MelOff, MelFnr, MelGum, MelFam, MelMam, MelNam, MelMee, MelZt1, MelZt2, "
    "MelZt3, MelAec, MelTrc, MelDat, MelErf, MelKsb, MelKdt, MelKfc, MelKgm, MelKfm, MelKmm, "
    "MelKnm, KeyTnr) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
    "to_date(?, 'yyyymmddHH24MISS'), to_date(?, 'yyyymmddHH24MISS'), ?, ?, ?, ?, ?, ?, ?, ?, "
    "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, sysdate(), ?, ?, to_date(?, 'yyyymmddHH24MISS'), ?, ?, ?, "
    "?, ?, ?)"};

const sql::Anweisung kPKeyUpd{
    "Mel_PKeyUpd",
    "UPDATE Nrd560Mel SET KeyBnr = ?, KeyLfn = ?, ObjTyp = ?, KeyPnr = ?, KeyApl = ?, "
    "KeyApk = ?, KeyApp = ?, Sts00E = ?, Sts00R = ?, Sts00A = ?, Sts00U = ?, Sts00S = ?, "
    "Sts006 = ?, Sts007 = ?, Sts008 = ?, Sts009 = ?, Sts010 = ?, Sts011 = ?, Sts012 = ?, "
    "Sts013 = ?, Sts014 = ?, Sts015 = ?, Sts016 = ?, KeyDat = to_date(?, 'yyyymmddHH24MISS'), "
    "KeyUhr = to_date(?, 'yyyymmddHH24MISS'), KeySek = ?, KeyUbg = ?, KeyAug = ?, MelMsk = ?, "
    "MelFcd = ?, MelAwn = ?, MelTrm = ?, MelOff = ?, MelFnr = ?, MelGum = ?, MelFam = ?, "
    "MelMam = ?, MelNam = ?, MelMee = ?, MelZt1 = ?, MelZt2 = ?, MelZt3 = ?, MelAec = ?, "
    "MelTrc = ?, MelDat = sysdate(), MelErf = ?, MelKsb = ?, "
    "MelKdt = to_date(?, 'yyyymmddHH24MISS'), MelKfc = ?, MelKgm = ?, MelKfm = ?, MelKmm = ?, "
    "MelKnm = ?, KeyTnr = ? WHERE KeyBnr = ? AND KeyLfn = ?"};

const sql::Anweisung kPKeyDel{"Mel_PKeyDel",
                              "DELETE FROM Nrd560Mel WHERE KeyBnr = ? AND KeyLfn = ?"};

const sql::Anweisung kPKeyReadk{
    "Mel_PKeyReadk", "SELECT " MEL_ZEILE " FROM Nrd560Mel WHERE KeyBnr = ? AND KeyLfn = ?"};

const sql::Anweisung kApkAppSumme{
    "Mel_ApkAppSumme",
    "SELECT sum(MelGum), sum(MelFam), sum(MelNam), count(*) FROM Nrd560Mel "
    "WHERE KeyApk = ? AND KeyApp = ? AND (MelFcd = ? OR MelFcd = ?)",
    sql::Indikator::Ohne};

const sql::Anweisung kAplApkAppSumme{
    "Mel_AplApkAppSumme",
    "SELECT sum(MelGum), sum(MelFam) FROM Nrd560Mel "
    "WHERE KeyApl = ? AND KeyApk = ? AND KeyApp = ? AND (MelFcd = ? OR MelFcd = ?)",
    sql::Indikator::Ohne};

// The 53 values of the insert in its column order (MelDat, the 54th column,
// is sysdate() in the statement); the update sets the columns in the same
// order. The joined date and time goes into both KeyDat and KeyUhr.
void spalten(sql::Eingabe& e, const MelSatz& r)
{
    e.ganz(r.KeyBnr).ganz(r.KeyLfn).text(P.Obj, r.ObjTyp).text(P.Pnr, r.KeyPnr);
    e.text(P.Apl, r.KeyApl).text(P.Apk, r.KeyApk).text(P.App, r.KeyApp);
    const char(*const sts[16])[2] = {&r.Sts00E, &r.Sts00R, &r.Sts00A, &r.Sts00U,
                                      &r.Sts00S, &r.Sts006, &r.Sts007, &r.Sts008,
                                      &r.Sts009, &r.Sts010, &r.Sts011, &r.Sts012,
                                      &r.Sts013, &r.Sts014, &r.Sts015, &r.Sts016};
    for (int i = 0; i < 16; ++i)
        e.text(P.Sts[i], *sts[i]);
    sql::Verbinden8s6s(P.DatZeit[0], Text_Von(r.KeyDat), Text_Von(r.KeyUhr));
    e.text(P.DatZeit[0]).text(P.DatZeit[0]);
    e.text(P.Sek, r.KeySek).text(P.Ubg, r.KeyUbg).text(P.Aug, r.KeyAug);
    e.text(P.Msk, r.MelMsk).text(P.Fcd, r.MelFcd).text(P.Awn, r.MelAwn);
    e.text(P.Trm, r.MelTrm).text(P.Off, r.MelOff).kurz(r.MelFnr);
    e.zahl(r.MelGum).zahl(r.MelFam).zahl(r.MelMam).zahl(r.MelNam).text(P.Mee, r.MelMee);
    e.zahl(r.MelZt1).zahl(r.MelZt2).zahl(r.MelZt3).text(P.Aec, r.MelAec).text(P.Trc, r.MelTrc);
    e.text(P.Erf, r.MelErf).text(P.Ksb, r.MelKsb).text(P.DatZeit[1], r.MelKdt);
    e.text(P.Kfc, r.MelKfc).zahl(r.MelKgm).zahl(r.MelKfm).zahl(r.MelKmm).zahl(r.MelKnm);
    e.text(P.Tnr, r.KeyTnr);
}

// The 53 items in select order.
void kopieren(sql::Ausgabe& a, MelSatz& r)
{
    a.ganz(r.KeyBnr).ganz(r.KeyLfn).text(P.Obj, r.ObjTyp).text(P.Pnr, r.KeyPnr);
    a.text(P.Apl, r.KeyApl).text(P.Apk, r.KeyApk).text(P.App, r.KeyApp);
    a.text(P.Sts[0], r.Sts00E).text(P.Sts[1], r.Sts00R).text(P.Sts[2], r.Sts00A);
    a.text(P.Sts[3], r.Sts00U).text(P.Sts[4], r.Sts00S).text(P.Sts[5], r.Sts006);
    a.text(P.Sts[6], r.Sts007).text(P.Sts[7], r.Sts008).text(P.Sts[8], r.Sts009);
    a.text(P.Sts[9], r.Sts010).text(P.Sts[10], r.Sts011).text(P.Sts[11], r.Sts012);
    a.text(P.Sts[12], r.Sts013).text(P.Sts[13], r.Sts014).text(P.Sts[14], r.Sts015);
    a.text(P.Sts[15], r.Sts016);
    a.text(P.Dat, r.KeyDat).text(P.Uhr, r.KeyUhr).text(P.Sek, r.KeySek);
    a.text(P.Ubg, r.KeyUbg).text(P.Aug, r.KeyAug).text(P.Msk, r.MelMsk);
    a.text(P.Awn, r.MelAwn).text(P.Fcd, r.MelFcd).text(P.Trm, r.MelTrm).text(P.Off, r.MelOff);
    a.kurz(r.MelFnr).zahl(r.MelGum).zahl(r.MelFam).zahl(r.MelMam).zahl(r.MelNam);
    a.zahl(r.MelZt1).zahl(r.MelZt2).zahl(r.MelZt3).text(P.Mee, r.MelMee);
    a.text(P.Aec, r.MelAec).text(P.Trc, r.MelTrc).text(P.Erf, r.MelErf).text(P.Ksb, r.MelKsb);
    a.text(P.DatZeit[2], r.MelKdt).text(P.Kfc, r.MelKfc);
    a.zahl(r.MelKgm).zahl(r.MelKfm).zahl(r.MelKmm).zahl(r.MelKnm).text(P.Tnr, r.KeyTnr);
}

// No row: the key and the eight quantities become 0; every text, MelFnr
// and MelZt1..3 stay, so the caller still holds the last row's date, time
// and kind after the read that ends a cursor.
void keinSatz(MelSatz& r)
{
    r.KeyBnr = 0;
    r.KeyLfn = 0;
    r.MelGum = r.MelFam = r.MelMam = r.MelNam = 0.0;
    r.MelKgm = r.MelKfm = r.MelKmm = r.MelKnm = 0.0;
}

}  // namespace

int32_t Mel_PKeyIns(const MelSatz& r)
{
    sql::Eingabe e;
    spalten(e, r);
    return sql::Schreiben(kPKeyIns, e);
}

int32_t Mel_PKeyUpd(const MelSatz& r)
{
    sql::Eingabe e;
    spalten(e, r);
    e.ganz(r.KeyBnr).ganz(r.KeyLfn);
    return sql::Schreiben(kPKeyUpd, e);
}

int32_t Mel_PKeyDel(int32_t keyBnr, int32_t keyLfn)
{
    sql::Eingabe e;
    e.ganz(keyBnr).ganz(keyLfn);
    return sql::Schreiben(kPKeyDel, e);
}

int32_t Mel_PKeyReadk(MelSatz& r)
{
    sql::Eingabe e;
    e.ganz(r.KeyBnr).ganz(r.KeyLfn);
    return Db_EinzelnLesen(P, kPKeyReadk, e, r, Mel_FetchCopy);
}

void Mel_FetchCopy(MelSatz& r, int32_t status)
{
    Db_Kopieren(status, sql::Ausgabe(P.zeile), r, kopieren, keinSatz);
}

int32_t Mel_ApkAppSumme(NzaSatz& r)
{
    sql::Eingabe e;
    e.text(P.Apk, r.NzaApk).text(P.App, r.NzaApp).konstante("A07").konstante("A06");
    auto kopie = [](sql::Ausgabe& a, NzaSatz& n) {
        a.zahl(n.NzaGum).zahl(n.NzaAum).zahl(n.NzaRf1).ganz(n.NzaMaz);
    };
    auto fehlt = [](NzaSatz& n) {
        n.NzaGum = n.NzaAum = n.NzaRf1 = 0.0;
        n.NzaMaz = 1;
    };
    return Db_EinzelnLesen(P, kApkAppSumme, e, r, kopie, fehlt);
}

int32_t Mel_AplApkAppSumme(NzaSatz& r)
{
    sql::Eingabe e;
    e.text(P.Apl, r.NzaApl).text(P.Apk, r.NzaApk).text(P.App, r.NzaApp);
    e.konstante("A07").konstante("A06");
    auto kopie = [](sql::Ausgabe& a, NzaSatz& n) { a.zahl(n.NzaGum).zahl(n.NzaAum); };
    auto fehlt = [](NzaSatz& n) { n.NzaGum = n.NzaAum = 0.0; };
    return Db_EinzelnLesen(P, kAplApkAppSumme, e, r, kopie, fehlt);
}
