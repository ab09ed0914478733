// The session on a PostgreSQL server, through libpq.
//
// The service name is a postgresql:// URI or the name of a service in the
// PostgreSQL service file; login and password are the user and password.
// The session's search_path puts the support functions of
// schema/postgresql.sql (schema lza_compat: to_date, trunc, sysdate...) ahead
// of pg_catalog, then the user's tables, then schema ndsystem, so that
// unqualified names resolve as they did on the original database.
//
// Statements are prepared once per session (their '?' inputs renumbered as
// $1, $2, ...) and run with all inputs as text, all outputs as text. A query
// returns all its rows at once; cursors keep them, so no query is ever still
// streaming when the next statement runs.
//
// The work table is the session's own: a temporary table of the same
// definition hides the one of the schema, so its rows go when the session
// ends, however it ends, and no other session sees them. The session lock of
// sperren is an advisory lock of the session. Both it and every row or table
// lock are waited for at most the lock bound (lock_timeout), then the
// statement fails with -54, as on SQLite. A lock of another session on one
// object's rows keeps out only what touches those rows; one on a whole table
// that the statement names (LOCK TABLE, ALTER TABLE, VACUUM FULL) would keep
// out every later statement on it as long, so the session looks, once the
// failure is undone, whether such a lock is held, and if so ends its work
// there as an SQLite session held out of its file does.
//
// PostgreSQL aborts the whole transaction when one of its statements fails,
// at its prepare as at its run. A statement that runs inside an open
// transaction without a savepoint of its own right before it is therefore
// wrapped in one, prepare included, so that its failure undoes only itself,
// as on the original database.
//
// The connect fails with -1031 when the login lacks a privilege that every
// run needs (see rechtePruefen).
#include <libpq-fe.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "sql/Sitzung.h"
#include "sql/Status.h"
#include "sql/postgresql/PgFehler.h"

namespace sql {

namespace {

constexpr unsigned kInt2 = 21, kInt4 = 23, kInt8 = 20, kFloat4 = 700, kFloat8 = 701,
                   kNumeric = 1700;

// '?' outside literals and quoted names becomes $1, $2, ...
std::string nummerieren(const char* text, int& anzahl)
{
    std::string aus;
    anzahl = 0;
    char in = 0;  // the quote character we are inside, or 0
    for (const char* p = text; *p; ++p) {
        char c = *p;
        if (in) {
            aus.push_back(c);
            if (c == in)
                in = 0;
        } else if (c == '\'' || c == '"') {
            in = c;
            aus.push_back(c);
        } else if (c == '?') {
            aus.push_back('$');
            aus.append(std::to_string(++anzahl));
        } else {
            aus.push_back(c);
        }
    }
    return aus;
}

bool beginntMit(const char* text, const char* wort)
{
    while (*text == ' ' || *text == '\n' || *text == '\t' || *text == '(')
        ++text;
    std::size_t n = std::strlen(wort);
    for (std::size_t i = 0; i < n; ++i) {
        char c = text[i];
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
        if (c != wort[i])
            return false;
    }
    return true;
}

void keineHinweise(void*, const char*) {}

class PgSitzung final : public Sitzung {
public:
    explicit PgSitzung(PGconn* c) : conn_(c) {}
    ~PgSitzung() override { PQfinish(conn_); }

protected:
    int32_t roh(const std::string& text) override
    {
        PGresult* r = PQexec(conn_, text.c_str());
        int32_t st = fehlerstatus(r);
        PQclear(r);
        // The rollback to a savepoint that undid a statement which waited
        // in vain: the question the failure left can be asked now.
        if (!offeneFrage_.empty() && PQtransactionStatus(conn_) != PQTRANS_INERROR) {
            std::string t = std::move(offeneFrage_);
            offeneFrage_.clear();
            sperreNachsehen(t.c_str(), offeneLesend_);
        }
        return st;
    }

    int32_t beginnen() override { return roh("BEGIN"); }

    // COMMIT of an aborted transaction answers "ROLLBACK": that is no success.
    int32_t commit() override
    {
        PGresult* r = PQexec(conn_, "COMMIT");
        int32_t st = fehlerstatus(r);
        if (st == kOk && std::strcmp(PQcmdStatus(r), "COMMIT") != 0)
            st = kTransaktionVerloren;
        PQclear(r);
        return st;
    }

    bool transaktionVerloren() override
    {
        return PQtransactionStatus(conn_) == PQTRANS_IDLE;
    }

    bool verbunden() override { return PQstatus(conn_) == CONNECTION_OK; }

    int32_t sitzungseigen(std::string_view tabelle) override
    {
        std::string t(tabelle);
        return roh("CREATE TEMPORARY TABLE " + t + " (LIKE " + t + " INCLUDING ALL)");
    }

    // Plain statements of the session, guarded like every other inside an
    // open transaction.
    int32_t sperreNehmen(int64_t schluessel) override
    {
        static const Anweisung kSperren{"Sitzung_Sperren", "SELECT pg_advisory_lock(CAST(? AS bigint))"};
        return beraten(kSperren, schluessel);
    }

    int32_t sperreGeben(int64_t schluessel) override
    {
        static const Anweisung kFreigeben{"Sitzung_Freigeben",
                                          "SELECT pg_advisory_unlock(CAST(? AS bigint))"};
        return beraten(kFreigeben, schluessel);
    }

    bool schreibt(const Anweisung& a) override
    {
        return beginntMit(a.text, "INSERT") || beginntMit(a.text, "UPDATE") ||
               beginntMit(a.text, "DELETE");
    }

    // The guard is set before the statement is prepared: a prepare that
    // fails aborts the transaction as a run that fails does.
    int32_t fuehreAus(const Anweisung& a, const Werte& ein, Werte* zeilen, std::size_t* spalten,
                      bool geschuetzt) override
    {
        if (!geschuetzt) {
            int32_t st = roh("SAVEPOINT lza_anweisung");
            if (st != kOk)
                return st;
        }
        const Vorbereitet* v = nullptr;
        int32_t st = vorbereiten(a, v);
        if (st == kOk && static_cast<std::size_t>(v->anzahl) != ein.anzahl())
            st = kNichtAlleGebunden;
        if (st == kOk)
            st = ausfuehrenVorbereitet(*v, schreibt(a), ein, zeilen, spalten);
        if (!geschuetzt) {
            if (st < 0)
                roh("ROLLBACK TO SAVEPOINT lza_anweisung");
            roh("RELEASE SAVEPOINT lza_anweisung");
        }
        if (st == kZeitueberschreitung) {
            // Until the failed statement is undone its transaction takes no
            // other: the caller's rollback to its savepoint asks then (roh).
            offeneLesend_ = !schreibt(a);
            if (PQtransactionStatus(conn_) == PQTRANS_INERROR)
                offeneFrage_ = a.text;
            else
                sperreNachsehen(a.text, offeneLesend_);
        }
        return st;
    }

private:
    struct Vorbereitet {
        std::string name;
        int anzahl;
    };

    // Ends the session's work when another session (or a prepared
    // transaction, which has none) holds a lock on a whole table that the
    // statement's text names, or waits for one, in a mode that keeps out the
    // statement: for a write any that keeps out writes, for a read ACCESS
    // EXCLUSIVE, the one a plain read waits for. A row lock keeps out no
    // other object's statements, such a lock every later one on the table;
    // so does a request for it still queued, since every later request that
    // conflicts with it queues behind it. Asked in a savepoint of its own
    // inside a transaction, which its failure must not end.
    void sperreNachsehen(const char* text, bool lesend)
    {
        bool inTransaktion = PQtransactionStatus(conn_) == PQTRANS_INTRANS;
        if (inTransaktion)
            roh("SAVEPOINT lza_sperre");
        const char* werte[] = {text, lesend ? "t" : "f"};
        PGresult* r = PQexecParams(
            conn_,
            "SELECT count(*) FROM pg_catalog.pg_locks l JOIN pg_catalog.pg_class c ON c.oid = "
            "l.relation WHERE l.locktype = 'relation' AND l.pid IS DISTINCT FROM "
            "pg_catalog.pg_backend_pid() AND l.database = (SELECT oid FROM pg_catalog.pg_database "
            "WHERE datname = pg_catalog.current_database()) AND (l.mode = 'AccessExclusiveLock' OR "
            "(NOT $2::boolean AND l.mode IN ('ShareLock', 'ShareRowExclusiveLock', "
            "'ExclusiveLock'))) AND c.relname ~ '^[a-z_][a-z0-9_]*$' AND "
            "pg_catalog.pg_table_is_visible(c.oid) AND pg_catalog.lower($1) ~ ('(^|[^a-z0-9_$])' "
            "|| c.relname || '([^a-z0-9_$]|$)')",
            2, nullptr, werte, nullptr, nullptr, 0);
        bool ganz = PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) == 1 &&
                    std::strcmp(PQgetvalue(r, 0, 0), "0") != 0;
        PQclear(r);
        if (inTransaktion) {
            roh("ROLLBACK TO SAVEPOINT lza_sperre");
            roh("RELEASE SAVEPOINT lza_sperre");
        }
        if (ganz)
            aussperren(kZeitueberschreitung);
    }

    int32_t beraten(const Anweisung& a, int64_t schluessel)
    {
        Werte ein;
        ein.ganz(schluessel);
        return ausfuehren(a, ein, nullptr, nullptr);
    }

    int32_t fehlerstatus(PGresult* r)
    {
        ExecStatusType es = r ? PQresultStatus(r) : PGRES_FATAL_ERROR;
        if (es == PGRES_COMMAND_OK || es == PGRES_TUPLES_OK)
            return kOk;
        if (!r || PQstatus(conn_) == CONNECTION_BAD)
            return kVerbindungVerloren;
        return Pg_Status(PQresultErrorField(r, PG_DIAG_SQLSTATE),
                         PQresultErrorField(r, PG_DIAG_MESSAGE_PRIMARY));
    }

    // The prepared form of the statement's text, prepared on its first use.
    int32_t vorbereiten(const Anweisung& a, const Vorbereitet*& v)
    {
        auto it = cache_.find(std::string_view(a.text));
        if (it != cache_.end()) {
            v = &it->second;
            return kOk;
        }
        int anzahl = 0;
        std::string text = nummerieren(a.text, anzahl);
        std::string name = "lza" + std::to_string(cache_.size() + 1);
        PGresult* r = PQprepare(conn_, name.c_str(), text.c_str(), anzahl, nullptr);
        int32_t st = fehlerstatus(r);
        PQclear(r);
        if (st == kOk)
            v = &cache_.emplace(a.text, Vorbereitet{std::move(name), anzahl}).first->second;
        return st;
    }

    int32_t ausfuehrenVorbereitet(const Vorbereitet& v, bool schreibend, const Werte& ein,
                                  Werte* zeilen, std::size_t* spalten)
    {
        std::size_t n = ein.anzahl();
        std::vector<const char*> werte(n);
        std::vector<char> zahlen(n * 32);
        for (std::size_t i = 0; i < n; ++i) {
            switch (ein.art(i)) {
            case Art::Null:
                werte[i] = nullptr;
                break;
            case Art::Text:
                werte[i] = ein.rohtext(i).data();
                break;
            default: {
                char* p = zahlen.data() + i * 32;
                std::string_view t = ein.text(i, p);
                p[t.size()] = '\0';
                werte[i] = p;
                break;
            }
            }
        }
        PGresult* r = PQexecPrepared(conn_, v.name.c_str(), static_cast<int>(n), werte.data(),
                                     nullptr, nullptr, 0);
        int32_t st = fehlerstatus(r);
        if (st == kOk && PQresultStatus(r) == PGRES_TUPLES_OK) {
            if (spalten)
                *spalten = static_cast<std::size_t>(PQnfields(r));
            if (zeilen)
                uebernehmen(r, *zeilen);
        } else if (st == kOk && schreibend && std::strcmp(PQcmdTuples(r), "0") == 0) {
            st = kKeineZeile;
        }
        PQclear(r);
        return st;
    }

    static void uebernehmen(PGresult* r, Werte& zeilen)
    {
        int nz = PQntuples(r), ns = PQnfields(r);
        std::vector<unsigned> typen(static_cast<std::size_t>(ns));
        for (int c = 0; c < ns; ++c)
            typen[static_cast<std::size_t>(c)] = PQftype(r, c);
        for (int z = 0; z < nz; ++z) {
            for (int c = 0; c < ns; ++c) {
                if (PQgetisnull(r, z, c)) {
                    zeilen.null();
                    continue;
                }
                const char* t = PQgetvalue(r, z, c);
                unsigned typ = typen[static_cast<std::size_t>(c)];
                if (typ == kInt2 || typ == kInt4 || typ == kInt8) {
                    zeilen.ganz(std::strtoll(t, nullptr, 10));
                } else if (typ == kFloat4 || typ == kFloat8) {
                    zeilen.zahl(std::strtod(t, nullptr));
                } else if (typ == kNumeric) {
                    if (std::strpbrk(t, ".eEN"))
                        zeilen.zahl(std::strtod(t, nullptr));
                    else
                        zeilen.ganz(std::strtoll(t, nullptr, 10));
                } else {
                    zeilen.text(std::string_view(t, static_cast<std::size_t>(PQgetlength(r, z, c))));
                }
            }
        }
    }

    PGconn* conn_;
    Vorbereitete<Vorbereitet> cache_;
    // The text of a statement that waited in vain inside a transaction,
    // until its failure is undone.
    std::string offeneFrage_;
    bool offeneLesend_ = false;
};

int32_t verbindungsfehler(PGconn* c)
{
    const char* m = PQerrorMessage(c);
    if (std::strstr(m, "password authentication failed") || std::strstr(m, "no password supplied") ||
        std::strstr(m, "authentication failed"))
        return kAnmeldungAbgelehnt;
    // A login without the right to log in, without CONNECT on the database,
    // or one that the server's pg_hba.conf does not admit from here.
    if (std::strstr(m, "not permitted to log in") || std::strstr(m, "permission denied for database") ||
        std::strstr(m, "pg_hba.conf"))
        return kAnmeldungOhneRecht;
    if (std::strstr(m, "does not exist") || std::strstr(m, "definition of service") ||
        std::strstr(m, "invalid URI") || std::strstr(m, "invalid connection option") ||
        std::strstr(m, "could not translate host name"))
        return kZielUnbekannt;
    return kKeinServer;
}

// What the session needs of the database, asked once at connect rather than
// failed statement by statement: USAGE on the schema of the tables (the
// login's own or public, where the search_path finds them), on ndsystem and
// on lza_compat, and TEMPORARY for its work table. A schema or table that
// does not exist is no missing privilege; its statements will say so.
int32_t rechtePruefen(PGconn* c)
{
    PGresult* r = PQexec(
        c,
        "SELECT coalesce((SELECT bool_and(has_schema_privilege(oid, 'USAGE')) "
        "FROM pg_catalog.pg_namespace WHERE nspname IN ('lza_compat', 'ndsystem')), true) "
        "AND coalesce((SELECT bool_or(has_schema_privilege(n.oid, 'USAGE')) "
        "FROM pg_catalog.pg_class t JOIN pg_catalog.pg_namespace n ON n.oid = t.relnamespace "
        "WHERE t.relname = 'nrd590nza' AND n.nspname IN (current_user, 'public')), true) "
        "AND has_database_privilege(current_database(), 'TEMPORARY')");
    int32_t st = kVerbindungVerloren;
    if (PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) == 1)
        st = std::strcmp(PQgetvalue(r, 0, 0), "t") == 0 ? kOk : kKeineBerechtigung;
    PQclear(r);
    return st;
}

}  // namespace

int32_t PostgresOeffnen(std::string_view login, std::string_view passwort, std::string_view dienst,
                        std::unique_ptr<Sitzung>& s)
{
    std::string ziel(dienst), user(login), pw(passwort);
    bool uri = ziel.rfind("postgresql://", 0) == 0 || ziel.rfind("postgres://", 0) == 0;
    const char* schluessel[] = {uri ? "dbname" : "service", "user", "password",
                                "application_name", "connect_timeout", nullptr};
    const char* werte[] = {ziel.c_str(), user.c_str(), pw.c_str(), "lza", "10", nullptr};
    PGconn* c = PQconnectdbParams(schluessel, werte, uri ? 1 : 0);
    // Our copies of the configured secrets are needed no longer.
    for (std::string* geheim : {&ziel, &user, &pw})
        explicit_bzero(geheim->data(), geheim->size());
    if (!c)
        return kKeinServer;
    if (PQstatus(c) != CONNECTION_OK) {
        int32_t st = verbindungsfehler(c);
        PQfinish(c);
        return st;
    }
    PQsetNoticeProcessor(c, keineHinweise, nullptr);
    int32_t st = rechtePruefen(c);
    if (st != kOk) {
        PQfinish(c);
        return st;
    }
    // Every statement of the program has an index to go through. The work
    // table is nearly empty whenever its statistics are taken and large
    // moments later (every evaluation writes and deletes all its rows), so a
    // plan cached for the small table would read the whole table for every
    // row: the session takes no sequential scan where an index serves.
    std::string einstellungen =
        "SET search_path TO lza_compat, \"$user\", public, ndsystem, pg_catalog;"
        "SET extra_float_digits TO 3; SET enable_seqscan TO off; SET lock_timeout TO " +
        std::to_string(Sperrzeit_Ms());
    PGresult* r = PQexec(c, einstellungen.c_str());
    bool ok = PQresultStatus(r) == PGRES_COMMAND_OK;
    PQclear(r);
    if (!ok) {
        PQfinish(c);
        return kVerbindungVerloren;
    }
    s = std::make_unique<PgSitzung>(c);
    return kOk;
}

}  // namespace sql
