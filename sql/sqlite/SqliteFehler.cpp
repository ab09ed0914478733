// The one place where SQLite errors become statuses.
//
// Conversion errors raised by our own functions carry the number in their
// message ("ORA-01843: ..."), as may a site's triggers; everything else is
// looked up by SQLite's extended result code, then by its primary code, then
// by the message for the errors SQLite reports only as text (a missing table
// or column).
#include "sql/sqlite/SqliteFehler.h"

#include <cstring>

#include "sql/Status.h"

namespace sql {

namespace {

struct Zuordnung {
    int code;
    int32_t status;
};

const Zuordnung kErweitert[] = {
    {SQLITE_CONSTRAINT_PRIMARYKEY, kEindeutigVerletzt},
    {SQLITE_CONSTRAINT_UNIQUE, kEindeutigVerletzt},
    {SQLITE_CONSTRAINT_NOTNULL, kNullInPflichtspalte},
    {SQLITE_CONSTRAINT_CHECK, kPruefungVerletzt},
};

const Zuordnung kPrimaer[] = {
    {SQLITE_BUSY, kZeitueberschreitung},
    {SQLITE_LOCKED, kZeitueberschreitung},
    {SQLITE_CANTOPEN, kDateiNichtOffen},
    {SQLITE_NOTADB, kKeineDatenbank},
    {SQLITE_READONLY, kNurLesen},
    {SQLITE_FULL, kPlatzErschoepft},
    {SQLITE_IOERR, kEinAusgabeFehler},
    {SQLITE_CORRUPT, kDatenBeschaedigt},
    {SQLITE_NOMEM, kSpeicherErschoepft},
    {SQLITE_PERM, kKeineBerechtigung},
    {SQLITE_TOOBIG, kWertZuGross},
    {SQLITE_RANGE, kNichtAlleGebunden},
    {SQLITE_MISMATCH, kZahlUngueltig},
};

struct Meldung {
    const char* teil;
    int32_t status;
};

const Meldung kMeldungen[] = {
    {"no such table", kTabelleFehlt},
    {"no such column", kUngueltigerName},
    {"syntax error", kUngueltigeAnweisung},
    {"incomplete input", kUngueltigeAnweisung},
};

}  // namespace

int32_t Sqlite_Status(sqlite3* db, int rc)
{
    const char* text = db ? sqlite3_errmsg(db) : "";
    int32_t genannt = Status_AusMeldung(text);
    if (genannt != 0)
        return genannt;
    int erweitert = db ? sqlite3_extended_errcode(db) : rc;
    for (const auto& z : kErweitert) {
        if (z.code == erweitert)
            return z.status;
    }
    for (const auto& z : kPrimaer) {
        if (z.code == (rc & 0xff))
            return z.status;
    }
    for (const auto& m : kMeldungen) {
        if (std::strstr(text, m.teil))
            return m.status;
    }
    return kInternerFehler;
}

}  // namespace sql
