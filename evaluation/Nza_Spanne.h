// The span of a total: from the earliest begin to the latest end of what it
// sums. Dates 'yyyymmdd' and times 'HHMMSS' compare as their texts; an empty
// end (a NULL in the table) comes before every other.
#pragma once

#include "db/DbMel/DbMelSatz.h"

// Stretches the span of total t over r's: t's begin becomes the earlier of
// the two, its end the later.
void Nza_SpanneErweitern(NzaSatz& t, const NzaSatz& r);
