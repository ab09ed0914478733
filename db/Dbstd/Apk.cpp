// Order headers. The evaluation reads only ApkTnr, the part number, with
// Apk_PKeyReadk; the other operations complete the table's interface.
//
// A failed key read leaves the key (from the order buffer) and nothing else:
// every other text is NUL over its whole width, every number 0.
#include "db/Dbstd/Apk.h"

#include "db/DbLesen.h"
#include "db/Dbstd/DbstdPuffer.h"
#include "db/Dbstd/Richtung.h"

namespace {

// Every bind and fetch goes through this shared buffer set; the key read's bind leaves its key in
// P.Auftrag, where nurSchluessel finds it.
auto& P = Dbstd;

// Selects the 35 items kopieren takes, with ApkBdi and ApkEdi each split into a 'yyyymmdd' and a
// 'HH24MISS' text; DNA_DWN sets the order of ApkDna and ApkDwn, and the copy must follow that
// order.
#define APK_ZEILE(DNA_DWN)                                                                    \
    "SELECT ApkApk, ApkBz1, ApkBz2, ApkTxt, ApkSts, ApkSis, ApkKun, ApkKb1, ApkKb2, "         \
    "to_char(ApkBgs, 'yyyymmdd'), to_char(ApkEns, 'yyyymmdd'), ApkAfo, ApkEaf, ApkTnr, "      \
    "ApkTb1, ApkTb2, ApkSme, ApkIme, ApkMee, to_char(ApkBdi, 'yyyymmdd'), "                   \
    "to_char(ApkBdi, 'HH24MISS'), to_char(ApkEdi, 'yyyymmdd'), to_char(ApkEdi, 'HH24MISS'), " \
    "ApkFbe, ApkKst, ApkZf1, ApkZf2, ApkZf3, ApkKnz, ApkSsn, " DNA_DWN ", ApkSta, ApkErf, "   \
    "ApkAba FROM Nrd501Apk "

const sql::Anweisung kPKeyReadk{"Apk_PKeyReadk", APK_ZEILE("ApkDna, ApkDwn") "WHERE ApkApk = ?"};

// Index 0 is ascending and 1 descending, as Richtung_Cursor picks. Both bounds are excluded: from
// "A" to "C" delivers "B" and "BX" but neither "A" nor "C".
const sql::Anweisung kVonBis[2] = {
    {"Apk_VonBis", APK_ZEILE("ApkDwn, ApkDna") "WHERE ApkApk > ? AND ApkApk < ? ORDER BY ApkApk"},
    {"Apk_VonBis", APK_ZEILE("ApkDwn, ApkDna") "WHERE ApkApk > ? AND ApkApk < ? ORDER BY ApkApk DESC"},
};

// The SET order differs from the select order, and the 34 binds of Apk_PKeyUpd follow it. ApkBdi
// and ApkEdi each take one 'yyyymmddHH24MISS' text; ApkDat takes the database's time.
const sql::Anweisung kPKeyUpd{
    "Apk_PKeyUpd",
    "UPDATE Nrd501Apk SET ApkApk = ?, ApkBz1 = ?, ApkBz2 = ?, ApkTxt = ?, ApkKun = ?, ApkKb1 = ?, "
    "ApkKb2 = ?, ApkBgs = to_date(?, 'yyyymmdd'), ApkEns = to_date(?, 'yyyymmdd'), ApkTnr = ?, "
    "ApkTb1 = ?, ApkTb2 = ?, ApkMee = ?, ApkBdi = to_date(?, 'yyyymmddHH24MISS'), "
    "ApkEdi = to_date(?, 'yyyymmddHH24MISS'), ApkFbe = ?, ApkKst = ?, ApkZf1 = ?, ApkZf2 = ?, "
    "ApkZf3 = ?, ApkKnz = ?, ApkDwn = ?, ApkDna = ?, ApkDat = sysdate(), ApkErf = ?, ApkEaf = ?, "
    "ApkAba = ?, ApkAfo = ?, ApkSts = ?, ApkSis = ?, ApkSme = ?, ApkIme = ?, ApkSsn = ?, "
    "ApkSta = ? WHERE ApkApk = ?"};

// Takes 31 binds; ApkBdi and ApkEdi are always written as NULL whatever the record holds, and
// ApkDat takes the database's time.
const sql::Anweisung kPKeyIns{
    "Apk_PKeyIns",
    "INSERT INTO Nrd501Apk (ApkApk, ApkBz1, ApkBz2, ApkTxt, ApkSts, ApkSis, ApkKun, ApkKb1, "
    "ApkKb2, ApkBgs, ApkEns, ApkAfo, ApkEaf, ApkTnr, ApkTb1, ApkTb2, ApkSme, ApkIme, ApkMee, "
    "ApkBdi, ApkEdi, ApkFbe, ApkKst, ApkZf1, ApkZf2, ApkZf3, ApkKnz, ApkSsn, ApkDwn, ApkDna, "
    "ApkSta, ApkDat, ApkErf, ApkAba) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, to_date(?, 'yyyymmdd'), "
    "to_date(?, 'yyyymmdd'), ?, ?, ?, ?, ?, ?, ?, ?, NULL, NULL, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
    "sysdate(), ?, ?)"};

const sql::Anweisung kPKeyDel{"Apk_PKeyDel", "DELETE FROM Nrd501Apk WHERE ApkApk = ?"};

// One cursor per direction, indexed like kVonBis, so an ascending and a descending scan can be
// open at once.
sql::Cursor g_VonBis[2];

// The 35 items of a row, in select order; the cursors select ApkDwn before
// ApkDna.
void kopieren(sql::Ausgabe& a, ApkSatz& r, bool dwnZuerst)
{
    a.text(P.Auftrag, r.ApkApk).text(P.Name1, r.ApkBz1).text(P.Name2, r.ApkBz2);
    a.text(P.Kurztext, r.ApkTxt).kurz(r.ApkSts).kurz(r.ApkSis).text(P.Kun, r.ApkKun);
    a.text(P.Kb[0], r.ApkKb1).text(P.Kb[1], r.ApkKb2).text(P.ApkDat[0], r.ApkBgs);
    a.text(P.ApkDat[1], r.ApkEns).kurz(r.ApkAfo).kurz(r.ApkEaf).text(P.Tnr, r.ApkTnr);
    a.text(P.Tb[0], r.ApkTb1).text(P.Tb[1], r.ApkTb2).zahl(r.ApkSme).zahl(r.ApkIme);
    a.text(P.Mee, r.ApkMee).text(P.ApkDat[2], r.ApkBdiDat).text(P.ApkUhr[0], r.ApkBdiUhr);
    a.text(P.ApkDat[3], r.ApkEdiDat).text(P.ApkUhr[1], r.ApkEdiUhr).text(P.Fbe, r.ApkFbe);
    a.text(P.Kst, r.ApkKst).text(P.Zf[0], r.ApkZf1).text(P.Zf[1], r.ApkZf2).text(P.Zf[2], r.ApkZf3);
    a.text(P.Knz, r.ApkKnz).kurz(r.ApkSsn);
    // The key read passes false and the cursors pass true; a mismatch puts ApkDwn's text into
    // ApkDna and the other way round.
    if (dwnZuerst)
        a.text(P.Dwn, r.ApkDwn).text(P.Dna, r.ApkDna);
    else
        a.text(P.Dna, r.ApkDna).text(P.Dwn, r.ApkDwn);
    a.kurz(r.ApkSta).text(P.Erf, r.ApkErf).ganz(r.ApkAba);
}
// Two-argument forms for the copy callbacks of Db_EinzelnLesen and Db_Holen, each fixing the
// column order of its statement.
void lesenKopieren(sql::Ausgabe& a, ApkSatz& r) { kopieren(a, r, false); }
void cursorKopieren(sql::Ausgabe& a, ApkSatz& r) { kopieren(a, r, true); }

// A failed key read: the key from the order buffer, every other field cleared.
void nurSchluessel(ApkSatz& r)
{
    // The record is cleared first, so the key can no longer come from r and is read back from the
    // buffer the key read bound.
    r = ApkSatz{};
    Text_Setzen(r.ApkApk, Text_Von(P.Auftrag.s));
}

// Every column but the key and the two date-times, as the update lists them.
void texteUndZahlen(sql::Eingabe& e, const ApkSatz& r)
{
    // Only the update uses this; the dates ApkBgs and ApkEns go in as 'yyyymmdd' texts for
    // to_date.
    e.text(P.Name1, r.ApkBz1).text(P.Name2, r.ApkBz2).text(P.Kurztext, r.ApkTxt);
    e.text(P.Kun, r.ApkKun).text(P.Kb[0], r.ApkKb1).text(P.Kb[1], r.ApkKb2);
    e.text(P.ApkDat[0], r.ApkBgs).text(P.ApkDat[1], r.ApkEns).text(P.Tnr, r.ApkTnr);
    e.text(P.Tb[0], r.ApkTb1).text(P.Tb[1], r.ApkTb2).text(P.Mee, r.ApkMee);
}

}  // namespace

int32_t Apk_PKeyReadk(ApkSatz& r)
{
    sql::Eingabe e;
    e.text(P.Auftrag, r.ApkApk);
    return Db_EinzelnLesen(P, kPKeyReadk, e, r, lesenKopieren, nurSchluessel);
}

int32_t Apk_PKeyUpd(const ApkSatz& r)
{
    // These must run before the binds: each joins a date text and a time text into one
    // 'yyyymmddHH24MISS' buffer, which the binds without a value below take as it stands.
    sql::VerbindenDirekt(P.DatZeit[0], r.ApkBdiDat, r.ApkBdiUhr);
    sql::VerbindenDirekt(P.DatZeit[1], r.ApkEdiDat, r.ApkEdiUhr);
    sql::Eingabe e;
    e.text(P.Auftrag, r.ApkApk);
    texteUndZahlen(e, r);
    e.text(P.DatZeit[0]).text(P.DatZeit[1]).text(P.Fbe, r.ApkFbe).text(P.Kst, r.ApkKst);
    e.text(P.Zf[0], r.ApkZf1).text(P.Zf[1], r.ApkZf2).text(P.Zf[2], r.ApkZf3);
    e.text(P.Knz, r.ApkKnz).text(P.Dwn, r.ApkDwn).text(P.Dna, r.ApkDna).text(P.Erf, r.ApkErf);
    // The numbers go in SET order (ApkEaf, ApkAba, ApkAfo, ...), not in select order.
    e.kurz(r.ApkEaf).ganz(r.ApkAba).kurz(r.ApkAfo).kurz(r.ApkSts).kurz(r.ApkSis);
    e.zahl(r.ApkSme).zahl(r.ApkIme).kurz(r.ApkSsn).kurz(r.ApkSta);
    // The key is bound twice, for SET and for WHERE, both from r.ApkApk, so the update rewrites
    // the key with itself and never moves a row to another key.
    e.text(P.Auftrag, r.ApkApk);
    return sql::Schreiben(kPKeyUpd, e);
}

// The binds follow the insert's column list; the record's ApkBdiDat, ApkBdiUhr, ApkEdiDat and
// ApkEdiUhr are not read.
int32_t Apk_PKeyIns(const ApkSatz& r)
{
    sql::Eingabe e;
    e.text(P.Auftrag, r.ApkApk).text(P.Name1, r.ApkBz1).text(P.Name2, r.ApkBz2);
    e.text(P.Kurztext, r.ApkTxt).kurz(r.ApkSts).kurz(r.ApkSis).text(P.Kun, r.ApkKun);
    e.text(P.Kb[0], r.ApkKb1).text(P.Kb[1], r.ApkKb2).text(P.ApkDat[0], r.ApkBgs);
    e.text(P.ApkDat[1], r.ApkEns).kurz(r.ApkAfo).kurz(r.ApkEaf).text(P.Tnr, r.ApkTnr);
    e.text(P.Tb[0], r.ApkTb1).text(P.Tb[1], r.ApkTb2).zahl(r.ApkSme).zahl(r.ApkIme);
    e.text(P.Mee, r.ApkMee).text(P.Fbe, r.ApkFbe).text(P.Kst, r.ApkKst);
    e.text(P.Zf[0], r.ApkZf1).text(P.Zf[1], r.ApkZf2).text(P.Zf[2], r.ApkZf3);
    e.text(P.Knz, r.ApkKnz).kurz(r.ApkSsn).text(P.Dwn, r.ApkDwn).text(P.Dna, r.ApkDna);
    e.kurz(r.ApkSta).text(P.Erf, r.ApkErf).ganz(r.ApkAba);
    return sql::Schreiben(kPKeyIns, e);
}

int32_t Apk_PKeyDel(const char* apk)
{
    sql::Eingabe e;
    e.text(P.Auftrag, apk);
    return sql::Schreiben(kPKeyDel, e);
}

int32_t Apk_VonBis_Open(const char* von, const char* bis, int32_t richtung)
{
    sql::Eingabe e;
    e.text(P.VonAuftrag, von).text(P.BisAuftrag, bis);
    // A negative index means no known direction: the current code of sql::Status() is returned and
    // no cursor is opened.
    int k = Richtung_Cursor(richtung);
    if (k < 0)
        return sql::Status().code;
    return sql::Oeffnen(g_VonBis[k], kVonBis[k], e);
}

int32_t Apk_VonBis_Read(ApkSatz& r, int32_t richtung)
{
    int k = Richtung_Cursor(richtung);
    if (k < 0)  // no statement: on status 0 the buffers as they stand
        return Db_Kopieren(sql::Status().code, sql::Ausgabe(P.zeile, true), r, cursorKopieren);
    // The direction must be the one given to Open, since each direction picks its own cursor;
    // another direction reads the other cursor.
    return Db_Holen(P, g_VonBis[k], r, cursorKopieren);
}

int32_t Apk_VonBis_Close(int32_t richtung)
{
    int k = Richtung_Cursor(richtung);
    // A bad direction closes nothing and returns the status code as it stands.
    return k < 0 ? sql::Status().code : sql::Schliessen(g_VonBis[k]);
}
