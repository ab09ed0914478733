// The time line of one evaluation in the work table, and its removal.
//
// The object's booking messages of object type "M_A" come first, in date,
// time and sequence order; when work or setup is still open after the last
// one, a made-up "AE" at the evaluation timestamp closes it. Then, for every
// calendar day from the day before the span's first day to its last day, the
// shift model of the work place (or else of its group) gives made-up "KM" and
// "GH" rows for the begin and end of each shift and "BP" and "EP" rows for
// each break. The running number grows by one before every row, also for a
// row whose insert fails; since the message rows are numbered first, a
// booking message comes before a made-up row of the same second in the walk.
// The copy takes its messages from the cursor its caller names: all of the
// object's (Mlt_M_A_Meldung) or those of a window (the add mode's
// Mlt_MAVon_Meldung). A read that fails (a negative status: a cursor of
// the messages, of the shift model and its breaks, the work place, the base
// calendar) is logged and ends the time line there, with its status: a walk
// over a time line without the shift or break times it should hold would
// book wrong records. No row found is no failure.
#include "evaluation/Mlt_Zeitlinie.h"

#include <cstring>
#include <string_view>

#include "base/Datum.h"
#include "db/DbDb.h"
#include "db/DbMel/Mel.h"
#include "db/DbMel/Mlt.h"
#include "db/Dbstd/Aem.h"
#include "db/Dbstd/Apl.h"
#include "evaluation/Kal_Tage.h"
#include "evaluation/Lza_Melden.h"
#include "evaluation/Nza_Dauer.h"
#include "sql/Text.h"

namespace {

void schreiben(const MltSatz& zeile, const char* funktion)
{
    int32_t st = Mlt_PKeyIns(zeile);
    if (st != 0)
        Lza_Melden(funktion, "Mlt_PKeyIns", st);
}

// A message row, or the made-up "AE" that closes an open interval: the keys,
// person and reason of the message, the kind and time given.
void meldungsZeile(MltSatz& z, const char* zeitstempel, int32_t lfn, const MelSatz& m,
                   const char* art)
{
    z = MltSatz{};
    Text_Setzen(z.MltErf, kProgramm);
    Text_Setzen(z.MltDat, zeitstempel);
    z.MltLfn = lfn;
    Text_Setzen(z.MltObj, art);
    Text_Setzen(z.MltPnr, m.KeyPnr);
    Text_Setzen(z.MltApl, m.KeyApl);
    Text_Setzen(z.MltApk, m.KeyApk);
    Text_Setzen(z.MltApp, m.KeyApp);
    Text_Setzen(z.MltArg, "        ");
    Text_Setzen(z.MltUbg, m.KeyUbg);
}

bool ist(const char* text, const char* wert)
{
    return std::strcmp(text, wert) == 0;
}

// The day itself, or the calendar day after it. Returns the status of the
// calendar read (0 without one).
int32_t tagOderFolgetag(char (&ziel)[9], const char* tag, bool folgetag)
{
    Text_Setzen(ziel, tag);
    return folgetag ? Kal_Tage(kKalTagePlus, 1, tag, ziel) : 0;
}

// Writes the corner rows of every day-cursor row of one assignment query.
// Returns 0 or the negative status of a failed read; `geliefert` tells
// whether the cursor delivered a row.
int32_t schichtTag(const char* zeitstempel, NzaSatz& kopie, const char* tag, int32_t& lfn,
                   AemSatz& aem, bool& geliefert)
{
    geliefert = false;
    int32_t st = Aem_Tag_Open(aem);
    if (st < 0)
        return Lza_LeseFehler("Aem_Tag_Open", kCursorOpen, st);
    if (st != 0)
        return 0;
    int32_t fehler = 0;
    while (fehler == 0 && (st = Aem_Tag_Read(aem)) == 0) {
        geliefert = true;
        kopie.NzaWoc = aem.BakWch;
        kopie.NzaWtg = aem.BakWtg;
        kopie.NzaJtg = aem.BakJtg;
        Text_Setzen(kopie.NzaJwo, std::string_view(kopie.NzaDtmDat, ::strnlen(kopie.NzaDtmDat, 4)));
        Text_Setzen(kopie.NzaEmo, aem.AemEmo);
        Text_Setzen(kopie.NzaTtp, aem.KalBtp);
        fehler = BDE_Eckwerte(zeitstempel, kopie, tag, lfn);
    }
    Aem_Tag_Close();
    if (fehler != 0)
        return fehler;
    return st < 0 ? Lza_LeseFehler("Aem_Tag_Read", kCursorRead, st) : 0;
}

}  // namespace

int32_t Mlt_M_A_Meldung(const char* zeitstempel, NzaSatz& objekt, int32_t& lfn)
{
    static const MltMeldungsCursor kMA{
        [](const NzaSatz& o) { return Mel_MA_Open(o.NzaApl, o.NzaApk, o.NzaApp); }, Mel_MA_Read,
        Mel_MA_Close, "Mlt_M_A_Meldung", "Mel_MA_Open", "Mel_MA_Read"};
    return Mlt_MeldungenKopieren(zeitstempel, objekt, lfn, kMA);
}

int32_t Mlt_MeldungenKopieren(const char* zeitstempel, NzaSatz& objekt, int32_t& lfn,
                              const MltMeldungsCursor& cursor)
{
    int32_t st = cursor.oeffnen(objekt);
    if (st != 0) {
        // The object's old records are gone already: say why nothing follows.
        return Lza_LeseFehler(cursor.oeffnenName, kCursorOpen, st);
    }
    int32_t ergebnis = 0;
    bool offen = false;  // one flag for work and setup together
    MelSatz m{};
    st = cursor.lesen(m);
    bool gelesen = st == 0;
    if (gelesen) {
        Text_Setzen(objekt.NzaDtmDat, m.KeyDat);
        Text_Setzen(objekt.NzaDtmUhr, m.KeyUhr);
        Text_Setzen(objekt.NzaBmk, m.MelMsk);
        objekt.NzaBbn = m.KeyBnr;
    }
    while (st == 0) {
        MltSatz z;
        meldungsZeile(z, zeitstempel, ++lfn, m, m.MelMsk);
        Text_Setzen(z.MltMdtDat, m.KeyDat);
        Text_Setzen(z.MltMdtUhr, m.KeyUhr);
        int32_t ins = Mlt_PKeyIns(z);
        if (ins != 0) {
            Lza_Melden(cursor.funktion, "Mlt_PKeyIns", ins);
        } else {
            if (ist(m.MelMsk, "AB") || ist(m.MelMsk, "RB"))
                offen = true;
            else if (ist(m.MelMsk, "AE") || ist(m.MelMsk, "RE"))
                offen = false;
            ergebnis = 1;
        }
        st = cursor.lesen(m);
    }
    if (st < 0) {
        // The messages behind the failed read are missing from the time line.
        cursor.schliessen();
        return Lza_LeseFehler(cursor.lesenName, kCursorRead, st);
    }
    // The read that ended the cursor left the texts of the last message in m.
    if (gelesen) {
        if (!offen) {
            Text_Setzen(objekt.NzaEdtDat, m.KeyDat);
            Text_Setzen(objekt.NzaEdtUhr, m.KeyUhr);
            Text_Setzen(objekt.NzaBmk, m.MelMsk);
        } else {
            MltSatz z;
            meldungsZeile(z, zeitstempel, ++lfn, m, "AE");
            Text_Setzen(z.MltMdtDat, std::string_view(zeitstempel, 8));
            Text_Setzen(z.MltMdtUhr, std::string_view(zeitstempel + 8, 6));
            schreiben(z, cursor.funktion);
            Text_Setzen(objekt.NzaEdtDat, std::string_view(zeitstempel, 8));
            Text_Setzen(objekt.NzaEdtUhr, std::string_view(zeitstempel + 8, 6));
            Text_Setzen(objekt.NzaBmk, "GE");
        }
        objekt.NzaBbn = 0;
    }
    cursor.schliessen();
    return ergebnis;
}

int32_t Mlt_M_A_BDE(const char* zeitstempel, NzaSatz kopie, int32_t& lfn)
{
    char tag[9];
    Text_Setzen(tag, kopie.NzaDtmDat);
    int32_t st = Kal_Tage(kKalTagePlus, -1, tag, tag);
    if (st < 0)
        return Lza_LeseFehler("Mlt_M_A_BDE", "Bak_DatumPlusReadk", st);
    while (std::strcmp(tag, kopie.NzaEdtDat) <= 0) {
        AemSatz aem{};
        aem.AemKng = 2;
        Text_Setzen(aem.AemApg, kopie.NzaApl);
        Text_Setzen(aem.KalDtm, tag);
        bool geliefert = false;
        st = schichtTag(zeitstempel, kopie, tag, lfn, aem, geliefert);
        if (st < 0)
            return st;
        if (!geliefert) {
            // No model of its own that day: the work place group's.
            AplSatz apl{};
            Text_Setzen(apl.AplApl, kopie.NzaApl);
            st = Apl_PKeyReadk(apl);
            if (st != 0) {
                Lza_Melden("Mlt_M_A_BDE", "Apl_PKeyReadk", st);
                if (st < 0)
                    return st;
            } else {
                AemSatz gruppe{};
                gruppe.AemKng = 1;
                Text_Setzen(gruppe.AemApg, apl.AplApg);
                Text_Setzen(gruppe.KalDtm, tag);
                st = schichtTag(zeitstempel, kopie, tag, lfn, gruppe, geliefert);
                if (st < 0)
                    return st;
            }
        }
        // A base calendar that lacks the next day hands the date back
        // unchanged: end this object's days there rather than repeat one,
        // and report it when days of the span are lost.
        char naechster[9];
        st = Kal_Tage(kKalTagePlus, 1, tag, naechster);
        if (st < 0)
            return Lza_LeseFehler("Mlt_M_A_BDE", "Bak_DatumPlusReadk", st);
        if (std::strcmp(naechster, tag) <= 0) {
            if (std::strcmp(tag, kopie.NzaEdtDat) < 0)
                Lza_Melden("Mlt_M_A_BDE", "Bak_DatumPlusReadk", st);
            break;
        }
        Text_Setzen(tag, naechster);
    }
    return 0;
}

int32_t BDE_Eckwerte(const char* zeitstempel, NzaSatz kopie, const char* tag, int32_t& lfn)
{
    int32_t st = Emo_Pms_Open(kopie.NzaEmo, kopie.NzaTtp, tag);
    if (st < 0)
        return Lza_LeseFehler("Emo_Pms_Open", kCursorOpen, st);
    if (st != 0)
        return 0;
    EmoSatz emo{};
    // One corner row: a time that is not later than the shift's begin falls
    // on the next day (equality included). Returns the status of the
    // calendar read for the next day.
    auto ecke = [&](const char* art, int32_t minuten, const char* funktion) {
        MltSatz z;
        Mlt_BDE_Satz(z, kopie, emo.EmoTxt, zeitstempel);
        z.MltLfn = ++lfn;
        int32_t kal = tagOderFolgetag(z.MltMdtDat, tag,
                                      minuten <= emo.EmoBeg && std::strcmp(art, "KM") != 0);
        if (kal < 0)
            return Lza_LeseFehler("BDE_Eckwerte", "Bak_DatumPlusReadk", kal);
        Minuten_Hhmmss(minuten, z.MltMdtUhr);
        Text_Setzen(z.MltObj, art);
        schreiben(z, funktion);
        return 0;
    };
    // Starts at 0, so a shift beginning at 00:00 writes no "KM" and "GH" rows;
    // its breaks still do.
    int32_t letzterBeginn = 0;
    int32_t fehler = 0;
    while (fehler == 0 && (st = Emo_Pms_Read(emo)) == 0) {
        if (emo.EmoBeg != letzterBeginn) {
            letzterBeginn = emo.EmoBeg;
            fehler = ecke("KM", emo.EmoBeg, "BDE_Eckwerte: Kommen");
            if (fehler == 0)
                fehler = ecke("GH", emo.EmoEnd, "BDE_Eckwerte: Gehen");
        }
        if (fehler == 0)
            fehler = ecke("BP", emo.PmsBeg, "BDE_Eckwerte: Pausebeginn");
        if (fehler == 0)
            fehler = ecke("EP", emo.PmsEnd, "BDE_Eckwerte: Pauseende");
    }
    Emo_Pms_Close();
    if (fehler != 0)
        return fehler;
    return st < 0 ? Lza_LeseFehler("Emo_Pms_Read", kCursorRead, st) : 0;
}

void Mlt_BDE_Satz(MltSatz& zeile, NzaSatz kopie, const char* schichttext, const char* zeitstempel)
{
    zeile = MltSatz{};
    Text_Setzen(zeile.MltErf, kProgramm);
    Text_Setzen(zeile.MltDat, zeitstempel);
    Text_Setzen(zeile.MltApl, kopie.NzaApl);
    Text_Setzen(zeile.MltApk, kopie.NzaApk);
    Text_Setzen(zeile.MltApp, kopie.NzaApp);
    Text_Setzen(zeile.MltPnr, kopie.NzaPnr);
    Text_Setzen(zeile.MltMdtDat, kopie.NzaDtmDat);
    Text_Setzen(zeile.MltArg, schichttext);
    Text_Setzen(zeile.MltTtp, kopie.NzaTtp);
    Text_Setzen(zeile.MltEmo, kopie.NzaEmo);
    Text_Setzen(zeile.MltJwo, kopie.NzaJwo);
    for (char* flag : {zeile.Mlt00E, zeile.Mlt00R, zeile.Mlt00A, zeile.Mlt00U, zeile.Mlt00S,
                       zeile.MltBkg, zeile.MltPbe})
        std::strcpy(flag, "0");
    zeile.MltWtg = kopie.NzaWtg;
    zeile.MltJtg = kopie.NzaJtg;
    zeile.MltWoc = kopie.NzaWoc;
}

int32_t Mlt_M_A_Loeschen(const char* zeitstempel)
{
    MltSatz schluessel{};
    Text_Setzen(schluessel.MltErf, kProgramm);
    Text_Setzen(schluessel.MltDat, zeitstempel);
    int32_t st = Mlt_ErfDat_Open(schluessel.MltErf, schluessel.MltDat);
    if (st != 0)
        return Lza_LeseFehler("Mlt_ErfDat_Open", kCursorOpen, st);
    // A row whose delete failed goes with the session or with the next
    // removal under its timestamp, so the deletes are not looked at; but once
    // the session has ended, no delete and nothing after it can succeed.
    while (!Db_SitzungAmEnde() && (st = Mlt_ErfDat_Read(schluessel)) == 0)
        Mlt_PKeyDel(schluessel);
    Mlt_ErfDat_Close();
    if (st < 0)
        return Lza_LeseFehler("Mlt_ErfDat_Read", kCursorRead, st);
    return Db_SitzungAmEnde() ? Db_EndeStatus() : 0;
}
