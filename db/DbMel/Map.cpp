// Table Nrd565Map: insert, update, delete and read by the five-column key
// (MapObj, MapApl, MapApk, MapApp, MapPnr), the copy routine every read ends
// in, and five cursors.
//
// Both DATE columns MapMdt and MapMzt receive the same value, the record's
// date and time joined with "%8s%6s", so each holds the full date and time; a
// read takes the date text from MapMdt and the time text from MapMzt. MapDat
// is the time of the last write, set by the database; no operation reads it
// or touches the record's MapDat.
//
// The cursors' orders leave rows that agree in every sort column to the
// database; the remaining key columns finish each order, so that every
// backend delivers the same rows in the same order. Dates can be NULL: they
// sort last.
#include "db/DbMel/Map.h"

#include <array>
#include <cstddef>

#include "db/DbLesen.h"
#include "db/DbMel/DbMelPuffer.h"

namespace {

auto& P = DbMel;

#define MAP_SCHLUESSEL "MapObj = ? AND MapApl = ? AND MapApk = ? AND MapApp = ? AND MapPnr = ?"

// The 28 items of every read, in the order Map_FetchCopy reads them.
#define MAP_AUS                                                                              \
    "SELECT MapBnr, MapObj, MapPnr, MapApl, MapApk, MapApp, Map00E, Map00R, Map00A, Map00U, " \
    "Map00S, Map006, Map007, Map008, Map009, Map010, Map011, Map012, Map013, Map014, Map015, " \
    "Map016, to_char(MapMdt, 'yyyymmdd'), to_char(MapMzt, 'HH24MISS'), MapErf, MapSts, "      \
    "MapUbg, MapTnr FROM Nrd565Map WHERE "

const sql::Anweisung kPKeyIns{
    "Map_PKeyIns",
    "INSERT INTO Nrd565Map (MapBnr, MapObj, MapPnr, MapApl, MapApk, MapApp, Map00E, Map00R, "
    "Map00A, Map00U, Map00S, Map006, Map007, Map008, Map009, Map010, Map011, Map012, Map013, "
    "Map014, Map015, Map016, MapMdt, MapMzt, MapDat, MapErf, MapSts, MapUbg, MapTnr) VALUES "
    "(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
    "to_date(?, 'yyyymmddHH24MISS'), to_date(?, 'yyyymmddHH24MISS'), sysdate(), ?, ?, ?, ?)"};

const sql::Anweisung kPKeyUpd{
    "Map_PKeyUpd",
    "UPDATE Nrd565Map SET MapBnr = ?, MapObj = ?, MapPnr = ?, MapApl = ?, MapApk = ?, "
    "MapApp = ?, Map00E = ?, Map00R = ?, Map00A = ?, Map00U = ?, Map00S = ?, Map006 = ?, "
    "Map007 = ?, Map008 = ?, Map009 = ?, Map010 = ?, Map011 = ?, Map012 = ?, Map013 = ?, "
    "Map014 = ?, Map015 = ?, Map016 = ?, MapMdt = to_date(?, 'yyyymmddHH24MISS'), "
    "MapMzt = to_date(?, 'yyyymmddHH24MISS'), MapDat = sysdate(), MapErf = ?, MapSts = ?, "
    "MapUbg = ?, MapTnr = ? WHERE " MAP_SCHLUESSEL};

const sql::Anweisung kPKeyDel{"Map_PKeyDel", "DELETE FROM Nrd565Map WHERE " MAP_SCHLUESSEL};

const sql::Anweisung kPKeyReadk{"Map_PKeyReadk", MAP_AUS MAP_SCHLUESSEL};

// Ordered by person; the rows of one person follow by order and operation.
const sql::Anweisung kObjApl{
    "Map_ObjApl", MAP_AUS "MapObj = ? AND MapApl = ? ORDER BY MapObj, MapApl, MapPnr, MapApk, MapApp"};

const sql::Anweisung kMPA{"Map_MPA",
                          MAP_AUS "MapObj = ? AND MapApl = ? AND MapApk = ? AND MapApp = ? "
                                  "ORDER BY MapObj, MapApl, MapApk, MapApp, MapPnr"};

const sql::Anweisung kMA{"Map_MA", MAP_AUS "MapObj = ? AND MapApl = ? "
                                           "ORDER BY MapObj, MapApl, MapApk, MapApp, MapPnr"};

// Across work places, orders and operations in date and time order. The
// object type is compared as an expression: on a plain MapObj SQLite would
// take the key's first column, every "MPA" row, instead of the person's index.
const sql::Anweisung kMPA_Pnr{
    "Map_MPA_Pnr",
    MAP_AUS "MapObj || '' = ? AND MapPnr = ? ORDER BY MapObj, MapPnr, "
            "to_char(MapMdt, 'yyyymmdd') NULLS LAST, to_char(MapMzt, 'HH24MISS') NULLS LAST, "
            "MapApl, MapApk, MapApp"};

// "M_A" and "M__" rows, the rows of each object type together. IN rather
// than OR, so that both object types go through the key.
const sql::Anweisung kApl{
    "Map_Apl", MAP_AUS "MapObj IN (?, ?) AND MapApl = ? "
                       "ORDER BY MapObj, MapApl, MapApk, MapApp, MapPnr"};

sql::Cursor g_ObjApl, g_MPA, g_MA, g_MPA_Pnr, g_Apl;

// The sixteen status flags of a record (const or not), in buffer order.
template <class Satz>
auto flaggen(Satz& r)
{
    return std::array{&r.Map00E, &r.Map00R, &r.Map00A, &r.Map00U, &r.Map00S, &r.Map006,
                      &r.Map007, &r.Map008, &r.Map009, &r.Map010, &r.Map011, &r.Map012,
                      &r.Map013, &r.Map014, &r.Map015, &r.Map016};
}

// The 28 values of the insert without MapDat, in its column order; the
// update sets the columns in the same order. The joined date and time goes
// into both MapMdt and MapMzt.
void spalten(sql::Eingabe& e, const MapSatz& r)
{
    e.ganz(r.MapBnr).text(P.Obj, r.MapObj).text(P.Pnr, r.MapPnr).text(P.Apl, r.MapApl);
    e.text(P.Apk, r.MapApk).text(P.App, r.MapApp);
    auto sts = flaggen(r);
    for (std::size_t i = 0; i < sts.size(); ++i)
        e.text(P.Sts[i], *sts[i]);
    sql::Verbinden8s6s(P.DatZeit[0], r.MapMdt, r.MapMzt);
    e.text(P.DatZeit[0]).text(P.DatZeit[0]);
    e.text(P.Erf, r.MapErf).text(P.Status, r.MapSts).text(P.Ubg, r.MapUbg).text(P.Tnr, r.MapTnr);
}

// The key in the order of MAP_SCHLUESSEL.
void schluessel(sql::Eingabe& e, const MapSatz& r)
{
    e.text(P.Obj, r.MapObj).text(P.Apl, r.MapApl).text(P.Apk, r.MapApk).text(P.App, r.MapApp);
    e.text(P.Pnr, r.MapPnr);
}

// The 28 items in select order; MapDat is not among them.
void kopieren(sql::Ausgabe& a, MapSatz& r)
{
    a.ganz(r.MapBnr).text(P.Obj, r.MapObj).text(P.Pnr, r.MapPnr).text(P.Apl, r.MapApl);
    a.text(P.Apk, r.MapApk).text(P.App, r.MapApp);
    auto sts = flaggen(r);
    for (std::size_t i = 0; i < sts.size(); ++i)
        a.text(P.Sts[i], *sts[i]);
    a.text(P.Dat, r.MapMdt).text(P.Uhr, r.MapMzt);
    a.text(P.Erf, r.MapErf).text(P.Status, r.MapSts).text(P.Ubg, r.MapUbg).text(P.Tnr, r.MapTnr);
}

}  // namespace

int32_t Map_PKeyIns(const MapSatz& r)
{
    sql::Eingabe e;
    spalten(e, r);
    return sql::Schreiben(kPKeyIns, e);
}

int32_t Map_PKeyUpd(const MapSatz& r)
{
    sql::Eingabe e;
    spalten(e, r);
    schluessel(e, r);
    return sql::Schreiben(kPKeyUpd, e);
}

int32_t Map_PKeyDel(const MapSatz& r)
{
    sql::Eingabe e;
    schluessel(e, r);
    return sql::Schreiben(kPKeyDel, e);
}

int32_t Map_PKeyReadk(MapSatz& r)
{
    sql::Eingabe e;
    schluessel(e, r);
    return Db_EinzelnLesen(P, kPKeyReadk, e, r, Map_FetchCopy);
}

void Map_FetchCopy(MapSatz& r, int32_t status)
{
    Db_Kopieren(status, sql::Ausgabe(P.zeile), r, kopieren, [](MapSatz& s) { s.MapBnr = 0; });
}

int32_t Map_ObjApl_Open(const char* obj, const char* apl)
{
    sql::Eingabe e;
    e.text(P.Obj, obj).text(P.Apl, apl);
    return sql::Oeffnen(g_ObjApl, kObjApl, e);
}
int32_t Map_ObjApl_Read(MapSatz& r) { return Db_Holen(P, g_ObjApl, r, Map_FetchCopy); }
int32_t Map_ObjApl_Close() { return sql::Schliessen(g_ObjApl); }

int32_t Map_MPA_Open(const char* apl, const char* apk, const char* app)
{
    sql::Eingabe e;
    e.konstante("MPA").text(P.Apl, apl).text(P.Apk, apk).text(P.App, app);
    return sql::Oeffnen(g_MPA, kMPA, e);
}
int32_t Map_MPA_Read(MapSatz& r) { return Db_Holen(P, g_MPA, r, Map_FetchCopy); }
int32_t Map_MPA_Close() { return sql::Schliessen(g_MPA); }

int32_t Map_MA_Open(const char* apl)
{
    sql::Eingabe e;
    e.konstante("M_A").text(P.Apl, apl);
    return sql::Oeffnen(g_MA, kMA, e);
}
int32_t Map_MA_Read(MapSatz& r) { return Db_Holen(P, g_MA, r, Map_FetchCopy); }
int32_t Map_MA_Close() { return sql::Schliessen(g_MA); }

int32_t Map_MPA_Pnr_Open(const char* pnr)
{
    sql::Eingabe e;
    e.konstante("MPA").text(P.Pnr, pnr);
    return sql::Oeffnen(g_MPA_Pnr, kMPA_Pnr, e);
}
int32_t Map_MPA_Pnr_Read(MapSatz& r) { return Db_Holen(P, g_MPA_Pnr, r, Map_FetchCopy); }
int32_t Map_MPA_Pnr_Close() { return sql::Schliessen(g_MPA_Pnr); }

int32_t Map_Apl_Open(const char* apl)
{
    sql::Eingabe e;
    e.konstante("M_A").konstante("M__").text(P.Apl, apl);
    return sql::Oeffnen(g_Apl, kApl, e);
}
int32_t Map_Apl_Read(MapSatz& r) { return Db_Holen(P, g_Apl, r, Map_FetchCopy); }
int32_t Map_Apl_Close() { return sql::Schliessen(g_Apl); }
