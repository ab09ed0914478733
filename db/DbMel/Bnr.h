// The number table (Nrd552Bnr): one number per key.
#pragma once

#include <cstdint>

#include "db/DbMel/DbMelSatz.h"

int32_t Bnr_PKeyIns(const BnrSatz& r);
// A failed read leaves "XXXXX" as the key, BnrBnr 0 and BnrEdt and BnrEsb
// empty; a successful one leaves BnrEdt as it was.
int32_t Bnr_PKeyReadk(BnrSatz& r);
int32_t Bnr_PKeyUpd(const BnrSatz& r);
