// Booking-message cursors by key, object and time window. Each selects the
// 53 items of the table's row and hands every fetch to Mel_FetchCopy.
//
// Windows compare the date text D = to_char(KeyDat, 'yyyymmdd') and the time
// text T = to_char(KeyUhr, 'HH24MISS') with the bounds' date and time texts:
// (D,T) > (d,t) is written "D > d OR (D = d AND T > t)", and so on; which
// bounds are included differs from cursor to cursor. Mel_MVonBis and
// Mel_MAVonBis take their bounds as 'yyyymmddHHMMSS' texts and split them into
// date and time.
//
// Messages can agree in every column of an order (two messages of one date,
// time and KeySek), so every order ends in the key (KeyBnr, KeyLfn) and both
// backends deliver the same rows in the same order; the backward cursors end
// in the key descending, so that they read exactly the reverse of a forward
// read. D, T and KeySek can be NULL: NULLs sort last ascending and first
// descending on both backends.
#include "db/DbMel/Mel.h"

#include <string_view>

#include "db/DbLesen.h"
#include "db/DbMel/DbMelPuffer.h"
#include "db/DbMel/MelZeile.h"

namespace {

auto& P = DbMel;

// (D,T) against (d,t): the date alone decides unless it is equal.
#define MEL_DT(DATUM_OP, ZEIT_OP) \
    "(" MEL_D " " DATUM_OP " ? OR (" MEL_D " = ? AND " MEL_T " " ZEIT_OP " ?))"
#define MEL_NACH MEL_DT(">", ">")
#define MEL_AB MEL_DT(">", ">=")
#define MEL_VOR MEL_DT("<", "<")
#define MEL_BIS MEL_DT("<", "<=")

const sql::Anweisung kBnr{"Mel_Bnr",
                          MEL_AUS "KeyBnr = ? ORDER BY KeyBnr, " MEL_DTS ", KeyLfn"};

const sql::Anweisung kM{"Mel_M",
                        MEL_AUS "ObjTyp = ? AND KeyApl = ? "
                                "ORDER BY ObjTyp, KeyApl, KeyDat NULLS LAST, KeyUhr NULLS LAST, "
                                "KeySek NULLS LAST, KeyBnr, KeyLfn"};

const sql::Anweisung kMVonBis{"Mel_MVonBis",
                              MEL_AUS "ObjTyp = ? AND KeyApl = ? AND " MEL_NACH " AND " MEL_VOR
                                      " ORDER BY ObjTyp, KeyApl, " MEL_DTS ", KeyBnr, KeyLfn"};

#define MEL_MA_WO "ObjTyp = ? AND KeyApl = ? AND KeyApk = ? AND KeyApp = ?"
#define MEL_MA_FOLGE " ORDER BY ObjTyp, KeyApl, KeyApk, KeyApp, " MEL_DTS ", KeyBnr, KeyLfn"

const sql::Anweisung kMA{"Mel_MA", MEL_AUS MEL_MA_WO MEL_MA_FOLGE};

const sql::Anweisung kMAVonBis{"Mel_MAVonBis",
                               MEL_AUS MEL_MA_WO " AND " MEL_AB " AND " MEL_BIS MEL_MA_FOLGE};

#define MEL_MPA_WO "ObjTyp = ? AND KeyApl = ? AND KeyApk = ? AND KeyApp = ? AND KeyPnr = ?"
#define MEL_MPA_FOLGE \
    " ORDER BY ObjTyp, KeyApl, KeyApk, KeyApp, KeyPnr, " MEL_DTS ", KeyBnr, KeyLfn"
#define MEL_MPA_VONBIS MEL_AUS MEL_MPA_WO " AND " MEL_AB " AND " MEL_BIS MEL_MPA_FOLGE

const sql::Anweisung kMPA{"Mel_MPA", MEL_AUS MEL_MPA_WO MEL_MPA_FOLGE};

// One query, two cursors: both windows can be open at once.
const sql::Anweisung kMPAVonBis{"Mel_MPAVonBis", MEL_MPA_VONBIS};
const sql::Anweisung kMPAVonBis2{"Mel_MPAVonBis2", MEL_MPA_VONBIS};

const sql::Anweisung kPVonBis{"Mel_PVonBis",
                              MEL_AUS "ObjTyp = ? AND KeyPnr = ? AND " MEL_NACH " AND " MEL_VOR
                                      " ORDER BY ObjTyp, KeyPnr, " MEL_DTS ", KeyBnr, KeyLfn"};

const sql::Anweisung kRdBck{"Mel_RdBck",
                            MEL_AUS "KeyApl = ? AND KeyApk = ? AND KeyApp = ? AND " MEL_VOR
                                    " ORDER BY " MEL_DTS_AB ", KeyBnr DESC, KeyLfn DESC"};

// Forward in date and time, but the higher KeySek first within one second.
const sql::Anweisung kRdFwd{"Mel_RdFwd",
                            MEL_AUS "KeyApl = ? AND KeyApk = ? AND KeyApp = ? AND " MEL_NACH
                                    " ORDER BY " MEL_D " NULLS LAST, " MEL_T " NULLS LAST, "
                                    "KeySek DESC NULLS FIRST, KeyBnr, KeyLfn"};

const sql::Anweisung kKsb{"Mel_Ksb",
                          MEL_AUS "MelKsb = ? ORDER BY MelKsb, " MEL_DTS ", KeyBnr, KeyLfn"};

// From (d1,t1) on, the lower bound itself only with a KeySek of "00" or more;
// up to (d2,t2) excluded.
const sql::Anweisung kAplVonBis{
    "Mel_AplVonBis",
    MEL_AUS "KeyApl = ? AND (ObjTyp = ? OR ObjTyp = ?) AND (" MEL_NACH " OR (" MEL_D " = ? AND "
    MEL_T " = ? AND KeySek >= '00')) AND " MEL_VOR
    " ORDER BY KeyApl, " MEL_DTS ", KeyBnr, KeyLfn"};

// (D,T,S) >= (d, "000000", "00"): from the start of day d on, later days
// included.
const sql::Anweisung kAplVonRdBck{
    "Mel_AplVonRdBck",
    MEL_AUS "(ObjTyp = ? OR ObjTyp = ?) AND KeyApl = ? AND (" MEL_NACH " OR (" MEL_D " = ? AND "
    MEL_T " = ? AND KeySek >= ?)) ORDER BY " MEL_DTS_AB ", KeyBnr DESC, KeyLfn DESC"};

// Whole days d1 to d2; the order is that of the stored DATE values.
const sql::Anweisung kAecVonBis{
    "Mel_AecVonBis",
    MEL_AUS MEL_D " >= ? AND " MEL_D " <= ? AND MelFcd = 'A07' AND MelAec = ? "
    "ORDER BY KeyDat, KeyUhr NULLS LAST, KeySek NULLS LAST, KeyBnr, KeyLfn"};

sql::Cursor g_Bnr, g_M, g_MVonBis, g_MA, g_MAVonBis, g_MPA, g_MPAVonBis, g_MPAVonBis2, g_PVonBis,
    g_RdBck, g_RdFwd, g_Ksb, g_AplVonBis, g_AplVonRdBck, g_AecVonBis;

// Binds (d, d, t) for one (D,T) comparison.
void datumZeit(sql::Eingabe& e, const char* d, const char* t)
{
    e.text(P.Dat, d).text(P.Dat).text(P.Uhr, t);
}

// The same for a 'yyyymmddHHMMSS' bound: its first 8 characters are the
// date, characters 9 to 14 the time; both buffers are cleared first.
void geteilt(sql::Eingabe& e, const char* dz)
{
    std::string_view s = dz;
    Text_Leeren(P.Dat.s);
    Text_Leeren(P.Uhr.s);
    Text_Setzen(P.Dat.s, s.substr(0, 8));
    Text_Setzen(P.Uhr.s, s.size() > 8 ? s.substr(8, 6) : std::string_view());
    e.text(P.Dat).text(P.Dat).text(P.Uhr);
}

void objekt(sql::Eingabe& e, const char* typ, const char* apl, const char* apk, const char* app)
{
    e.konstante(typ).text(P.Apl, apl).text(P.Apk, apk).text(P.App, app);
}

int32_t mpaVonBisOeffnen(sql::Cursor& c, const sql::Anweisung& a, const char* apl,
                         const char* apk, const char* app, const char* pnr, const char* d1,
                         const char* t1, const char* d2, const char* t2)
{
    sql::Eingabe e;
    objekt(e, "MPA", apl, apk, app);
    e.text(P.Pnr, pnr);
    datumZeit(e, d1, t1);
    datumZeit(e, d2, t2);
    return sql::Oeffnen(c, a, e);
}

}  // namespace

int32_t Mel_Bnr_Open(int32_t bnr)
{
    sql::Eingabe e;
    e.ganz(bnr);
    return sql::Oeffnen(g_Bnr, kBnr, e);
}
int32_t Mel_Bnr_Read(MelSatz& r) { return Db_Holen(P, g_Bnr, r, Mel_FetchCopy); }
int32_t Mel_Bnr_Close() { return sql::Schliessen(g_Bnr); }

int32_t Mel_M_Open(const char* apl)
{
    sql::Eingabe e;
    e.konstante("M__").text(P.Apl, apl);
    return sql::Oeffnen(g_M, kM, e);
}
int32_t Mel_M_Read(MelSatz& r) { return Db_Holen(P, g_M, r, Mel_FetchCopy); }
int32_t Mel_M_Close() { return sql::Schliessen(g_M); }

int32_t Mel_MVonBis_Open(const char* apl, const char* von, const char* bis)
{
    sql::Eingabe e;
    e.konstante("M__").text(P.Apl, apl);
    geteilt(e, von);
    geteilt(e, bis);
    return sql::Oeffnen(g_MVonBis, kMVonBis, e);
}
int32_t Mel_MVonBis_Read(MelSatz& r) { return Db_Holen(P, g_MVonBis, r, Mel_FetchCopy); }
int32_t Mel_MVonBis_Close() { return sql::Schliessen(g_MVonBis); }

int32_t Mel_MA_Open(const char* apl, const char* apk, const char* app)
{
    sql::Eingabe e;
    objekt(e, "M_A", apl, apk, app);
    return sql::Oeffnen(g_MA, kMA, e);
}
int32_t Mel_MA_Read(MelSatz& r) { return Db_Holen(P, g_MA, r, Mel_FetchCopy); }
int32_t Mel_MA_Close() { return sql::Schliessen(g_MA); }

int32_t Mel_MAVonBis_Open(const char* apl, const char* apk, const char* app, const char* von,
                          const char* bis)
{
    sql::Eingabe e;
    objekt(e, "M_A", apl, apk, app);
    geteilt(e, von);
    geteilt(e, bis);
    return sql::Oeffnen(g_MAVonBis, kMAVonBis, e);
}
int32_t Mel_MAVonBis_Read(MelSatz& r) { return Db_Holen(P, g_MAVonBis, r, Mel_FetchCopy); }
int32_t Mel_MAVonBis_Close() { return sql::Schliessen(g_MAVonBis); }

int32_t Mel_MPA_Open(const char* apl, const char* apk, const char* app, const char* pnr)
{
    sql::Eingabe e;
    objekt(e, "MPA", apl, apk, app);
    e.text(P.Pnr, pnr);
    return sql::Oeffnen(g_MPA, kMPA, e);
}
int32_t Mel_MPA_Read(MelSatz& r) { return Db_Holen(P, g_MPA, r, Mel_FetchCopy); }
int32_t Mel_MPA_Close() { return sql::Schliessen(g_MPA); }

int32_t Mel_MPAVonBis_Open(const char* apl, const char* apk, const char* app, const char* pnr,
                           const char* d1, const char* t1, const char* d2, const char* t2)
{
    return mpaVonBisOeffnen(g_MPAVonBis, kMPAVonBis, apl, apk, app, pnr, d1, t1, d2, t2);
}
int32_t Mel_MPAVonBis_Read(MelSatz& r) { return Db_Holen(P, g_MPAVonBis, r, Mel_FetchCopy); }
int32_t Mel_MPAVonBis_Close() { return sql::Schliessen(g_MPAVonBis); }

int32_t Mel_MPAVonBis2_Open(const char* apl, const char* apk, const char* app, const char* pnr,
                            const char* d1, const char* t1, const char* d2, const char* t2)
{
    return mpaVonBisOeffnen(g_MPAVonBis2, kMPAVonBis2, apl, apk, app, pnr, d1, t1, d2, t2);
}
int32_t Mel_MPAVonBis2_Read(MelSatz& r) { return Db_Holen(P, g_MPAVonBis2, r, Mel_FetchCopy); }
int32_t Mel_MPAVonBis2_Close() { return sql::Schliessen(g_MPAVonBis2); }

int32_t Mel_PVonBis_Open(const char* pnr, const char* d1, const char* t1, const char* d2,
                         const char* t2)
{
    sql::Eingabe e;
    e.konstante("MPA").text(P.Pnr, pnr);
    datumZeit(e, d1, t1);
    datumZeit(e, d2, t2);
    return sql::Oeffnen(g_PVonBis, kPVonBis, e);
}
int32_t Mel_PVonBis_Read(MelSatz& r) { return Db_Holen(P, g_PVonBis, r, Mel_FetchCopy); }
int32_t Mel_PVonBis_Close() { return sql::Schliessen(g_PVonBis); }

int32_t Mel_RdBck_Open(const char* apl, const char* apk, const char* app, const char* d,
                       const char* t)
{
    sql::Eingabe e;
    e.text(P.Apl, apl).text(P.Apk, apk).text(P.App, app);
    datumZeit(e, d, t);
    return sql::Oeffnen(g_RdBck, kRdBck, e);
}
int32_t Mel_RdBck_Read(MelSatz& r) { return Db_Holen(P, g_RdBck, r, Mel_FetchCopy); }
int32_t Mel_RdBck_Close() { return sql::Schliessen(g_RdBck); }

int32_t Mel_RdFwd_Open(const char* apl, const char* apk, const char* app, const char* d,
                       const char* t)
{
    sql::Eingabe e;
    e.text(P.Apl, apl).text(P.Apk, apk).text(P.App, app);
    datumZeit(e, d, t);
    return sql::Oeffnen(g_RdFwd, kRdFwd, e);
}
int32_t Mel_RdFwd_Read(MelSatz& r) { return Db_Holen(P, g_RdFwd, r, Mel_FetchCopy); }
int32_t Mel_RdFwd_Close() { return sql::Schliessen(g_RdFwd); }

int32_t Mel_Ksb_Open(const char* ksb)
{
    sql::Eingabe e;
    e.text(P.Ksb, ksb);
    return sql::Oeffnen(g_Ksb, kKsb, e);
}
int32_t Mel_Ksb_Read(MelSatz& r) { return Db_Holen(P, g_Ksb, r, Mel_FetchCopy); }
int32_t Mel_Ksb_Close() { return sql::Schliessen(g_Ksb); }

int32_t Mel_AplVonBis_Open(const char* apl, const char* d1, const char* t1, const char* d2,
                           const char* t2)
{
    sql::Eingabe e;
    e.text(P.Apl, apl).konstante("M_A").konstante("M__");
    datumZeit(e, d1, t1);
    e.text(P.Dat, d1).text(P.Uhr, t1);
    datumZeit(e, d2, t2);
    return sql::Oeffnen(g_AplVonBis, kAplVonBis, e);
}
int32_t Mel_AplVonBis_Read(MelSatz& r) { return Db_Holen(P, g_AplVonBis, r, Mel_FetchCopy); }
int32_t Mel_AplVonBis_Close() { return sql::Schliessen(g_AplVonBis); }

int32_t Mel_AplVonRdBck_Open(const char* apl, const char* d)
{
    sql::Eingabe e;
    e.konstante("M__").konstante("M_A").text(P.Apl, apl);
    datumZeit(e, d, "000000");
    e.text(P.Dat, d).text(P.Uhr, "000000").text(P.Sek, "00");
    return sql::Oeffnen(g_AplVonRdBck, kAplVonRdBck, e);
}
int32_t Mel_AplVonRdBck_Read(MelSatz& r) { return Db_Holen(P, g_AplVonRdBck, r, Mel_FetchCopy); }
int32_t Mel_AplVonRdBck_Close() { return sql::Schliessen(g_AplVonRdBck); }

int32_t Mel_AecVonBis_Open(const char* d1, const char* d2, const char* aec)
{
    sql::Eingabe e;
    e.text(P.Dat, d1).text(P.Dat, d2).text(P.Aec, aec);
    return sql::Oeffnen(g_AecVonBis, kAecVonBis, e);
}
int32_t Mel_AecVonBis_Read(MelSatz& r) { return Db_Holen(P, g_AecVonBis, r, Mel_FetchCopy); }
int32_t Mel_AecVonBis_Close() { return sql::Schliessen(g_AecVonBis); }
