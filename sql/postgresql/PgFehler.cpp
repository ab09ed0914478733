// The one place where PostgreSQL errors become statuses.
//
// Conversion errors of our own functions (schema/postgresql.sql) carry the
// number in their message ("ORA-01843: ..."), as may a site's triggers;
// everything else, a message that only looks like one included, is looked up
// by its SQLSTATE, first the full code, then its class.
#include "sql/postgresql/PgFehler.h"

#include <cstring>

#include "sql/Status.h"

namespace sql {

namespace {

struct Zuordnung {
    const char* sqlstate;
    int32_t status;
};

const Zuordnung kCodes[] = {
    {"23505", kEindeutigVerletzt},
    {"23502", kNullInPflichtspalte},
    {"23514", kPruefungVerletzt},
    {"22001", kWertZuGross},
    {"22003", kWertZuGross},
    {"22P02", kZahlUngueltig},
    {"22007", kKeinDatum},
    {"22008", kKeinDatum},
    {"42P01", kTabelleFehlt},
    {"42703", kUngueltigerName},
    {"42601", kUngueltigeAnweisung},
    {"42883", kUngueltigeAnweisung},
    {"08P01", kNichtAlleGebunden},
    {"55P03", kZeitueberschreitung},
    {"40P01", kZeitueberschreitung},
    {"28P01", kAnmeldungAbgelehnt},
    {"28000", kAnmeldungAbgelehnt},
    {"3D000", kZielUnbekannt},
    {"25P02", kTransaktionVerloren},
    {"42501", kKeineBerechtigung},
    {"25006", kNurLesen},
    {"53100", kPlatzErschoepft},
    {"53200", kSpeicherErschoepft},
    {"58030", kEinAusgabeFehler},
    {"XX001", kDatenBeschaedigt},
    {"XX002", kDatenBeschaedigt},
};

const Zuordnung kKlassen[] = {
    {"08", kVerbindungVerloren},
    {"57", kVerbindungVerloren},
};

int32_t nachSqlstate(const char* sqlstate)
{
    if (!sqlstate)
        return kVerbindungVerloren;
    for (const auto& z : kCodes) {
        if (std::strcmp(z.sqlstate, sqlstate) == 0)
            return z.status;
    }
    for (const auto& z : kKlassen) {
        if (std::strncmp(z.sqlstate, sqlstate, 2) == 0)
            return z.status;
    }
    return kInternerFehler;
}

}  // namespace

int32_t Pg_Status(const char* sqlstate, const char* meldung)
{
    int32_t st = Status_AusMeldung(meldung);
    if (st == 0)
        st = nachSqlstate(sqlstate);
    // An error is never a success, whatever a table may come to say.
    return st < 0 ? st : kInternerFehler;
}

}  // namespace sql
