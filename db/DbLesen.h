// The read step of every operation of both modules: one row, fetched by a
// single-row select or by one step of a cursor, copied into the caller's
// record.
//
// An operation binds its inputs and names its statement and its copying; the
// step runs the statement and, on status 0, hands the fetched row (read in
// select order from the module's output buffers) to the operation's copy
// routine, kopie(sql::Ausgabe&, record). On any other status it applies the
// operation's failure rule, fehlt(record): what a failed read leaves in the
// record is each table's own (the key kept and every other field cleared,
// the numbers zeroed, ...). Without a failure rule the record stays as it
// was. A copy that fails part-way, on a value that its field cannot take, is
// a failure like any other: the rule is applied to the record as it was
// before the read, whatever columns the copy had taken.
//
//   Db_EinzelnLesen(modul, anweisung, eingabe, record, kopie[, fehlt])
//   Db_Holen(modul, cursor, record, kopie[, fehlt])
//   Db_Kopieren(status, ausgabe, record, kopie[, fehlt])
//
// Db_Kopieren is the step alone: the FetchCopy routine of a table is written
// with it, and so is a cursor step that runs no statement (it copies the
// buffers as they stand, sql::Ausgabe(zeile, true)). A read of a table with a
// FetchCopy routine passes that routine as its copying: it is handed every
// status, as its callers elsewhere hand it theirs. A read whose outputs are
// not a record passes a copy routine that takes the sql::Ausgabe alone.
#pragma once

#include <cstdint>
#include <type_traits>

#include "sql/Rahmen.h"
#include "sql/Status.h"

// The failure rule of the reads that leave the record as it was.
struct Db_Bleibt {
    template <class Satz>
    void operator()(Satz&) const
    {
    }
};

// A fetched value that its field cannot take (sql::Ausgabe::fehler) fails the
// read as the fetch would have: its status is returned and the failure rule
// applied, so that no caller goes on with a made-up 0. The copy has then
// taken the columns before that value, so the record as it was is put back
// first: the caller gets what the failure rule gives for any other failure,
// never a half-copied row.
template <class Satz, class Kopie, class Fehlt = Db_Bleibt>
int32_t Db_Kopieren(int32_t status, sql::Ausgabe aus, Satz& r, Kopie&& kopie, Fehlt&& fehlt = {})
{
    if constexpr (std::is_invocable_v<Kopie&, Satz&, int32_t>) {
        // a FetchCopy routine: its own step applies the failure rule and
        // leaves the failure in the status area
        int32_t vorher = sql::Status().code;
        kopie(r, status);
        int32_t nachher = sql::Status().code;
        if (status == sql::kOk && nachher == sql::kGanzzahlUeberlauf && vorher != nachher)
            status = nachher;
    } else if (status == sql::kOk) {
        // one copy of the record per row, the price of putting it back
        const Satz bisher = r;
        kopie(aus, r);
        if (aus.fehler() != sql::kOk) {
            status = aus.fehler();
            r = bisher;
            fehlt(r);
        }
    } else {
        fehlt(r);
    }
    return status;
}

template <class Satz, class Kopie, class Fehlt = Db_Bleibt>
int32_t Db_EinzelnLesen(sql::Modul& m, const sql::Anweisung& a, const sql::Eingabe& e, Satz& r,
                        Kopie&& kopie, Fehlt&& fehlt = {})
{
    int32_t status = sql::EinzelnLesen(m, a, e);
    return Db_Kopieren(status, sql::Ausgabe(m.zeile), r, kopie, fehlt);
}

template <class Satz, class Kopie, class Fehlt = Db_Bleibt>
int32_t Db_Holen(sql::Modul& m, sql::Cursor& c, Satz& r, Kopie&& kopie, Fehlt&& fehlt = {})
{
    int32_t status = sql::Holen(m, c);
    return Db_Kopieren(status, sql::Ausgabe(m.zeile), r, kopie, fehlt);
}

// The same for outputs that are no record (the caller's texts of a key list,
// say): kopie(sql::Ausgabe&) fills them, on status 0 only. They are texts,
// which take whatever a fetched row holds, or a number that the caller keeps
// only on status 0, so no copy of theirs fails part-way.
template <class Kopie>
int32_t Db_Ausgeben(int32_t status, sql::Ausgabe aus, Kopie&& kopie)
{
    if (status != sql::kOk)
        return status;
    kopie(aus);
    return aus.fehler() != sql::kOk ? aus.fehler() : status;
}

template <class Kopie>
int32_t Db_EinzelnLesen(sql::Modul& m, const sql::Anweisung& a, const sql::Eingabe& e,
                        Kopie&& kopie)
{
    int32_t status = sql::EinzelnLesen(m, a, e);
    return Db_Ausgeben(status, sql::Ausgabe(m.zeile), kopie);
}

template <class Kopie>
int32_t Db_Holen(sql::Modul& m, sql::Cursor& c, Kopie&& kopie)
{
    int32_t status = sql::Holen(m, c);
    return Db_Ausgeben(status, sql::Ausgabe(m.zeile), kopie);
}
