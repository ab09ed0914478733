#include "evaluation/Lza_Melden.h"

#include "base/Msg.h"

void Lza_Melden(const char* funktion, const char* text, int32_t code)
{
    MsgSatz m{};
    m.Funktion = funktion;
    m.Message = text;
    m.MsgArt = FMSG;
    m.ErrorCode = code;
    Msg_Schreiben(&m);
}

int32_t Lza_LeseFehler(const char* funktion, const char* text, int32_t code)
{
    Lza_Melden(funktion, text, code);
    return code;
}
