// Day arithmetic on the base calendar: the calendar rows count, not the
// Gregorian days between two dates.
#include "evaluation/Kal_Tage.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <string_view>

#include "base/Datum.h"
#include "db/Dbstd/Bak.h"
#include "sql/Text.h"

namespace {

// At most n characters of a text, up to its terminator; empty for none.
std::string_view Anfang(const char* text, std::size_t n)
{
    return text == nullptr ? std::string_view() : std::string_view(text, ::strnlen(text, n));
}

}  // namespace

int32_t Kal_Tage(int32_t typ, int32_t n, const char* a, char (&b)[9])
{
    BakSatz bak{};
    if (typ == kKalTageZaehlen) {
        Text_Setzen(bak.BakDtm, Anfang(a, 8));
        Text_Setzen(bak.BakDtmBis, Anfang(b, 8));
        bak.BakTage = 0;
        return Bak_Count(bak) == 0 ? bak.BakTage : 0;
    }
    if (typ == kKalTagePlus) {
        char von[9];
        Text_Setzen(von, Anfang(a, 8));
        Text_Setzen(bak.BakDtm, von);
        bak.BakTage = n;
        int32_t status = Bak_DatumPlusReadk(bak);
        Text_Setzen(b, status == 0 ? Text_Von(bak.BakDtm) : std::string_view(von));
        return status;
    }
    return 0;
}

int32_t Diff_Sekunden(const char* datumA, const char* zeitA, const char* datumB,
                      const char* zeitB)
{
    char b[9];
    Text_Setzen(b, Anfang(datumB, 8));
    int64_t tage = Kal_Tage(kKalTageZaehlen, 0, datumA, b);
    int64_t diff = tage * 86400 + Hhmmss_Sekunden(zeitB) - Hhmmss_Sekunden(zeitA);
    return static_cast<int32_t>(std::clamp<int64_t>(diff, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}
