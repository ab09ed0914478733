// The database session.
//
// One session per run stands in for the original embedded-SQL client. It
// runs one statement at a time and keeps the transaction as that client did:
// a transaction begins with the first write or savepoint and lasts until a
// commit or rollback; a statement that fails undoes only itself; a rollback to
// a savepoint undoes what came after it and leaves the transaction open.
//
// Two backends implement it: SQLite (service name "sqlite:PATH", an existing
// database file) and PostgreSQL (any other service name: a postgresql:// URI
// or a service of the PostgreSQL service file). Statement texts are shared;
// the backends supply the functions the texts use:
//   to_char(date, fmt), to_date(text, fmt)  formats 'yyyymmdd', 'HH24MISS',
//                                           'yyyymmddHH24MISS'
//   sysdate()                               the current date and time, to the second
//   trunc(date)                             the date at midnight (numbers are cut)
//   add_days(date, n)                       the date n days later
//   day_lo(d), day_hi(d)                    midnight of day d ('yyyymmdd') and of
//                                           the day after; NULL unless d is exactly
//                                           eight digits of a valid date, so that
//                                           "col >= day_lo(?) AND col < day_hi(?)"
//                                           selects what TO_CHAR(col,'yyyymmdd') = ?
//                                           selects, through an index
//   day_time(d, t)                          the date-time of day d at time t
//                                           ('HHMMSS'); NULL unless d and t are
//                                           exactly their digits of a valid date and
//                                           time, so that "col = day_time(?, ?)"
//                                           selects what the two to_char equalities
//                                           select
// An empty text is bound as NULL, as the original database stores it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "sql/Anweisung.h"
#include "sql/Werte.h"

namespace sql {

class Sitzung {
public:
    virtual ~Sitzung() = default;

    // Runs one statement with its inputs. The rows it delivers are appended to
    // *zeilen (when given) and their column count stored in *spalten. A write
    // that changes no row returns 1403.
    int32_t ausfuehren(const Anweisung& a, const Werte& ein, Werte* zeilen, std::size_t* spalten);

    // The writer pattern of every data-access write: set the savepoint
    // "<name>_Sp", run the statement, commit the whole transaction on status 0,
    // otherwise roll back to the savepoint. Returns the statement's status, or
    // the commit's when the statement succeeded and its commit did not.
    int32_t schreiben(const Anweisung& a, const Werte& ein);

    int32_t sicherungspunkt(std::string_view name);  // SAVEPOINT name
    int32_t zurueckZu(std::string_view name);        // ROLLBACK TO SAVEPOINT name
    int32_t festschreiben();                         // COMMIT
    int32_t zuruecknehmen();                         // ROLLBACK

    bool transaktionOffen() const { return offen_; }

    // Whether the session still reaches its database. A server session that
    // the server ended (a restart, a terminated backend, a broken network)
    // never comes back: every later statement fails. A file has no server to
    // lose.
    virtual bool verbunden() { return true; }

    // The end of the session's work: 0 while it can work, else the status of
    // the statement that met the end. The session is lost (-3113), or the
    // database shuts it out for good: a lock that another program holds on a
    // whole table (on SQLite the whole file) past the lock bound (-54), or a
    // full disk (-1653). Every statement after it then fails at once with
    // that status, since it could only fail the same way, and a lock would be
    // waited for again in vain.
    int32_t ende();
    // The name of the statement that met the end ("" before).
    const std::string& endeAnweisung() const { return endeAnweisung_; }

    // Keeps the rows of a scratch table, whose rows no other session reads,
    // for this session alone: the session gets a temporary copy of the table
    // (empty, same columns, checks and key) that the table's name then refers
    // to. Its rows go with the session, however the process ends, and no
    // other session, of this installation or another, ever sees them.
    virtual int32_t sitzungseigen(std::string_view tabelle) = 0;

    // A lock of this session that no other session on the same database, in
    // any process, holds at the same time: sperren waits for it at most the
    // lock bound (Sperrzeit_Ms) and then fails with -54. The key names what
    // is locked; the backend may lock more than the key (SQLite locks the
    // database file, whatever the key). A lock is held until entsperren or
    // the end of the session; it outlives commits and rollbacks.
    int32_t sperren(int64_t schluessel) { return ergebnis(sperreNehmen(schluessel)); }
    int32_t entsperren(int64_t schluessel)
    {
        imEntsperren_ = true;
        int32_t st = sperreGeben(schluessel);
        imEntsperren_ = false;
        return ergebnis(st);
    }

protected:
    // The backend saw that the statement running now (or the one whose
    // failure it has just undone) shut the session out: its work ends with st.
    void aussperren(int32_t st);

    // The prepared statements of a backend, by their texts: one prepared
    // form per text, looked up without a copy of the text.
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view t) const { return std::hash<std::string_view>{}(t); }
    };
    template <class Vorbereitet>
    using Vorbereitete = std::unordered_map<std::string, Vorbereitet, TextHash, std::equal_to<>>;

    // Backend primitives. roh runs a statement without inputs and rows.
    virtual int32_t roh(const std::string& text) = 0;
    virtual int32_t beginnen() = 0;
    virtual int32_t commit() = 0;
    // A failure of the statement, at its prepare or its run, must undo the
    // statement alone. `geschuetzt` tells the backend that the session sees
    // to that (no transaction is open, the statement begins one, or a
    // savepoint was set right before it, to which the session goes back);
    // otherwise the backend guards it itself if it must.
    virtual int32_t fuehreAus(const Anweisung& a, const Werte& ein, Werte* zeilen,
                              std::size_t* spalten, bool geschuetzt) = 0;
    // Whether the statement writes; backends answer from their prepared form.
    virtual bool schreibt(const Anweisung& a) = 0;
    // Called after each statement: the backend reports a transaction that the
    // database ended by itself.
    virtual bool transaktionVerloren() { return false; }
    virtual int32_t sperreNehmen(int64_t schluessel) = 0;
    virtual int32_t sperreGeben(int64_t schluessel) = 0;

private:
    int32_t ergebnis(int32_t st);
    // BEGIN, and the transaction's state from then on; vorErstemPunkt: it
    // begins with a write rather than a savepoint.
    int32_t transaktionBeginnen(bool vorErstemPunkt);

    // The statement running now: its name is the end's when it meets it.
    void beginnt(const Anweisung& a);

    bool offen_ = false;
    bool gesichert_ = false;        // a savepoint was set and nothing ran since
    bool vorErstemPunkt_ = false;   // the transaction wrote before its first savepoint
    std::vector<std::string> punkte_;
    const char* laufend_ = "";  // the name of the statement running now (a literal)
    bool imSchreiben_ = false;  // schreiben runs its statement through ausfuehren
    bool imEntsperren_ = false;
    int32_t ende_ = 0;
    std::string endeAnweisung_;
};

// Counts of the session's work, for the benchmark: writes (each its own
// transaction through the writer pattern, successful or not) and statements.
struct Zaehler {
    uint64_t schreibvorgaenge = 0;
    uint64_t anweisungen = 0;
};
Zaehler& Sitzung_Zaehler();

// How long a statement waits for a lock that another session holds (rows, a
// table, the SQLite database file, the lock of sperren) before it fails with
// -54: the setting DB_SPERRZEIT, whole seconds from 1 to 86400 in the
// environment, by default 60 (kSperrzeitVorgabe). Read at every connect, the
// same bound on both backends.
inline constexpr const char* kSperrzeitVariable = "DB_SPERRZEIT";
inline constexpr int32_t kSperrzeitVorgabe = 60;
int32_t Sperrzeit_Ms();

// For the tests: called with the name of every statement of the session
// (Anweisung::name) before it runs, so that a test can make the database
// fail exactly that step (end the session, hold a lock). Nothing in the
// program sets it. An empty function clears it.
void Sitzung_VorAnweisung(std::function<void(const char* name)> f);

// The session of the run; nullptr before a connect.
Sitzung* Aktuell();

// Opens the session of the run (replacing an earlier one). The service name
// chooses the backend. Returns 0 or a negative status.
int32_t Verbinden(std::string_view login, std::string_view passwort, std::string_view dienst);

// Closes the session (tests only: the run never disconnects).
void Trennen();

// Backend constructors, used by Verbinden.
int32_t SqliteOeffnen(std::string_view pfad, std::unique_ptr<Sitzung>& s);
int32_t PostgresOeffnen(std::string_view login, std::string_view passwort,
                        std::string_view dienst, std::unique_ptr<Sitzung>& s);

}  // namespace sql
