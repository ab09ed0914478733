/*
 * Moves each end of a total's span to r's when r's lies outside it, comparing the date first and
 * the time only when the dates are equal.
 */
#include "evaluation/Nza_Spanne.h"

#include <cstring>

#include "sql/Text.h"

namespace {

// Whether date and time a come before date and time b.
bool frueher(const char* aDat, const char* aUhr, const char* bDat, const char* bUhr)
{
    // Text order matches time order here only because both texts are fixed-width digits.
    int tag = std::strcmp(aDat, bDat);
    return tag < 0 || (tag == 0 && std::strcmp(aUhr, bUhr) < 0);
}

}  // namespace

void Nza_SpanneErweitern(NzaSatz& t, const NzaSatz& r)
{
    // A tie keeps t's begin; only a strictly earlier one replaces it.
    if (frueher(r.NzaDtmDat, r.NzaDtmUhr, t.NzaDtmDat, t.NzaDtmUhr)) {
        Text_Setzen(t.NzaDtmDat, r.NzaDtmDat);
        Text_Setzen(t.NzaDtmUhr, r.NzaDtmUhr);
    }
    if (frueher(t.NzaEdtDat, t.NzaEdtUhr, r.NzaEdtDat, r.NzaEdtUhr)) {
        Text_Setzen(t.NzaEdtDat, r.NzaEdtDat);
        Text_Setzen(t.NzaEdtUhr, r.NzaEdtUhr);
    }
}
