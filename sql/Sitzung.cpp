// Transaction keeping shared by the backends, the run's one session, and the
// choice of backend at connect.
//
// The transaction state mirrors the original client's: open from the first
// write or savepoint to the commit or rollback. One refinement keeps a failed
// write from holding a transaction open for the rest of the run: when a
// rollback to a savepoint undoes everything the transaction held (the
// savepoint was its first step), the empty transaction is ended at once. Both
// states are the same to every later statement, but an open transaction would
// keep the database's write lock (SQLite) or need every later read guarded
// (PostgreSQL).
#include "sql/Sitzung.h"

#include <cstdlib>
#include <memory>

#include "sql/Status.h"

namespace sql {

namespace {
Statusbereich g_status;
std::unique_ptr<Sitzung> g_sitzung;
Zaehler g_zaehler;
std::function<void(const char*)> g_vorAnweisung;
}  // namespace

void Sitzung_VorAnweisung(std::function<void(const char* name)> f)
{
    g_vorAnweisung = std::move(f);
}

Statusbereich& Status()
{
    return g_status;
}

Zaehler& Sitzung_Zaehler()
{
    return g_zaehler;
}

int32_t Sitzung::ergebnis(int32_t st)
{
    g_status.setzen(st);
    // A full disk takes no more writes from anyone, on either backend.
    if (st == kPlatzErschoepft)
        aussperren(st);
    if (st < 0 && !verbunden())
        aussperren(st);
    if (offen_ && transaktionVerloren()) {
        offen_ = false;
        punkte_.clear();
    }
    return st;
}

int32_t Sitzung::ende()
{
    if (ende_ == 0 && !verbunden())
        aussperren(kVerbindungVerloren);
    return ende_;
}

void Sitzung::aussperren(int32_t st)
{
    if (ende_ != 0)
        return;
    ende_ = st;
    endeAnweisung_ = laufend_;
}

void Sitzung::beginnt(const Anweisung& a)
{
    const char* name = a.name ? a.name : "";
    // The test's function acts through sessions of its own: a statement of
    // this one would change its transaction's state under the statement
    // about to run. It is not handed to the function again.
    static bool imTest = false;
    if (g_vorAnweisung && !imTest) {
        imTest = true;
        g_vorAnweisung(name);
        imTest = false;
    }
    laufend_ = name;
}

int32_t Sitzung::transaktionBeginnen(bool vorErstemPunkt)
{
    int32_t st = beginnen();
    if (st != kOk)
        return st;
    offen_ = true;
    punkte_.clear();
    vorErstemPunkt_ = vorErstemPunkt;
    return kOk;
}

int32_t Sitzung::ausfuehren(const Anweisung& a, const Werte& ein, Werte* zeilen, std::size_t* spalten)
{
    ++g_zaehler.anweisungen;
    if (!imSchreiben_)
        beginnt(a);
    // The turn of an order operation is given back while the session still
    // reaches its database, so that it keeps no other session waiting.
    if (ende_ != 0 && !(imEntsperren_ && verbunden()))
        return ergebnis(ende_);
    // A savepoint set right before the statement is the statement's own.
    bool nachPunkt = offen_ && gesichert_ && !punkte_.empty();
    bool geschuetzt = !offen_ || gesichert_;
    gesichert_ = false;
    bool frisch = false;
    if (schreibt(a)) {
        // A write begins a transaction, as on the original database.
        if (!offen_) {
            int32_t st = transaktionBeginnen(true);
            if (st != kOk)
                return ergebnis(st);
            frisch = true;
        } else if (punkte_.empty()) {
            vorErstemPunkt_ = true;
        }
    }
    int32_t st = fuehreAus(a, ein, zeilen, spalten, geschuetzt || frisch);
    if (frisch && st != kOk) {
        // The failed write was all the new transaction held.
        roh("ROLLBACK");
        offen_ = false;
        punkte_.clear();
    } else if (nachPunkt && st < 0 && !transaktionVerloren()) {
        // The failure undoes the statement alone, whether or not the caller
        // rolls back to its savepoint: the savepoint stays set.
        roh("ROLLBACK TO SAVEPOINT " + punkte_.back());
    }
    return ergebnis(st);
}

int32_t Sitzung::schreiben(const Anweisung& a, const Werte& ein)
{
    ++g_zaehler.schreibvorgaenge;
    beginnt(a);
    if (ende_ != 0)
        return ergebnis(ende_);
    if (!offen_) {
        ++g_zaehler.anweisungen;
        // Nothing else is pending, so savepoint, statement and commit (or the
        // rollback to the savepoint) amount to the statement run as a
        // transaction of its own: committed when it succeeds, without a trace
        // when it fails. The database does exactly that in one step.
        int32_t st = fuehreAus(a, ein, nullptr, nullptr, true);
        ergebnis(st);
        g_status.setzen(kOk);  // what the commit or the rollback would leave
        return st;
    }
    std::string punkt = std::string(a.name) + "_Sp";
    sicherungspunkt(punkt);
    imSchreiben_ = true;
    int32_t st = ausfuehren(a, ein, nullptr, nullptr);
    imSchreiben_ = false;
    if (st == kOk) {
        int32_t c = festschreiben();
        // A write whose commit failed is lost: report it rather than success.
        if (c != kOk)
            st = c;
    } else {
        zurueckZu(punkt);
    }
    return st;
}

int32_t Sitzung::sicherungspunkt(std::string_view name)
{
    if (!offen_) {
        int32_t st = transaktionBeginnen(false);
        if (st != kOk)
            return ergebnis(st);
    }
    std::string text = "SAVEPOINT ";
    text.append(name);
    int32_t st = roh(text);
    if (st == kOk) {
        punkte_.emplace_back(name);
        gesichert_ = true;
    }
    return ergebnis(st);
}

int32_t Sitzung::zurueckZu(std::string_view name)
{
    gesichert_ = false;
    std::size_t k = punkte_.size();
    for (std::size_t i = punkte_.size(); i-- > 0;) {
        if (punkte_[i] == name) {
            k = i;
            break;
        }
    }
    if (!offen_ || k == punkte_.size())
        return ergebnis(roh("ROLLBACK TO SAVEPOINT " + std::string(name)));
    if (k == 0 && !vorErstemPunkt_) {
        // Nothing before the savepoint: rolling back to it empties the
        // transaction, so end it.
        offen_ = false;
        punkte_.clear();
        return ergebnis(roh("ROLLBACK"));
    }
    int32_t st = roh("ROLLBACK TO SAVEPOINT " + std::string(name));
    punkte_.resize(k + 1);
    return ergebnis(st);
}

int32_t Sitzung::festschreiben()
{
    gesichert_ = false;
    if (!offen_)
        return ergebnis(kOk);
    int32_t st = commit();
    offen_ = false;
    punkte_.clear();
    return ergebnis(st);
}

int32_t Sitzung::zuruecknehmen()
{
    gesichert_ = false;
    if (!offen_)
        return ergebnis(kOk);
    int32_t st = roh("ROLLBACK");
    offen_ = false;
    punkte_.clear();
    return ergebnis(st);
}

int32_t Sperrzeit_Ms()
{
    const char* wert = std::getenv(kSperrzeitVariable);
    if (wert == nullptr || *wert == '\0')
        return kSperrzeitVorgabe * 1000;
    char* ende = nullptr;
    long sekunden = std::strtol(wert, &ende, 10);
    // A value that is no number of seconds in range counts as not set.
    if (*ende != '\0' || sekunden < 1 || sekunden > 86400)
        return kSperrzeitVorgabe * 1000;
    return static_cast<int32_t>(sekunden * 1000);
}

Sitzung* Aktuell()
{
    return g_sitzung.get();
}

int32_t Verbinden(std::string_view login, std::string_view passwort, std::string_view dienst)
{
    g_sitzung.reset();
    // The original client refuses a logon without user or password before it
    // looks for the database; so does this one, whatever the backend.
    int32_t st;
    if (login.empty())
        st = kAnmeldungAbgelehnt;
    else if (passwort.empty())
        st = kLeeresPasswort;
    else if (dienst.empty())
        st = kZielUnbekannt;
    else if (dienst.substr(0, 7) == "sqlite:")
        st = SqliteOeffnen(dienst.substr(7), g_sitzung);
    else
        st = PostgresOeffnen(login, passwort, dienst, g_sitzung);
    if (st != kOk)
        g_sitzung.reset();
    g_status.setzen(st);
    return st;
}

void Trennen()
{
    g_sitzung.reset();
}

}  // namespace sql
