// The session on an SQLite database file.
//
// The file must exist and be an SQLite database: it is looked at before
// SQLite opens it, so that a missing file (-12154), a folder or other
// non-file (-27041), a file the user may not read (-1031) and a file that
// is no database, an empty one included (-1122), each fail the connect with
// a status of its own and nothing is written to them. SQLite would take an
// empty file for a new database and write one into it. The file is attached a second time as NdSystem, so that the tables of
// that schema resolve both as NdSystem.X and unqualified. The journal is WAL
// with synchronous=NORMAL: a crash can lose only the newest commits, in order,
// and never corrupts the file (every evaluation can be run again). A second
// process waits for the write lock (busy timeout, the lock bound of
// Sperrzeit_Ms) instead of failing at once. A
// transaction begins deferred: BEGIN IMMEDIATE would ask for the write lock of
// the NdSystem attachment too, which is the same file, and wait for itself.
// Every transaction of the program begins with a write, which waits for the
// lock as a single statement does.
//
// Statements are prepared once per session and kept. Every statement runs to
// its end before the call returns: cursors take their rows when they open, so
// no statement is ever left pending while others write.
//
// A write that waited the lock bound in vain (another program holding a
// write transaction on the file) shuts the session out: the lock is the whole
// file's, so every later write would wait as long, and each statement after
// it fails at once with -54 (Sitzung::ende).
//
// The session lock of sperren is an exclusive flock on the database file,
// through a descriptor of its own that stays open as long as the session: it
// serves every key, so on SQLite locked work of two processes takes turns as
// a whole. flock does not touch the POSIX record locks by which SQLite
// itself locks the file, but closing any descriptor of the file drops those
// of the whole process, so the descriptor is closed only after the database.
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "sql/Dateisperre.h"
#include "sql/Sitzung.h"
#include "sql/Status.h"
#include "sql/sqlite/SqliteFehler.h"
#include "sql/sqlite/SqliteFunktionen.h"

namespace sql {

namespace {

// The pause between two tries of a lock that another process holds.
constexpr int32_t kPauseMs = 10;

class SqliteSitzung final : public Sitzung {
public:
    SqliteSitzung(sqlite3* db, int datei, int32_t warteMs) : db_(db), datei_(datei), warteMs_(warteMs) {}
    ~SqliteSitzung() override
    {
        for (auto& [a, v] : cache_)
            sqlite3_finalize(v.stmt);
        sqlite3_close_v2(db_);
        ::close(datei_);
    }

protected:
    int32_t roh(const std::string& text) override
    {
        int rc = sqlite3_exec(db_, text.c_str(), nullptr, nullptr, nullptr);
        return rc == SQLITE_OK ? kOk : sperreBeachten(Sqlite_Status(db_, rc));
    }

    int32_t beginnen() override { return roh("BEGIN"); }
    int32_t commit() override { return roh("COMMIT"); }

    bool transaktionVerloren() override { return sqlite3_get_autocommit(db_) != 0; }

    // The table's own definition from the schema, made TEMP. The temporary
    // database lives in memory, so a commit of its rows writes nothing to disk.
    int32_t sitzungseigen(std::string_view tabelle) override
    {
        sqlite3_stmt* s = nullptr;
        int rc = sqlite3_prepare_v2(db_,
                                    "SELECT sql FROM main.sqlite_master WHERE type = 'table' AND "
                                    "name = ?1 COLLATE NOCASE",
                                    -1, &s, nullptr);
        if (rc != SQLITE_OK)
            return Sqlite_Status(db_, rc);
        sqlite3_bind_text(s, 1, tabelle.data(), static_cast<int>(tabelle.size()), SQLITE_TRANSIENT);
        std::string ddl;
        if (sqlite3_step(s) == SQLITE_ROW)
            ddl = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
        sqlite3_finalize(s);
        const std::string anfang = "CREATE TABLE ";
        if (ddl.compare(0, anfang.size(), anfang) != 0)
            return kTabelleFehlt;
        ddl.replace(0, anfang.size(), "CREATE TEMP TABLE ");
        return roh(ddl);
    }

    int32_t sperreNehmen(int64_t) override
    {
        if (sperren_ > 0) {
            ++sperren_;
            return kOk;
        }
        int fehler = Datei_Sperren(datei_, warteMs_, kPauseMs);
        if (fehler == 0) {
            ++sperren_;
            return kOk;
        }
        return fehler == EWOULDBLOCK ? kZeitueberschreitung : kInternerFehler;
    }

    int32_t sperreGeben(int64_t) override
    {
        if (sperren_ == 0)
            return kOk;
        if (--sperren_ == 0)
            ::flock(datei_, LOCK_UN);
        return kOk;
    }

    bool schreibt(const Anweisung& a) override
    {
        Vorbereitet* v = nullptr;
        return vorbereiten(a, v) == kOk && !sqlite3_stmt_readonly(v->stmt);
    }

    // SQLite undoes a failed statement by itself (or, after a full disk and
    // the like, the whole transaction, which the session then sees as lost),
    // and a prepare that fails touches nothing: no guard is needed.
    int32_t fuehreAus(const Anweisung& a, const Werte& ein, Werte* zeilen, std::size_t* spalten,
                      bool) override
    {
        Vorbereitet* v = nullptr;
        int32_t st = vorbereiten(a, v);
        if (st != kOk)
            return st;
        sqlite3_stmt* s = v->stmt;
        st = binden(s, ein);
        if (st != kOk)
            return st;
        int n = sqlite3_column_count(s);
        if (spalten)
            *spalten = static_cast<std::size_t>(n);
        int rc;
        spalten_.clear();
        while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
            if (zeilen)
                zeileAnhaengen(s, n, *zeilen);
        }
        if (rc != SQLITE_DONE) {
            st = sperreBeachten(Sqlite_Status(db_, rc));
            sqlite3_reset(s);
            return st;
        }
        sqlite3_reset(s);
        if (!sqlite3_stmt_readonly(s) && n == 0 && sqlite3_changes(db_) == 0)
            return kKeineZeile;
        return kOk;
    }

private:
    struct Vorbereitet {
        sqlite3_stmt* stmt;
    };

    int32_t sperreBeachten(int32_t st)
    {
        if (st == kZeitueberschreitung)
            aussperren(st);
        return st;
    }

    // The prepared form of the statement's text, prepared on its first use.
    int32_t vorbereiten(const Anweisung& a, Vorbereitet*& v)
    {
        auto it = cache_.find(std::string_view(a.text));
        if (it != cache_.end()) {
            v = &it->second;
            return kOk;
        }
        sqlite3_stmt* s = nullptr;
        int rc = sqlite3_prepare_v3(db_, a.text, -1, SQLITE_PREPARE_PERSISTENT, &s, nullptr);
        if (rc != SQLITE_OK) {
            int32_t st = Sqlite_Status(db_, rc);
            sqlite3_finalize(s);
            return st;
        }
        v = &cache_.emplace(a.text, Vorbereitet{s}).first->second;
        return kOk;
    }

    int32_t binden(sqlite3_stmt* s, const Werte& ein)
    {
        if (static_cast<std::size_t>(sqlite3_bind_parameter_count(s)) != ein.anzahl())
            return kNichtAlleGebunden;
        for (std::size_t i = 0; i < ein.anzahl(); ++i) {
            int k = static_cast<int>(i) + 1;
            int rc = SQLITE_OK;
            switch (ein.art(i)) {
            case Art::Null:
                rc = sqlite3_bind_null(s, k);
                break;
            case Art::Ganz:
                rc = sqlite3_bind_int64(s, k, ein.ganz(i));
                break;
            case Art::Zahl:
                rc = sqlite3_bind_double(s, k, ein.zahl(i));
                break;
            case Art::Text: {
                std::string_view t = ein.rohtext(i);
                rc = sqlite3_bind_text(s, k, t.data(), static_cast<int>(t.size()), SQLITE_STATIC);
                break;
            }
            case Art::Fehler:
                return kNichtAlleGebunden;
            }
            if (rc != SQLITE_OK)
                return Sqlite_Status(db_, rc);
        }
        return kOk;
    }

    // What a result column holds as the schema declares it: an integer or a
    // double column (INTEGER, REAL), or anything else (TEXT, an expression).
    enum class Spalte : uint8_t { Frei, Ganz, Zahl };

    static Spalte spalte(sqlite3_stmt* s, int c)
    {
        const char* typ = sqlite3_column_decltype(s, c);
        if (!typ)
            return Spalte::Frei;
        // SQLite's own rule of type names, as far as the schema uses them
        auto hat = [typ](const char* teil) { return sqlite3_strlike(teil, typ, 0) == 0; };
        if (hat("%INT%"))
            return Spalte::Ganz;
        if (hat("%REAL%") || hat("%FLOA%") || hat("%DOUB%"))
            return Spalte::Zahl;
        return Spalte::Frei;
    }

    // A row of an older file, written before the schema checked its numbers,
    // may hold what the PostgreSQL column could not: a text or blob in a
    // number column fails the row's fetch with -1722, a double in an integer
    // column beyond its 32 bits (or no number at all) with -1455. A double
    // within them reads as a double, which an integer field takes cut.
    void zeileAnhaengen(sqlite3_stmt* s, int n, Werte& zeilen)
    {
        if (spalten_.size() != static_cast<std::size_t>(n)) {
            spalten_.resize(static_cast<std::size_t>(n));
            for (int c = 0; c < n; ++c)
                spalten_[static_cast<std::size_t>(c)] = spalte(s, c);
        }
        for (int c = 0; c < n; ++c) {
            Spalte art = spalten_[static_cast<std::size_t>(c)];
            switch (sqlite3_column_type(s, c)) {
            case SQLITE_NULL:
                zeilen.null();
                break;
            case SQLITE_INTEGER:
                zeilen.ganz(sqlite3_column_int64(s, c));
                break;
            case SQLITE_FLOAT: {
                double z = sqlite3_column_double(s, c);
                if (art == Spalte::Ganz && !(z > -2147483649.0 && z < 2147483648.0))
                    zeilen.fehler(kGanzzahlUeberlauf);
                else
                    zeilen.zahl(z);
                break;
            }
            default: {
                if (art != Spalte::Frei) {
                    zeilen.fehler(kZahlUngueltig);
                    break;
                }
                const unsigned char* t = sqlite3_column_text(s, c);
                int len = sqlite3_column_bytes(s, c);
                zeilen.text(std::string_view(reinterpret_cast<const char*>(t),
                                             static_cast<std::size_t>(len)));
                break;
            }
            }
        }
    }

    sqlite3* db_;
    int datei_;        // the database file, for the session lock
    int32_t warteMs_;  // the lock bound
    int sperren_ = 0;  // locks taken and not yet given back
    std::vector<Spalte> spalten_;  // of the statement running now, from its first row
    Vorbereitete<Vorbereitet> cache_;
};

// Whether the path names a readable SQLite database file: its first 16
// bytes are SQLite's header text. Reads, never writes.
int32_t dateiPruefen(const std::string& datei)
{
    struct stat st;
    if (::stat(datei.c_str(), &st) != 0)
        return errno == EACCES ? kKeineBerechtigung : kZielUnbekannt;
    if (!S_ISREG(st.st_mode))
        return kDateiNichtOffen;
    int fd = ::open(datei.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return errno == EACCES ? kKeineBerechtigung : kDateiNichtOffen;
    static const char kKopf[16] = "SQLite format 3";  // with its NUL, 16 bytes
    char kopf[sizeof kKopf];
    std::size_t n = 0;
    while (n < sizeof kopf) {
        ssize_t r = ::read(fd, kopf + n, sizeof kopf - n);
        if (r < 0 && errno == EINTR)
            continue;
        if (r <= 0)
            break;
        n += static_cast<std::size_t>(r);
    }
    ::close(fd);
    if (n != sizeof kopf || std::memcmp(kopf, kKopf, sizeof kopf) != 0)
        return kKeineDatenbank;
    return kOk;
}

}  // namespace

int32_t SqliteOeffnen(std::string_view pfad, std::unique_ptr<Sitzung>& s)
{
    if (pfad.empty())
        return kZielUnbekannt;
    std::string datei(pfad);
    int32_t geprueft = dateiPruefen(datei);
    if (geprueft != kOk)
        return geprueft;
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(datei.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX,
                             nullptr);
    // Our copy of the configured service name is needed no longer.
    explicit_bzero(datei.data(), datei.size());
    if (rc != SQLITE_OK) {
        int32_t st = Sqlite_Status(db, rc);
        sqlite3_close_v2(db);
        return st;
    }
    // A file the user may only read is opened read-only without a word, and
    // every write would fail; its -wal and -shm files would be created
    // read-only as well and keep failing writes after the file is mended.
    if (sqlite3_db_readonly(db, "main") == 1) {
        sqlite3_close_v2(db);
        return kNurLesen;
    }
    int32_t warteMs = Sperrzeit_Ms();
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, warteMs);
    auto fehlschlag = [&](int code) {
        int32_t st = Sqlite_Status(db, code);
        sqlite3_close_v2(db);
        return st;
    };
    // The first statement reads the file: a file that is no database fails
    // here. Switching a file in rollback-journal mode to WAL needs the file to
    // itself, and SQLite does not wait for that while another connection
    // writes (the busy timeout is not asked): the switch is tried again,
    // within the lock bound as every other wait. A file in WAL already, as
    // schema/sqlite.sql makes it, waits only as a read does.
    Sperre_Warten(warteMs, kPauseMs, [&] {
        rc = sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
        return (rc & 0xff) != SQLITE_BUSY;
    });
    if (rc == SQLITE_OK)
        rc = sqlite3_exec(db, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK)
        return fehlschlag(rc);
    rc = Sqlite_FunktionenAnmelden(db);
    if (rc != SQLITE_OK)
        return fehlschlag(rc);
    sqlite3_stmt* attach = nullptr;
    rc = sqlite3_prepare_v2(db, "ATTACH DATABASE ? AS NdSystem", -1, &attach, nullptr);
    if (rc == SQLITE_OK) {
        const char* voll = sqlite3_db_filename(db, "main");
        sqlite3_bind_text(attach, 1, voll, -1, SQLITE_TRANSIENT);
        rc = sqlite3_step(attach);
        rc = rc == SQLITE_DONE ? SQLITE_OK : rc;
    }
    sqlite3_finalize(attach);
    if (rc != SQLITE_OK)
        return fehlschlag(rc);
    rc = sqlite3_exec(db, "PRAGMA NdSystem.synchronous=NORMAL; PRAGMA temp_store=MEMORY", nullptr,
                      nullptr, nullptr);
    if (rc != SQLITE_OK)
        return fehlschlag(rc);
    int fd = ::open(sqlite3_db_filename(db, "main"), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        sqlite3_close_v2(db);
        return kInternerFehler;
    }
    s = std::make_unique<SqliteSitzung>(db, fd, warteMs);
    return kOk;
}

}  // namespace sql
