// Database status codes and the status area all data-access modules share.
//
// Every statement leaves a signed 32-bit status: 0 success, 1403 no row (a
// read or fetch found none, the end of a cursor, an update or delete that
// matched no row), negative a database error. The negative numbers are those
// of the suite's original database client, so that logged codes read the same
// as they always did; each backend maps its own errors onto them in one table
// (sql/sqlite/SqliteFehler.cpp, sql/postgresql/PgFehler.cpp).
#pragma once

#include <cstdint>

namespace sql {

inline constexpr int32_t kOk = 0;
inline constexpr int32_t kKeineZeile = 1403;

inline constexpr int32_t kEindeutigVerletzt = -1;        // unique key violated
inline constexpr int32_t kInternerFehler = -600;         // anything the tables do not name
inline constexpr int32_t kUngueltigeAnweisung = -900;    // statement does not parse
inline constexpr int32_t kUngueltigerName = -904;        // no such column
inline constexpr int32_t kTabelleFehlt = -942;           // no such table
inline constexpr int32_t kZeitueberschreitung = -54;     // lock not granted in time
inline constexpr int32_t kCursorUngueltig = -1001;       // cursor not open
inline constexpr int32_t kAnmeldungAbgelehnt = -1017;    // invalid login or password
inline constexpr int32_t kLeeresPasswort = -1005;        // no password given
inline constexpr int32_t kNullInPflichtspalte = -1400;   // NULL into a key column
inline constexpr int32_t kPruefungVerletzt = -2290;      // check constraint violated (a date or number column)
inline constexpr int32_t kNullOhneIndikator = -1405;     // NULL fetched, no indicator
inline constexpr int32_t kMehrAlsEineZeile = -1422;      // single-row read found several
inline constexpr int32_t kZahlUngueltig = -1722;         // text is no number
inline constexpr int32_t kGanzzahlUeberlauf = -1455;     // fetched number does not fit its integer field
inline constexpr int32_t kTransaktionVerloren = -2091;   // commit of an aborted transaction
inline constexpr int32_t kNichtAlleGebunden = -1008;     // inputs do not match the statement
inline constexpr int32_t kVerbindungVerloren = -3113;    // the server went away
inline constexpr int32_t kNichtVerbunden = -3114;        // no session
inline constexpr int32_t kKeinServer = -12541;           // no server answers
inline constexpr int32_t kWertZuGross = -12899;          // value too large for its column
inline constexpr int32_t kZielUnbekannt = -12154;        // service name cannot be resolved
inline constexpr int32_t kVerbindungZuLang = -972;       // connect string over its limit

// The database's files and the server's resources.
inline constexpr int32_t kKeineBerechtigung = -1031;     // insufficient privileges
inline constexpr int32_t kAnmeldungOhneRecht = -1045;    // the login may not connect
inline constexpr int32_t kEinAusgabeFehler = -1114;      // I/O error on a database file
inline constexpr int32_t kKeineDatenbank = -1122;        // the file is no database
inline constexpr int32_t kDatenBeschaedigt = -1578;      // data block corrupted
inline constexpr int32_t kPlatzErschoepft = -1653;       // no room to extend: disk or quota full
inline constexpr int32_t kSpeicherErschoepft = -4030;    // out of process memory
inline constexpr int32_t kNurLesen = -16000;             // database open for read-only access
inline constexpr int32_t kDateiNichtOffen = -27041;      // a database file cannot be opened

// Date conversion (TO_DATE, TO_CHAR).
inline constexpr int32_t kFormatUnbekannt = -1821;       // date format not recognised
inline constexpr int32_t kFormatEndetVorText = -1830;    // text goes on after the format
inline constexpr int32_t kTextZuKurz = -1840;            // text ends before the date is complete
inline constexpr int32_t kJahrUngueltig = -1841;         // year 0
inline constexpr int32_t kMonatUngueltig = -1843;        // month not 1..12
inline constexpr int32_t kTagUngueltig = -1847;          // day not in the month
inline constexpr int32_t kStundeUngueltig = -1850;       // hour not 0..23
inline constexpr int32_t kMinuteUngueltig = -1851;       // minute not 0..59
inline constexpr int32_t kSekundeUngueltig = -1852;      // second not 0..59
inline constexpr int32_t kKeineZiffer = -1858;           // non-digit where a digit belongs
inline constexpr int32_t kKeinDatum = -1861;             // value does not match the date format

// The status that an error message of our own names: our functions (and a
// site's triggers) begin their messages with the original database's number,
// "ORA-" and five digits ("ORA-01843: not a valid month" is -1843). Any other
// text, "ORA-00000" included, names none and gives 0: the backend then maps
// the error by its own code. A failed statement never takes 0 from here.
inline int32_t Status_AusMeldung(const char* meldung)
{
    if (meldung == nullptr || meldung[0] != 'O' || meldung[1] != 'R' || meldung[2] != 'A' ||
        meldung[3] != '-')
        return 0;
    int32_t nummer = 0;
    for (int i = 4; i < 9; ++i) {
        char c = meldung[i];
        if (c < '0' || c > '9')
            return 0;
        nummer = nummer * 10 + (c - '0');
    }
    if (meldung[9] >= '0' && meldung[9] <= '9')
        return 0;
    return -nummer;
}

// The status area of the client: after each statement (savepoints, commits and
// rollbacks included) it holds that statement's status. The data-access
// operations read only `code`. Beside it the area keeps the first failure (a
// negative status) since the caller last cleared it, so that the run can tell
// whether the evaluation of an object met a failure anywhere, logged or not,
// and which failure came first: the later ones often only follow from it.
struct Statusbereich {
    int32_t code = 0;
    int32_t ersterFehler = 0;  // 0: none since the last clearing

    void setzen(int32_t st)
    {
        code = st;
        if (st < 0 && ersterFehler == 0)
            ersterFehler = st;
    }
};

Statusbereich& Status();

}  // namespace sql
