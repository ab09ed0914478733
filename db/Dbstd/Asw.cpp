// Badge assignments: the read of one assignment with its person's name, the
// read of the person a number is assigned to on a day, and the cursors over
// a number's and a person's assignments and over those valid today.
//
// Today is the database's date at midnight. On a given day an assignment is
// valid when it has begun by that day and ends on it or later, a NULL end
// open. The number and person cursors take every assignment begun by today,
// ended ones included. The read with the name and the cursor over today's
// assignments join Nrd300Pnr, so an assignment whose person has no such row
// is not delivered.
//
// AswErf is read as a text of up to 50 characters and arrives in PrvErf cut
// to its 8. Every read copies only on status 0; a single-row read that finds
// several rows fails with -1422.
#include "db/Dbstd/Asw.h"

#include "db/DbLesen.h"
#include "db/Dbstd/DbstdPuffer.h"

namespace {

auto& P = Dbstd;

#define ASW_VERLAUF                                                                           \
    "to_char(AswGvo, 'yyyymmdd'), to_char(AswGbi, 'yyyymmdd'), AswErf, "                      \
    "to_char(AswDat, 'yyyymmddHH24MISS')"

#define ASW_BEGONNEN "AND AswGvo <= trunc(sysdate()) "

const sql::Anweisung kPKeyReadk{
    "Asw_PKeyReadk",
    "SELECT AswPnr, to_char(AswGbi, 'yyyymmdd'), AswErf, to_char(AswDat, 'yyyymmddHH24MISS'), "
    "PnrNam, PnrStr, PnrOrt FROM NdSystem.Nrd301Asw, Nrd300Pnr "
    "WHERE AswPnr = PnrNum AND AswNum = ? AND AswGvo = to_date(?, 'yyyymmdd')"};

const sql::Anweisung kPnrDatReadk{
    "Asw_PnrDatReadk",
    "SELECT AswPnr FROM NdSystem.Nrd301Asw WHERE AswNum = ? AND AswGvo <= to_date(?, 'yyyymmdd') "
    "AND (AswGbi >= to_date(?, 'yyyymmdd') OR AswGbi IS NULL)"};

const sql::Anweisung kNum{"Asw_Num", "SELECT AswPnr, " ASW_VERLAUF " FROM NdSystem.Nrd301Asw "
                                     "WHERE AswNum = ? " ASW_BEGONNEN "ORDER BY AswGvo DESC"};

// Two numbers of one person may begin on one day: the number finishes the
// order.
const sql::Anweisung kPnr{"Asw_Pnr",
                          "SELECT AswNum, " ASW_VERLAUF " FROM NdSystem.Nrd301Asw "
                          "WHERE AswPnr = ? " ASW_BEGONNEN "ORDER BY AswGvo DESC, AswNum"};

const sql::Anweisung kAkt{
    "Asw_Akt",
    "SELECT AswPnr, AswNum, " ASW_VERLAUF ", PnrNam, PnrStr, PnrOrt "
    "FROM NdSystem.Nrd301Asw, Nrd300Pnr WHERE AswPnr IS NOT NULL " ASW_BEGONNEN
    "AND (AswGbi >= trunc(sysdate()) OR AswGbi IS NULL) AND AswPnr = PnrNum "
    "ORDER BY AswPnr, AswGvo DESC, AswNum"};

sql::Cursor g_Num, g_Pnr, g_Akt;

// Begin, end, recorder and time of writing, in select order.
sql::Ausgabe& verlauf(sql::Ausgabe& a, PrvSatz& r)
{
    a.text(P.Dat[0], r.PrvGvo).text(P.Dat[1], r.PrvGbi).text(P.AswErf, r.PrvErf);
    return a.text(P.DatZeit[0], r.PrvDat);
}

sql::Ausgabe& name(sql::Ausgabe& a, PrvSatz& r)
{
    return a.text(P.Nam, r.PrvNam).text(P.Str, r.PrvStr).text(P.Ort, r.PrvOrt);
}

// The items of each cursor's row, in its select order.
void numKopieren(sql::Ausgabe& a, PrvSatz& r) { verlauf(a.text(P.Person, r.PrvPnr), r); }
void pnrKopieren(sql::Ausgabe& a, PrvSatz& r) { verlauf(a.text(P.Ausweis, r.PrvAwn), r); }
void aktKopieren(sql::Ausgabe& a, PrvSatz& r)
{
    name(verlauf(a.text(P.Person, r.PrvPnr).text(P.Ausweis, r.PrvAwn), r), r);
}

// The items of the read with the name, in its select order.
void schluesselKopieren(sql::Ausgabe& a, PrvSatz& r)
{
    a.text(P.Person, r.PrvPnr).text(P.Dat[1], r.PrvGbi).text(P.AswErf, r.PrvErf);
    name(a.text(P.DatZeit[0], r.PrvDat), r);
}

}  // namespace

int32_t Asw_PKeyReadk(PrvSatz& r)
{
    sql::Eingabe e;
    e.text(P.Ausweis, r.PrvAwn).text(P.Dat[0], r.PrvGvo);
    return Db_EinzelnLesen(P, kPKeyReadk, e, r, schluesselKopieren);
}

int32_t Asw_PnrDatReadk(const char* num, const char* datum, char (&pnr)[9])
{
    sql::Eingabe e;
    e.text(P.Ausweis, num).text(P.Dat[0], datum).text(P.Dat[0]);
    return Db_EinzelnLesen(P, kPnrDatReadk, e, [&](sql::Ausgabe& a) { a.text(P.Person, pnr); });
}

int32_t Asw_Num_Open(const char* num)
{
    sql::Eingabe e;
    e.text(P.Ausweis, num);
    return sql::Oeffnen(g_Num, kNum, e);
}

int32_t Asw_Num_Read(PrvSatz& r) { return Db_Holen(P, g_Num, r, numKopieren); }

int32_t Asw_Num_Close() { return sql::Schliessen(g_Num); }

int32_t Asw_Pnr_Open(const char* pnr)
{
    sql::Eingabe e;
    e.text(P.Person, pnr);
    return sql::Oeffnen(g_Pnr, kPnr, e);
}

int32_t Asw_Pnr_Read(PrvSatz& r) { return Db_Holen(P, g_Pnr, r, pnrKopieren); }

int32_t Asw_Pnr_Close() { return sql::Schliessen(g_Pnr); }

int32_t Asw_Akt_Open() { return sql::Oeffnen(g_Akt, kAkt, sql::Eingabe()); }

int32_t Asw_Akt_Read(PrvSatz& r) { return Db_Holen(P, g_Akt, r, aktKopieren); }

int32_t Asw_Akt_Close() { return sql::Schliessen(g_Akt); }
