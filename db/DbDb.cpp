// The session of the run. Neither the connect string nor any value of the
// configuration file is ever logged or printed; the buffers holding them are
// cleared before dbConnect returns.
#include "db/DbDb.h"

#include <cstring>
#include <string>

#include "base/Cfg.h"
#include "sql/Sitzung.h"
#include "sql/Status.h"
#include "sql/Text.h"

namespace {

// FNV-1a over a tag, the order and the operation, each ended by a zero byte:
// the same key in every process and on every machine.
int64_t afoSchluessel(const char* apk, const char* app)
{
    uint64_t h = 14695981039346656037ull;
    auto hinein = [&h](std::string_view t) {
        for (unsigned char c : t) {
            h ^= c;
            h *= 1099511628211ull;
        }
        h *= 1099511628211ull;  // the terminating zero byte
    };
    hinein("LZA-AFO");
    hinein(apk ? std::string_view(apk) : std::string_view());
    hinein(app ? std::string_view(app) : std::string_view());
    return static_cast<int64_t>(h);
}

bool g_endeGemeldet = false;  // of the session since the last connect

int32_t ohneSitzung()
{
    sql::Status().setzen(sql::kNichtVerbunden);
    return sql::kNichtVerbunden;
}

}  // namespace

int32_t dbConnect()
{
    char login[CFG_LOGIN_GROESSE];
    char passwort[CFG_LOGIN_GROESSE];
    char dienst[CFG_LOGIN_GROESSE];
    Cfg_LoginLesen(login, passwort, dienst);

    std::size_t laenge = Text_Von(login).size() + 1 + Text_Von(passwort).size() + 1 +
                         Text_Von(dienst).size();
    int32_t st;
    if (laenge > static_cast<std::size_t>(CFG_VERBINDUNG_MAX)) {
        sql::Status().setzen(sql::kVerbindungZuLang);
        st = sql::kVerbindungZuLang;
    } else {
        st = Db_Verbinden(Text_Von(login), Text_Von(passwort), Text_Von(dienst));
    }
    // explicit_bzero, which the compiler may not drop as dead stores
    ::explicit_bzero(login, sizeof login);
    ::explicit_bzero(passwort, sizeof passwort);
    ::explicit_bzero(dienst, sizeof dienst);
    return st;
}

int32_t Db_Verbinden(std::string_view login, std::string_view passwort, std::string_view dienst)
{
    g_endeGemeldet = false;
    int32_t st = sql::Verbinden(login, passwort, dienst);
    if (st != sql::kOk)
        return st;
    // The work table holds one evaluation's time line from its copy to its
    // removal; no other session reads it.
    st = sql::Aktuell()->sitzungseigen("Nrd561Mlt");
    if (st != sql::kOk) {
        sql::Trennen();
        sql::Status().setzen(st);
    }
    return st;
}

int32_t dbCommit()
{
    sql::Sitzung* s = sql::Aktuell();
    return s ? s->festschreiben() : ohneSitzung();
}

int32_t dbRollback()
{
    sql::Sitzung* s = sql::Aktuell();
    return s ? s->zuruecknehmen() : ohneSitzung();
}

int32_t Db_AfoSperren(const char* apk, const char* app)
{
    sql::Sitzung* s = sql::Aktuell();
    return s ? s->sperren(afoSchluessel(apk, app)) : ohneSitzung();
}

int32_t Db_AfoFreigeben(const char* apk, const char* app)
{
    sql::Sitzung* s = sql::Aktuell();
    return s ? s->entsperren(afoSchluessel(apk, app)) : ohneSitzung();
}

void Db_FehlerBeobachten()
{
    sql::Status().ersterFehler = 0;
}

int32_t Db_ErsterFehler()
{
    return sql::Status().ersterFehler;
}

bool Db_SitzungAmEnde()
{
    return Db_EndeStatus() != 0;
}

int32_t Db_EndeStatus()
{
    sql::Sitzung* s = sql::Aktuell();
    return s ? s->ende() : sql::kNichtVerbunden;
}

const char* Db_EndeAnweisung()
{
    sql::Sitzung* s = sql::Aktuell();
    return s ? s->endeAnweisung().c_str() : "";
}

bool Db_EndeMelden()
{
    if (g_endeGemeldet || !Db_SitzungAmEnde())
        return false;
    g_endeGemeldet = true;
    return true;
}
