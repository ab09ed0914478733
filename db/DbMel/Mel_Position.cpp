// Booking-message cursors from a position: one forward and one backward
// cursor per object type, "M__" (work place), "M_A" (work place, order and
// operation) and "MPA" (these with a person). Each selects the 53 items of
// the table's row and hands every fetch to Mel_FetchCopy.
//
// The position is a date d, a time t and a KeySek s, compared as texts with
// the row's date text D, time text T and KeySek S in this order of rank:
//   at or after:  D > d OR (D = d AND T > t) OR (D = d AND T = t AND S >= s)
//   at or before: D < d OR (D = d AND T < t) OR (D = d AND T = t AND S <= s)
// so a message exactly at the position belongs to both sides. A NULL in D, T
// or S (or an empty argument, bound as NULL) fails the comparisons it takes
// part in.
//
// The forward cursors deliver every message of their object from the
// position on, oldest first; the backward cursors only those of their
// function codes ("M03"; "A01" and "A03"; "P05") up to the position, newest
// first. Every column an order names before D is fixed by the conditions;
// the orders end in the key, ascending forwards and descending backwards, so
// that both backends deliver the same rows in the same order and a backward
// read is exactly the reverse of a forward one. The object's columns are the
// leading columns of an index of the table (schema/), so a cursor reads the
// messages of its own object only.
#include "db/DbMel/Mel.h"

#include "db/DbLesen.h"
#include "db/DbMel/DbMelPuffer.h"
#include "db/DbMel/MelZeile.h"

namespace {

auto& P = DbMel;

#define MEL_POSITION(DATUM_OP, ZEIT_OP, SEK_OP)                                               \
    "(" MEL_D " " DATUM_OP " ? OR (" MEL_D " = ? AND " MEL_T " " ZEIT_OP " ?) OR (" MEL_D \
    " = ? AND " MEL_T " = ? AND KeySek " SEK_OP " ?))"
#define MEL_AB_POS MEL_POSITION(">", ">", ">=")
#define MEL_BIS_POS MEL_POSITION("<", "<", "<=")

#define MEL_VORWAERTS ", " MEL_DTS ", KeyBnr, KeyLfn"
#define MEL_RUECKWAERTS MEL_DTS_AB ", KeyBnr DESC, KeyLfn DESC"

#define MEL_M_WO "ObjTyp = ? AND KeyApl = ? AND "
#define MEL_MA_WO "ObjTyp = ? AND KeyApl = ? AND KeyApk = ? AND KeyApp = ? AND "
#define MEL_MPA_WO "ObjTyp = ? AND KeyApl = ? AND KeyApk = ? AND KeyApp = ? AND KeyPnr = ? AND "

const sql::Anweisung kRdFwd_M{"Mel_RdFwd_M", MEL_AUS MEL_M_WO MEL_AB_POS
                              " ORDER BY ObjTyp, KeyApl" MEL_VORWAERTS};

const sql::Anweisung kPrfRdBck_M{"Mel_PrfRdBck_M", MEL_AUS MEL_M_WO "MelFcd = ? AND " MEL_BIS_POS
                                 " ORDER BY " MEL_RUECKWAERTS};

const sql::Anweisung kRdFwd_MA{"Mel_RdFwd_MA", MEL_AUS MEL_MA_WO MEL_AB_POS
                               " ORDER BY ObjTyp, KeyApl, KeyApk, KeyApp" MEL_VORWAERTS};

const sql::Anweisung kPrfRdBck_MA{
    "Mel_PrfRdBck_MA", MEL_AUS MEL_MA_WO "(MelFcd = ? OR MelFcd = ?) AND " MEL_BIS_POS
    " ORDER BY ObjTyp, KeyApl, KeyApk, KeyApp, " MEL_RUECKWAERTS};

const sql::Anweisung kRdFwd_MPA{"Mel_RdFwd_MPA", MEL_AUS MEL_MPA_WO MEL_AB_POS
                                " ORDER BY ObjTyp, KeyApl, KeyApk, KeyApp, KeyPnr" MEL_VORWAERTS};

const sql::Anweisung kPrfRdBck_MPA{
    "Mel_PrfRdBck_MPA", MEL_AUS MEL_MPA_WO "MelFcd = ? AND " MEL_BIS_POS
    " ORDER BY ObjTyp, MelFcd, KeyApl, KeyApk, KeyApp, KeyPnr, " MEL_RUECKWAERTS};

sql::Cursor g_RdFwd_M, g_PrfRdBck_M, g_RdFwd_MA, g_PrfRdBck_MA, g_RdFwd_MPA, g_PrfRdBck_MPA;

// The object: its type, work place and, for "M_A" and "MPA", order and
// operation.
void objekt(sql::Eingabe& e, const char* typ, const char* apl, const char* apk = nullptr,
            const char* app = nullptr)
{
    e.konstante(typ).text(P.Apl, apl);
    if (apk)
        e.text(P.Apk, apk).text(P.App, app);
}

// Binds (d, d, t, d, t, s) for one position comparison.
void position(sql::Eingabe& e, const char* d, const char* t, const char* s)
{
    e.text(P.Dat, d).text(P.Dat).text(P.Uhr, t).text(P.Dat).text(P.Uhr).text(P.Sek, s);
}

}  // namespace

int32_t Mel_RdFwd_M_Open(const char* apl, const char* d, const char* t, const char* s)
{
    sql::Eingabe e;
    objekt(e, "M__", apl);
    position(e, d, t, s);
    return sql::Oeffnen(g_RdFwd_M, kRdFwd_M, e);
}
int32_t Mel_RdFwd_M_Read(MelSatz& r) { return Db_Holen(P, g_RdFwd_M, r, Mel_FetchCopy); }
int32_t Mel_RdFwd_M_Close() { return sql::Schliessen(g_RdFwd_M); }

int32_t Mel_PrfRdBck_M_Open(const char* apl, const char* d, const char* t, const char* s)
{
    sql::Eingabe e;
    objekt(e, "M__", apl);
    e.konstante("M03");
    position(e, d, t, s);
    return sql::Oeffnen(g_PrfRdBck_M, kPrfRdBck_M, e);
}
int32_t Mel_PrfRdBck_M_Read(MelSatz& r) { return Db_Holen(P, g_PrfRdBck_M, r, Mel_FetchCopy); }
int32_t Mel_PrfRdBck_M_Close() { return sql::Schliessen(g_PrfRdBck_M); }

int32_t Mel_RdFwd_MA_Open(const char* apl, const char* apk, const char* app, const char* d,
                          const char* t, const char* s)
{
    sql::Eingabe e;
    objekt(e, "M_A", apl, apk, app);
    position(e, d, t, s);
    return sql::Oeffnen(g_RdFwd_MA, kRdFwd_MA, e);
}
int32_t Mel_RdFwd_MA_Read(MelSatz& r) { return Db_Holen(P, g_RdFwd_MA, r, Mel_FetchCopy); }
int32_t Mel_RdFwd_MA_Close() { return sql::Schliessen(g_RdFwd_MA); }

int32_t Mel_PrfRdBck_MA_Open(const char* apl, const char* apk, const char* app, const char* d,
                             const char* t, const char* s)
{
    sql::Eingabe e;
    objekt(e, "M_A", apl, apk, app);
    e.konstante("A01").konstante("A03");
    position(e, d, t, s);
    return sql::Oeffnen(g_PrfRdBck_MA, kPrfRdBck_MA, e);
}
int32_t Mel_PrfRdBck_MA_Read(MelSatz& r) { return Db_Holen(P, g_PrfRdBck_MA, r, Mel_FetchCopy); }
int32_t Mel_PrfRdBck_MA_Close() { return sql::Schliessen(g_PrfRdBck_MA); }

int32_t Mel_RdFwd_MPA_Open(const char* apl, const char* apk, const char* app, const char* pnr,
                           const char* d, const char* t, const char* s)
{
    sql::Eingabe e;
    objekt(e, "MPA", apl, apk, app);
    e.text(P.Pnr, pnr);
    position(e, d, t, s);
    return sql::Oeffnen(g_RdFwd_MPA, kRdFwd_MPA, e);
}
int32_t Mel_RdFwd_MPA_Read(MelSatz& r) { return Db_Holen(P, g_RdFwd_MPA, r, Mel_FetchCopy); }
int32_t Mel_RdFwd_MPA_Close() { return sql::Schliessen(g_RdFwd_MPA); }

int32_t Mel_PrfRdBck_MPA_Open(const char* apl, const char* apk, const char* app, const char* pnr,
                              const char* d, const char* t, const char* s)
{
    sql::Eingabe e;
    objekt(e, "MPA", apl, apk, app);
    e.text(P.Pnr, pnr).konstante("P05");
    position(e, d, t, s);
    return sql::Oeffnen(g_PrfRdBck_MPA, kPrfRdBck_MPA, e);
}
int32_t Mel_PrfRdBck_MPA_Read(MelSatz& r) { return Db_Holen(P, g_PrfRdBck_MPA, r, Mel_FetchCopy); }
int32_t Mel_PrfRdBck_MPA_Close() { return sql::Schliessen(g_PrfRdBck_MPA); }
