// The three writers of the walk's evaluation records:
//
//   Nza_ArbeitsGangSatz  presence period (kind 4), at a go event that closes
//                        a period in which something was booked
//   Nza_SA_C_Ins         interruption (kind 3), at every interruption end
//   Nza_WriteDummy       day record (kind 4), the seconds booked on one day
//                        outside presence periods
//
// The presence-period and day writers look their key up first and update a
// row that exists (replacing its durations, or adding to them in add mode);
// the interruption writer only inserts. Every failed write is logged and the
// walk goes on, but for a lock that another session held past the bound: the
// writer returns its status and the walk ends. A lookup that finds no row is
// no failure; one that fails (a negative status) is logged, nothing is
// written from it, and the writer returns its status: the record would be
// built without what the read should have delivered, so the walk ends there.
// The order header gives a record only its part number: a header that cannot
// be read is logged, and the record is written with the part number it came
// with (a lock held past the bound ends the walk all the same).
#include "evaluation/Nza_Schreiber.h"

#include <cstdint>

#include "db/DbMel/Nza.h"
#include "db/Dbstd/Apk.h"
#include "evaluation/Lza_Melden.h"
#include "evaluation/Nza_Dauer.h"
#include "sql/Text.h"

namespace {

// Sets the 18 booked durations from the accumulators: in replace mode each to the
// stored form of its seconds; in add mode the seconds are added to the value
// the record holds.
void dauernSetzen(NzaSatz& r, const int32_t (&sekunden)[Anw::Anzahl], bool addieren)
{
    for (int i = 0; i < Anw::Anzahl; ++i) {
        double& feld = r.*kNzaDauer[i];
        feld = addieren ? Dauer_PlusSekunden(feld, sekunden[i]) : Dauer_AusSekunden(sekunden[i]);
    }
}

// ApkTnr of the record's order, when the order header can be read; a read
// that fails is logged under the writer's name. Returns 0 or the status that
// ends the walk (Lza_Uebergehen).
int32_t teilenummer(NzaSatz& r, const char* funktion)
{
    ApkSatz apk;
    Text_Setzen(apk.ApkApk, r.NzaApk);
    int32_t st = Apk_PKeyReadk(apk);
    if (st == 0)
        Text_Setzen(r.NzaTnr, apk.ApkTnr);
    return st < 0 ? Lza_Uebergehen(funktion, "Apk_PKeyReadk", st) : 0;
}

// The fields a presence-period and an interruption record take from their row.
void ausZeile(NzaSatz& r, int32_t sa, const MltSatz& zeile)
{
    r = NzaSatz{};
    r.NzaSa = sa;
    Text_Setzen(r.NzaApl, zeile.MltApl);
    Text_Setzen(r.NzaApk, zeile.MltApk);
    Text_Setzen(r.NzaApp, zeile.MltApp);
    Text_Setzen(r.NzaPnr, zeile.MltArg);
    Text_Setzen(r.NzaBmk, "BG");
    Text_Setzen(r.NzaEmk, "EG");
    Text_Setzen(r.NzaEmo, zeile.MltEmo);
    Text_Setzen(r.NzaTtp, zeile.MltTtp);
    Text_Setzen(r.NzaJwo, zeile.MltJwo);
    r.NzaWoc = zeile.MltWoc;
    r.NzaWtg = zeile.MltWtg;
    r.NzaJtg = zeile.MltJtg;
    Text_Setzen(r.NzaErf, kProgramm);
}

// Updates the stored row of r's key, or inserts r when there is none.
// Returns 0, or the negative status of a lookup that failed (logged under
// `funktion`) or of a write that met another session's lock.
int32_t schreiben(NzaSatz& r, const int32_t (&sekunden)[Anw::Anzahl], const char* funktion,
                  const char* funktionUpd, const char* funktionIns)
{
    NzaSatz gelesen = r;
    int32_t st = Nza_PKeyReadk(gelesen);
    if (st == 0) {
        dauernSetzen(gelesen, sekunden, Lza_AddModus == 1);
        st = Nza_PKeyUpd(gelesen);
        return st != 0 ? Lza_Uebergehen(funktionUpd, "Nza_PKeyUpd", st) : 0;
    }
    if (st < 0)
        return Lza_LeseFehler(funktion, "Nza_PKeyReadk", st);
    // Without an order header the record keeps the part number it came with:
    // none for a presence period, the object's for a day record.
    st = teilenummer(r, funktion);
    if (st < 0)
        return st;
    dauernSetzen(r, sekunden, false);
    st = Nza_PKeyIns(r);
    return st != 0 ? Lza_Uebergehen(funktionIns, "Nza_PKeyIns", st) : 0;
}

}  // namespace

int32_t Nza_ArbeitsGangSatz(LzaZustand& zustand, MltSatz zeile)
{
    NzaSatz r;
    ausZeile(r, kSA_D, zeile);
    Text_Setzen(r.NzaDtmDat, zustand.KommenDat);
    Text_Setzen(r.NzaDtmUhr, zustand.KommenUhr);
    Text_Setzen(r.NzaEdtDat, zustand.GehenDat);
    Text_Setzen(r.NzaEdtUhr, zustand.GehenUhr);
    Text_Setzen(r.NzaUbg, "0000");
    return schreiben(r, zustand.AnwSek, "Nza_ArbeitsGangSatz", "Nza_ArbeitsGangSatz",
                     "Nza_ArbeitsGangSatz()");
}

int32_t Nza_SA_C_Ins(LzaZustand& zustand, MltSatz zeile)
{
    NzaSatz r;
    ausZeile(r, kSA_C, zeile);
    Text_Setzen(r.NzaDtmDat, zustand.UbgVonDat);
    Text_Setzen(r.NzaDtmUhr, zustand.UbgVonUhr);
    Text_Setzen(r.NzaEdtDat, zustand.UbgBisDat);
    Text_Setzen(r.NzaEdtUhr, zustand.UbgBisUhr);
    Text_Setzen(r.NzaUbg, zustand.UbgGrund);
    int32_t st = teilenummer(r, "Nza_SA_C_Ins");
    if (st < 0)
        return st;

    // Interruption time is booked into the walk state while a presence period
    // is open, into the day state otherwise.
    const int32_t(&ubg)[Ubg::Anzahl] =
        zustand.Anwesend == 1 ? zustand.UbgSek : LzaTagesZustand.UbgSek;
    r.NzaUza = Dauer_AusSekunden(ubg[Ubg::NzaUza]);
    r.NzaUzr = Dauer_AusSekunden(ubg[Ubg::NzaUzr]);
    r.NzaNzu = Dauer_AusSekunden(ubg[Ubg::NzaNzu]);
    r.NzaBzu = Dauer_AusSekunden(ubg[Ubg::NzaBzu]);
    r.NzaPzu = Dauer_AusSekunden(ubg[Ubg::NzaPzu]);
    r.NzaRf1 = Dauer_AusSekunden(ubg[Ubg::NzaRf1]);
    r.NzaUbz = Dauer_AusSekunden(ubg[Ubg::NzaBzu] + ubg[Ubg::NzaRf1] + ubg[Ubg::NzaUzr]);

    st = Nza_PKeyIns(r);
    return st != 0 ? Lza_Uebergehen("Nza_SA_C_Ins()", "Nza_PKeyIns", st) : 0;
}

int32_t Nza_WriteDummy(const NzaSatz& objekt, const char* tag)
{
    int64_t summe = 0;
    for (int32_t s : LzaTagesZustand.AnwSek)
        summe += s;
    if (summe == 0)
        return 0;

    // The day record begins as a copy of the object record.
    NzaSatz r = objekt;
    r.NzaSa = kSA_D;
    Text_Setzen(r.NzaPnr, "00:0024:00");
    Text_Setzen(r.NzaDtmDat, tag);
    Text_Setzen(r.NzaDtmUhr, "000000");
    Text_Setzen(r.NzaBmk, "BG");
    Text_Setzen(r.NzaEdtDat, tag);
    Text_Setzen(r.NzaEdtUhr, "235959");
    Text_Setzen(r.NzaEmk, "EG");
    Text_Setzen(r.NzaUbg, "0000");
    Text_Setzen(r.NzaEmo, "Dummy");
    Text_Setzen(r.NzaTtp, "0");
    Text_Setzen(r.NzaJwo, "0");
    Text_Setzen(r.NzaErf, kProgramm);
    int32_t st =
        schreiben(r, LzaTagesZustand.AnwSek, "Nza_WriteDummy", "Nza_WriteDummy", "Nza_WriteDummy");
    if (st < 0)
        return st;

    if (Lza_AddModus == 1) {
        for (int i = 0; i < Anw::Anzahl; ++i)
            LzaTagesZustand.SumSek[i] += LzaTagesZustand.AnwSek[i];
    }
    return 0;
}
