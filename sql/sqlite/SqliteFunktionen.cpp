// The functions that the shared statement texts use, for SQLite.
//
// DATE columns hold 'YYYY-MM-DD HH:MM:SS' texts; these functions convert
// between that form and the 'yyyymmdd' / 'HH24MISS' / 'yyyymmddHH24MISS'
// texts of the statements. A conversion error is raised with a message that
// starts with the original database's error number ("ORA-01843: ..."), which
// the error mapping turns into the status. None of these functions is used in
// an index or a view, so the plain sqlite3 shell reads the database as well.
#include "sql/sqlite/SqliteFunktionen.h"

#include <sqlite3.h>

#include <cmath>
#include <cstdio>
#include <ctime>
#include <string_view>

#include "sql/Datumstext.h"
#include "sql/Status.h"

namespace sql {

namespace {

std::string_view textArg(sqlite3_value* v)
{
    const unsigned char* t = sqlite3_value_text(v);
    int n = sqlite3_value_bytes(v);
    return std::string_view(reinterpret_cast<const char*>(t), static_cast<std::size_t>(n));
}

void fehler(sqlite3_context* ctx, int32_t status)
{
    char text[64];
    std::snprintf(text, sizeof text, "ORA-%05d: date conversion", -status);
    sqlite3_result_error(ctx, text, -1);
}

void datumErgebnis(sqlite3_context* ctx, const Zeitpunkt& z)
{
    char aus[20];
    Datum_ZuGespeichert(z, aus);
    sqlite3_result_text(ctx, aus, 19, SQLITE_TRANSIENT);
}

// Reads a DATE argument; false with the error raised, or with NULL set when
// the argument is NULL (*null then true).
bool datumArg(sqlite3_context* ctx, sqlite3_value* v, Zeitpunkt& z, bool& null)
{
    null = sqlite3_value_type(v) == SQLITE_NULL;
    if (null) {
        sqlite3_result_null(ctx);
        return false;
    }
    if (!Datum_AusGespeichert(textArg(v), z)) {
        fehler(ctx, kKeinDatum);
        return false;
    }
    return true;
}

bool formatArg(sqlite3_context* ctx, sqlite3_value* v, Datumsformat& f)
{
    if (sqlite3_value_type(v) == SQLITE_NULL || !Datumsformat_Lesen(textArg(v), f)) {
        fehler(ctx, kFormatUnbekannt);
        return false;
    }
    return true;
}

void toChar(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    Zeitpunkt z;
    bool null;
    Datumsformat f;
    if (!datumArg(ctx, argv[0], z, null) || !formatArg(ctx, argv[1], f))
        return;
    char aus[16];
    std::size_t n = Datum_ZuText(z, f, aus);
    sqlite3_result_text(ctx, aus, static_cast<int>(n), SQLITE_TRANSIENT);
}

void toDate(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    Datumsformat f;
    if (!formatArg(ctx, argv[1], f))
        return;
    Zeitpunkt z;
    int32_t st = Datum_AusText(textArg(argv[0]), f, z);
    if (st == kKeineZeile)
        sqlite3_result_null(ctx);
    else if (st != kOk)
        fehler(ctx, st);
    else
        datumErgebnis(ctx, z);
}

void sysdate(sqlite3_context* ctx, int, sqlite3_value**)
{
    std::time_t t = std::time(nullptr);
    std::tm lt{};
    localtime_r(&t, &lt);
    Zeitpunkt z;
    z.jahr = lt.tm_year + 1900;
    z.monat = lt.tm_mon + 1;
    z.tag = lt.tm_mday;
    z.stunde = lt.tm_hour;
    z.minute = lt.tm_min;
    z.sekunde = lt.tm_sec > 59 ? 59 : lt.tm_sec;
    datumErgebnis(ctx, z);
}

// trunc of a date gives its midnight; of a number, its integer part, as the
// built-in function of that name would.
void trunc(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    switch (sqlite3_value_type(argv[0])) {
    case SQLITE_NULL:
        sqlite3_result_null(ctx);
        return;
    case SQLITE_INTEGER:
        sqlite3_result_int64(ctx, sqlite3_value_int64(argv[0]));
        return;
    case SQLITE_FLOAT:
        sqlite3_result_double(ctx, std::trunc(sqlite3_value_double(argv[0])));
        return;
    default:
        break;
    }
    Zeitpunkt z;
    bool null;
    if (!datumArg(ctx, argv[0], z, null))
        return;
    z.stunde = z.minute = z.sekunde = 0;
    datumErgebnis(ctx, z);
}

void addDays(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    Zeitpunkt z;
    bool null;
    if (!datumArg(ctx, argv[0], z, null))
        return;
    if (sqlite3_value_type(argv[1]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    // Past the year 9999, or before the year 1, as on PostgreSQL: the date
    // is out of range.
    if (!Datum_PlusTage(z, sqlite3_value_int64(argv[1]))) {
        fehler(ctx, kKeinDatum);
        return;
    }
    datumErgebnis(ctx, z);
}

void tag(sqlite3_context* ctx, sqlite3_value* v, int plus)
{
    Zeitpunkt z;
    if (sqlite3_value_type(v) == SQLITE_NULL || !Datum_TagGenau(textArg(v), z)) {
        sqlite3_result_null(ctx);
        return;
    }
    if (!Datum_PlusTage(z, plus)) {
        // The day after 9999-12-31 has no stored form; as a bound that no
        // stored date reaches it is the end of that day.
        sqlite3_result_text(ctx, "9999-12-31 24:00:00", 19, SQLITE_STATIC);
        return;
    }
    datumErgebnis(ctx, z);
}

void dayLo(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    tag(ctx, argv[0], 0);
}

void dayHi(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    tag(ctx, argv[0], 1);
}

void dayTime(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    Zeitpunkt z;
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL ||
        !Datum_ZeitpunktGenau(textArg(argv[0]), textArg(argv[1]), z)) {
        sqlite3_result_null(ctx);
        return;
    }
    datumErgebnis(ctx, z);
}

}  // namespace

int Sqlite_FunktionenAnmelden(sqlite3* db)
{
    const int fest = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
    struct {
        const char* name;
        int argumente;
        int flags;
        void (*f)(sqlite3_context*, int, sqlite3_value**);
    } const funktionen[] = {
        {"to_char", 2, fest, toChar},   {"to_date", 2, fest, toDate},
        {"sysdate", 0, SQLITE_UTF8, sysdate}, {"trunc", 1, fest, trunc},
        {"add_days", 2, fest, addDays}, {"day_lo", 1, fest, dayLo},
        {"day_hi", 1, fest, dayHi},     {"day_time", 2, fest, dayTime},
    };
    for (const auto& f : funktionen) {
        int rc = sqlite3_create_function_v2(db, f.name, f.argumente, f.flags, nullptr, f.f,
                                            nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK)
            return rc;
    }
    return SQLITE_OK;
}

}  // namespace sql
