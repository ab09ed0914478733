#include "evaluation/Lza_Melden.h"

#include "base/Msg.h"
#include "db/DbDb.h"
#include "sql/Status.h"

namespace {

void schreiben(const char* funktion, const char* text, int32_t code)
{
    MsgSatz m{};
    m.Funktion = funktion;
    m.Message = text;
    m.MsgArt = FMSG;
    m.ErrorCode = code;
    Msg_Schreiben(&m);
}

}  // namespace

void Lza_Melden(const char* funktion, const char* text, int32_t code)
{
    // Once the session is lost, or shut out of its database, every step
    // fails the same way: the first record tells why, and the modes end
    // (Lza_Ermitteln).
    if (code < 0 && Db_SitzungAmEnde() && !Db_EndeMelden())
        return;
    schreiben(funktion, text, code);
}

void Lza_EndeMelden(const char* funktion)
{
    if (Db_EndeMelden())
        schreiben(funktion, Db_EndeAnweisung(), Db_EndeStatus());
}

int32_t Lza_LeseFehler(const char* funktion, const char* text, int32_t code)
{
    Lza_Melden(funktion, text, code);
    return code;
}

int32_t Lza_Uebergehen(const char* funktion, const char* text, int32_t code)
{
    Lza_Melden(funktion, text, code);
    return code == sql::kZeitueberschreitung ? code : 0;
}
